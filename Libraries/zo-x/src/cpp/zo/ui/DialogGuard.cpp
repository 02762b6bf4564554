/*
 * Ties one retain on the dialog's container to the guard's lifetime; a null dialog or one without
 * a container yields a guard that holds nothing.
 */
#include <zo/ui/Dialog.hpp>
#include <zo/ui/DialogGuard.hpp>

namespace zo::ui {

// The container is read once, here; a parent the dialog gets later is not held.
DialogGuard::DialogGuard(Dialog* dialog) : dialog_(dialog), container_(dialog ? dialog->getContainer() : nullptr) {
  engine::safeRetain(container_);
}

DialogGuard::DialogGuard(const DialogGuard& other) : dialog_(other.dialog_), container_(other.container_) {
  engine::safeRetain(container_);
}

DialogGuard& DialogGuard::operator=(const DialogGuard& other) {
  if (this == &other) return *this;
  engine::safeRetain(other.container_);
  engine::safeRelease(container_);
  dialog_ = other.dialog_;
  container_ = other.container_;
  return *this;
}

DialogGuard::~DialogGuard() { engine::safeRelease(container_); }

}  // namespace zo::ui
