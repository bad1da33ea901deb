#pragma once

#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace velkor::test {

// Gives an address `amount` (a decimal text) of `symbol` on a local chain:
// the native coin or one of the seeded tokens.
inline void fund(std::int64_t chainId, const std::string& address, const char* symbol,
                 const char* amount) {
  char* text = VelkorTestFundAccount(chainId, address.c_str(), symbol, amount);
  const auto reply = nlohmann::json::parse(std::string(text == nullptr ? "null" : text));
  Free(text);
  ASSERT_EQ(reply.value("error", "missing"), "") << reply.dump();
}

}  // namespace velkor::test
