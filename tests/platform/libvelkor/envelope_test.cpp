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

// Found by fuzzing: an object's members are kept in order and each new key
// is looked up among them, so an envelope of one huge object took minutes.
TEST(EnvelopeTest, AnObjectOfTooManyMembersIsRefusedAtAnyDepth) {
  const auto withMembers = [](std::size_t n) {
    Json wide = Json::object();
    for (std::size_t i = 0; i < n; ++i) wide["k" + std::to_string(i)] = Json::object();
    return wide;
  };
  for (const bool nested : {false, true}) {
    SCOPED_TRACE(nested ? "nested" : "in the body");
    const auto wrap = [&](Json wide) {
      return nested ? Json{{"a", {{"b", std::move(wide)}}}, {"c", 1}} : wide;
    };
    Json payload = payloadWithId("0x" + std::string(64, 'b'));
    payload["body"] = wrap(withMembers(kMaxJsonObjectMembers));
    EXPECT_NO_THROW((void)open(signedFile(payload)));
    payload["body"] = wrap(withMembers(kMaxJsonObjectMembers + 1));
    EXPECT_THROW((void)open(signedFile(payload)), EnvelopeError);
  }
  // Members of sibling objects do not add up.
  Json payload = payloadWithId("0x" + std::string(64, 'c'));
  payload["body"] = {{"a", withMembers(kMaxJsonObjectMembers)},
                     {"b", withMembers(kMaxJsonObjectMembers)}};
  EXPECT_NO_THROW((void)open(signedFile(payload)));
}

}  // namespace
}  // namespace velkor::standin::relay
