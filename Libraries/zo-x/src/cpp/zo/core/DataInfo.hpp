#pragma once

// Typed data items: `zo::DataInfo<Id, T>` names one persistent item of type T; `zo::get` reads it
// and `zo::set` writes it through the data handlers (DataHandler.hpp). The front end knows nothing
// about storage and catches nothing: a stored text the codec refuses throws from `zo::get`.

#include <zo/core/DataFormat.hpp>
#include <zo/core/DataHandler.hpp>
#include <zo/core/DataTraits.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace zo {

template <unsigned long Id, class T, class Format = DataFormat<>, class Traits = DataTraits<T>>
struct DataInfo {
  static constexpr unsigned long id = Id;
  using Type = T;
  using FormatType = Format;
  using TraitsType = Traits;

  DataInfo() = delete;
};

namespace detail {

/// The value handed to `zo::set`, converted to the item's type. A floating-point value given to an
/// integer item is truncated toward zero; NaN becomes 0 and values beyond the type are clamped, so
/// that the conversion is defined for every input.
template <class T, class V>
T convertValue(V&& value) {
  using Source = std::decay_t<V>;
  if constexpr (std::is_floating_point_v<Source> && std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    const long double v = value;
    if (std::isnan(v)) return T{0};
    if (v <= static_cast<long double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (v >= static_cast<long double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(std::trunc(v));
  } else {
    return static_cast<T>(std::forward<V>(value));
  }
}

}  // namespace detail

/// Reads item `Info`: asks the handlers for its text and decodes it with the item's codec.
template <class Info, class... KeyArgs>
typename Info::Type get(const KeyArgs&... keyArgs) {
  const std::string key = Info::FormatType::key(keyArgs...);
  std::string text;
  detail::get0(Info::id, key, text);
  return Info::TraitsType::load(text);
}

/// Writes item `Info`: converts the value to the item's type, encodes it and hands it to every
/// handler.
template <class Info, class V, class... KeyArgs>
void set(V&& value, const KeyArgs&... keyArgs) {
  const std::string key = Info::FormatType::key(keyArgs...);
  const auto converted = detail::convertValue<typename Info::Type>(std::forward<V>(value));
  detail::set0(Info::id, key, Info::TraitsType::store(converted));
}

}  // namespace zo
