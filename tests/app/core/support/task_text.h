#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/tasks/common/task_arg_codec.h"
#include "codecs/serialization_error.h"

// Tables of task texts: a record written to its exact text and read back from
// that text in other shapes, and texts that must fail with a given kind and
// position.
namespace velkor::test {

using TaskJson = nlohmann::ordered_json;

// The text with the members of every object, nested ones included, in
// reverse order.
inline TaskJson reversedMembers(const TaskJson& value) {
  if (value.is_object()) {
    TaskJson out = TaskJson::object();
    for (auto it = value.rbegin(); it != value.rend(); ++it) {
      out[it.key()] = reversedMembers(it.value());
    }
    return out;
  }
  if (value.is_array()) {
    TaskJson out = TaskJson::array();
    for (const auto& element : value) out.push_back(reversedMembers(element));
    return out;
  }
  return value;
}

// The shapes a text must read back from: as written, every object's members
// reversed (base fields first), labelled with another record's "$type", and
// spread over several lines with a comma before each "}".
inline std::vector<std::string> otherShapes(std::string_view text) {
  const TaskJson parsed = TaskJson::parse(text);
  std::vector<std::string> shapes{std::string(text), reversedMembers(parsed).dump()};
  TaskJson relabelled = parsed;
  relabelled["$type"] = "SomeOtherTaskArg:ObjectType";
  shapes.push_back(relabelled.dump());
  // A line break in the pretty text never stands inside a string (those are
  // escaped), so one before "}" closes an object.
  const std::string pretty = parsed.dump(1);
  std::string spread;
  for (std::size_t i = 0; i < pretty.size(); ++i) {
    if (pretty[i] == '\n') {
      std::size_t next = i + 1;
      while (next < pretty.size() && pretty[next] == ' ') ++next;
      if (next < pretty.size() && pretty[next] == '}') spread.push_back(',');
    }
    spread.push_back(pretty[i]);
  }
  shapes.push_back(spread);
  return shapes;
}

// One record: the text `encode` wrote, the exact text expected, and how a
// text is read back (decoded, then written again for comparison).
struct TaskTextCase {
  std::string name;
  std::string written;
  std::string expected;
  std::string (*reread)(std::string_view);
};

template <class T>
TaskTextCase taskText(std::string name, const T& record, std::string expected) {
  return {std::move(name), core::encode(record), std::move(expected),
          [](std::string_view text) { return core::encode(*core::decode<T>(text)); }};
}

inline void PrintTo(const TaskTextCase& c, std::ostream* os) { *os << c.name; }

// The written text is the expected one, and every shape of it reads back to
// the same record.
inline void expectTaskText(const TaskTextCase& c) {
  EXPECT_EQ(c.written, c.expected);
  for (const std::string& shape : otherShapes(c.expected)) {
    try {
      EXPECT_EQ(c.reread(shape), c.expected) << "read from " << shape;
    } catch (const codecs::SerializationError& e) {
      ADD_FAILURE() << "read from " << shape << ": " << e.what();
    }
  }
}

// A text that fails: the failure's kind, line, column and field path; for an
// unexpected token the text of what was expected, else a part of its message.
struct BadTaskText {
  std::string name;
  std::string text;
  codecs::SerializationError::Kind kind;
  std::string expected;  // expectedToken text, or a part of message()
  int line;
  int column;
  std::string path;
  void (*read)(std::string_view);
};

template <class T>
BadTaskText badText(std::string name, std::string text, codecs::SerializationError::Kind kind,
                    std::string expected, int line, int column, std::string path) {
  return {std::move(name),
          std::move(text),
          kind,
          std::move(expected),
          line,
          column,
          std::move(path),
          [](std::string_view t) { (void)core::decode<T>(t); }};
}

inline void PrintTo(const BadTaskText& c, std::ostream* os) { *os << c.name; }

inline void expectReadFailure(const BadTaskText& c) {
  try {
    c.read(c.text);
    ADD_FAILURE() << "read without failure: " << c.text;
  } catch (const codecs::SerializationError& e) {
    EXPECT_EQ(codecs::kindName(e.kind()), codecs::kindName(c.kind)) << e.what();
    if (const auto* token = dynamic_cast<const codecs::UnexpectedTokenError*>(&e)) {
      EXPECT_EQ(codecs::expectedTokenText(token->expectedToken()), c.expected) << e.what();
    } else {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
    EXPECT_EQ(e.line(), c.line) << e.what();
    EXPECT_EQ(e.column(), c.column) << e.what();
    EXPECT_EQ(e.path(), c.path) << e.what();
  }
}

}  // namespace velkor::test
