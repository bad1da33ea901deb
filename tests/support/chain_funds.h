#pragma once

#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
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

// An address no chain has seen: the shared chains outlive a test (and its
// repeats), so a fixed address may already hold an earlier run's funds.
inline std::string freshAddress() {
  static std::mt19937_64 rng(std::random_device{}());
  std::string address = "0x";
  for (int i = 0; i < 40; ++i) address += "0123456789abcdef"[rng() % 16];
  return address;
}

}  // namespace velkor::test
