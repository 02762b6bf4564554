#pragma once

// A file that must survive crashes, kills and failing writes: the one way the engine, the library
// and the game keep their persistent files.
//
// - Every version replaces the whole file atomically (FileUtils::writeStringToFile: a temporary
//   file beside it, flushed to disk, renamed over it, the folder flushed), so a reader finds a
//   whole version, never a part.
// - `write` does that on the calling thread. `writeAsync` hands the bytes to the one writer thread
//   and returns at once: the writer writes each file's versions in the order they were given, and
//   a version still waiting when a newer one of the same file comes is dropped for it.
// - A failed write is reported on the engine thread (an error line) and tried again with its bytes
//   on every later frame, on the writer thread, until it succeeds or a newer version is written.
// - `flush` waits for the file's queued version and tries a failed one once more at once;
//   `flushAll` does that for every file. Going to the background (Application::enterBackground)
//   and the process's orderly exit call `flushAll`; the engine's test reset waits for the writer
//   and forgets failed versions.
// - `read` and `exists` first wait for the file's queued version, so they see the newest one.
// - A file that its owner cannot read is kept aside as path + ".corrupt" (`keepAsCorrupt`).
//
// A handle is a small value naming one file; every handle on the same path shares that file's
// queue and failed version, which live as long as the process. Engine thread only: the writer
// thread is the engine's own. A process made by fork starts with an empty queue and no writer
// thread (its parent's versions are its parent's to write).

#include <string>

namespace engine {

namespace detail {
struct DurableSlot;
}

class DurableFile {
 public:
  /// A handle naming no file: every write fails.
  DurableFile() = default;
  explicit DurableFile(const std::string& path);

  /// Writes `bytes` now; false when that failed (the bytes are then tried again on later frames).
  bool write(const std::string& bytes);
  /// Queues `bytes` for the writer thread. False when the file's last write failed and has not
  /// been replaced since (the bytes are queued all the same).
  bool writeAsync(std::string bytes);
  /// Waits for the queued version; retries a failed one now. Whether the newest version is on disk.
  bool flush();

  /// The file's text, "" when it is missing, after the queued version is written.
  std::string read() const;
  bool exists() const;
  /// Moves the file to path + ".corrupt", replacing an older one there (a file that could not be
  /// read is kept for inspection; the owner then starts from its defaults).
  void keepAsCorrupt() const;

  const std::string& getPath() const { return path_; }
  /// A version not yet on disk: queued, being written, or failed and waiting for its retry.
  bool hasPendingWrite() const;

  /// `flush` for every file; whether every file's newest version is on disk.
  static bool flushAll();
  /// Waits until the writer thread has nothing queued and nothing in hand (no retry); the failures
  /// of what it wrote are then in the engine thread's queue, reported by the next frame.
  static void waitForWriter();
  /// While held, the writer thread takes no new version, so tests can queue several; release it
  /// before anything waits for the writer.
  static void holdWriter(bool held);
  /// The test reset: waits for the writer, forgets failed versions and stops their retries.
  static void reset();

 private:
  std::string path_;
  detail::DurableSlot* slot_ = nullptr;
};

}  // namespace engine
