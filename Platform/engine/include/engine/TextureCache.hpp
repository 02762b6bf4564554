#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class Image;
class Texture2D;

/// Textures by key (the full path of their file, or a given key).
class TextureCache {
 public:
  static TextureCache* getInstance();

  /// The texture of an image file found through the search paths; null (and an error line) when
  /// the file is missing or does not decode.
  Texture2D* addImage(const std::string& path);
  Texture2D* addImage(Image* image, const std::string& key);
  Texture2D* getTextureForKey(const std::string& key) const;
  void removeTextureForKey(const std::string& key);
  void removeAllTextures();
  /// Makes every GL texture again from its image (after a lost context).
  void reloadAllTextures();
  std::size_t getTextureCount() const { return textures_.size(); }

 private:
  TextureCache() = default;
  std::unordered_map<std::string, Texture2D*> textures_;  // retained
};

}  // namespace engine
