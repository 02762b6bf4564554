/*
 * Passes each operation on a file to the single DurableWriter, which queues and writes the bytes.
 * An empty path gets no slot, and then writes and flushes return false and reads return an empty
 * string.
 */
#include <engine/DurableFile.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <engine/FileUtils.hpp>
#include <engine/Log.hpp>

#include "DurableWriter.hpp"

namespace engine {

using detail::DurableWriter;

DurableFile::DurableFile(const std::string& path) : path_(path) {
  // Objects whose paths normalise to the same name share one slot, and so one queue position and
  // one failed version.
  if (!path_.empty()) slot_ = DurableWriter::instance().slot(path_);
}

bool DurableFile::write(const std::string& bytes) { return slot_ && DurableWriter::instance().write(*slot_, bytes); }

bool DurableFile::writeAsync(std::string bytes) {
  // False can also mean that an earlier version had failed, although the new bytes were accepted.
  return slot_ && DurableWriter::instance().submit(*slot_, std::move(bytes));
}

bool DurableFile::flush() { return slot_ && DurableWriter::instance().flush(*slot_); }

std::string DurableFile::read() const {
  if (!slot_) return "";
  // Without this wait, the read could return content older than a version already queued.
  DurableWriter::instance().waitIdle(slot_);
  return FileUtils::getInstance()->getStringFromFile(path_);
}

bool DurableFile::exists() const {
  if (!slot_) return false;
  DurableWriter::instance().waitIdle(slot_);
  return FileUtils::getInstance()->isFileExist(path_);
}

void DurableFile::keepAsCorrupt() const {
  if (!slot_) return;
  DurableWriter::instance().waitIdle(slot_);
  const std::string aside = path_ + ".corrupt";
  if (std::rename(path_.c_str(), aside.c_str()) != 0) {
    logWithPriority(LogPriority::Error, kLogTag, "DurableFile: cannot move %s to %s: %s", path_.c_str(), aside.c_str(),
                    std::strerror(errno));
  }
}

bool DurableFile::hasPendingWrite() const { return slot_ && DurableWriter::instance().pending(*slot_); }

bool DurableFile::flushAll() { return DurableWriter::instance().flushAll(); }

void DurableFile::waitForWriter() { DurableWriter::instance().waitIdle(nullptr); }

void DurableFile::holdWriter(bool held) { DurableWriter::instance().hold(held); }

void DurableFile::reset() { DurableWriter::instance().reset(); }

}  // namespace engine
