#pragma once

// An object saved as one JSON text in a file of the writable folder, through the engine's durable
// file: a save hands the text to the engine's writer thread, which replaces the file atomically
// (a temporary file beside it, then a rename), so a crash leaves either the old file or the new
// one; a failed write is retried on later frames.

#include <engine/Ref.hpp>

#include <string>

class Persistable : public engine::Ref {
 public:
  ~Persistable() override = default;

  /// Queues `toJSON()` for writable folder + "/" + name. True once the text is queued; false when
  /// the file's last write failed and has not been replaced since (this text is queued all the
  /// same, and a failure is retried on later frames).
  virtual bool save(const std::string& name);
  /// Reads that file (a missing one reads as empty text) and answers `initFromJSON`. A file that is
  /// not JSON (nesting deeper than JSONUtils::MaxNesting included), or that `initFromJSON` refuses,
  /// is kept as name + ".corrupt".
  virtual bool load(const std::string& name);
  virtual std::string toJSON() = 0;
  virtual bool initFromJSON(const std::string& text) = 0;

 protected:
  static std::string pathOf(const std::string& name);
};
