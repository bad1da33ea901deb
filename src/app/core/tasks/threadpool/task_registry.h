#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velkor::core {

// A task procedure: takes the whole argument text, decodes it itself and
// answers through `finish` (or not at all). Runs on a pool worker.
using TaskProcedure = void (*)(const std::string& argText);

// The fixed set of task procedures the pool may run, keyed by the argument's
// "$type" text. A procedure gets here only from code (when a service starts a
// task), never from a text: the worker looks the "$type" up and compares the
// text's "tptr" with the ids registered for it, so a text can only choose
// among procedures the program itself registered. Several procedures may
// share one "$type" (the timer arguments of three services do); "tptr" tells
// them apart. Safe to use from any thread.
class TaskRegistry {
 public:
  // Registers the procedure for the type text (idempotent) and returns the id
  // to write under "tptr".
  static std::int64_t add(std::string_view typeText, TaskProcedure procedure);
  // The procedure registered for the type text under this id, if any.
  [[nodiscard]] static std::optional<TaskProcedure> find(std::string_view typeText,
                                                         std::int64_t tptr);
  // The "tptr" id of a procedure.
  [[nodiscard]] static std::int64_t idOf(TaskProcedure procedure);
};

}  // namespace velkor::core
