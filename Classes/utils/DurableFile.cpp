/*
 * Each object owns at most one retry in the engine scheduler, keyed by the object itself and
 * kRetryKey. A failed write() leaves its text in text_ and hands over to retry(); pending_ is true
 * just while that callback is scheduled. The callback captures this, so the destructor must
 * unschedule it.
 */
#include "utils/DurableFile.hpp"

#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/Log.hpp>
#include <engine/Scheduler.hpp>

namespace {
constexpr const char* kRetryKey = "DurableFile_retry";
}

DurableFile::DurableFile(std::string path) : path_(std::move(path)) {}

DurableFile::~DurableFile() {
  if (pending_) engine::Director::getInstance()->getScheduler()->unschedule(kRetryKey, this);
}

bool DurableFile::write(const std::string& text) {
  text_ = text;
  if (engine::FileUtils::getInstance()->writeStringToFile(text_, path_)) {
    if (pending_) engine::Director::getInstance()->getScheduler()->unschedule(kRetryKey, this);
    pending_ = false;
    text_.clear();
    return true;
  }
  engine::logWithPriority(engine::LogPriority::Error, "DurableFile", "failed to write %s; trying again next frame",
                          path_.c_str());
  // A second failure while a retry is pending only replaces text_, which the scheduled callback
  // reads when it runs: after failing with "A" and then "B", the next frame writes "B".
  if (!pending_) {
    pending_ = true;
    engine::Director::getInstance()->getScheduler()->schedule([this](float) { retry(); }, this, 0.0f, false, kRetryKey);
  }
  return false;
}

void DurableFile::retry() {
  if (!engine::FileUtils::getInstance()->writeStringToFile(text_, path_)) return;
  pending_ = false;
  text_.clear();
  engine::Director::getInstance()->getScheduler()->unschedule(kRetryKey, this);
}

std::string DurableFile::read() const { return engine::FileUtils::getInstance()->getStringFromFile(path_); }

bool DurableFile::exists() const { return engine::FileUtils::getInstance()->isFileExist(path_); }

void DurableFile::keepAsCorrupt() const {
  const std::string text = read();
  engine::FileUtils::getInstance()->writeStringToFile(text, path_ + ".corrupt");
}
