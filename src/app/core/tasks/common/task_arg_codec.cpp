#include "app/core/tasks/common/task_arg_codec.h"

#include <string>

namespace velkor::core::taskjson {

namespace {

std::string_view kindName(const TaskJson& value) {
  switch (value.type()) {
    case TaskJson::value_t::null:
      return "null";
    case TaskJson::value_t::object:
      return "object";
    case TaskJson::value_t::array:
      return "array";
    case TaskJson::value_t::string:
      return "string";
    case TaskJson::value_t::boolean:
      return "boolean";
    case TaskJson::value_t::number_integer:
    case TaskJson::value_t::number_unsigned:
      return "integer";
    case TaskJson::value_t::number_float:
      return "number";
    case TaskJson::value_t::binary:
    case TaskJson::value_t::discarded:
      break;
  }
  return "value";
}

}  // namespace

std::string dumpCompact(const TaskJson& value) {
  return value.dump(-1, ' ', false, TaskJson::error_handler_t::replace);
}

TaskJson parseText(std::string_view text) {
  try {
    return TaskJson::parse(text);
  } catch (const TaskJson::parse_error& e) {
    throw TaskArgReadError("task text is not JSON (syntax error at byte " + std::to_string(e.byte) +
                           ")");
  }
}

void throwWrongKind(std::string_view key, std::string_view expected, const TaskJson& found) {
  std::string message = key.empty() ? std::string("task text") : "field '" + std::string(key) + "'";
  message += ": expected " + std::string(expected) + ", found " + std::string(kindName(found));
  throw TaskArgReadError(message);
}

void throwOutOfRange(std::string_view key) {
  throw TaskArgReadError("field '" + std::string(key) + "': integer does not fit the field");
}

}  // namespace velkor::core::taskjson
