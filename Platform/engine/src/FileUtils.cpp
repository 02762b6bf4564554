/*
 * Finds, reads and writes files for the engine. Relative names are looked up through the search
 * paths, the resolution folders and a root folder, and the readers for bytes, text and property
 * lists all build on that lookup. Writing goes through a temporary file, a flush and a rename, so
 * a target holds either its old or its new content in full. The first write into a folder also
 * clears temporaries left there by earlier runs. Write counts and the record of swept folders have
 * their own mutexes, while the search settings have none.
 */
#include <engine/FileUtils.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <tinyxml2.h>

#include <engine/Log.hpp>

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// "a" + "b" -> "a/b"; empty parts are skipped.
std::string join(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  if (a.back() == '/') return a + b;
  return a + "/" + b;
}

// Flushes a folder's entries (a rename into it) to disk. A file system that cannot flush a folder
// answers EINVAL; its entries are as durable as it makes them.
bool syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  // Closing may change errno, so the value from the flush is put back for the caller's log
  // message.
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return ok;
}

bool regularFileExists(const std::string& path) {
  // stat follows symbolic links, so a link to a regular file counts, while a folder does not.
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Tries XDG_DATA_HOME, then .local/share under HOME, then the system's temporary folder. A
// variable that is set but empty counts as unset.
std::string defaultWritablePath() {
  std::string base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::string(home) + "/.local/share";
  } else {
    base = fs::temp_directory_path().string();
  }
  return withSlash(join(base, "pairo"));
}

// Declared ahead because dictionaries and values call each other for nested data.
Value plistValue(const tinyxml2::XMLElement* e);

// Reads the children as key and value pairs. For <key>a</key><integer>1</integer> the loop stops
// at the key, stores 1 under "a", and moves child onto the integer so that the next step goes past
// it. Elements found where a key is due are skipped, a key without a following element ends the
// loop, and a repeated key keeps its last value.
ValueMap plistDict(const tinyxml2::XMLElement* dict) {
  ValueMap out;
  for (const auto* child = dict->FirstChildElement(); child; child = child->NextSiblingElement()) {
    if (std::strcmp(child->Name(), "key") != 0) continue;
    const char* key = child->GetText();
    const auto* value = child->NextSiblingElement();
    if (!value) break;
    out[key ? key : ""] = plistValue(value);
    child = value;
  }
  return out;
}

Value plistValue(const tinyxml2::XMLElement* e) {
  const char* name = e->Name();
  const char* text = e->GetText();
  if (std::strcmp(name, "dict") == 0) return Value(plistDict(e));
  if (std::strcmp(name, "array") == 0) {
    ValueVector items;
    for (const auto* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) items.push_back(plistValue(c));
    return Value(std::move(items));
  }
  // GetText gives null for an empty element, so empty strings and numbers get a default here
  // instead of reaching the conversion.
  if (std::strcmp(name, "string") == 0) return Value(std::string(text ? text : ""));
  if (std::strcmp(name, "integer") == 0) return Value(text ? static_cast<int>(std::strtol(text, nullptr, 10)) : 0);
  if (std::strcmp(name, "real") == 0) return Value(text ? std::strtod(text, nullptr) : 0.0);
  if (std::strcmp(name, "true") == 0) return Value(true);
  if (std::strcmp(name, "false") == 0) return Value(false);
  // An element of another kind becomes an empty Value, which plistDict still stores under its key.
  return Value();
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  static FileUtils* instance = new FileUtils();  // never destroyed
  return instance;
}

FileUtils::FileUtils() {
  std::error_code ec;
  // The error_code form does not throw when the current folder cannot be read; the root is then
  // empty, and withSlash leaves it so.
  root_ = withSlash(fs::current_path(ec).string());
  setWritablePath(defaultWritablePath());
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) { root_ = withSlash(path); }

void FileUtils::addSearchPath(const std::string& path, bool front) {
  if (front) {
    searchPaths_.insert(searchPaths_.begin(), path);
  } else {
    searchPaths_.push_back(path);
  }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& order) { resolutionOrder_ = order; }

void FileUtils::addSearchResolutionsOrder(const std::string& order, bool front) {
  if (front) {
    resolutionOrder_.insert(resolutionOrder_.begin(), order);
  } else {
    resolutionOrder_.push_back(order);
  }
}

bool FileUtils::isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

std::string FileUtils::resolveSearchPath(const std::string& path) const {
  return isAbsolutePath(path) ? path : join(root_, path);
}

// Looks in each search path in order and in the root last; within each place the resolution
// folders come before the place itself. With root /app/, search path img and resolution hd,
// "a.png" is tried as /app/img/hd/a.png, /app/img/a.png, /app/hd/a.png and /app/a.png. Returns an
// empty string if nothing matches, while an absolute name comes back unchanged without a check
// that it exists.
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty()) return "";
  if (isAbsolutePath(filename)) return filename;
  auto tryIn = [&](const std::string& base) -> std::string {
    for (const auto& entry : resolutionOrder_) {
      std::string candidate = join(join(base, entry), filename);
      if (regularFileExists(candidate)) return candidate;
    }
    std::string candidate = join(base, filename);
    return regularFileExists(candidate) ? candidate : std::string();
  };
  for (const auto& path : searchPaths_) {
    std::string found = tryIn(resolveSearchPath(path));
    if (!found.empty()) return found;
  }
  return tryIn(root_);
}

// Swaps the last component of relativeFile for filename, without looking at the disk: "bg.png"
// next to "ui/menu.plist" gives "ui/bg.png".
std::string FileUtils::fullPathFromRelativeFile(const std::string& filename, const std::string& relativeFile) const {
  auto slash = relativeFile.rfind('/');
  if (slash == std::string::npos) return filename;
  return relativeFile.substr(0, slash + 1) + filename;
}

bool FileUtils::isFileExist(const std::string& filename) const {
  // Absolute names need their own test, because fullPathForFilename returns them whether or not
  // the file exists.
  if (isAbsolutePath(filename)) return regularFileExists(filename);
  return !fullPathForFilename(filename).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
  std::error_code ec;
  return fs::is_directory(isAbsolutePath(path) ? path : resolveSearchPath(path), ec);
}

bool FileUtils::createDirectory(const std::string& path) const {
  std::error_code ec;
  fs::create_directories(path, ec);
  // create_directories reports false for a folder that was already there, so the answer comes from
  // looking at the folder afterwards.
  return fs::is_directory(path, ec);
}

bool FileUtils::removeFile(const std::string& path) const { return ::unlink(path.c_str()) == 0; }

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// An empty result can mean an empty file as well as one that was not found or could not be opened.
std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
  const std::string path = fullPathForFilename(filename);
  if (path.empty()) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
  const std::string path = fullPathForFilename(filename);
  if (path.empty()) return "";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ValueMap FileUtils::getValueMapFromData(const std::string& text) const {
  tinyxml2::XMLDocument doc;
  if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    // The depth limit also bounds the recursive walk below.
    if (doc.ErrorID() == tinyxml2::XML_ELEMENT_DEPTH_EXCEEDED) {
      logWithPriority(LogPriority::Error, kLogTag,
                      "FileUtils: a property list nests deeper than 98 elements; not read");
    }
    return {};
  }
  const auto* plist = doc.FirstChildElement("plist");
  // The dictionary may sit inside a plist element or be the document's own top element.
  const auto* dict = plist ? plist->FirstChildElement("dict") : doc.FirstChildElement("dict");
  return dict ? plistDict(dict) : ValueMap();
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
  const std::string text = getStringFromFile(filename);
  // A file that is missing, unreadable or empty gives an empty map without the warning below.
  if (text.empty()) return {};
  ValueMap map = getValueMapFromData(text);
  if (map.empty())
    logWithPriority(LogPriority::Warn, kLogTag, "FileUtils: %s is not a property-list dictionary", filename.c_str());
  return map;
}

void FileUtils::setWritablePath(const std::string& path) {
  std::error_code ec;
  std::string absolute = fs::absolute(path, ec).string();
  // If the path cannot be made absolute, it is used as given.
  if (ec) absolute = path;
  absolute = withSlash(absolute);
  createDirectory(absolute);
  writablePath_ = absolute;
}

// Writes a hidden temporary next to the target, flushes it, and renames it over the target. Any
// failure before the rename leaves the old file as it was. If only the folder flush at the end
// fails, the result is false although the new content is already in place.
bool FileUtils::writeBytes(const char* bytes, std::size_t size, const std::string& fullPath) {
  if (fullPath.empty()) return false;
  const auto slash = fullPath.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : fullPath.substr(0, slash);
  const std::string base = slash == std::string::npos ? fullPath : fullPath.substr(slash + 1);
  removeStaleTemporariesOnce(folder);
  // The temporary must be in the target's own folder because a rename cannot cross file systems.
  // For "save.plist" the name looks like ".save.plist.tmp-aB3xY9", the form isTemporaryName
  // recognises.
  std::string temp = join(folder, "." + base + kTemporaryInfix + "XXXXXX");
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    logWithPriority(LogPriority::Error, kLogTag, "FileUtils: cannot create a temporary file for %s: %s",
                    fullPath.c_str(), std::strerror(errno));
    return false;
  }
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < size) {
    // One call may take fewer bytes than asked, so the loop continues from done; an interrupted
    // call is simply repeated.
    ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
    } else {
      done += static_cast<std::size_t>(n);
    }
  }
  // The content has to reach the disk before the rename, or a power cut could leave the final name
  // pointing at incomplete data.
  ok = ok && ::fsync(fd) == 0;
  // mkstemp makes the file 0600; the game's files are ordinary ones.
  if (ok) ::fchmod(fd, 0644);
  // The close stands first in the expression so that the descriptor is released even when an
  // earlier step failed.
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), fullPath.c_str()) == 0;
  if (!ok) {
    logWithPriority(LogPriority::Error, kLogTag, "FileUtils: writing %s failed: %s", fullPath.c_str(),
                    std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  }
  // The rename is an entry of the folder: flushing the folder makes it survive a power cut.
  if (!syncFolder(folder)) {
    logWithPriority(LogPriority::Error, kLogTag, "FileUtils: flushing the folder of %s failed: %s", fullPath.c_str(),
                    std::strerror(errno));
    return false;
  }
  // Reached only after every step has succeeded, so the counts cover completed writes alone.
  std::lock_guard<std::mutex> lock(writeMutex_);
  ++writeCounts_[fullPath];
  return true;
}

void FileUtils::removeStaleTemporariesOnce(const std::string& folder) {
  std::error_code ec;
  // Normalising makes different spellings share one entry: "a/b/" and "a/./b" both become "a/b".
  std::string key = fs::path(folder).lexically_normal().string();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  // Held through the sweep: no write of this process goes into the folder before the sweep ends,
  // so only temporaries of earlier processes are removed.
  std::lock_guard<std::mutex> lock(sweepMutex_);
  // A failed insertion means this process has already swept the folder. Sweeping again could
  // delete a temporary that another thread is still writing.
  if (!sweptFolders_.insert(key).second) return;
  int removed = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!isTemporaryName(name) || !it->is_regular_file(ec)) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  if (removed > 0) {
    logWithPriority(LogPriority::Info, kLogTag, "FileUtils: removed %d stale temporary file(s) in %s", removed,
                    folder.c_str());
  }
}

bool FileUtils::isTemporaryName(const std::string& name) {
  // "." + the file's name + ".tmp-" + the six letters or digits mkstemp puts in.
  static constexpr std::size_t infix = std::char_traits<char>::length(kTemporaryInfix);
  // The shortest match has a dot, one character of the file's name, the infix and six more
  // characters. For ".a.tmp-Ab12Cd" that is 1 + 1 + 5 + 6 = 13, and the infix is then expected at
  // index 2.
  if (name.size() < 2 + infix + 6 || name[0] != '.') return false;
  const std::size_t at = name.size() - 6 - infix;
  if (name.compare(at, infix, kTemporaryInfix) != 0) return false;
  for (std::size_t i = name.size() - 6; i < name.size(); ++i) {
    // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) {
  return writeBytes(text.data(), text.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& fullPath) {
  return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

// Counts are kept under the exact path string passed to the write, so another spelling of the same
// file has its own count.
int FileUtils::getWriteCount(const std::string& fullPath) const {
  std::lock_guard<std::mutex> lock(writeMutex_);
  auto it = writeCounts_.find(fullPath);
  return it == writeCounts_.end() ? 0 : it->second;
}

void FileUtils::resetWriteCounts() {
  std::lock_guard<std::mutex> lock(writeMutex_);
  writeCounts_.clear();
}

// The root folder, the writable path and the write counts stay as they are.
void FileUtils::purge() {
  searchPaths_.clear();
  resolutionOrder_.clear();
}

}  // namespace engine
