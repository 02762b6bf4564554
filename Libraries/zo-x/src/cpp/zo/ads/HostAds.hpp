#pragma once

#include <zo/ads/DefaultFullScreenAd.hpp>
#include <zo/ads/IBannerAd.hpp>
#include <zo/ads/IFullScreenAd.hpp>
#include <zo/ads/TaggedAd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace zo::core {
class ILogger;
class IMessageBridge;
}  // namespace zo::core

namespace zo::ads {

/// The ads a network bridge makes on the host and keeps by ad id: the host is asked to create the
/// ad ("Create..."; a banner then "GetBannerAdSize"), a default ad on its per-ad tags is made,
/// guarded, kept under its id and handed out. What AdMob and Facebook Audience Network make, and
/// the banners of ironSource and Unity Ads. An id holds at most one ad, whatever its kind.
///
/// The lines it writes begin with the signature of the bridge operation that asked.
class HostAds {
 public:
  /// `sizeTag` and `destroyTag` are the bridge's "GetBannerAdSize" and "DestroyAd" tags.
  HostAds(core::IMessageBridge& bridge, core::ILogger& logger, std::string network, std::string sizeTag,
          std::string destroyTag);

  /// What one creation needs besides the ad id.
  struct Request {
    const char* signature;  ///< of the bridge operation, for the lines written
    const char* refused;    ///< the error line of a refused creation ("%s: ...")
    std::string createTag;  ///< "Create..." of the bridge
    std::string message;    ///< its message: the id, or a JSON object
    std::string prefix;     ///< the ad's per-ad tag prefix
  };

  /// The kept ad of the id as `T`: nothing when the id is not held, an empty pointer when it holds
  /// an ad of another kind.
  template <class T>
  std::optional<std::shared_ptr<T>> find(const std::string& adId) const {
    const auto found = ads_.find(adId);
    if (found == ads_.end()) {
      return std::nullopt;
    }
    return std::dynamic_pointer_cast<T>(found->second);
  }
  /// The first kept ad of kind `T`, in id order; empty when there is none.
  template <class T>
  std::shared_ptr<T> any() const {
    for (const auto& [id, ad] : ads_) {
      if (auto typed = std::dynamic_pointer_cast<T>(ad)) {
        return typed;
      }
    }
    return nullptr;
  }
  bool holds(const std::string& adId) const { return ads_.count(adId) != 0; }

  /// A banner of the size code (the host's "GetBannerAdSize" answer), or, without a code, of size
  /// 0 by 0 (a native ad). Empty when the host refuses, or when the size reply is not {"width",
  /// "height"} of whole numbers of 0 or more: that is logged and the host's ad destroyed again.
  std::shared_ptr<IBannerAd> createBanner(const Request& request, const std::string& adId,
                                          std::optional<int> sizeCode, TaggedAd::Destroyer destroyer);
  std::shared_ptr<IFullScreenAd> createFullScreen(const Request& request, const std::string& adId,
                                                  const DefaultFullScreenAd::ResultParser& parser,
                                                  TaggedAd::Destroyer destroyer);

  /// The host's banner size for a code; nothing (after an error line) for a reply that is not
  /// {"width", "height"} of whole numbers of 0 or more.
  std::optional<std::pair<int, int>> bannerSize(const char* signature, int sizeCode) const;

  /// Asks the host to destroy the ad of a kept id; false (no call) when the id is not kept. The id
  /// is forgotten whatever the host answers, so a later request makes a new ad instead of handing
  /// out a dead one; a refusal is logged and answers false.
  bool destroy(const char* signature, const std::string& adId);
  /// Destroys every kept ad once, in ascending id order, over a copy (each ad's destroyer forgets
  /// its own entry meanwhile).
  void destroyAll();

 private:
  bool created(const Request& request) const;
  void keep(const std::string& adId, std::shared_ptr<IAd> ad);

  core::IMessageBridge& bridge_;
  core::ILogger& logger_;
  std::string network_;
  std::string sizeTag_;
  std::string destroyTag_;
  std::shared_ptr<IAsyncHelper<AdResult>> displayer_;
  std::map<std::string, std::shared_ptr<IAd>> ads_;
};

}  // namespace zo::ads
