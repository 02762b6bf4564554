#pragma once

#include <string>

namespace zo::core {

/// The install referrer as the host reported it, with its utm fields (not percent-decoded).
struct InstallReferrer {
  std::string raw;
  std::string utm_source;
  std::string utm_medium;
  std::string utm_term;
  std::string utm_content;
  std::string utm_campaign;
};

}  // namespace zo::core
