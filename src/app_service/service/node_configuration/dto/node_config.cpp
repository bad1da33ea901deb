/*
 * Converts between JSON and the configuration records by walking the fields() tuple that each
 * record declares, so no record needs conversion code of its own. Reading runs from
 * toNodeConfigDto through readRecord to readValue, which calls readRecord again for nested records
 * and lists of them; writeRecord and writeValue mirror that on the way out. Unsuitable values turn
 * into zero or empty values instead of errors, and keys that no field claims travel in extras.
 */
#include "app_service/service/node_configuration/dto/node_config.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <type_traits>
#include <unordered_set>

namespace velkor::node_configuration {

namespace {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <typename T>
concept Record = core::FieldRecord<T>;

// Whether the bytes form valid UTF-8 (shortest forms, no surrogates).
bool isValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is refused before its bytes are read: a lone 0xC3
    // has i = 0, extra = 1 and size 1, so 1 >= 1 fails it.
    if (i + extra >= text.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Rejects encodings longer than needed: C0 80 decodes to 0 with extra = 1, and 0 is below
    // 0x80.
    if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
        cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

// Declared ahead because readRecord and readValue call each other.
template <typename T>
void readValue(const Json& in, T& out);

template <Record R>
R readRecord(const Json& in) {
  R record{};
  if (!in.is_object()) return record;
  std::unordered_set<std::string_view> known;
  std::apply(
      [&](const auto&... f) {
        (
            [&] {
              known.insert(f.name);
              // A missing key leaves the member's default initialiser in place.
              if (const auto it = in.find(f.name); it != in.end())
                readValue(*it, record.*(f.member));
            }(),
            ...);
      },
      R::fields());
  for (const auto& [key, value] : in.items()) {
    if (!known.contains(key)) record.extras[key] = value;
  }
  return record;
}

template <typename T>
void readValue(const Json& in, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    out = in.is_boolean() && in.get<bool>();
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    // The library also counts unsigned numbers as integers, so this test must come first;
    // otherwise 9223372036854775808 would wrap to a negative number instead of giving 0.
    if (in.is_number_unsigned()) {
      const auto u = in.get<std::uint64_t>();
      out = u > static_cast<std::uint64_t>(INT64_MAX) ? 0 : static_cast<std::int64_t>(u);
    } else {
      out = in.is_number_integer() ? in.get<std::int64_t>() : 0;
    }
  } else if constexpr (std::is_same_v<T, double>) {
    out = in.is_number() ? in.get<double>() : 0.0;
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = in.is_string() ? in.get<std::string>() : std::string();
  } else if constexpr (IsVector<T>::value) {
    out.clear();
    if (!in.is_array()) return;
    for (const auto& element : in) {
      typename T::value_type item{};
      if constexpr (std::is_same_v<typename T::value_type, std::string>) {
        // Unsuitable elements keep their place: ["a", 5] is read as "a" and an empty text.
        item = element.is_string() ? element.get<std::string>() : std::string();
      } else {
        // Lists hold texts or records only; a list of numbers needs a branch of its own here.
        item = readRecord<typename T::value_type>(element);
      }
      out.push_back(std::move(item));
    }
  } else {
    out = readRecord<T>(in);
  }
}

// The library's dump() throws by default on text that is not UTF-8, so such text is written as its
// byte values: the single byte 0xFF becomes [255].
Json writeText(const std::string& text) {
  if (isValidUtf8(text)) return text;
  Json bytes = Json::array();
  for (const char c : text) bytes.push_back(static_cast<int>(static_cast<unsigned char>(c)));
  return bytes;
}

// At most 16 significant digits, always read back as a float.
Json writeFloat(double value) {
  char buffer[40];
  // Rounding through text drops the noise of binary arithmetic: 0.30000000000000004 becomes 0.3.
  std::snprintf(buffer, sizeof buffer, "%.16g", value);
  return Json(std::strtod(buffer, nullptr));
}

template <typename T>
Json writeValue(const T& value);

template <Record R>
Json writeRecord(const R& record) {
  Json out = Json::object();
  std::apply(
      [&](const auto&... f) { ((out[std::string(f.name)] = writeValue(record.*(f.member))), ...); },
      R::fields());
  for (const auto& [key, value] : record.extras.items()) {
    // A modelled field wins over an entry of the same name in extras.
    if (!out.contains(key)) out[key] = value;
  }
  return out;
}

template <typename T>
Json writeValue(const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int64_t>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, double>) {
    return writeFloat(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return writeText(value);
  } else if constexpr (IsVector<T>::value) {
    Json out = Json::array();
    for (const auto& element : value) out.push_back(writeValue(element));
    return out;
  } else {
    return writeRecord(value);
  }
}

}  // namespace

NodeConfigDto toNodeConfigDto(const Json& value) { return readRecord<NodeConfigDto>(value); }

Json toJsonNode(const NodeConfigDto& config) { return writeRecord(config); }

}  // namespace velkor::node_configuration
