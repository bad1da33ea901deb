#pragma once

#include <cstdint>
#include <string>

// Binding of the smart-card flow library. Its texts are released with the
// backend library's Free (it has no release function of its own). The direct
// results only serve the log; progress arrives through the signal callback.
//
// The library is loaded at the first call that needs it (loading it is a
// good part of a start, and most starts use no card before the first
// screen). When it cannot be loaded, every call answers an error reply
// {"error": "..."} as the library words its own.
namespace velkor::libmondrel {

using SignalCallback = void (*)(const char* signalJson);

// Whether the library is in the process: loaded by an earlier call, or
// linked by the program (as the tests do). Does not load it.
[[nodiscard]] bool libraryLoaded();

// The flow type is narrowed to C int; outside the 32-bit range it throws
// std::out_of_range before the library is called.
[[nodiscard]] std::string mondrelStartFlow(std::int64_t flowType, const std::string& paramsJson);
[[nodiscard]] std::string mondrelCancelFlow();
[[nodiscard]] std::string mondrelResumeFlow(const std::string& paramsJson);
// Kept until the library is loaded, then handed to it before any other call.
void setSignalEventCallback(SignalCallback callback);
[[nodiscard]] std::string mondrelInitFlow(const std::string& pairingsFile);

}  // namespace velkor::libmondrel
