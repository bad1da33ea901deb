#pragma once

#include <cstdint>
#include <string>

namespace velkor::core {

// Base of every task argument: the task procedure it runs. `tptr` is written
// into the argument text for format compatibility; the worker only compares
// it with the procedures registered for the argument's "$type" and never
// jumps to it.
struct TaskArg {
  std::int64_t tptr = 0;
};

// Base of every task argument that answers an object: `vptr` is the Qt-side
// handle of the answering object and `slot` the name of its one-text slot.
struct QObjectTaskArg : TaskArg {
  std::int64_t vptr = 0;
  std::string slot;
};

}  // namespace velkor::core
