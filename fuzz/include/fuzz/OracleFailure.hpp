#pragma once

#include <stdexcept>

namespace fuzz {

/// An oracle of a target that did not hold for an input.
class OracleFailure : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// Throws OracleFailure(what) unless `holds`.
inline void expect(bool holds, const char* what) {
  if (!holds) throw OracleFailure(what);
}

}  // namespace fuzz
