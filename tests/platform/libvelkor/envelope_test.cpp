// Envelope files as a mailbox holds them: what a peer wrote is read only when
// its shape, id and signature hold.
#include "relay/envelope.h"

#include <gtest/gtest.h>

#include "velkor_keys/bytes.h"
#include "velkor_keys/hashes.h"
#include "velkor_keys/public_key.h"

namespace velkor::standin::relay {
namespace {

const keys::Bytes kSender(32, 0x11);

std::string signedFile(const Json& payload) {
  const std::string text = dump(payload);
  return dump(Json{
      {"v", 1}, {"payload", text}, {"sig", keys::toHex0x(sign(kSender, keys::keccak256(text)))}});
}

Json payloadWithId(const std::string& id) {
  const std::string from = keys::toHex0x(keys::publicKeyFromPrivate(kSender, false));
  const std::string to = keys::toHex0x(keys::publicKeyFromPrivate(keys::Bytes(32, 0x22), false));
  return Json{{"id", id},    {"from", from},      {"to", to},
              {"sentAt", 1}, {"kind", "message"}, {"body", Json::object()}};
}

// Found by fuzzing: 66 hex digits without "0x" (33 bytes) and "0X" passed as
// an id. An id is "0x" and 32 bytes, as newId writes it.
TEST(EnvelopeTest, OnlyIdsOfZeroXAnd32BytesOfLowerCaseHexAreRead) {
  const std::string hex64(64, 'a');
  EXPECT_EQ(open(signedFile(payloadWithId("0x" + hex64))).id, "0x" + hex64);
  for (const std::string& id : {std::string(66, 'a'), "0X" + hex64, "0x" + std::string(64, 'A'),
                                "0x" + hex64.substr(2) + "zz", "0x" + hex64 + "aa"}) {
    EXPECT_THROW((void)open(signedFile(payloadWithId(id))), EnvelopeError) << id;
  }
  const std::string fresh = newId();
  EXPECT_EQ(open(signedFile(payloadWithId(fresh))).id, fresh);
}

}  // namespace
}  // namespace velkor::standin::relay
