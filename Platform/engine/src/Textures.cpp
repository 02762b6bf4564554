/*
 * Loads images as textures, shares them by path and cuts them into named frames read from plist
 * sheets. A Texture2D records size and pixels at once but creates its GL object in getName, on
 * first use while the renderer is drawing, and does so again after the context is replaced.
 * TextureCache and SpriteFrameCache each hold one reference to what they store and return pointers
 * without adding one, so a caller that keeps a result must retain it. Frames in turn retain their
 * texture.
 */
#include <engine/Image.hpp>
#include <engine/SpriteFrame.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/Texture2D.hpp>
#include <engine/TextureCache.hpp>

#include <cstdio>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/Log.hpp>
#include <engine/Renderer.hpp>

#include "render/GL.hpp"
#include "render/GLContext.hpp"

namespace engine {

// --- Texture2D --------------------------------------------------------------------------------

namespace {

// A GL name means something only in the context that made it, so both the generation stored with
// the name and the current state of the context must match.
bool glCurrent(unsigned int generation) {
  return generation == render::GLContext::get().generation() && render::GLContext::get().isCurrent();
}

}  // namespace

Texture2D::~Texture2D() {
  // A name from an earlier context is not deleted, since the same number may belong to another
  // texture in the present one.
  if (name_ && glCurrent(generation_)) {
    const GLuint name = name_;
    glDeleteTextures(1, &name);
  }
  safeRelease(image_);
}

bool Texture2D::initWithImage(Image* image) {
  if (!image || image->getWidth() <= 0) return false;
  // The image is kept for the texture's lifetime, because its pixels are needed again when the GL
  // object has to be rebuilt. Retaining before releasing also covers being given the same image
  // twice.
  image->retain();
  safeRelease(image_);
  image_ = image;
  return initWithSize(image->getWidth(), image->getHeight());
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh) {
  if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
  pixelsWide_ = pixelsWide;
  pixelsHigh_ = pixelsHigh;
  const float factor = Director::getInstance()->getContentScaleFactor();
  // Content size is in scaled units: 200 pixels at a scale factor of 2 give 100. The factor is
  // read once here, so a later change does not reach this texture.
  contentSize_ = Size(static_cast<float>(pixelsWide_) / factor, static_cast<float>(pixelsHigh_) / factor);
  uploadPending_ = true;
  return true;
}

// Returns 0 outside drawing, where no GL call is made. Otherwise it creates the object if there is
// none for this context, uploads pixels if an upload is pending, and returns the name.
unsigned int Texture2D::getName() {
  if (!Director::getInstance()->getRenderer()->isDrawing()) return 0;
  if (!name_ || !glCurrent(generation_)) {
    // Made anew in this context (the old name, if any, died with its context).
    GLuint name = 0;
    glGenTextures(1, &name);
    name_ = name;
    generation_ = render::GLContext::get().generation();
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The new object was just set to linear filtering, so the remembered mode must follow, or
    // setNearestSampling would skip a change that is needed.
    nearest_ = false;
    // A new object has no pixels, even when an earlier one was already filled.
    uploadPending_ = true;
  }
  if (uploadPending_) {
    uploadPending_ = false;
    glBindTexture(GL_TEXTURE_2D, name_);
    // Tells GL that rows follow each other without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A texture made by size alone gets storage with undefined contents.
    if (!image_) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide_, pixelsHigh_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    } else if (image_->hasPremultipliedAlpha()) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide_, pixelsHigh_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   image_->getData().data());
    } else {
      // Premultiplied on the way: sprites blend with (one, one minus source alpha).
      std::vector<std::uint8_t> pixels = image_->getData();
      // Works on a copy, so the image keeps its plain alpha and a later upload does not multiply
      // twice. Adding 127 rounds to nearest: colour 100 with alpha 129 gives 13027 / 255 = 51,
      // where plain truncation would give 50.
      for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * a + 127) / 255);
      }
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide_, pixelsHigh_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
  }
  return name_;
}

// Relies on getName to notice a lost context or a pending upload. A texture that is still valid is
// left alone, and outside drawing nothing happens.
void Texture2D::reload() { getName(); }

void Texture2D::setNearestSampling(bool nearest) {
  // Skips the GL calls when the mode is unchanged or no GL object exists yet. The calls below act
  // on whichever texture is bound, so this one must be bound first.
  if (nearest == nearest_ || !name_) return;
  nearest_ = nearest;
  const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// --- TextureCache -----------------------------------------------------------------------------

TextureCache* TextureCache::getInstance() {
  // Created on first use and never deleted, so the cached textures are not destroyed with the
  // static objects at exit.
  static TextureCache* cache = new TextureCache();
  return cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
  if (full.empty()) {
    logWithPriority(LogPriority::Error, kLogTag, "TextureCache: %s not found", path.c_str());
    return nullptr;
  }
  // Looked up by resolved path, so different spellings that resolve to the same file share one
  // texture and the file is decoded once.
  if (Texture2D* t = getTextureForKey(full)) return t;
  auto* image = new Image();
  Texture2D* texture = nullptr;
  if (image->initWithImageFile(full)) {
    texture = new Texture2D();
    if (texture->initWithImage(image)) {
      texture->setPath(full);
      textures_[full] = texture;  // the cache keeps the first reference
    } else {
      texture->release();
      texture = nullptr;
    }
  }
  // Drops the reference from new. A texture that was set up holds its own, so the image lives on
  // with it; after a failure this frees it.
  image->release();
  if (!texture) logWithPriority(LogPriority::Error, kLogTag, "TextureCache: %s does not decode", path.c_str());
  return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
  if (!image) return nullptr;
  // A key already in use wins: the stored texture is returned and the given image is ignored.
  if (Texture2D* t = getTextureForKey(key)) return t;
  auto* texture = new Texture2D();
  if (!texture->initWithImage(image)) {
    texture->release();
    return nullptr;
  }
  texture->setPath(key);
  textures_[key] = texture;
  return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  if (it != textures_.end()) return it->second;
  // The exact key is tried first, which finds images added under a made-up key; then the key is
  // resolved as a file name, which finds textures stored by full path.
  const std::string full = FileUtils::getInstance()->fullPathForFilename(key);
  it = full.empty() ? textures_.end() : textures_.find(full);
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& key) {
  auto it = textures_.find(key);
  if (it == textures_.end()) return;
  // Gives up the cache's reference alone; a texture that a sprite frame still retains stays alive.
  it->second->release();
  textures_.erase(it);
}

void TextureCache::reloadAllTextures() {
  for (auto& [key, t] : textures_) t->reload();
}

void TextureCache::removeAllTextures() {
  for (auto& [key, t] : textures_) t->release();
  textures_.clear();
}

// --- SpriteFrame ------------------------------------------------------------------------------

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
  // If loading fails the frame is still created, with its rectangle but a null texture.
  Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
  return createWithTexture(texture, rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
  return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
  return createWithInit<SpriteFrame>(
      [&](SpriteFrame* f) { return f->initWithTexture(texture, rect, rotated, offset, originalSize); });
}

SpriteFrame::~SpriteFrame() { safeRelease(texture_); }

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
  setTexture(texture);
  rect_ = rect;
  rotated_ = rotated;
  offset_ = offset;
  originalSize_ = originalSize;
  return true;
}

void SpriteFrame::setTexture(Texture2D* texture) {
  // Retain comes before release, so setting the texture already held cannot free it.
  if (texture) texture->retain();
  safeRelease(texture_);
  texture_ = texture;
}

SpriteFrame* SpriteFrame::clone() const {
  // The copy shares the texture and takes the name, but is not entered in SpriteFrameCache.
  SpriteFrame* copy = createWithTexture(texture_, rect_, rotated_, offset_, originalSize_);
  if (copy) copy->setName(name_);
  return copy;
}

// --- SpriteFrameCache -------------------------------------------------------------------------

namespace {

// "{x,y}" and "{{x,y},{w,h}}": the numbers in order.
std::vector<float> numbers(const std::string& text) {
  std::vector<float> out;
  const char* p = text.c_str();
  while (*p) {
    if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.') {
      char* end = nullptr;
      out.push_back(std::strtof(p, &end));
      // A lone '-' or '.' is not a number: strtof then leaves end at p, so 0 is stored and p moves
      // one character on. Without that step the loop would never end.
      p = end > p ? end : p + 1;
    } else {
      ++p;
    }
  }
  return out;
}

Vec2 vecFrom(const Value& v) {
  auto n = numbers(v.asString());
  // Too few numbers count as a zero vector, the same result as a missing field, which addFrames
  // relies on for its size fallback.
  return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2::ZERO;
}

Rect rectFrom(const Value& v) {
  auto n = numbers(v.asString());
  return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect::ZERO;
}

// Looks under the first key, then under the alternative one. The result refers into the map or to
// the shared null value, so the map must outlive it.
const Value& field(const ValueMap& map, const char* a, const char* b = nullptr) {
  auto it = map.find(a);
  if (it != map.end()) return it->second;
  if (b) {
    it = map.find(b);
    if (it != map.end()) return it->second;
  }
  return Value::Null;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  static SpriteFrameCache* cache = new SpriteFrameCache();
  return cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { addFrames(plist, nullptr, true); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
  // Checked before the texture is loaded, so repeating the call for a loaded sheet does not touch
  // the texture cache.
  if (loaded_.count(full.empty() ? plist : full)) return;
  Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
  if (!texture) {
    logWithPriority(LogPriority::Error, kLogTag,
                    "SpriteFrameCache: the texture %s of %s failed; frames have no texture", textureFile.c_str(),
                    plist.c_str());
  }
  addFrames(plist, texture, false);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
  addFrames(plist, texture, false);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
  return loaded_.count(full.empty() ? plist : full) > 0;
}

// Reads a sheet and registers its frames. With resolveTexture set, the texture is found through
// the sheet itself; otherwise the given one is used, which may be null.
void SpriteFrameCache::addFrames(const std::string& plist, Texture2D* texture, bool resolveTexture) {
  auto* files = FileUtils::getInstance();
  const std::string full = files->fullPathForFilename(plist);
  if (full.empty()) {
    logWithPriority(LogPriority::Error, kLogTag, "SpriteFrameCache: %s not found", plist.c_str());
    return;
  }
  if (loaded_.count(full)) return;
  const ValueMap dict = files->getValueMapFromFile(full);
  auto framesIt = dict.find("frames");
  if (framesIt == dict.end()) {
    logWithPriority(LogPriority::Error, kLogTag, "SpriteFrameCache: %s has no frames", plist.c_str());
    return;
  }
  // From here on a repeated call returns early, even if the texture fails to load below;
  // removeSpriteFrames resets this.
  loaded_.insert(full);
  if (resolveTexture) {
    std::string textureName;
    auto meta = dict.find("metadata");
    if (meta != dict.end())
      textureName = field(meta->second.asValueMap(), "textureFileName", "realTextureFileName").asString();
    if (textureName.empty()) {
      // With no name in the metadata, the image is expected beside the sheet: ui/a.plist leads to
      // ui/a.png.
      textureName = full.substr(0, full.rfind('.')) + ".png";
    } else {
      textureName = files->fullPathFromRelativeFile(textureName, full);
    }
    texture = TextureCache::getInstance()->addImage(textureName);
    if (!texture) {
      logWithPriority(LogPriority::Error, kLogTag, "SpriteFrameCache: the texture of %s failed; frames have no texture",
                      plist.c_str());
    }
  }
  // Sheets give pixels, while frames use the same scaled units as a texture's content size,
  // because Sprite divides one by the other. At factor 2 a 64 by 32 frame becomes 32 by 16.
  const float factor = Director::getInstance()->getContentScaleFactor();
  for (const auto& [name, value] : framesIt->second.asValueMap()) {
    const ValueMap& f = value.asValueMap();
    Rect rect = rectFrom(field(f, "frame", "textureRect"));
    // Covers sheets that store x, y, width and height as separate fields instead of one rectangle
    // string.
    if (rect.size.width == 0 && f.count("width")) {
      rect = Rect(field(f, "x").asFloat(), field(f, "y").asFloat(), field(f, "width").asFloat(),
                  field(f, "height").asFloat());
    }
    const bool rotated = field(f, "rotated", "textureRotated").asBool();
    const Vec2 offset = vecFrom(field(f, "offset", "spriteOffset"));
    Vec2 source = vecFrom(field(f, "sourceSize", "spriteSourceSize"));
    // Without an original size the frame counts as untrimmed, and its own rectangle supplies the
    // size.
    if (source.isZero()) source = Vec2(rect.size.width, rect.size.height);
    auto* frame = SpriteFrame::createWithTexture(texture, Rect(rect.origin / factor, rect.size / factor), rotated,
                                                 offset / factor, Size(source.x / factor, source.y / factor));
    addSpriteFrame(frame, name);
  }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  // Taken before a replaced frame is released, so adding the same frame again under its name
  // leaves its count unchanged and never drops it to zero.
  frame->retain();
  frame->setName(name);
  auto [it, inserted] = frames_.try_emplace(name, frame);
  if (!inserted) {
    // Replacing a name releases the cache's hold on the old frame; sprites that retained it go on
    // showing it.
    it->second->release();
    it->second = frame;
  }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  if (it == frames_.end()) {
    logWithPriority(LogPriority::Warn, kLogTag, "SpriteFrameCache: frame '%s' not found", name.c_str());
    return nullptr;
  }
  return it->second;
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const { return frames_.count(name) > 0; }

void SpriteFrameCache::removeSpriteFrames() {
  for (auto& [name, f] : frames_) f->release();
  frames_.clear();
  // Forgetting the loaded sheets along with the frames lets the same files be added again.
  loaded_.clear();
}

}  // namespace engine
