#pragma once

#include <zo/ads/BannerGeometry.hpp>
#include <zo/ads/IBannerAd.hpp>

#include <functional>
#include <utility>

namespace zo::ads {

/// The eight banner operations of IBannerAd, written once for every banner that passes them on:
/// the wrappers (guarded, waterfall, generic and lazy banners) to the banners they wrap, and the
/// network and null banners to the value that keeps their geometry (BannerAdHelper,
/// BannerFrame). `Target` is any type with the eight operations.
///
/// A setter keeps the new value in `told_` and passes it, converted by `toTarget`, to each target
/// that `forEachTarget` names, in order. A getter answers by the `Reads` given at construction:
/// `Reads::FromTarget` asks the first target and converts its answer back with `fromTarget`;
/// `Reads::Told` answers what this banner was told (the size, until one is told, from the first
/// target, or (0, 0) without one).
template <class Target = IBannerAd>
class ForwardingBannerAd : public IBannerAd {
 public:
  bool isVisible() const override {
    const Target* target = firstTarget();
    return reads_ == Reads::FromTarget && target ? target->isVisible() : told_.visible;
  }

  void setVisible(bool visible) override {
    told_.visible = visible;
    forEachTarget([visible](Target& target) { target.setVisible(visible); });
  }

  std::pair<float, float> getAnchor() const override {
    return read(Quantity::Anchor, reads_ == Reads::Told, told_.anchor, &Target::getAnchor);
  }

  void setAnchor(float x, float y) override {
    told_.anchor = {x, y};
    pass(Quantity::Anchor, {x, y}, &Target::setAnchor);
  }

  std::pair<float, float> getPosition() const override {
    return read(Quantity::Position, reads_ == Reads::Told, told_.position, &Target::getPosition);
  }

  void setPosition(float x, float y) override {
    told_.position = {x, y};
    pass(Quantity::Position, {x, y}, &Target::setPosition);
  }

  std::pair<float, float> getSize() const override {
    const bool told = reads_ == Reads::Told && told_.size.has_value();
    return read(Quantity::Size, told, told_.size.value_or(std::pair<float, float>{0.0f, 0.0f}), &Target::getSize);
  }

  void setSize(float width, float height) override {
    told_.size = std::pair<float, float>{width, height};
    pass(Quantity::Size, {width, height}, &Target::setSize);
  }

 protected:
  enum class Reads { FromTarget, Told };
  /// What a value that crosses to or from the targets is.
  enum class Quantity { Anchor, Position, Size };

  explicit ForwardingBannerAd(Reads reads) : reads_(reads) {}

  /// Runs `call` on each target, in order; on none when there is none.
  virtual void forEachTarget(const std::function<void(Target&)>& call) = 0;
  /// The target that the getters ask; null when there is none.
  virtual const Target* firstTarget() const = 0;
  /// A value on its way to the targets, and an answer on its way back; unchanged by default.
  virtual std::pair<float, float> toTarget(Quantity, std::pair<float, float> value) const { return value; }
  virtual std::pair<float, float> fromTarget(Quantity, std::pair<float, float> value) const { return value; }

  BannerGeometry told_;

 private:
  void pass(Quantity quantity, std::pair<float, float> value, void (Target::*set)(float, float)) {
    const auto [x, y] = toTarget(quantity, value);
    forEachTarget([set, x = x, y = y](Target& target) { (target.*set)(x, y); });
  }

  std::pair<float, float> read(Quantity quantity, bool fromTold, std::pair<float, float> told,
                               std::pair<float, float> (Target::*get)() const) const {
    if (fromTold) {
      return told;
    }
    const Target* target = firstTarget();
    return target ? fromTarget(quantity, (target->*get)()) : std::pair<float, float>{0.0f, 0.0f};
  }

  Reads reads_;
};

}  // namespace zo::ads
