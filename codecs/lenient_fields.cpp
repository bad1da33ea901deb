/*
 * Reads single JSON values in two manners: the lenient functions test the kind first and fall back
 * to a default, while the strict ones throw. lenientMember is the shared lookup, and requireMember
 * turns its null into an exception. requireObject and requireArray then check the kind of a member
 * already found and hand the same reference back, so calls can be nested.
 */
#include "codecs/lenient_fields.h"

#include <limits>
#include <stdexcept>

#include "codecs/json_node_reader.h"

namespace velkor::codecs {

// The pointer refers into `value`, so it holds only while that object lives and is not changed.
const Json* lenientMember(const Json& value, std::string_view key) {
  if (!value.is_object()) return nullptr;
  const auto it = value.find(key);
  return it == value.end() ? nullptr : &*it;
}

std::string lenientText(const Json& value) {
  return value.is_string() ? value.get_ref<const std::string&>() : std::string();
}

std::int64_t lenientInt(const Json& value) {
  // Unsigned values come first because is_number_integer is also true for them, and converting
  // 9223372036854775808 to signed would give a negative number instead of 0.
  if (value.is_number_unsigned()) {
    const auto raw = value.get<std::uint64_t>();
    return raw > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? 0
               : static_cast<std::int64_t>(raw);
  }
  return value.is_number_integer() ? value.get<std::int64_t>() : 0;
}

std::int64_t lenientEnumNumber(const Json& value) {
  // Only the too-large unsigned case throws; a string or a float still gives 0 through lenientInt.
  if (value.is_number_unsigned() &&
      value.get<std::uint64_t>() >
          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    throw std::out_of_range("value out of range: " + value.dump());
  }
  return lenientInt(value);
}

bool lenientBool(const Json& value) { return value.is_boolean() && value.get<bool>(); }

double lenientNumber(const Json& value) {
  if (value.is_number_float()) return value.get<double>();
  if (value.is_number_unsigned()) return static_cast<double>(value.get<std::uint64_t>());
  if (value.is_number_integer()) return static_cast<double>(value.get<std::int64_t>());
  return 0.0;
}

std::vector<std::string> lenientTextList(const Json& value) {
  std::vector<std::string> texts;
  if (!value.is_array()) return texts;
  texts.reserve(value.size());
  // An element that is no string still takes a place: ["a", 5] gives "a" and "".
  for (const Json& element : value) texts.push_back(lenientText(element));
  return texts;
}

const Json& requireMember(const Json& value, std::string_view key) {
  const Json* member = lenientMember(value, key);
  // A member that is present but null counts as found.
  if (member == nullptr) throw JsonKeyError(std::string(key));
  return *member;
}

const Json& requireObject(const Json& member, std::string_view key) {
  if (!member.is_object()) {
    throw JsonKindError({JsonKind::Object}, "." + std::string(key), jsonKindOf(member));
  }
  return member;
}

const Json& requireArray(const Json& member, std::string_view key) {
  if (!member.is_array()) {
    throw JsonKindError({JsonKind::Array}, "." + std::string(key), jsonKindOf(member));
  }
  return member;
}

// Both bounds are allowed values.
std::int64_t inRangeOrThrow(std::int64_t value, std::int64_t low, std::int64_t high) {
  if (value < low || value > high) {
    throw std::out_of_range("value out of range: " + std::to_string(value) + " not in " +
                            std::to_string(low) + " .. " + std::to_string(high));
  }
  return value;
}

}  // namespace velkor::codecs
