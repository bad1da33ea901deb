#pragma once

#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/fast_kdf.h"

namespace velkor::test {

// Runs each test against the backend stand-in with a clean request log and no
// queued answers, and reads back what the stand-in received.
class StandInTest : public ::testing::Test {
 protected:
  using Json = nlohmann::ordered_json;

  void SetUp() override {
    VelkorTestReset();
    VelkorTestRecordRequests(1);
    VelkorTestSetKdfCost(velkor::test::kFastKdfCost);
    VelkorTestClearRequestLog();
  }

  // Every call the stand-in received since SetUp, oldest first.
  static Json calls() {
    char* text = VelkorTestRequestLog();
    const Json log = Json::parse(text == nullptr ? "[]" : text);
    Free(text);
    return log;
  }

  // The one call received since SetUp (fails the test when there is not
  // exactly one).
  static Json onlyCall() {
    const Json log = calls();
    EXPECT_EQ(log.size(), 1u) << log.dump();
    return log.empty() ? Json::object() : log.back();
  }

  // The request text of the one CallPrivateRPC received.
  static std::string onlyRequestText() {
    const Json call = onlyCall();
    EXPECT_EQ(call.value("function", ""), "CallPrivateRPC");
    return call.contains("args") && !call["args"].empty() && call["args"][0].is_string()
               ? call["args"][0].get<std::string>()
               : std::string();
  }
};

}  // namespace velkor::test
