#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "entry/program_runner.h"

namespace velkor::test {

// The steps the drivers of one test have written into their shared walk
// folder, as one text: it changes whenever a driver makes a step. A wait
// that follows it gives up when the walks stop moving, not when the
// machine is slow.
class WalkSteps {
 public:
  explicit WalkSteps(std::filesystem::path folder) : folder_(std::move(folder)) { moved(); }

  // Whether a driver has made a step within `limit` (always, without a folder).
  bool movingWithin(std::chrono::seconds limit) {
    if (folder_.empty()) return std::chrono::steady_clock::now() - started_ < limit;
    moved();
    return std::chrono::steady_clock::now() - lastStep_ < limit;
  }

 private:
  void moved() {
    std::string now;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
      now += it->path().filename().string() + RunningProgram::readAll(it->path());
    }
    if (now != steps_) {
      steps_ = std::move(now);
      lastStep_ = std::chrono::steady_clock::now();
    }
  }

  std::filesystem::path folder_;
  std::string steps_;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastStep_ = started_;
};

}  // namespace velkor::test
