#include <zo/core/DataHandler.hpp>

#include <engine/Log.hpp>

#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zo {
namespace {

// The registry. Handlers are kept by priority; each registered handler also carries a serial
// number so that a dispatch walking a snapshot can tell a handler that is still registered from
// a new one that happens to live at the address of a destroyed one.
struct Registry {
  std::map<int, std::unordered_set<DataHandler*>> byPriority;
  std::unordered_map<const DataHandler*, std::uint64_t> serials;
  std::uint64_t nextSerial = 1;
  int dispatchDepth = 0;
  int changeDepth = 0;
};

Registry& registry() {
  // Made on first use and never destroyed: handlers owned by static objects leave it during exit.
  static Registry* const instance = new Registry();
  return *instance;
}

// Built at load, so that the registry exists before any static object can make a handler.
[[maybe_unused]] const bool kRegistryAtLoad = (registry(), true);

void misuse(const char* function, int line) { engine::reportAssertion(__FILE__, function, line); }

void addHandler(DataHandler* handler, const char* function) {
  Registry& r = registry();
  if (r.dispatchDepth > 0) misuse(function, __LINE__);
  ++r.changeDepth;
  auto& set = r.byPriority[handler->getPriority()];
  if (set.count(handler) != 0) misuse(function, __LINE__);
  set.insert(handler);
  r.serials[handler] = r.nextSerial++;
  --r.changeDepth;
}

void removeHandler(DataHandler* handler, const char* function) {
  Registry& r = registry();
  if (r.dispatchDepth > 0) misuse(function, __LINE__);
  ++r.changeDepth;
  r.byPriority[handler->getPriority()].erase(handler);
  r.serials.erase(handler);
  --r.changeDepth;
}

struct Entry {
  DataHandler* handler;
  std::uint64_t serial;
};

// The handlers in dispatch order, as they stand when the dispatch begins.
std::vector<Entry> snapshot() {
  Registry& r = registry();
  std::vector<Entry> entries;
  entries.reserve(r.serials.size());
  for (const auto& [priority, set] : r.byPriority) {
    for (DataHandler* handler : set) entries.push_back({handler, r.serials[handler]});
  }
  return entries;
}

bool stillRegistered(const Entry& entry) {
  const auto& serials = registry().serials;
  auto it = serials.find(entry.handler);
  return it != serials.end() && it->second == entry.serial;
}

// Runs `visit` for each handler in order until it answers true. A handler that leaves the
// registry during the dispatch is skipped; one that joins it is not asked by this dispatch.
template <class Visit>
bool dispatch(const char* function, Visit&& visit) {
  Registry& r = registry();
  if (r.changeDepth > 0) misuse(function, __LINE__);
  struct Depth {
    Registry& r;
    explicit Depth(Registry& reg) : r(reg) { ++r.dispatchDepth; }
    ~Depth() { --r.dispatchDepth; }
  } depth(r);
  for (const Entry& entry : snapshot()) {
    if (!stillRegistered(entry)) continue;
    if (visit(*entry.handler)) return true;
  }
  return false;
}

}  // namespace

DataHandler::DataHandler(int priority) : priority_(priority) { addHandler(this, "DataHandler"); }

DataHandler::~DataHandler() { removeHandler(this, "~DataHandler"); }

DataHandler& DataHandler::setPriority(int priority) {
  removeHandler(this, "setPriority");
  priority_ = priority;
  addHandler(this, "setPriority");
  return *this;
}

DataHandler& DataHandler::setCallback(SetCallback callback) {
  set_ = std::move(callback);
  return *this;
}

DataHandler& DataHandler::setCallback(GetCallback callback) {
  get_ = std::move(callback);
  return *this;
}

DataHandler& DataHandler::setCallback(RemoveCallback callback) {
  remove_ = std::move(callback);
  return *this;
}

namespace detail {

// Each callback is copied before it runs: a callback may replace itself or destroy its handler.

void set0(unsigned long id, const std::string& key, const std::string& value) {
  dispatch("set0", [&](DataHandler& handler) {
    if (auto callback = handler.getSetCallback()) callback(id, key, value);
    return false;
  });
}

bool get0(unsigned long id, const std::string& key, std::string& value) {
  return dispatch("get0", [&](DataHandler& handler) {
    auto callback = handler.getGetCallback();
    return callback && callback(id, key, value);
  });
}

void remove0(unsigned long id, const std::string& key) {
  dispatch("remove0", [&](DataHandler& handler) {
    if (auto callback = handler.getRemoveCallback()) callback(id, key);
    return false;
  });
}

}  // namespace detail
}  // namespace zo
