#pragma once

#include <zo/core/TagTable.hpp>

#include <cstddef>
#include <string>

namespace zo::ads {

/// The per-ad message tags: prefix, then the operation's suffix, then the ad id, concatenated.
/// Two ads of one prefix with different ids get disjoint tag sets.
class MessageHelper {
 public:
  enum Operation : std::size_t {
    IsLoaded,
    Load,
    OnLoaded,
    OnFailedToLoad,
    Show,
    OnFailedToShow,
    OnClicked,
    OnClosed,
    GetPosition,
    SetPosition,
    GetSize,
    SetSize,
    IsVisible,
    SetVisible,
    CreateInternalAd,
    DestroyInternalAd,
    Count,
  };

  /// Every suffix, by operation; the host's ad simulator routes by them.
  static const core::TagTable<Operation>& suffixes();

  MessageHelper(const std::string& prefix, const std::string& adId);

  /// prefix + the operation's suffix + ad id.
  std::string make(Operation operation) const;

  std::string isLoaded() const { return make(IsLoaded); }
  std::string load() const { return make(Load); }
  std::string onLoaded() const { return make(OnLoaded); }
  std::string onFailedToLoad() const { return make(OnFailedToLoad); }
  std::string show() const { return make(Show); }
  std::string onFailedToShow() const { return make(OnFailedToShow); }
  std::string onClicked() const { return make(OnClicked); }
  std::string onClosed() const { return make(OnClosed); }
  std::string getPosition() const { return make(GetPosition); }
  std::string setPosition() const { return make(SetPosition); }
  std::string getSize() const { return make(GetSize); }
  std::string setSize() const { return make(SetSize); }
  std::string isVisible() const { return make(IsVisible); }
  std::string setVisible() const { return make(SetVisible); }
  std::string createInternalAd() const { return make(CreateInternalAd); }
  std::string destroyInternalAd() const { return make(DestroyInternalAd); }

 private:
  std::string prefix_;
  std::string adId_;
};

}  // namespace zo::ads
