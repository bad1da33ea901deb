#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

// The JSON text of task arguments and task answers.
//
// `encode` writes one compact object: "$type" with the type name followed by
// ":ObjectType", the record's own fields in declaration order, then "vptr",
// "slot" and "tptr". Nested records begin with a "$type" of their own (the
// bare type name). `decode` reads leniently: unknown keys (and "$type") are
// skipped with their value, absent keys leave their field at its initial
// value, a later duplicate wins; text that is not JSON, a value of the wrong
// kind or a number that does not fit its field raises TaskArgReadError.
// Answers (`answerText`) are written the same way without any "$type".
namespace velkor::core {

using TaskJson = nlohmann::ordered_json;

// A task argument or answer text that cannot be read. The message names the
// key and the kinds involved, never the value, so it is safe to log.
class TaskArgReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <typename T>
concept TaskArgRecord = NamedRecord<T> && std::derived_from<T, QObjectTaskArg>;

namespace taskjson {

// Compact text; invalid UTF-8 in a text field is replaced rather than thrown.
[[nodiscard]] std::string dumpCompact(const TaskJson& value);
// Parses a whole text; a syntax error becomes TaskArgReadError with the byte
// position only (the parser's own message quotes the text around it).
[[nodiscard]] TaskJson parseText(std::string_view text);
[[noreturn]] void throwWrongKind(std::string_view key, std::string_view expected,
                                 const TaskJson& found);
[[noreturn]] void throwOutOfRange(std::string_view key);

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

template <bool Annotate, typename T>
void writeValue(TaskJson& out, const T& value);

template <bool Annotate, FieldRecord R>
void writeFields(TaskJson& out, const R& record) {
  std::apply(
      [&](const auto&... fields) {
        (writeValue<Annotate>(out[std::string(fields.name)], record.*(fields.member)), ...);
      },
      R::fields());
}

template <bool Annotate, typename T>
void writeValue(TaskJson& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out = value;
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    out = value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = value;
  } else if constexpr (JsonDocument<T>) {
    out = TaskJson(value);
  } else if constexpr (IsVector<T>::value) {
    out = TaskJson::array();
    for (const auto& element : value) {
      TaskJson item;
      writeValue<Annotate>(item, element);
      out.push_back(std::move(item));
    }
  } else if constexpr (IsOptional<T>::value || IsPointer<T>::value) {
    if (!value) {
      out = nullptr;
    } else {
      writeValue<Annotate>(out, *value);
    }
  } else if constexpr (FieldRecord<T>) {
    out = TaskJson::object();
    if constexpr (Annotate) {
      static_assert(NamedRecord<T>, "a record nested in a task argument needs a typeName");
      out["$type"] = std::string(T::typeName);
    }
    writeFields<Annotate>(out, value);
  } else {
    static_assert(kAlwaysFalse<T>, "no JSON form for this field type");
  }
}

template <typename T>
void readValue(const TaskJson& in, T& out, std::string_view key);

template <FieldRecord R>
void readFields(const TaskJson& in, R& record) {
  std::apply(
      [&](const auto&... fields) {
        (
            [&] {
              auto it = in.find(fields.name);
              if (it != in.end()) {
                readValue(*it, record.*(fields.member), fields.name);
              }
            }(),
            ...);
      },
      R::fields());
}

template <typename I>
I readInteger(const TaskJson& in, std::string_view key) {
  if (!in.is_number_integer()) {
    throwWrongKind(key, "integer", in);
  }
  if (in.is_number_unsigned()) {
    const auto value = in.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
      throwOutOfRange(key);
    }
    return static_cast<I>(value);
  }
  const auto value = in.get<std::int64_t>();
  if constexpr (std::is_unsigned_v<I>) {
    if (value < 0 || static_cast<std::uint64_t>(value) > std::numeric_limits<I>::max()) {
      throwOutOfRange(key);
    }
  } else {
    if (value < std::numeric_limits<I>::min() || value > std::numeric_limits<I>::max()) {
      throwOutOfRange(key);
    }
  }
  return static_cast<I>(value);
}

template <typename T>
void readValue(const TaskJson& in, T& out, std::string_view key) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) {
      throwWrongKind(key, "boolean", in);
    }
    out = in.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(readInteger<std::underlying_type_t<T>>(in, key));
  } else if constexpr (std::is_integral_v<T>) {
    out = readInteger<T>(in, key);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!in.is_number()) {
      throwWrongKind(key, "number", in);
    }
    out = in.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!in.is_string()) {
      throwWrongKind(key, "string", in);
    }
    out = in.get_ref<const std::string&>();
  } else if constexpr (JsonDocument<T>) {
    out = T(in);
  } else if constexpr (IsVector<T>::value) {
    if (!in.is_array()) {
      throwWrongKind(key, "array", in);
    }
    out.clear();
    out.reserve(in.size());
    for (const auto& element : in) {
      typename T::value_type item{};
      readValue(element, item, key);
      out.push_back(std::move(item));
    }
  } else if constexpr (IsOptional<T>::value) {
    if (in.is_null()) {
      out.reset();
    } else {
      typename T::value_type item{};
      readValue(in, item, key);
      out = std::move(item);
    }
  } else if constexpr (IsPointer<T>::value) {
    if (in.is_null()) {
      out.reset();
    } else {
      auto item = std::make_unique<typename T::element_type>();
      readValue(in, *item, key);
      out = std::move(item);
    }
  } else if constexpr (FieldRecord<T>) {
    if (!in.is_object()) {
      throwWrongKind(key, "object", in);
    }
    readFields(in, out);
  } else {
    static_assert(kAlwaysFalse<T>, "no JSON form for this field type");
  }
}

}  // namespace taskjson

// The argument text of a task; see the top of this file.
template <TaskArgRecord T>
[[nodiscard]] std::string encode(const T& arg) {
  TaskJson out = TaskJson::object();
  out["$type"] = std::string(T::typeName) + ":ObjectType";
  taskjson::writeFields<true>(out, arg);
  out["vptr"] = arg.vptr;
  out["slot"] = arg.slot;
  out["tptr"] = arg.tptr;
  return taskjson::dumpCompact(out);
}

// A null argument is the text null.
template <TaskArgRecord T>
[[nodiscard]] std::string encode(const T* arg) {
  return arg == nullptr ? std::string("null") : encode(*arg);
}

// Reads an argument text back; null for the text null. Throws TaskArgReadError.
template <TaskArgRecord T>
[[nodiscard]] std::unique_ptr<T> decode(std::string_view text) {
  const TaskJson doc = taskjson::parseText(text);
  if (doc.is_null()) {
    return nullptr;
  }
  if (!doc.is_object()) {
    taskjson::throwWrongKind("", "object", doc);
  }
  auto arg = std::make_unique<T>();
  taskjson::readFields(doc, *arg);
  QObjectTaskArg& base = *arg;
  if (auto it = doc.find("vptr"); it != doc.end()) taskjson::readValue(*it, base.vptr, "vptr");
  if (auto it = doc.find("slot"); it != doc.end()) taskjson::readValue(*it, base.slot, "slot");
  if (auto it = doc.find("tptr"); it != doc.end()) taskjson::readValue(*it, base.tptr, "tptr");
  return arg;
}

// The answer text of a record result: an object with its fields as keys in
// field order and no "$type" at any depth.
template <FieldRecord R>
[[nodiscard]] std::string answerText(const R& record) {
  TaskJson out = TaskJson::object();
  taskjson::writeFields<false>(out, record);
  return taskjson::dumpCompact(out);
}

// Reads an answer text written by `answerText` back into a record by key
// (the receiving slots of most services read their answers this way).
template <FieldRecord R>
[[nodiscard]] R readAnswer(std::string_view text) {
  const TaskJson doc = taskjson::parseText(text);
  if (!doc.is_object()) {
    taskjson::throwWrongKind("", "object", doc);
  }
  R record{};
  taskjson::readFields(doc, record);
  return record;
}

}  // namespace velkor::core
