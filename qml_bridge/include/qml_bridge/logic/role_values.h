#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "qml_bridge/logic/q_object.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::qml {

namespace detail {
template <class T>
inline constexpr bool isObjectPointer = false;
template <class T>
inline constexpr bool isObjectPointer<T*> = std::derived_from<T, QObject>;
template <class T>
inline constexpr bool isObjectPointer<std::shared_ptr<T>> = std::derived_from<T, QObject>;
}  // namespace detail

// Writes a row's value with the setter of its type: texts, flags, integers
// and enums (as 64-bit integers), floating point, variants, and bridged
// objects (an empty pointer to one answers no value).
template <class T>
void setValue(QVariant& result, const T& value) {
  if constexpr (std::same_as<T, bool>) {
    result.setBoolVal(value);
  } else if constexpr (std::is_enum_v<T>) {
    result.setIntVal(static_cast<std::int64_t>(value));
  } else if constexpr (std::integral<T>) {
    result.setIntVal(static_cast<std::int64_t>(value));
  } else if constexpr (std::floating_point<T>) {
    result.setFloatVal(static_cast<double>(value));
  } else if constexpr (std::same_as<std::decay_t<T>, const char*> ||
                       std::same_as<std::decay_t<T>, char*>) {
    result.setStringVal(static_cast<const char*>(value));
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    result.setStringVal(std::string_view(value));
  } else if constexpr (std::same_as<T, QVariant>) {
    result.assign(value);
  } else if constexpr (std::derived_from<T, QObject>) {
    result.setObjectVal(value);
  } else if constexpr (detail::isObjectPointer<T>) {
    // An empty pointer answers no value.
    if (value != nullptr) result.setObjectVal(*value);
  } else {
    static_assert(std::derived_from<T, QObject>, "no setter for this type of value");
  }
}

namespace detail {
struct SetValue {
  template <class T>
  static void write(QVariant& result, const T& value) {
    setValue(result, value);
  }
};

template <class Write, auto member, auto... rest, class From>
void readPath(const From& from, QVariant& result) {
  if constexpr (sizeof...(rest) == 0) {
    Write::write(result, std::invoke(member, from));
  } else {
    // What a getter answers by value lives until the path's end is written.
    readPath<Write, rest...>(std::invoke(member, from), result);
  }
}
}  // namespace detail

}  // namespace velkor::qml
