#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "entry/program_runner.h"
#include "support/wait_until.h"

namespace velkor::test {

// What `writer` has put into `file` once `ready` holds for it, read every
// 200 ms; empty when the writer ended first or `limit` passed.
inline std::string awaitFile(const std::filesystem::path& file, RunningProgram& writer,
                             const std::function<bool(const std::string&)>& ready,
                             std::chrono::seconds limit = std::chrono::seconds(420)) {
  std::string text;
  const bool written = waitUntil(
      [&] {
        text = RunningProgram::readAll(file);
        return ready(text) || writer.waitForExit(std::chrono::seconds(0)).has_value();
      },
      limit, std::chrono::milliseconds(200));
  return written && ready(text) ? text : std::string();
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
