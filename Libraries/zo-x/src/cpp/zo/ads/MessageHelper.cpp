/*
 * Builds a message tag by looking up the operation's suffix in one shared table and joining it
 * between the ad's prefix and id.
 */
#include <zo/ads/MessageHelper.hpp>

namespace zo::ads {

// Made on first use: ads may be made while other files' constants are initialised.
const core::TagTable<MessageHelper::Operation>& MessageHelper::suffixes() {
  // A new operation needs a row here as well as an enum entry, since make finds its suffix through
  // this table.
  static const core::TagTable<Operation> table{
      "",
      {
          {IsLoaded, "_isLoaded_"},
          {Load, "_load_"},
          {OnLoaded, "_onLoaded_"},
          {OnFailedToLoad, "_onFailedToLoad_"},
          {Show, "_show_"},
          {OnFailedToShow, "_onFailedToShow_"},
          {OnClicked, "_onClicked_"},
          {OnClosed, "_onClosed_"},
          {GetPosition, "_getPosition_"},
          {SetPosition, "_setPosition_"},
          {GetSize, "_getSize_"},
          {SetSize, "_setSize_"},
          {IsVisible, "_isVisible_"},
          {SetVisible, "_setVisible_"},
          {CreateInternalAd, "_createInternalAd_"},
          {DestroyInternalAd, "_destroyInternalAd_"},
      },
  };
  return table;
}

MessageHelper::MessageHelper(const std::string& prefix, const std::string& adId) : prefix_(prefix), adId_(adId) {}

// No separator is added, as the suffixes carry their own underscores: prefix "ban" and id "7" give
// "ban_load_7" for Load.
std::string MessageHelper::make(Operation operation) const {
  const std::string& suffix = suffixes().name(operation);
  std::string tag;
  tag.reserve(prefix_.size() + suffix.size() + adId_.size());
  tag.append(prefix_).append(suffix).append(adId_);
  return tag;
}

}  // namespace zo::ads
