#pragma once

#include <memory>

namespace velkor::core {

// Base of every event-bus payload. Each emitter derives its own payload record
// from it; an event that carries no data carries a NoPayload. Payloads
// travel by shared ownership and are read-only once emitted, so a handler may
// keep one after the emit has returned.
struct Args {
  Args() = default;
  Args(const Args&) = default;
  Args& operator=(const Args&) = default;
  virtual ~Args() = default;
};

using ArgsPtr = std::shared_ptr<const Args>;

// The payload as the record its emitter documents, or null when it is another
// kind of record. A handler under an Event reads its record without this; it
// is for code that keeps payloads of several events together.
template <typename T>
[[nodiscard]] std::shared_ptr<const T> args_cast(const ArgsPtr& args) {
  return std::dynamic_pointer_cast<const T>(args);
}

}  // namespace velkor::core
