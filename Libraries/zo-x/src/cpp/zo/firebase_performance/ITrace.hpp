#pragma once

// A named performance trace: started, stopped and given whole-number metrics.

#include <cstdint>
#include <string>

namespace zo::firebase::performance {

class ITrace {
 public:
  virtual ~ITrace() = default;

  virtual void start() = 0;
  virtual void stop() = 0;
  virtual void putMetric(const std::string& key, std::int64_t value) = 0;
  virtual void incrementMetric(const std::string& key, std::int64_t amount) = 0;
  /// The metric's value as the host keeps it; a reply that holds no number throws.
  virtual std::int64_t getLongMetric(const std::string& key) = 0;
};

}  // namespace zo::firebase::performance
