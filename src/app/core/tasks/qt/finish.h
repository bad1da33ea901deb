#pragma once

#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/core/tasks/common/task_arg.h"
#include "app/core/tasks/common/task_arg_codec.h"

namespace velkor::qml {
class QObject;
}

namespace velkor::core {

// The number a service writes under "vptr": the Qt handle of its own bridged
// object, which receives the answer.
[[nodiscard]] std::int64_t taskReceiver(const qml::QObject& object);

// Answers a task: queues a call of the argument's `slot` on the object named
// by its `vptr`, with the answer text as the one argument, and returns at
// once. The slot runs later on the GUI thread, never inside `finish`. A zero
// `vptr` delivers nothing; an answer to an object deleted meanwhile is
// dropped, and so is every answer given after the pool's teardown began
// (the receivers are gone by then). Called by task procedures on the worker.
//
// A text answer goes unchanged; a JSON value as its compact text; a bool as
// "true"/"false"; a record (with `fields()`) as an object of its fields in
// field order without any "$type". Answers written by another writer are
// passed as text.
void finish(const QObjectTaskArg& arg, std::string_view text);
void finish(const QObjectTaskArg& arg, const std::string& text);
void finish(const QObjectTaskArg& arg, const char* text);
void finish(const QObjectTaskArg& arg, const nlohmann::json& value);
void finish(const QObjectTaskArg& arg, const nlohmann::ordered_json& value);

template <std::same_as<bool> B>
void finish(const QObjectTaskArg& arg, B value) {
  finish(arg, std::string_view(value ? "true" : "false"));
}

template <FieldRecord R>
void finish(const QObjectTaskArg& arg, const R& record) {
  finish(arg, answerText(record));
}

}  // namespace velkor::core
