#pragma once

namespace engine {

/// Reference-counted base of every engine object.
///
/// A new object has one reference, owned by whoever made it. `create()` functions hand that
/// reference to the autorelease pool, which drops it at the end of the frame, so an object
/// nobody retained by then is deleted. `release` deletes synchronously when the count reaches 0.
/// Static objects that are never released are legal.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  void release();
  /// Hands one reference to the autorelease pool; answers this.
  Ref* autorelease();
  unsigned int getReferenceCount() const { return referenceCount_; }

 protected:
  Ref() = default;

 private:
  unsigned int referenceCount_ = 1;
};

/// Null-safe helpers.
template <typename T>
void safeRetain(T* p) {
  if (p) p->retain();
}
template <typename T>
void safeRelease(T*& p) {
  if (p) p->release();
  p = nullptr;
}

}  // namespace engine
