#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zo::ads {

/// The per-ad message tags: prefix, then the operation's suffix, then the ad id, concatenated.
/// Two ads of one prefix with different ids get disjoint tag sets.
class MessageHelper {
 public:
  /// Every suffix, in the order of the operations below; the host's ad simulator routes by it.
  static constexpr std::array<std::string_view, 16> Suffixes{
      "_isLoaded_", "_load_",        "_onLoaded_",    "_onFailedToLoad_", "_show_",       "_onFailedToShow_",
      "_onClicked_", "_onClosed_",   "_getPosition_", "_setPosition_",    "_getSize_",    "_setSize_",
      "_isVisible_", "_setVisible_", "_createInternalAd_", "_destroyInternalAd_"};

  MessageHelper(const std::string& prefix, const std::string& adId);

  std::string isLoaded() const;
  std::string load() const;
  std::string onLoaded() const;
  std::string onFailedToLoad() const;
  std::string show() const;
  std::string onFailedToShow() const;
  std::string onClicked() const;
  std::string onClosed() const;
  std::string getPosition() const;
  std::string setPosition() const;
  std::string getSize() const;
  std::string setSize() const;
  std::string isVisible() const;
  std::string setVisible() const;
  std::string createInternalAd() const;
  std::string destroyInternalAd() const;

 private:
  std::string make(std::size_t suffix) const;

  std::string prefix_;
  std::string adId_;
};

}  // namespace zo::ads
