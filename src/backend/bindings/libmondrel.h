#pragma once

#include <cstdint>
#include <string>

// Binding of the smart-card flow library. Its texts are released with the
// backend library's Free (it has no release function of its own). The direct
// results only serve the log; progress arrives through the signal callback.
namespace velkor::libmondrel {

using SignalCallback = void (*)(const char* signalJson);

// The flow type is narrowed to C int; outside the 32-bit range it throws
// std::out_of_range before the library is called.
[[nodiscard]] std::string mondrelStartFlow(std::int64_t flowType, const std::string& paramsJson);
[[nodiscard]] std::string mondrelCancelFlow();
[[nodiscard]] std::string mondrelResumeFlow(const std::string& paramsJson);
void setSignalEventCallback(SignalCallback callback);
[[nodiscard]] std::string mondrelInitFlow(const std::string& pairingsFile);

}  // namespace velkor::libmondrel
