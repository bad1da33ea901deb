#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "logging/logger.h"

// The lenient reading of the backend's messaging records (chats, messages,
// contacts, notifications, communities, saved addresses): a field is taken
// from a member only when the value is an object holding the key and the
// member has the field's JSON kind; anything else leaves the field's default.
//
// A record lists its keys once, in a table of LenientField entries, and reads
// them with readLenientFields, which walks the object's members once. Fields
// whose reading depends on another field (a fallback key, a key read only for
// one kind of record) are read after the table, by hand.
namespace velkor::codecs {

using Json = nlohmann::ordered_json;

// The member, or null when the value is not an object or lacks the key.
[[nodiscard]] const Json* lenientMember(const Json& value, std::string_view key);

// A JSON string, else "".
[[nodiscard]] std::string lenientText(const Json& value);
// A JSON integer that fits 64 signed bits, else 0 (floats included).
[[nodiscard]] std::int64_t lenientInt(const Json& value);
// The number of an enumeration: as lenientInt, except that an integer beyond
// the signed 64-bit range is out of range (std::out_of_range), not 0.
[[nodiscard]] std::int64_t lenientEnumNumber(const Json& value);
// JSON true or false, else false.
[[nodiscard]] bool lenientBool(const Json& value);
// A JSON number of either kind, else 0.0.
[[nodiscard]] double lenientNumber(const Json& value);
// Each element's text when the value is an array, else no elements.
[[nodiscard]] std::vector<std::string> lenientTextList(const Json& value);

// The few strict reads of these records. `key` names the member in the
// failure: codecs::JsonKeyError for a missing member (or a value that is no
// object), codecs::JsonKindError for a member of another kind.
[[nodiscard]] const Json& requireMember(const Json& value, std::string_view key);
const Json& requireObject(const Json& member, std::string_view key);
const Json& requireArray(const Json& member, std::string_view key);

// The value when it lies within [low, high]; otherwise std::out_of_range
// naming the value and the bounds. For enumerations that the backend sends
// as numbers and that refuse a number outside their range.
[[nodiscard]] std::int64_t inRangeOrThrow(std::int64_t value, std::int64_t low, std::int64_t high);

// One entry of a record's key table.
template <class R>
struct LenientField {
  std::string_view key;
  void (*read)(const Json& value, R& record);
};

namespace lenient_detail {

template <class>
struct MemberPointer;
template <class R, class T>
struct MemberPointer<T R::*> {
  using Record = R;
};

template <auto Member>
using RecordOf = typename MemberPointer<decltype(Member)>::Record;

}  // namespace lenient_detail

// The usual readers of a table entry, one per kind of field.
template <auto Member>
void textField(const Json& value, lenient_detail::RecordOf<Member>& record) {
  record.*Member = lenientText(value);
}
template <auto Member>
void intField(const Json& value, lenient_detail::RecordOf<Member>& record) {
  record.*Member = lenientInt(value);
}
template <auto Member>
void boolField(const Json& value, lenient_detail::RecordOf<Member>& record) {
  record.*Member = lenientBool(value);
}
template <auto Member>
void numberField(const Json& value, lenient_detail::RecordOf<Member>& record) {
  record.*Member = lenientNumber(value);
}
template <auto Member>
void textListField(const Json& value, lenient_detail::RecordOf<Member>& record) {
  record.*Member = lenientTextList(value);
}
// A nested record, whatever the value's kind: its reader decides.
template <auto Member, auto Reader>
void recordField(const Json& value, lenient_detail::RecordOf<Member>& record) {
  record.*Member = Reader(value);
}
// A list of nested records; a value that is not an array gives none.
template <auto Member, auto Reader>
void listField(const Json& value, lenient_detail::RecordOf<Member>& record) {
  auto& list = record.*Member;
  list.clear();
  if (!value.is_array()) return;
  list.reserve(value.size());
  for (const Json& element : value) list.push_back(Reader(element));
}

// A table keyed by the members' names, each value read by `Reader`; a value
// that is not an object gives an empty table.
template <auto Member, auto Reader>
void mapField(const Json& value, lenient_detail::RecordOf<Member>& record) {
  auto& table = record.*Member;
  table.clear();
  if (!value.is_object()) return;
  for (auto it = value.begin(); it != value.end(); ++it) table[it.key()] = Reader(*it);
}

// Reads every member of the object that the table names, in the object's
// order; a value that is not an object reads nothing. Tables are short, and
// searching from the entry after the last match makes members that come in
// table order cost one comparison each.
template <class R>
void readLenientFields(const Json& value, std::span<const LenientField<R>> table, R& record) {
  const std::size_t count = table.size();
  if (!value.is_object() || count == 0) return;
  std::size_t expected = 0;
  for (auto it = value.begin(); it != value.end(); ++it) {
    const std::string& key = it.key();
    for (std::size_t step = 0; step < count; ++step) {
      const std::size_t i = (expected + step) % count;
      if (table[i].key.size() == key.size() && table[i].key == key) {
        table[i].read(*it, record);
        expected = i + 1;
        break;
      }
    }
  }
}

// Reads a list of a backend reply element by element: an element whose
// reader throws is logged at WARN under `topic` (the list, the element's
// index and the reason, never the element) and left out; the rest is kept.
template <class ReadElement>
void readEachElement(const Json& array, std::string_view topic, std::string_view list,
                     ReadElement&& read) {
  std::size_t index = 0;
  for (const Json& element : array) {
    try {
      read(element);
    } catch (const std::exception& e) {
      const logging::Logger log{topic};
      log.warn("skipped a list element that could not be read",
               {{"list", list}, {"index", index}, {"err", e.what()}});
    }
    ++index;
  }
}

}  // namespace velkor::codecs
