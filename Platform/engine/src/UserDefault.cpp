/*
 * Keeps typed key-value settings in memory and mirrors them in one JSON file under the writable
 * path. Each key maps to an object with a type tag and a value, and a getter returns its default
 * when the key is absent or the tag or the value's JSON kind does not fit. Getters and setters
 * first pass through ensureLoaded, which reads the file once per path. Changes end in write, which
 * dumps the whole map again.
 */
#include <engine/UserDefault.hpp>

#include <engine/FileUtils.hpp>
#include <engine/JsonNesting.hpp>
#include <engine/Log.hpp>

namespace engine {

using nlohmann::json;

UserDefault* UserDefault::getInstance() {
  static UserDefault* store = new UserDefault();
  return store;
}

std::string UserDefault::getFilePath() const { return FileUtils::getInstance()->getWritablePath() + FILE_NAME; }

// Only forgets the path: the next access sees a mismatch in ensureLoaded and rereads the file.
void UserDefault::reload() { loadedFrom_.clear(); }

void UserDefault::ensureLoaded() {
  const std::string path = getFilePath();
  if (path == loadedFrom_) return;
  // Recorded before the read, so a missing or damaged file is tried once and not at each access.
  loadedFrom_ = path;
  // Emptied before the early returns below, so entries of a previous path never show under a new
  // one.
  values_ = json::object();
  file_ = DurableFile(path);
  if (!file_.exists()) return;
  const std::string text = file_.read();
  const bool tooDeep = jsonNestsDeeperThan(text, MAX_NESTING);
  if (tooDeep)
    logWithPriority(LogPriority::Error, kLogTag, "UserDefault: %s nests deeper than %zu levels", path.c_str(),
                    MAX_NESTING);
  // Parsing runs with exceptions off. Text that is too deep or malformed gives a discarded value,
  // which is not an object and so takes the damaged path.
  json parsed = tooDeep ? json(json::value_t::discarded) : json::parse(text, nullptr, false);
  bool valid = parsed.is_object();
  if (valid) {
    for (auto& [key, entry] : parsed.items()) {
      // One malformed entry rejects the whole file. Whether a value fits its tag is left to the
      // getters.
      if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") || !entry["type"].is_string()) {
        valid = false;
        break;
      }
    }
  }
  if (!valid) {
    // Set aside now, because the next put writes a new file at the same path.
    file_.keepAsCorrupt();
    logWithPriority(LogPriority::Error, kLogTag, "UserDefault: %s is damaged; moved to %s.corrupt, starting empty",
                    path.c_str(), path.c_str());
    return;
  }
  values_ = std::move(parsed);
}

// The result points into values_, so it holds only until the next change or load.
const json* UserDefault::find(const std::string& key, const char* type) {
  ensureLoaded();
  auto it = values_.find(key);
  if (it == values_.end() || (*it)["type"] != type) return nullptr;
  return &(*it)["value"];
}

void UserDefault::put(const std::string& key, const char* type, json value) {
  ensureLoaded();
  values_[key] = json{{"type", type}, {"value", std::move(value)}};
  write();
}

bool UserDefault::getBoolForKey(const std::string& key, bool def) {
  const json* v = find(key, "bool");
  return v && v->is_boolean() ? v->get<bool>() : def;
}

int UserDefault::getIntegerForKey(const std::string& key, int def) {
  const json* v = find(key, "int");
  return v && v->is_number_integer() ? v->get<int>() : def;
}

// Float and double entries can be read as each other, but integers cannot: after
// setIntegerForKey("x", 3) this returns def.
float UserDefault::getFloatForKey(const std::string& key, float def) {
  const json* v = find(key, "float");
  if (v && v->is_number()) return v->get<float>();
  v = find(key, "double");
  return v && v->is_number() ? static_cast<float>(v->get<double>()) : def;
}

double UserDefault::getDoubleForKey(const std::string& key, double def) {
  const json* v = find(key, "double");
  if (v && v->is_number()) return v->get<double>();
  v = find(key, "float");
  return v && v->is_number() ? v->get<double>() : def;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& def) {
  const json* v = find(key, "string");
  return v && v->is_string() ? v->get<std::string>() : def;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { put(key, "bool", value); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { put(key, "int", value); }
void UserDefault::setFloatForKey(const std::string& key, float value) { put(key, "float", static_cast<double>(value)); }
void UserDefault::setDoubleForKey(const std::string& key, double value) { put(key, "double", value); }
void UserDefault::setStringForKey(const std::string& key, const std::string& value) { put(key, "string", value); }

void UserDefault::deleteValueForKey(const std::string& key) {
  ensureLoaded();
  // An absent key changes nothing, so the file is not rewritten.
  if (values_.erase(key) == 0) return;
  write();
}

bool UserDefault::hasKey(const std::string& key) {
  ensureLoaded();
  return values_.contains(key);
}

bool UserDefault::flush() {
  ensureLoaded();
  // Every change was written when it was made; only a write that failed is left to do.
  return file_.flush();
}

void UserDefault::write() {
  // Invalid UTF-8 in a string value is replaced rather than failing the whole write. A failed
  // write is logged and retried by the file on later frames.
  file_.write(values_.dump(2, ' ', false, json::error_handler_t::replace));
}

}  // namespace engine
