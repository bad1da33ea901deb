/*
 * Every overload here ends in the string_view one, which alone checks the receiver and the gate
 * before queuing the slot call.
 */
#include "app/core/tasks/qt/finish.h"

#include "app/core/tasks/qt/task_answer_gate.h"
#include "qml_bridge/logic/q_object.h"
#include "qml_bridge/logic/signal_handler.h"

namespace velkor::core {

std::int64_t taskReceiver(const qml::QObject& object) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(object.vptr()));
}

void finish(const QObjectTaskArg& arg, std::string_view text) {
  if (arg.vptr == 0 || !TaskAnswerGate::answersOpen()) {
    return;
  }
  qml::signal_handler(reinterpret_cast<void*>(static_cast<std::intptr_t>(arg.vptr)), text,
                      arg.slot);
}

void finish(const QObjectTaskArg& arg, const std::string& text) {
  finish(arg, std::string_view(text));
}

void finish(const QObjectTaskArg& arg, const char* text) {
  // Building a string_view from a null pointer is undefined, so null becomes an empty answer.
  finish(arg, std::string_view(text == nullptr ? "" : text));
}

void finish(const QObjectTaskArg& arg, const nlohmann::json& value) {
  // With `replace`, invalid UTF-8 is substituted instead of making dump throw. The temporary
  // string lives until the call returns.
  finish(arg,
         std::string_view(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

void finish(const QObjectTaskArg& arg, const nlohmann::ordered_json& value) {
  finish(arg, std::string_view(taskjson::dumpCompact(value)));
}

}  // namespace velkor::core
