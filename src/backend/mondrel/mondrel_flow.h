#pragma once

#include <cstdint>
#include <string>

// The smart-card flow library's calls. The direct replies only serve the
// log; a flow's progress arrives through the library's signal callback.
namespace velkor::backend::mondrel {

// Whether the library has been loaded (it is at the first of the calls
// below); before that no flow can be running.
[[nodiscard]] bool libraryLoaded();
// Prepares the library with the file that keeps the card pairings.
[[nodiscard]] std::string initFlow(const std::string& pairingsFile);
// The flow type is narrowed to C int; outside the 32-bit range it throws
// std::out_of_range before the library is called.
[[nodiscard]] std::string startFlow(std::int64_t flowType, const std::string& paramsJson);
[[nodiscard]] std::string resumeFlow(const std::string& paramsJson);
[[nodiscard]] std::string cancelFlow();

}  // namespace velkor::backend::mondrel
