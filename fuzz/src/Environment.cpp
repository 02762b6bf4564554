/*
 * Prepares the engine on the first call of get() and keeps it for the whole process. The
 * constructor points the engine's file layer at a fresh folder, so a file a target writes through
 * writeFile lies in the writable path. endInput runs once at the end of construction too, so the
 * first input starts from the same emptied caches as later ones.
 */
#include <fuzz/Environment.hpp>

#include "data/LevelData.hpp"

#include <engine/AutoreleasePool.hpp>
#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/GLView.hpp>
#include <engine/LogCapture.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/TextureCache.hpp>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fuzz {

Environment& Environment::get() {
  static Environment environment;
  return environment;
}

Environment::Environment() {
  engine::LogCapture::setEcho(false);
  auto* director = engine::Director::getInstance();
  director->reset();
  auto* view = engine::GLView::createWithRect("fuzz", engine::Rect(0, 0, 960, 640));
  director->setOpenGLView(view);
  view->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FIXED_HEIGHT);

  std::string folder = (std::filesystem::temp_directory_path() / "zo-fuzz-XXXXXX").string();
  // mkdtemp fills in the X's in place, so the final name is known only after it succeeds.
  if (::mkdtemp(folder.data()) == nullptr) throw std::runtime_error("no temporary folder for the fuzz targets");
  folder_ = folder;
  auto* files = engine::FileUtils::getInstance();
  files->purge();
  files->setDefaultResourceRootPath(ZO_RESOURCES_DIR);
  files->setWritablePath(folder_);
  LevelData::getInstance()->initialize("leveldata.json");
  endInput();
}

Environment::~Environment() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

std::string Environment::writeFile(const std::string& name, std::string_view data) const {
  const std::string path = engine::FileUtils::getInstance()->getWritablePath() + name;
  // The stream closes at the end of this statement, so the bytes are written out before the path
  // is returned.
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(data.data(), static_cast<std::streamsize>(data.size()));
  return path;
}

void Environment::endInput() const {
  engine::AutoreleasePool::getInstance()->clear();
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  engine::TextureCache::getInstance()->removeAllTextures();
  engine::LogCapture::clear();
}

}  // namespace fuzz
