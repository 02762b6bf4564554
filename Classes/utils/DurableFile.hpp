#pragma once

// One file of the writable folder that must survive crashes: each write replaces it atomically
// (the engine writes a temporary file beside it and renames it over). A write that fails is
// logged and tried again on every later frame with the newest text, until it succeeds or a newer
// write does.

#include <string>

class DurableFile {
 public:
  explicit DurableFile(std::string path);
  ~DurableFile();

  DurableFile(const DurableFile&) = delete;
  DurableFile& operator=(const DurableFile&) = delete;

  /// Writes now; on failure keeps the text for the retry and answers false.
  bool write(const std::string& text);
  /// The file's text; "" when it is missing.
  std::string read() const;
  bool exists() const;
  /// Copies the file's current text to path + ".corrupt" (for a file that could not be read).
  void keepAsCorrupt() const;

  const std::string& getPath() const { return path_; }
  bool hasPendingWrite() const { return pending_; }

 private:
  void retry();

  std::string path_;
  std::string text_;
  bool pending_ = false;
};
