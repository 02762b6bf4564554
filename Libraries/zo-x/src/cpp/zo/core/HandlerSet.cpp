#include <zo/core/HandlerSet.hpp>

#include <zo/core/IMessageBridge.hpp>

#include <exception>

namespace zo::core {

HandlerSet::HandlerSet(IMessageBridge& bridge, std::vector<Handler> handlers) : bridge_(&bridge) {
  tags_.reserve(handlers.size());
  registered_ = true;
  try {
    for (auto& [tag, handler] : handlers) {
      bridge.registerHandler(handler, tag);
      tags_.push_back(std::move(tag));
    }
  } catch (...) {
    release();
    throw;
  }
}

HandlerSet::~HandlerSet() { release(); }

HandlerSet::HandlerSet(HandlerSet&& other) noexcept
    : bridge_(std::exchange(other.bridge_, nullptr)),
      tags_(std::move(other.tags_)),
      registered_(std::exchange(other.registered_, false)) {}

HandlerSet& HandlerSet::operator=(HandlerSet&& other) noexcept {
  if (this != &other) {
    release();
    bridge_ = std::exchange(other.bridge_, nullptr);
    tags_ = std::move(other.tags_);
    registered_ = std::exchange(other.registered_, false);
  }
  return *this;
}

void HandlerSet::deregister() {
  if (!bridge_) return;
  registered_ = false;
  std::exception_ptr first;
  for (const std::string& tag : tags_) {
    try {
      bridge_->deregisterHandler(tag);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

void HandlerSet::release() noexcept {
  if (!registered_) return;
  registered_ = false;
  for (const std::string& tag : tags_) {
    try {
      bridge_->deregisterHandler(tag);
    } catch (...) {
      // Already gone: nothing more to undo.
    }
  }
}

}  // namespace zo::core
