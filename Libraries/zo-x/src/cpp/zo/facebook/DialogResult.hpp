#pragma once

#include <string>

namespace zo::facebook {

/// How a login or a share that the host showed to the player ended.
struct DialogResult {
  bool successful = false;
  bool canceled = false;
  std::string errorMessage;

  bool operator==(const DialogResult&) const = default;
};

using LoginResult = DialogResult;
using ShareResult = DialogResult;

}  // namespace zo::facebook
