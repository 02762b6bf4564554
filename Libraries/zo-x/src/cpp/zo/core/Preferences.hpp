#pragma once

// The persistent string store behind the typed data items.
//
// The store joins the data-handler registry at priority 0; its subclass decides how an item's id
// and key become a storage key, what an unset item reads as and how a value is hashed. Writes are
// buffered: `save` puts an entry in `pending_`, and a per-frame task of the engine scheduler merges
// the pending entries into `data_` and hands the whole file's text to the engine's writer thread
// (an `engine::DurableFile`), which replaces the file atomically, so a crash leaves the old file
// or the new one. A failed write is retried on later frames. The file is one compact JSON object
// of strings, members in byte order of their names; a file that is not one is kept as ".corrupt".
//
// Engine thread only.

#include <zo/core/DataHandler.hpp>

#include <engine/DurableFile.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

namespace zo {

class Preferences {
 public:
  enum class Encryption : int { Plain = 0, HashedWithoutSalt = 1, HashedWithKey = 2 };
  using Map = std::unordered_map<std::string, std::string>;

  /// The scheduler key of the per-frame write-back.
  static constexpr const char* UpdateKey = "update__";
  /// A file nested deeper than this (the store writes one level) is unreadable, as one that does
  /// not parse: kept as "<file>.corrupt", with an error line.
  static constexpr std::size_t MaxNesting = 32;

  /// Opens the store on `fileName` in the writable folder: registers the data handler and reads
  /// the file. Does nothing when already initialised.
  void initializeWithFilename(const std::string& fileName);

  void save(const std::string& key, const std::string& value, Encryption mode);
  bool load(const std::string& key, std::string& value, Encryption mode);

  std::string encrypt(const std::string& value) const;
  std::string encrypt(const std::string& salt, const std::string& value) const;
  bool decrypt(const std::string& text, std::string& value) const;
  bool decrypt(const std::string& text, const std::string& salt, std::string& value) const;

  /// The per-frame task: merges the pending entries and, when there were any, queues the file.
  void updateData();
  /// Merges now and waits until the file is on disk (a failed write is tried once more); for the
  /// moments when the next frame may never come or two stores must reach disk together.
  bool flush();
  bool merge();
  bool merge(Map& other);
  /// Merges pending, reads the file again over the data (the file's values win) and writes.
  void forceLoadData();

  bool isInitialized() const { return initialized_; }
  const std::string& getFilePath() const { return filePath_; }

  virtual void onSaving(unsigned long id, const std::string& key, const std::string& value) = 0;
  virtual bool onLoading(unsigned long id, const std::string& key, std::string& value) = 0;
  virtual std::string getDefaultValue(unsigned long id, const std::string& key) const = 0;
  virtual std::string calculateHash(const std::string& text) const = 0;

 protected:
  Preferences();
  /// Writes what is still pending, leaves the scheduler and the registry. Not virtual: the store is
  /// held as its subclass.
  ~Preferences();

  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

 private:
  Map readFile() const;
  void writeFile();

  std::string filePath_;
  engine::DurableFile file_;
  bool initialized_ = false;
  Map pending_;
  Map data_;
  std::unique_ptr<DataHandler> handler_;
};

}  // namespace zo
