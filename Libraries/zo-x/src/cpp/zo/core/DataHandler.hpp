#pragma once

// A handler of typed data items: where the text of an item is written to and read from.
//
// The typed front end (`zo::get`, `zo::set`) turns a value into text and hands (id, key, text) to
// every registered handler, in ascending priority. Handlers live in one process-wide registry that
// is made at load and never destroyed, so a handler held by a static object can still leave it
// while the process exits.

#include <functional>
#include <string>

namespace zo {

class DataHandler {
 public:
  using SetCallback = std::function<void(unsigned long id, const std::string& key, const std::string& value)>;
  using GetCallback = std::function<bool(unsigned long id, const std::string& key, std::string& value)>;
  using RemoveCallback = std::function<void(unsigned long id, const std::string& key)>;

  /// The priority of a handler to be asked after every other one.
  static constexpr int LowestPriority = 2147483647;

  /// Creates a handler with three empty callbacks and registers it under `priority`.
  explicit DataHandler(int priority);
  /// Leaves the registry.
  ~DataHandler();

  DataHandler(const DataHandler&) = delete;
  DataHandler& operator=(const DataHandler&) = delete;

  int getPriority() const { return priority_; }
  /// Leaves the registry, takes the new priority and registers again.
  DataHandler& setPriority(int priority);

  DataHandler& setCallback(SetCallback callback);
  DataHandler& setCallback(GetCallback callback);
  DataHandler& setCallback(RemoveCallback callback);

  const SetCallback& getSetCallback() const { return set_; }
  const GetCallback& getGetCallback() const { return get_; }
  const RemoveCallback& getRemoveCallback() const { return remove_; }

 private:
  int priority_;
  SetCallback set_;
  GetCallback get_;
  RemoveCallback remove_;
};

namespace detail {

/// Hands a write to every handler that has a set callback.
void set0(unsigned long id, const std::string& key, const std::string& value);
/// Asks the handlers in turn until one answers; false when none does. `value` is not cleared first.
bool get0(unsigned long id, const std::string& key, std::string& value);
/// Hands a removal to every handler that has a remove callback.
void remove0(unsigned long id, const std::string& key);

}  // namespace detail
}  // namespace zo
