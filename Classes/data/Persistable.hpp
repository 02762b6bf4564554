#pragma once

// An object saved as one JSON text in a file of the writable folder. Writes are atomic (the
// engine writes a temporary file beside the target and renames it over), so a crash leaves either
// the old file or the new one.

#include "utils/DurableFile.hpp"

#include <engine/Ref.hpp>

#include <map>
#include <memory>
#include <string>

class Persistable : public engine::Ref {
 public:
  ~Persistable() override = default;

  /// Writes `toJSON()` to writable folder + "/" + name; whether the write succeeded (a failed
  /// write is tried again on later frames).
  virtual bool save(const std::string& name);
  /// Reads that file (a missing one reads as empty text) and answers `initFromJSON`.
  virtual bool load(const std::string& name);
  virtual std::string toJSON() = 0;
  virtual bool initFromJSON(const std::string& text) = 0;

 protected:
  static std::string pathOf(const std::string& name);

 private:
  // One per file path, so a failed write is retried on later frames.
  std::map<std::string, std::unique_ptr<DurableFile>> files_;
};
