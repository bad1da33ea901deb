#pragma once

#include <string>

#include "flow_engine.h"
#include "signal_queue.h"

// The one instance behind the C functions: the signal queue and the flow
// engine, made at the first call and stopped when the process ends.
namespace velkor::mondrel {

// Made on its own, so that registering the callback at a program's start
// does not also set up the simulated cards and their random source.
[[nodiscard]] SignalQueue& signalQueue();

struct Library {
  SignalQueue& signals = signalQueue();
  FlowEngine engine{signals};
};

[[nodiscard]] Library& library();

// A copy the caller releases with free() (the backend library's Free).
[[nodiscard]] char* toCText(const std::string& text);

}  // namespace velkor::mondrel
