#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "codecs/enum_names.h"
#include "codecs/uint256.h"

namespace velkor::codecs {

// The value forms every record writer shares. Objects are ordered_json, so
// keys stay in the order they are added: that order is part of the contract.
using Json = nlohmann::ordered_json;

// A number, except that not-a-number and the infinities, which JSON cannot
// hold, are the strings "nan", "inf" and "-inf".
[[nodiscard]] inline Json jsonFloat(double value) {
  if (std::isnan(value)) return Json("nan");
  if (std::isinf(value)) return Json(value > 0 ? "inf" : "-inf");
  return Json(value);
}

// Unsigned 64-bit: a JSON integer, digits unquoted also above the signed range.
[[nodiscard]] inline Json jsonU64(std::uint64_t value) { return Json(value); }

// 256-bit amounts: a string of decimal digits ("0" for zero), never a number.
[[nodiscard]] inline Json jsonU256(const UInt256& value) { return Json(toDecimal(value)); }

// An enumeration written by its name.
template <NamedEnum E>
[[nodiscard]] Json jsonName(E value) {
  return Json(std::string(enumName(value)));
}

// An enumeration written as its number.
template <class E>
[[nodiscard]] Json jsonOrdinal(E value) {
  return Json(static_cast<std::int64_t>(value));
}

[[nodiscard]] inline Json emptyObject() { return Json(Json::value_t::object); }
[[nodiscard]] inline Json emptyArray() { return Json(Json::value_t::array); }

// A record held by reference: its object, or null when absent. `toJson` of the
// record is found by argument-dependent lookup.
template <class T>
[[nodiscard]] Json toJsonOrNull(const std::shared_ptr<T>& record) {
  return record ? toJson(*record) : Json(nullptr);
}
template <class T>
[[nodiscard]] Json toJsonOrNull(const std::optional<T>& record) {
  return record ? toJson(*record) : Json(nullptr);
}
template <class T>
[[nodiscard]] Json toJsonOrNull(const T* record) {
  return record != nullptr ? toJson(*record) : Json(nullptr);
}

// A list: one element per item, in order; absent references are null.
template <class T>
[[nodiscard]] Json toJsonArray(const std::vector<T>& list) {
  Json out = emptyArray();
  for (const auto& item : list) {
    if constexpr (requires { toJsonOrNull(item); }) {
      out.push_back(toJsonOrNull(item));
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::int64_t>) {
      out.push_back(Json(item));
    } else {
      out.push_back(toJson(item));
    }
  }
  return out;
}

// A list of unsigned 64-bit integers (chain ids): an array of integers.
[[nodiscard]] Json toJsonArray(const std::vector<std::uint64_t>& list);

// A table from text to text: an object in the table's iteration order, string
// values. The order of a std::map is its key order; callers that need another
// order pass a list of pairs.
[[nodiscard]] Json toJsonObject(const std::map<std::string, std::string>& table);
[[nodiscard]] Json toJsonObject(const std::vector<std::pair<std::string, std::string>>& table);

}  // namespace velkor::codecs
