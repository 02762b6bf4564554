#pragma once

#include <set>
#include <string>
#include <unordered_map>

namespace engine {

class SpriteFrame;
class Texture2D;

/// Sprite frames by name, read from property-list sheets.
///
/// A sheet lists frames ("frames": name -> {"frame" "{{x,y},{w,h}}", "offset" "{x,y}",
/// "rotated", "sourceSize" "{w,h}"}; format 3's "textureRect", "spriteOffset",
/// "textureRotated", "spriteSourceSize" are read too) and its texture file ("metadata" ->
/// "textureFileName", relative to the sheet's folder). Sizes are in pixels and become points
/// by the content scale factor. Adding a sheet that was added before does nothing. When the
/// texture cannot be loaded, the frames are registered without a texture (an error line is
/// written), so layouts that use their sizes still work.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();

  void addSpriteFramesWithFile(const std::string& plist);
  void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  /// Null and an error line when the name is unknown.
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  bool hasSpriteFrame(const std::string& name) const;
  void removeSpriteFrames();
  std::size_t getSpriteFrameCount() const { return frames_.size(); }

 private:
  SpriteFrameCache() = default;
  void addFrames(const std::string& plistPath, Texture2D* texture, bool resolveTexture);

  std::unordered_map<std::string, SpriteFrame*> frames_;  // retained
  std::set<std::string> loaded_;
};

}  // namespace engine
