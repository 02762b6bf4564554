#pragma once

#include <zo/ads/DefaultFullScreenAd.hpp>
#include <zo/ads/IBannerAd.hpp>
#include <zo/ads/IFullScreenAd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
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
/// The bridge keeps only what is its own: its tags, per-ad prefixes and error lines (a `Kind` per
/// kind of ad). The lines written here begin with the signature of the bridge operation that
/// asked, as if the bridge wrote them.
class HostAds {
 public:
  /// Makes the bridge forget the ad of an id: the destroyer of every ad made here calls it (the
  /// bridge's "destroyAd", which ends in `destroy` below).
  using Forget = std::function<void(const std::string& adId)>;
  /// The view identifiers of a native-ad layout.
  using NativeAdLayout = std::unordered_map<std::string, std::string>;

  /// `sizeTag` and `destroyTag` are the bridge's "GetBannerAdSize" and "DestroyAd" tags.
  HostAds(core::IMessageBridge& bridge, core::ILogger& logger, std::string network, std::string sizeTag,
          std::string destroyTag, Forget forget);

  /// One kind of ad the bridge makes.
  struct Kind {
    std::string createTag;  ///< the bridge's "Create..." tag
    std::string prefix;     ///< the ad's per-ad tag prefix
    const char* refused;    ///< the error line of a refused creation ("%s: ...")
  };

  /// The creations, each as the bridge operation `signature` runs it: its debug line ("%s: id = %s
  /// size = %d", or "%s: id = %s"), then the ad kept under the id (an empty pointer when the id
  /// holds another kind; no host call either way), else the host's new ad: "Create..." with
  /// {"adId", "adSize"}, {"adId", "identifiers", "layoutName"} or the id. A refusal is its error
  /// line and an empty pointer.
  std::shared_ptr<IBannerAd> banner(const char* signature, const Kind& kind, const std::string& adId, int sizeCode);
  /// A native ad: a banner of size 0 by 0, without a size call.
  std::shared_ptr<IBannerAd> nativeAd(const char* signature, const Kind& kind, const std::string& adId,
                                      const std::string& layoutName, const NativeAdLayout& layout);
  std::shared_ptr<IFullScreenAd> fullScreen(const char* signature, const Kind& kind, const std::string& adId,
                                            const DefaultFullScreenAd::ResultParser& parser);

  /// The host's new banner, without the debug line or the look at the kept ads (for a bridge that
  /// keeps one banner whatever the id). Empty when the host refuses, or when the size reply is not
  /// {"width", "height"} of whole numbers of 0 or more: that is logged and the host's ad
  /// destroyed again.
  std::shared_ptr<IBannerAd> makeBanner(const char* signature, const Kind& kind, const std::string& adId, int sizeCode);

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
  /// The "Create..." call; false, after the kind's error line, when the host refuses.
  bool created(const char* signature, const Kind& kind, const std::string& message) const;
  std::shared_ptr<IBannerAd> keepBanner(const Kind& kind, const std::string& adId, std::pair<int, int> size);
  TaggedAd::Destroyer destroyerOf(const std::string& adId) const;

  core::IMessageBridge& bridge_;
  core::ILogger& logger_;
  std::string network_;
  std::string sizeTag_;
  std::string destroyTag_;
  Forget forget_;
  std::shared_ptr<IAsyncHelper<AdResult>> displayer_;
  std::map<std::string, std::shared_ptr<IAd>> ads_;
};

}  // namespace zo::ads
