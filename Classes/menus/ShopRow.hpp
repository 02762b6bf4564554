#pragma once

#include <zo/core/Task.hpp>
#include <zo/ui/Dialog.hpp>

#include <zo/ui/UiWidgetLoader.hpp>

#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>

#include <array>
#include <memory>
#include <string>

namespace engine {
class Scale9Sprite;
class Text;
}  // namespace engine
namespace zo::detail {
class ButtonEx;
}
class AdsManager;
class ShopDialog;

/// What tells a hint row from a shuffle row.
struct ShopRowKind {
  /// The data item of the free items taken today (read and written through these).
  int (*dailyCount)();
  void (*setDailyCount)(int);
  std::array<const char*, 3> packIds;  // rows 1, 2, 3
  const char* rewardName;
  const char* sourceType;
  const char* itemId;
  /// Whether the package picture is aligned on the hint pictures' heights.
  bool alignPicture;
};

/// A row of the shop's hint or shuffle tab, read from "layer/GemItem" and added to its tab as a
/// plain child (never shown as a dialog). Row 0 gives one free item per completed rewarded
/// video, at most three a day; rows 1 to 3 buy packs of 10, 25 and 40 for gems, or turn the
/// shop to its gem tab when the player cannot pay. A video's result reaches the row only while
/// the row is alive.
class ShopRow : public zo::ui::Dialog,
                public engine::NodeLoaderListener,
                public engine::MemberVariableAssigner,
                public engine::SelectorResolver {
 public:
  /// The loader it is read with (`SceneNodeLoader`).
  using Loader = zo::UiWidgetLoader;

  static constexpr const char* SceneFile = "layer/GemItem";
  static constexpr int DailyLimit = 3;
  static constexpr float IconScale = 2.5f;

  virtual bool initWithParams(const std::string& picture, const unsigned& index);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;

  void reFreshItem();
  void onBuyButtonPressed();
  void watchAdReward();
  /// Buys the pack when the player can pay, else turns the shop to its gem tab (nothing calls it).
  void swapTab(const std::string& packId);

  int getIndex() const { return index_; }
  const std::string& getPicture() const { return picture_; }

 protected:
  explicit ShopRow(const ShopRowKind& kind) : kind_(kind) {}

 private:
  /// The row is held raw and reached only while `alive` has not expired.
  static zo::core::Task<void> rewardForVideo(ShopRow* row, std::weak_ptr<bool> alive, std::shared_ptr<AdsManager> ads);
  ShopDialog* owningShop() const;
  void buyOrShowGems(const std::string& packId);
  std::string dailyTitle() const;

  const ShopRowKind& kind_;
  std::string picture_;
  int index_ = 0;
  std::shared_ptr<bool> alive_;
  std::shared_ptr<AdsManager> ads_;
  engine::Scale9Sprite* sprPackge_ = nullptr;
  engine::Scale9Sprite* title_ = nullptr;
  engine::Text* amountGem_ = nullptr;
  zo::detail::ButtonEx* buyButton_ = nullptr;
  engine::Scale9Sprite* iconBuyButton_ = nullptr;
};
