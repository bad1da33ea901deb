#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "codecs/enum_names.h"
#include "codecs/json_reader.h"
#include "codecs/serialization_error.h"
#include "logging/logger.h"

namespace velkor::codecs {

// One entry of a record's key table: the JSON key and the reader that fills
// the field from the value. Entries that are other spellings of one field
// name it in `slot` (the index of the main entry); -1 means the entry itself.
template <class R>
struct FieldEntry {
  std::string_view key;
  void (*read)(JsonReader&, R&);
  int slot = -1;
};

// Specialise for every record read by key:
//   template <> struct RecordFields<RpcError> {
//     static constexpr std::string_view typeName = "RpcError";
//     static constexpr std::array<FieldEntry<RpcError>, 2> fields{{
//         {"code", &readMember<&RpcError::code>},
//         {"message", &readMember<&RpcError::message>}}};
//   };
// The tables are immutable constants shared by every thread.
template <class R>
struct RecordFields;

template <class R>
concept KeyedRecord = requires {
  { RecordFields<R>::typeName } -> std::convertible_to<std::string_view>;
  RecordFields<R>::fields;
};

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class>
struct MemberTraits;
template <class R, class T>
struct MemberTraits<T R::*> {
  using Record = R;
  using Value = T;
};

template <class>
inline constexpr bool kAlwaysFalse = false;

}  // namespace detail

// Runs one field's reader; failures leave with the field added to their path,
// and failures that are no SerializationError become GenericJsonReaderError.
template <class Fn>
void readFieldGuarded(JsonReader& reader, std::string_view key, Fn&& read) {
  try {
    read();
  } catch (SerializationError& error) {
    error.prependPath("." + std::string(key));
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    GenericJsonReaderError wrapped(reader.line(), reader.column(), std::string(key),
                                   std::current_exception(), error.what());
    wrapped.prependPath("." + std::string(key));
    throw wrapped;
  }
}

// The index of the entry whose key equals `key` (exact bytes, case matters),
// searching from `expected` on first so that keys in declaration order cost
// one comparison each; -1 when no entry matches.
template <class R, std::size_t N>
[[nodiscard]] int findFieldIdx(const std::array<FieldEntry<R>, N>& table, std::string_view key,
                               std::size_t& expected) noexcept {
  for (std::size_t i = expected; i < N; ++i) {
    if (table[i].key.size() == key.size() && table[i].key == key) {
      expected = i + 1;
      return static_cast<int>(i);
    }
  }
  for (std::size_t i = 0; i < expected && i < N; ++i) {
    if (table[i].key.size() == key.size() && table[i].key == key) return static_cast<int>(i);
  }
  return -1;
}

template <class T>
void readValue(JsonReader& reader, T& out);

// Reads one JSON value into the member `Member` of a record; the usual
// reader of a key-table entry.
template <auto Member>
void readMember(JsonReader& reader,
                typename detail::MemberTraits<decltype(Member)>::Record& record) {
  readValue(reader, record.*Member);
}

// Reads an enumeration: a name by the style-insensitive rule, or a number
// that is one of its values. Negative numbers are refused as tokens unless the
// enumeration has that value.
template <NamedEnum E>
[[nodiscard]] E readEnum(JsonReader& reader) {
  using Under = std::underlying_type_t<E>;
  const std::string_view typeName = EnumNames<E>::typeName;
  if (reader.token() == TokenKind::tkString) {
    const auto parsed = tryParseEnum<E>(reader.stringValue());
    if (!parsed) reader.failValue(expectedValidText(typeName));
    reader.next();
    return *parsed;
  }
  if (reader.token() == TokenKind::tkInt || reader.token() == TokenKind::tkNegativeInt) {
    const bool negative = reader.token() == TokenKind::tkNegativeInt;
    std::optional<E> found;
    if (!reader.intTooLarge()) {
      for (const auto& entry : EnumNames<E>::values) {
        const auto ordinal = static_cast<std::int64_t>(static_cast<Under>(entry.value));
        const bool sameSign = negative ? ordinal < 0 : ordinal >= 0;
        const std::uint64_t magnitude = ordinal < 0 ? 0U - static_cast<std::uint64_t>(ordinal)
                                                    : static_cast<std::uint64_t>(ordinal);
        if (sameSign && magnitude == reader.intMagnitude()) {
          found = entry.value;
          break;
        }
      }
    }
    if (!found) {
      if (negative) reader.failUnexpected(ExpectedToken::EnumValue);
      reader.failValue(expectedValidText(typeName));
    }
    reader.next();
    return *found;
  }
  reader.failUnexpected(ExpectedToken::EnumValue);
}

// Where a member's comma is followed by no key: a "}" (a comma directly
// before the closing brace) is refused as a missing key; anything else ends
// the members and is left to the closing check ("object end bracket").
inline void refuseCommaBeforeClosingBrace(const JsonReader& reader) {
  if (reader.token() == TokenKind::tkCurlyRi) reader.failUnexpected(ExpectedToken::String);
}

// Reads a record by its key table (see RecordFields).
template <KeyedRecord R>
void readRecord(JsonReader& reader, R& record) {
  using Table = RecordFields<R>;
  constexpr std::size_t kCount = Table::fields.size();
  reader.consume(TokenKind::tkCurlyLe, ExpectedToken::ObjectStart);
  std::size_t expected = 0;
  std::array<bool, kCount> seen{};
  bool first = true;
  while (reader.token() == TokenKind::tkString ||
         (!first && !reader.options().allowTrailingComma)) {
    if (reader.token() != TokenKind::tkString) {
      refuseCommaBeforeClosingBrace(reader);
      break;
    }
    first = false;
    const std::string_view key = reader.stringValue();
    const int index = findFieldIdx(Table::fields, key, expected);
    if (index < 0) {
      if (!reader.options().allowUnknownFields) {
        throw UnexpectedField(reader.line(), reader.column(), std::string(key),
                              std::string(Table::typeName));
      }
      reader.next();
      reader.consume(TokenKind::tkColon, ExpectedToken::Colon);
      reader.skipValue();
    } else {
      const auto& entry = Table::fields[static_cast<std::size_t>(index)];
      reader.next();
      reader.consume(TokenKind::tkColon, ExpectedToken::Colon);
      readFieldGuarded(reader, entry.key, [&] { entry.read(reader, record); });
      seen[static_cast<std::size_t>(entry.slot < 0 ? index : entry.slot)] = true;
    }
    if (reader.token() != TokenKind::tkComma) break;
    reader.next();
  }
  if (reader.options().requireAllFields) {
    for (std::size_t i = 0; i < kCount; ++i) {
      if (Table::fields[i].slot < 0 && !seen[i]) {
        throw IncompleteObjectError(reader.line(), reader.column(), std::string(Table::typeName),
                                    std::string(Table::fields[i].key));
      }
    }
  }
  reader.consume(TokenKind::tkCurlyRi, ExpectedToken::ObjectEnd);
}

// Reads a record by position: the value of member i goes to `readers[i]`
// (callables taking no argument, reading at the reader's position), whatever
// its key. A member beyond the last reader is refused like an unknown key.
template <class... Readers>
void readTuple(JsonReader& reader, std::string_view typeName, Readers&&... readers) {
  constexpr std::size_t kCount = sizeof...(Readers);
  reader.consume(TokenKind::tkCurlyLe, ExpectedToken::ObjectStart);
  std::size_t position = 0;
  bool first = true;
  while (reader.token() == TokenKind::tkString || !first) {
    if (reader.token() != TokenKind::tkString) {
      refuseCommaBeforeClosingBrace(reader);
      break;
    }
    first = false;
    if (position >= kCount) {
      throw UnexpectedField(reader.line(), reader.column(), std::string(reader.stringValue()),
                            std::string(typeName));
    }
    reader.next();
    reader.consume(TokenKind::tkColon, ExpectedToken::Colon);
    const std::string key = std::to_string(position);
    readFieldGuarded(reader, key, [&] {
      std::size_t index = 0;
      ((position == index++ ? static_cast<void>(readers()) : static_cast<void>(0)), ...);
    });
    ++position;
    if (reader.token() != TokenKind::tkComma) break;
    reader.next();
  }
  reader.consume(TokenKind::tkCurlyRi, ExpectedToken::ObjectEnd);
}

// Reads a JSON array, one element after the other.
template <class T, class A>
void readList(JsonReader& reader, std::vector<T, A>& out) {
  out.clear();
  reader.consume(TokenKind::tkBracketLe, ExpectedToken::ArrayStart);
  if (reader.token() == TokenKind::tkBracketRi) {
    reader.next();
    return;
  }
  while (true) {
    out.emplace_back();
    try {
      readValue(reader, out.back());
    } catch (SerializationError& error) {
      error.prependPath("[" + std::to_string(out.size() - 1) + "]");
      throw;
    }
    if (reader.token() != TokenKind::tkComma) break;
    reader.next();
  }
  reader.consume(TokenKind::tkBracketRi, ExpectedToken::ArrayEnd);
}

// Reads a JSON array whose elements are decoded one by one: an element that
// fails is logged at WARN with the reason and left out, the rest are kept.
// Text that is not well-formed JSON still fails the whole read.
template <class T, class A>
void readListSkippingBad(JsonReader& reader, std::vector<T, A>& out, const logging::Logger& log,
                         std::string_view what) {
  out.clear();
  reader.consume(TokenKind::tkBracketLe, ExpectedToken::ArrayStart);
  if (reader.token() == TokenKind::tkBracketRi) {
    reader.next();
    return;
  }
  std::size_t index = 0;
  while (true) {
    const JsonReader::Mark start = reader.mark();
    T element{};
    try {
      readValue(reader, element);
      out.push_back(std::move(element));
    } catch (SerializationError& error) {
      error.prependPath("[" + std::to_string(index) + "]");
      const std::exception_ptr original = std::current_exception();
      reader.reset(start);
      try {
        reader.skipValue();
      } catch (const SerializationError&) {
        std::rethrow_exception(original);  // malformed text: nothing to resync on
      }
      log.warn("skipped a list element that could not be read",
               {{"list", what}, {"index", index}, {"reason", std::string(error.what())}});
    }
    ++index;
    if (reader.token() != TokenKind::tkComma) break;
    reader.next();
  }
  reader.consume(TokenKind::tkBracketRi, ExpectedToken::ArrayEnd);
}

// The value reader for each field type: text, signed 64-bit integer, boolean,
// free JSON tree, optional and shared_ptr (null = absent), list, named enumeration and keyed
// record.
template <class T>
void readValue(JsonReader& reader, T& out) {
  if constexpr (std::is_same_v<T, std::string>) {
    out = reader.readString();
  } else if constexpr (std::is_same_v<T, bool>) {
    out = reader.readBool();
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    out = reader.readInt();
  } else if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
    out = reader.readJson();
  } else if constexpr (detail::IsOptional<T>::value) {
    if (reader.token() == TokenKind::tkNull) {
      out.reset();
      reader.next();
    } else {
      out.emplace();
      readValue(reader, *out);
    }
  } else if constexpr (detail::IsSharedPtr<T>::value) {
    if (reader.token() == TokenKind::tkNull) {
      out.reset();
      reader.next();
    } else {
      auto record = std::make_shared<typename T::element_type>();
      readValue(reader, *record);
      out = std::move(record);
    }
  } else if constexpr (detail::IsVector<T>::value) {
    readList(reader, out);
  } else if constexpr (NamedEnum<T>) {
    out = readEnum<T>(reader);
  } else if constexpr (KeyedRecord<T>) {
    readRecord(reader, out);
  } else {
    static_assert(detail::kAlwaysFalse<T>, "no JSON reader for this type");
  }
}

// Reads one value of type T from a whole text. Text after the value is not
// looked at. Any failure is a SerializationError and no value is returned.
template <class T>
[[nodiscard]] T decode(std::string_view text, ReaderOptions options = {}) {
  JsonReader reader(text, options);
  T out{};
  readValue(reader, out);
  return out;
}

}  // namespace velkor::codecs
