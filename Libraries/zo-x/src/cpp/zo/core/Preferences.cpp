/*
 * Keeps a string store in two maps between the data items and one JSON file. New values land in
 * pending_, reads look there before data_, and merge() moves them across so that writeFile() can
 * serialise data_ as a whole. In the hashed modes the stored text carries a hash behind its last
 * underscore, which load() checks when called with the same mode. initializeWithFilename()
 * connects the data handler to the subclass's onSaving() and onLoading(), and flush() does nothing
 * before it has run.
 */
#include <zo/core/Preferences.hpp>

#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/JsonNesting.hpp>
#include <engine/Log.hpp>
#include <engine/Scheduler.hpp>

#include <nlohmann/json.hpp>

#include <exception>

namespace zo {

Preferences::Preferences() {
  // The lambda holds a raw this, so the destructor must unschedule with the same key and target.
  engine::Director::getInstance()->getScheduler()->schedule([this](float) { updateData(); }, this, 0.0f,
                                                            engine::Scheduler::REPEAT_FOREVER, 0.0f, false, UpdateKey);
}

Preferences::~Preferences() {
  // A write made in the last frame before exit would otherwise be lost.
  if (initialized_) {
    // An exception that left the destructor would end the program, so it is logged instead.
    try {
      // The subclass part is already destroyed here; this works because flush() reaches none of
      // the virtual methods.
      flush();
    } catch (const std::exception& e) {
      engine::logWithPriority(engine::LogPriority::Error, "zo_x", "%s: %s", "zo::Preferences::~Preferences()",
                              e.what());
    }
  }
  engine::Director::getInstance()->getScheduler()->unschedule(UpdateKey, this);
  handler_.reset();
}

void Preferences::initializeWithFilename(const std::string& fileName) {
  if (initialized_) return;
  handler_ = std::make_unique<DataHandler>(0);
  handler_->setCallback(DataHandler::SetCallback(
      [this](unsigned long id, const std::string& key, const std::string& value) { onSaving(id, key, value); }));
  handler_->setCallback(DataHandler::GetCallback(
      [this](unsigned long id, const std::string& key, std::string& value) { return onLoading(id, key, value); }));
  // A remove request is only reported as an assertion; both maps keep the entry.
  handler_->setCallback(DataHandler::RemoveCallback(
      [](unsigned long, const std::string&) { engine::reportAssertion(__FILE__, "remove0", __LINE__); }));
  filePath_ = engine::FileUtils::getInstance()->getWritablePath() + fileName;
  file_ = engine::DurableFile(filePath_);
  data_ = readFile();
  initialized_ = true;
}

// A later save of the same key replaces the pending one. For key "k" and value "5", Plain stores
// "5", while HashedWithKey stores "5_" followed by the hash of "k5".
void Preferences::save(const std::string& key, const std::string& value, Encryption mode) {
  switch (mode) {
    case Encryption::Plain: pending_[key] = value; break;
    case Encryption::HashedWithoutSalt: pending_[key] = encrypt(value); break;
    case Encryption::HashedWithKey: pending_[key] = encrypt(key, value); break;
  }
}

bool Preferences::load(const std::string& key, std::string& value, Encryption mode) {
  const std::string* stored = nullptr;
  // A pending entry is newer than the one in data_, so it has to win.
  if (auto it = pending_.find(key); it != pending_.end()) {
    stored = &it->second;
  } else if (auto found = data_.find(key); found != data_.end()) {
    stored = &found->second;
  }
  if (stored == nullptr) return false;
  switch (mode) {
    case Encryption::Plain: value = *stored; return true;
    case Encryption::HashedWithoutSalt: {
      const std::string text = *stored;
      return decrypt(text, value);
    }
    case Encryption::HashedWithKey: {
      const std::string text = *stored;
      return decrypt(text, key, value);
    }
  }
  return false;
}

std::string Preferences::encrypt(const std::string& value) const { return encrypt("", value); }

std::string Preferences::encrypt(const std::string& salt, const std::string& value) const {
  return value + "_" + calculateHash(salt + value);
}

bool Preferences::decrypt(const std::string& text, std::string& value) const { return decrypt(text, "", value); }

// On failure the output still changes: it receives the whole stored text, and the result is false.
bool Preferences::decrypt(const std::string& text, const std::string& salt, std::string& value) const {
  // Searching from the end lets values contain underscores: "a_b" is stored as "a_b_" plus its
  // hash. The hash itself must therefore contain none.
  const auto separator = text.rfind('_');
  if (separator == std::string::npos) {
    value = text;
    return false;
  }
  std::string plain = text.substr(0, separator);
  if (calculateHash(salt + plain) != text.substr(separator + 1)) {
    value = text;
    return false;
  }
  value = std::move(plain);
  return true;
}

void Preferences::updateData() {
  if (merge()) writeFile();
}

bool Preferences::flush() {
  if (!initialized_) return false;
  if (merge()) writeFile();
  // Needed even when nothing was merged, as text from an earlier frame may still be queued.
  return file_.flush();
}

bool Preferences::merge() { return merge(pending_); }

bool Preferences::merge(Map& other) {
  if (other.empty()) return false;
  for (auto& [key, value] : other) data_[key] = std::move(value);
  // The values were moved out above, so entries left here would overwrite data_ with moved-from
  // strings at the next merge.
  other.clear();
  return true;
}

void Preferences::forceLoadData() {
  // Pending entries go in first so that the file can override them: pending "5" and "7" in the
  // file leave "7". Keys the file lacks keep their merged value.
  merge();
  Map fromFile = readFile();
  merge(fromFile);
  writeFile();
}

Preferences::Map Preferences::readFile() const {
  Map map;
  const std::string text = file_.read();
  if (text.empty()) return map;
  const bool tooDeep = engine::jsonNestsDeeperThan(text, MaxNesting);
  if (tooDeep) {
    engine::logWithPriority(engine::LogPriority::Error, "zo_x", "%s: %s nests deeper than %zu levels",
                            "zo::Preferences::readFile()", filePath_.c_str(), MaxNesting);
  }
  // Text that is too deep is never parsed. It becomes a discarded value, just as a syntax error
  // does with exceptions off, so both end in the is_object() branch below.
  const nlohmann::json root = tooDeep ? nlohmann::json(nlohmann::json::value_t::discarded)
                                      : nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_null() && !root.is_discarded()) return map;  // an empty store is written as null
  if (!root.is_object()) {
    // Keep the unreadable file for inspection; the first write-back makes a new one.
    engine::logWithPriority(engine::LogPriority::Error, "zo_x",
                            "%s: %s does not hold a JSON object; kept as %s.corrupt", "zo::Preferences::readFile()",
                            filePath_.c_str(), filePath_.c_str());
    file_.keepAsCorrupt();
    return map;
  }
  // A member that is not a string is skipped: dropping the members after it would lose them for
  // good at the next write-back.
  for (const auto& [name, value] : root.items()) {
    if (value.is_string()) {
      map.emplace(name, value.get<std::string>());
    } else {
      engine::logWithPriority(engine::LogPriority::Warn, "zo_x", "%s: member %s of %s is not a string; skipped",
                              "zo::Preferences::readFile()", name.c_str(), filePath_.c_str());
    }
  }
  return map;
}

void Preferences::writeFile() {
  // A JSON object keeps its members in byte order of their names.
  nlohmann::json root;
  for (const auto& [key, value] : data_) root[key] = value;
  // A value that is not valid UTF-8 is written with U+FFFD in its place rather than making every
  // later write-back fail. The writer thread writes it; a failed write is retried on later frames.
  file_.writeAsync(root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace zo
