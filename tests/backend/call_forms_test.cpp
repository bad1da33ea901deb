/*
 * Checks the Keccak-256 digest, the password hash and the RPC method-name prefix against fixed
 * texts. The digest is 32 raw bytes, which hex() turns into text for comparing, while
 * hashPassword() returns finished text.
 */
#include "backend/call_forms.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "backend/keccak.h"

namespace velkor::backend {
namespace {

std::string hex(const std::array<std::uint8_t, 32>& digest) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (auto b : digest) {
    // High half first, so byte 0xc5 gives "c" and then "5".
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

TEST(Keccak256, MatchesPublishedVectorsNotSha3) {
  EXPECT_EQ(hex(keccak256("")), "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470");
  EXPECT_EQ(hex(keccak256("abc")),
            "4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45");
  // SHA3-256("") would be a7ffc6f8…; the Keccak padding must differ from it.
  EXPECT_NE(hex(keccak256("")).substr(0, 8), "a7ffc6f8");
}

TEST(HashPassword, IsPrefixedLowerCaseKeccakOfTheExactBytes) {
  EXPECT_EQ(hashPassword(""), "0xcd5ec1dfd3d4787cb4ad81ea7820b564bf878ad23c60cb6efc797e65ce573df3");
  EXPECT_EQ(hashPassword("abc"),
            "0x4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45");
  EXPECT_EQ(hashPassword("abc", false),
            "0x4E03657AEA45A94FC7D47BA826C8D667C0D1E6E33A64A036EC44F58FA12D6C45");
  // The trailing space must count: trimming the input would make both hashes equal.
  EXPECT_NE(hashPassword("secret "), hashPassword("secret"));
  // Non-ASCII input does not change the length: "0x" plus 64 digits is 66.
  EXPECT_EQ(hashPassword("pässwörd").size(), 66u);
}

TEST(Prefix, BuildsMessagingMethodNames) {
  EXPECT_EQ(prefix("getLinkPreviewWhitelist"), "zuvoext_getLinkPreviewWhitelist");
  EXPECT_EQ(prefix("x", false), "zuvo_x");
}

}  // namespace
}  // namespace velkor::backend
