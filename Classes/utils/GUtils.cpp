/*
 * Joins checked names to the writable folder, writes whole files through C stdio, and cuts or
 * converts text. Both folder helpers go through isSafeRelativeName(), whose refusal travels on as
 * an empty path. The createFile() overloads take a finished path and do no such check, so callers
 * build it with getDocumentPath() first.
 */
#include "utils/GUtils.hpp"

#include <engine/FileUtils.hpp>
#include <engine/JniHelper.hpp>
#include <engine/Log.hpp>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <sstream>

namespace {
constexpr const char* TAG = "GUtils";
}

// Compares whole parts between slashes, so "a/../b" is refused while "a..b" passes. For the last
// part find() gives npos, which min() clamps to the size; start then becomes size + 1 and ends the
// loop.
bool GUtils::isSafeRelativeName(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    if (name.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

std::string GUtils::getResourcePath(const std::string& name) {
  return engine::FileUtils::getInstance()->fullPathForFilename(name);
}

std::string GUtils::getDocumentPath(const std::string& name) {
  if (!isSafeRelativeName(name)) {
    engine::log("%s: refused the name %s", TAG, name.c_str());
    return "";
  }
  return engine::FileUtils::getInstance()->getWritablePath() + "/" + name;
}

// mkdir makes only the last part of the path, so "a/b" fails unless "a" already exists.
bool GUtils::createDirectory(const std::string& name) {
  const std::string path = getDocumentPath(name);
  if (path.empty()) return false;
  return ::mkdir(path.c_str(), 0700) == 0;
}

bool GUtils::isFileExist(const std::string& path) { return engine::FileUtils::getInstance()->isFileExist(path); }

bool GUtils::createFile(const unsigned char* bytes, std::size_t length, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    engine::log("FileGUtils::createFile - failed to create %s", path.c_str());
    return false;
  }
  // A zero length skips fwrite, so bytes may then be null and the result is an empty file.
  const bool written = length == 0 || std::fwrite(bytes, 1, length, file) == length;
  // Buffered bytes may reach the disk only at fclose, so its result counts as much as that of
  // fwrite.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    engine::log("FileGUtils::createFile - something wrong when write %s", path.c_str());
    return false;
  }
  return true;
}

bool GUtils::createFile(const char* text, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    engine::log("FileGUtils::createFile - failed to create %s", path.c_str());
    return false;
  }
  // Null text counts as empty; other text ends at its first NUL byte, so binary data needs the
  // overload with a length.
  const std::size_t length = text == nullptr ? 0 : std::strlen(text);
  const bool written = length == 0 || std::fwrite(text, 1, length, file) == length;
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

std::vector<std::string> GUtils::split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    pieces.emplace_back(text, start, at - start);
    start = at + 1;
  }
  // The rest after the last separator, possibly empty: "a,,b" gives "a", "", "b".
  pieces.emplace_back(text, start);
  return pieces;
}

int GUtils::convertToInt(const std::string& text) {
  std::istringstream stream(text);
  int value = 0;
  // On overflow the stream stores INT_MAX or INT_MIN and sets failbit: that is no integer either.
  if (!(stream >> value)) return 0;
  return value;
}

float GUtils::getScreenDpi() { return engine::JniHelper::getScreenDpi(); }
