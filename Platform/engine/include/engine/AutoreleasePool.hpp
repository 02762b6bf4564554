#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

/// Objects whose last reference is handed over with `autorelease`. The director drains the pool
/// once per frame, after drawing; objects autoreleased outside a frame go at the next drain.
/// Engine thread only.
class AutoreleasePool {
 public:
  static AutoreleasePool* getInstance();

  void addObject(Ref* object);
  /// Releases every object once, in the order they were added. Objects autoreleased while the
  /// pool drains are kept for the next drain.
  void clear();
  bool contains(const Ref* object) const;
  std::size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

}  // namespace engine
