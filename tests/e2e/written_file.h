#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "e2e/walk_steps.h"
#include "entry/program_runner.h"

namespace velkor::test {

// What `writer` has put into `file` once `ready` holds for it, read every
// 200 ms; empty when the writer ended first, or when no driver of the test
// made a step for `limit` (the walk folder's steps, RelayProfile::walkFolder).
inline std::string awaitFile(const std::filesystem::path& file, RunningProgram& writer,
                             const std::function<bool(const std::string&)>& ready,
                             const std::filesystem::path& walkFolder,
                             std::chrono::seconds limit = std::chrono::seconds(420)) {
  WalkSteps steps(walkFolder);
  for (;;) {
    const std::string text = RunningProgram::readAll(file);
    if (ready(text)) return text;
    if (writer.waitForExit(std::chrono::milliseconds(200)).has_value()) return {};
    if (!steps.movingWithin(limit)) return {};
  }
}

// A community's link as its owner writes it.
inline bool isCommunityLink(const std::string& text) {
  return text.rfind("velkor-app://c/", 0) == 0;
}

// A wallet address as a program writes it: "0x" and 40 hex digits.
inline bool isWrittenAddress(const std::string& text) {
  return text.size() == 42 && text.rfind("0x", 0) == 0;
}

}  // namespace velkor::test
