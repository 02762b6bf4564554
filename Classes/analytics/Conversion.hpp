#pragma once

namespace track {

/// A named conversion, reported as an event without parameters.
struct Conversion {
  const char* name;

  static const Conversion ClickedAd;
  static const Conversion WatchVideoAd;
  static const Conversion VisitIapShopDialog;
};

inline constexpr Conversion Conversion::ClickedAd{"conversion_clicked_ad"};
inline constexpr Conversion Conversion::WatchVideoAd{"conversion_watch_video_ad"};
inline constexpr Conversion Conversion::VisitIapShopDialog{"conversion_visit_iap_shop_dialog"};

}  // namespace track
