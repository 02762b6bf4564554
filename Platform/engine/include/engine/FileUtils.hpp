#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <engine/Value.hpp>

namespace engine {

/// Finding, reading and writing files.
///
/// Lookup of a relative name: for each search path in order (relative ones below the package
/// root), for each resolution-order entry in order and then the implicit entry "", the file
/// `searchPath/entry/name`; after all search paths, `root/entry/name` the same way. The first
/// file that exists answers; "" when none does. Absolute names are answered as given.
///
/// Writes are atomic: the text goes to a temporary file in the same folder (".<name>.tmp-XXXXXX"),
/// which is flushed to disk and then renamed over the target, and the folder is flushed, so a
/// reader sees the old file or the new one, never a part, also after a power cut. The first write
/// into a folder in a process removes the temporaries that a killed process left there. Files
/// that must survive failing writes go through `DurableFile`, which retries them.
/// Engine thread, except the read and write functions, which are safe from any thread.
class FileUtils {
 public:
  static FileUtils* getInstance();

  /// The package root (the application's resources), ending in "/".
  void setDefaultResourceRootPath(const std::string& path);
  const std::string& getDefaultResourceRootPath() const { return root_; }

  /// Entries are kept as given; duplicates are allowed.
  void addSearchPath(const std::string& path, bool front = false);
  void setSearchPaths(const std::vector<std::string>& paths);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

  void setSearchResolutionsOrder(const std::vector<std::string>& order);
  void addSearchResolutionsOrder(const std::string& order, bool front = false);
  const std::vector<std::string>& getSearchResolutionsOrder() const { return resolutionOrder_; }

  std::string fullPathForFilename(const std::string& filename) const;
  /// `relativeFile`'s folder joined with `filename` (for textures named inside a sheet).
  std::string fullPathFromRelativeFile(const std::string& filename, const std::string& relativeFile) const;
  bool isFileExist(const std::string& filename) const;
  bool isAbsolutePath(const std::string& path) const;
  bool isDirectoryExist(const std::string& path) const;
  bool createDirectory(const std::string& path) const;
  bool removeFile(const std::string& path) const;
  bool renameFile(const std::string& from, const std::string& to) const;

  /// The whole file as text; "" when it is missing or unreadable.
  std::string getStringFromFile(const std::string& filename) const;
  /// The whole file as bytes; empty when it is missing or unreadable.
  std::vector<std::uint8_t> getDataFromFile(const std::string& filename) const;
  /// A property-list file whose top element is a dictionary; empty when missing or malformed.
  ValueMap getValueMapFromFile(const std::string& filename) const;
  /// A property-list document given as text. Elements nested deeper than the XML library allows
  /// (98 levels) make it malformed, with an error line.
  ValueMap getValueMapFromData(const std::string& text) const;

  /// Absolute, existing, ends in "/". Created when set.
  const std::string& getWritablePath() const { return writablePath_; }
  void setWritablePath(const std::string& path);

  /// Replaces the whole file atomically; false on any failure (the old file is then untouched).
  bool writeStringToFile(const std::string& text, const std::string& fullPath);
  bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& fullPath);
  /// Successful writes to a path since the last reset (for tests counting writes).
  int getWriteCount(const std::string& fullPath) const;
  void resetWriteCounts();

  /// Back to the start-up state: no search paths, no resolution orders (root and writable path kept).
  void purge();

 private:
  FileUtils();
  static constexpr const char* kTemporaryInfix = ".tmp-";
  bool writeBytes(const char* bytes, std::size_t size, const std::string& fullPath);
  void removeStaleTemporariesOnce(const std::string& folder);
  static bool isTemporaryName(const std::string& name);
  std::string resolveSearchPath(const std::string& path) const;

  std::string root_;
  std::vector<std::string> searchPaths_;
  std::vector<std::string> resolutionOrder_;
  std::string writablePath_;
  mutable std::mutex writeMutex_;
  std::map<std::string, int> writeCounts_;
  std::mutex sweepMutex_;
  std::set<std::string> sweptFolders_;
};

}  // namespace engine
