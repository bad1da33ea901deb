#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"
#include "codecs/enum_names.h"
#include "codecs/json_reader.h"
#include "codecs/json_text_writer.h"
#include "codecs/record_reader.h"
#include "codecs/serialization_error.h"
#include "codecs/uint256.h"

// The JSON text of task arguments and task answers.
//
// `encode` writes one compact object: "$type" with the type name followed by
// ":ObjectType", the record's own fields in declaration order, the fields of
// the record it extends (its `FieldsBase`, if it names one), then "vptr",
// "slot" and "tptr". Nested records begin with a "$type" of their own (the
// bare type name). Enumerations are written as their numbers, 256-bit values
// as decimal strings, floating-point numbers (also inside documents) in the
// shortest form that reads back to the same number.
//
// `decode` reads with the codecs' pull reader, never a parsed document: keys
// in any order ("$type" and unknown keys skipped with their value), a missing
// key leaves its field at its initial value, a later duplicate wins, a ","
// directly before "}" is accepted (not before "]"), null is refused for every
// field, and nothing after the closing "}" is read. Failures are
// codecs::SerializationError kinds with line, column and the field's path;
// their texts never quote a value. An enumeration is read from its number or
// its name; a number that is no member fails with "value out of range", and a
// field of an enumeration without a member 0 must be present.
// Answers (`answerText`) are written the same way without any "$type".
//
// A record that extends another field record (not QObjectTaskArg directly)
// names it with `using FieldsBase = ...;`, and declares its own `fields()`.
namespace velkor::core {

using TaskJson = nlohmann::ordered_json;

template <typename T>
concept TaskArgRecord = NamedRecord<T> && std::derived_from<T, QObjectTaskArg>;

// How task texts and answers are read: unknown keys skipped, no key required,
// a trailing comma in an object accepted, and a document's integers up to
// 2^64-1 (a page's request may carry one and must still reach its answer).
inline constexpr codecs::ReaderOptions kTaskReaderOptions{.allowUnknownFields = true,
                                                          .requireAllFields = false,
                                                          .allowTrailingComma = true,
                                                          .allowUnsignedIntegers = true};

// What the pool's worker reads of a task text before it runs the procedure.
struct TaskHead {
  std::string type;       // "$type", empty when absent or not a text
  std::int64_t tptr = 0;  // 0 when absent or not an integer
};

// Reads "$type" and "tptr" of a task text (the last of each wins) and checks
// the rest of the object's structure. A text that is not an object gives an
// empty head. Throws codecs::SerializationError for malformed text.
[[nodiscard]] TaskHead readTaskHead(std::string_view text);

namespace taskjson {

// Compact text; invalid UTF-8 in a text field is replaced rather than thrown.
[[nodiscard]] std::string dumpCompact(const TaskJson& value);

void appendSigned(std::string& out, std::int64_t value);
void appendUnsigned(std::string& out, std::uint64_t value);
void appendFloat(std::string& out, double value);

template <typename>
inline constexpr bool kAlwaysFalse = false;

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsPointer : std::false_type {};
template <typename T>
struct IsPointer<std::shared_ptr<T>> : std::true_type {};
template <typename T, typename D>
struct IsPointer<std::unique_ptr<T, D>> : std::true_type {};

template <typename T>
concept JsonDocument = std::same_as<T, nlohmann::json> || std::same_as<T, nlohmann::ordered_json>;

template <typename T>
concept ExtendsRecord = requires {
  typename T::FieldsBase;
};

// A record written by a JSON writer of its own (codecs records such as
// RpcResponse).
template <typename T>
concept OwnJsonWriter = requires(const T& value) {
  { toJson(value) } -> std::convertible_to<nlohmann::ordered_json>;
};

template <typename F>
struct FieldValue;
template <typename R, typename V>
struct FieldValue<Field<R, V>> {
  using type = V;
};

template <typename Owner, std::size_t I>
using FieldValueAt = typename FieldValue<
    std::remove_cvref_t<std::tuple_element_t<I, decltype(Owner::fields())>>>::type;

// "$type" of a record and the type named in its reading failures.
template <typename R>
[[nodiscard]] std::string typeText() {
  if constexpr (NamedRecord<R>) {
    if constexpr (std::derived_from<R, QObjectTaskArg>) {
      return std::string(R::typeName) + ":ObjectType";
    } else {
      return std::string(R::typeName);
    }
  } else {
    return "record";
  }
}

// ---- writing ----

template <bool Annotate, typename T>
void writeTaskValue(std::string& out, const T& value);

inline void appendKey(std::string& out, bool& first, std::string_view key) {
  if (!first) out.push_back(',');
  first = false;
  out.push_back('"');
  out.append(key);  // keys need no escape: checked when the key table is built
  out.append("\":");
}

template <bool Annotate, typename Owner, typename R>
void writeMembers(std::string& out, bool& first, const R& record) {
  std::apply(
      [&](const auto&... fields) {
        ((appendKey(out, first, fields.name),
          writeTaskValue<Annotate>(out, record.*(fields.member))),
         ...);
      },
      Owner::fields());
  if constexpr (ExtendsRecord<Owner>) {
    writeMembers<Annotate, typename Owner::FieldsBase>(out, first, record);
  }
}

// One record: "{", its "$type" when annotated, its fields in writing order,
// the base fields last for a task argument, "}".
template <bool Annotate, FieldRecord R>
void writeRecord(std::string& out, const R& record) {
  out.push_back('{');
  bool first = true;
  if constexpr (Annotate) {
    static_assert(NamedRecord<R>, "a record nested in a task argument needs a typeName");
    appendKey(out, first, "$type");
    codecs::appendJsonString(out, typeText<R>());
  }
  writeMembers<Annotate, R>(out, first, record);
  if constexpr (std::derived_from<R, QObjectTaskArg>) {
    const QObjectTaskArg& base = record;
    appendKey(out, first, "vptr");
    appendSigned(out, base.vptr);
    appendKey(out, first, "slot");
    codecs::appendJsonString(out, base.slot);
    appendKey(out, first, "tptr");
    appendSigned(out, base.tptr);
  }
  out.push_back('}');
}

template <bool Annotate, typename T>
void writeTaskValue(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out.append(value ? "true" : "false");
  } else if constexpr (std::is_enum_v<T>) {
    appendSigned(out, static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value)));
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    appendSigned(out, value);
  } else if constexpr (std::is_integral_v<T>) {
    appendUnsigned(out, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    appendFloat(out, static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    codecs::appendJsonString(out, value);
  } else if constexpr (std::is_same_v<T, codecs::UInt256>) {
    out.push_back('"');
    out.append(codecs::toDecimal(value));
    out.push_back('"');
  } else if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
    codecs::appendJsonTextRoundTrip(out, value);
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    codecs::appendJsonTextRoundTrip(out, nlohmann::ordered_json(value));
  } else if constexpr (IsVector<T>::value) {
    out.push_back('[');
    bool first = true;
    for (const auto& element : value) {
      if (!first) out.push_back(',');
      first = false;
      writeTaskValue<Annotate>(out, element);
    }
    out.push_back(']');
  } else if constexpr (IsOptional<T>::value || IsPointer<T>::value) {
    if (!value) {
      out.append("null");
    } else {
      writeTaskValue<Annotate>(out, *value);
    }
  } else if constexpr (FieldRecord<T>) {
    writeRecord<Annotate>(out, value);
  } else if constexpr (OwnJsonWriter<T>) {
    codecs::appendJsonTextRoundTrip(out, toJson(value));
  } else {
    static_assert(kAlwaysFalse<T>, "no JSON form for this field type");
  }
}

// ---- reading ----

template <typename T>
void readTaskValue(codecs::JsonReader& reader, T& out);

// An enumeration: a member's name by the rule of codecs/enum_names, or the
// number of a member; another number is out of range, anything else is the
// wrong token.
template <codecs::NamedEnum E>
[[nodiscard]] E readTaskEnum(codecs::JsonReader& reader) {
  using Under = std::underlying_type_t<E>;
  if (reader.token() == codecs::TokenKind::tkString) {
    const auto parsed = codecs::tryParseEnum<E>(reader.stringValue());
    if (!parsed) reader.failValue(codecs::expectedValidText(codecs::EnumNames<E>::typeName));
    reader.next();
    return *parsed;
  }
  if (reader.token() == codecs::TokenKind::tkInt) {
    if (!reader.intTooLarge()) {
      for (const auto& entry : codecs::EnumNames<E>::values) {
        const auto number = static_cast<std::int64_t>(static_cast<Under>(entry.value));
        if (number >= 0 && static_cast<std::uint64_t>(number) == reader.intMagnitude()) {
          reader.next();
          return entry.value;
        }
      }
    }
    throw codecs::ValueReadError(reader.line(), reader.column(), "value out of range");
  }
  reader.failUnexpected(codecs::ExpectedToken::EnumValue);
}

template <typename I>
[[nodiscard]] I readTaskInteger(codecs::JsonReader& reader) {
  if constexpr (std::is_same_v<I, std::uint64_t>) {
    if (reader.token() == codecs::TokenKind::tkInt && !reader.intTooLarge()) {
      const std::uint64_t value = reader.intMagnitude();
      reader.next();
      return value;
    }
    // A sign, even that of -0, is beyond the unsigned range.
    if (reader.token() == codecs::TokenKind::tkNegativeInt) {
      throw codecs::IntOverflowError(reader.line(), reader.column(), true, reader.intMagnitude());
    }
    (void)reader.currentInt();
    throw std::out_of_range("integer does not fit the field");
  } else {
    const std::int64_t value = reader.currentInt();
    if constexpr (!std::is_same_v<I, std::int64_t>) {
      if constexpr (std::is_unsigned_v<I>) {
        if (value < 0 || static_cast<std::uint64_t>(value) > std::numeric_limits<I>::max()) {
          throw std::out_of_range("integer does not fit the field");
        }
      } else if (value < std::numeric_limits<I>::min() || value > std::numeric_limits<I>::max()) {
        throw std::out_of_range("integer does not fit the field");
      }
    }
    reader.next();
    return static_cast<I>(value);
  }
}

[[nodiscard]] double readTaskFloat(codecs::JsonReader& reader);

template <typename T, typename A>
void readTaskList(codecs::JsonReader& reader, std::vector<T, A>& out) {
  out.clear();
  reader.consume(codecs::TokenKind::tkBracketLe, codecs::ExpectedToken::ArrayStart);
  if (reader.token() == codecs::TokenKind::tkBracketRi) {
    reader.next();
    return;
  }
  while (true) {
    out.emplace_back();
    try {
      readTaskValue(reader, out.back());
    } catch (codecs::SerializationError& error) {
      error.prependPath("[" + std::to_string(out.size() - 1) + "]");
      throw;
    }
    if (reader.token() != codecs::TokenKind::tkComma) break;
    reader.next();
  }
  reader.consume(codecs::TokenKind::tkBracketRi, codecs::ExpectedToken::ArrayEnd);
}

// One entry of a record's key table, with whether the field must be present
// (an enumeration whose value 0 is no member).
template <typename R>
struct TableSlot {
  codecs::FieldEntry<R> entry;
  bool required = false;
};

template <typename R, auto Member>
void readMemberOf(codecs::JsonReader& reader, R& record) {
  readTaskValue(reader, record.*Member);
}

template <typename R, typename Owner, std::size_t I>
void readFieldAt(codecs::JsonReader& reader, R& record) {
  constexpr auto member = std::get<I>(Owner::fields()).member;
  readTaskValue(reader, record.*member);
}

template <typename V>
[[nodiscard]] constexpr bool mustBePresent() {
  if constexpr (codecs::NamedEnum<V>) {
    return !codecs::isEnumValue(V{});
  } else {
    return false;
  }
}

[[nodiscard]] constexpr bool needsNoEscape(std::string_view key) {
  for (const char c : key) {
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

template <typename T, std::size_t A, std::size_t B>
[[nodiscard]] constexpr std::array<T, A + B> joinArrays(const std::array<T, A>& a,
                                                        const std::array<T, B>& b) {
  std::array<T, A + B> out{};
  for (std::size_t i = 0; i < A; ++i) out[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) out[A + i] = b[i];
  return out;
}

template <typename R, typename Owner>
[[nodiscard]] constexpr auto ownSlots() {
  constexpr std::size_t kCount = std::tuple_size_v<decltype(Owner::fields())>;
  return []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<TableSlot<R>, kCount>{
        {TableSlot<R>{{std::get<I>(Owner::fields()).name, &readFieldAt<R, Owner, I>, -1},
                      mustBePresent<FieldValueAt<Owner, I>>()}...}};
  }
  (std::make_index_sequence<kCount>{});
}

template <typename R, typename Owner>
[[nodiscard]] constexpr auto chainSlots() {
  if constexpr (ExtendsRecord<Owner>) {
    using Base = typename Owner::FieldsBase;
    static_assert(std::is_base_of_v<Base, Owner> && !std::is_same_v<Base, Owner>,
                  "FieldsBase names the record this one extends");
    return joinArrays(chainSlots<R, Base>(), ownSlots<R, Owner>());
  } else {
    return ownSlots<R, Owner>();
  }
}

// The key table in declaration order: "tptr", "vptr", "slot" for a task
// argument, the fields of the record it extends, then its own.
template <typename R>
[[nodiscard]] constexpr auto tableSlots() {
  if constexpr (std::derived_from<R, QObjectTaskArg>) {
    constexpr std::array<TableSlot<R>, 3> kBase{{
        {{"tptr", &readMemberOf<R, &TaskArg::tptr>, -1}, false},
        {{"vptr", &readMemberOf<R, &QObjectTaskArg::vptr>, -1}, false},
        {{"slot", &readMemberOf<R, &QObjectTaskArg::slot>, -1}, false},
    }};
    return joinArrays(kBase, chainSlots<R, R>());
  } else {
    return chainSlots<R, R>();
  }
}

// The immutable key table of a record type, shared by every thread.
template <typename R>
struct RecordTable {
  static constexpr auto kSlots = tableSlots<R>();
  static constexpr std::size_t kCount = kSlots.size();
  static_assert(kCount <= 64, "the fields seen are kept in one 64-bit word");

  static constexpr auto kEntries = [] {
    std::array<codecs::FieldEntry<R>, kCount> out{};
    for (std::size_t i = 0; i < kCount; ++i) out[i] = kSlots[i].entry;
    return out;
  }();
  static constexpr std::uint64_t kRequired = [] {
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < kCount; ++i) {
      if (kSlots[i].required) mask |= std::uint64_t{1} << i;
    }
    return mask;
  }();
  static constexpr std::uint64_t kAll =
      kCount == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << kCount) - 1;
  static_assert(
      [] {
        for (const auto& slot : kSlots) {
          if (!needsNoEscape(slot.entry.key)) return false;
        }
        return true;
      }(),
      "keys are written unescaped and need no escape");
};

// Reads one object into `record` by its key table (see the top of the file).
template <FieldRecord R>
void readTaskRecord(codecs::JsonReader& reader, R& record) {
  using Table = RecordTable<R>;
  using codecs::TokenKind;
  reader.consume(TokenKind::tkCurlyLe, codecs::ExpectedToken::ObjectStart);
  std::size_t expected = 0;
  std::uint64_t seen = 0;
  bool first = true;
  while (reader.token() == TokenKind::tkString ||
         (!first && !reader.options().allowTrailingComma)) {
    if (reader.token() != TokenKind::tkString) {
      codecs::refuseCommaBeforeClosingBrace(reader);
      break;
    }
    first = false;
    const int index = codecs::findFieldIdx(Table::kEntries, reader.stringValue(), expected);
    if (index < 0) {
      if (!reader.options().allowUnknownFields) {
        throw codecs::UnexpectedField(reader.line(), reader.column(),
                                      std::string(reader.stringValue()), typeText<R>());
      }
      reader.next();
      reader.consume(TokenKind::tkColon, codecs::ExpectedToken::Colon);
      reader.skipValue();
    } else {
      const auto& entry = Table::kEntries[static_cast<std::size_t>(index)];
      reader.next();
      reader.consume(TokenKind::tkColon, codecs::ExpectedToken::Colon);
      codecs::readFieldGuarded(reader, entry.key, [&] { entry.read(reader, record); });
      seen |= std::uint64_t{1} << static_cast<unsigned>(index);
    }
    if (reader.token() != TokenKind::tkComma) break;
    reader.next();
  }
  const std::uint64_t required = reader.options().requireAllFields ? Table::kAll : Table::kRequired;
  if ((seen & required) != required) {
    for (std::size_t i = 0; i < Table::kCount; ++i) {
      if ((required >> i & 1U) != 0 && (seen >> i & 1U) == 0) {
        throw codecs::IncompleteObjectError(reader.line(), reader.column(), typeText<R>(),
                                            std::string(Table::kEntries[i].key));
      }
    }
  }
  reader.consume(TokenKind::tkCurlyRi, codecs::ExpectedToken::ObjectEnd);
}

template <typename T>
void readTaskValue(codecs::JsonReader& reader, T& out) {
  if constexpr (std::is_same_v<T, std::string>) {
    out = reader.readString();
  } else if constexpr (std::is_same_v<T, bool>) {
    out = reader.readBool();
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(codecs::NamedEnum<T>, "an enumeration field needs codecs::EnumNames");
    out = readTaskEnum<T>(reader);
  } else if constexpr (std::is_integral_v<T>) {
    out = readTaskInteger<T>(reader);
  } else if constexpr (std::is_floating_point_v<T>) {
    out = static_cast<T>(readTaskFloat(reader));
  } else if constexpr (std::is_same_v<T, codecs::UInt256>) {
    out = codecs::readUInt256(reader);
  } else if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
    out = reader.readJson();
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    out = nlohmann::json(reader.readJson());
  } else if constexpr (IsVector<T>::value) {
    readTaskList(reader, out);
  } else if constexpr (IsOptional<T>::value) {
    if (reader.token() == codecs::TokenKind::tkNull) {
      out.reset();
      reader.next();
    } else {
      out.emplace();
      readTaskValue(reader, *out);
    }
  } else if constexpr (IsPointer<T>::value) {
    if (reader.token() == codecs::TokenKind::tkNull) {
      out.reset();
      reader.next();
    } else {
      auto item = std::make_unique<typename T::element_type>();
      readTaskValue(reader, *item);
      out = std::move(item);
    }
  } else if constexpr (FieldRecord<T>) {
    // A nested record is read whole: a repeated key replaces it, never merges.
    out = T{};
    readTaskRecord(reader, out);
  } else if constexpr (codecs::KeyedRecord<T>) {
    codecs::readValue(reader, out);
  } else {
    static_assert(kAlwaysFalse<T>, "no JSON form for this field type");
  }
}

}  // namespace taskjson

// The argument text of a task; see the top of this file.
template <TaskArgRecord T>
[[nodiscard]] std::string encode(const T& arg) {
  std::string out;
  out.reserve(256);
  taskjson::writeRecord<true>(out, arg);
  return out;
}

// A null argument is the text null.
template <TaskArgRecord T>
[[nodiscard]] std::string encode(const T* arg) {
  return arg == nullptr ? std::string("null") : encode(*arg);
}

// Reads an argument text back; null for the text null. Throws
// codecs::SerializationError.
template <TaskArgRecord T>
[[nodiscard]] std::unique_ptr<T> decode(std::string_view text) {
  codecs::JsonReader reader(text, kTaskReaderOptions);
  if (reader.token() == codecs::TokenKind::tkNull) return nullptr;
  auto arg = std::make_unique<T>();
  taskjson::readTaskRecord(reader, *arg);
  return arg;
}

// The answer text of a record result: an object with its fields as keys in
// field order and no "$type" at any depth.
template <FieldRecord R>
[[nodiscard]] std::string answerText(const R& record) {
  std::string out;
  taskjson::writeRecord<false>(out, record);
  return out;
}

// Reads an answer text written by `answerText` back into a record by key
// (the receiving slots of most services read their answers this way).
// Throws codecs::SerializationError.
template <FieldRecord R>
[[nodiscard]] R readAnswer(std::string_view text) {
  codecs::JsonReader reader(text, kTaskReaderOptions);
  R record{};
  taskjson::readTaskRecord(reader, record);
  return record;
}

}  // namespace velkor::core
