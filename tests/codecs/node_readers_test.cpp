/*
 * Checks readers that work on an already parsed Json tree, for recipient pages and transaction
 * identities. Both ignore unknown keys and turn a null string into an empty one, but throw when a
 * required key is missing or has the wrong kind. The failure tests compare the full message,
 * because the path to the bad value is part of it. The identity is also printed as text and sent
 * through writer and reader.
 */
#include <gtest/gtest.h>

#include <string>

#include "codecs/json_node_reader.h"
#include "codecs/json_text_writer.h"
#include "codecs/wallet/recipients_response.h"
#include "codecs/wallet/transaction_identity.h"

namespace velkor::codecs {
namespace {

// The recent-recipients page the wallet activity view reads.
TEST(RecipientsResponseReader, ReadsAddressesAndMore) {
  // The null address becomes an empty string and keeps its place, so the list is as long as the
  // one in the JSON.
  const auto page = readRecipientsResponse(
      Json::parse(R"({"addresses":["0xa",null,"0xb"],"hasMore":true,"x":1})"));
  EXPECT_EQ(page.addresses, (std::vector<std::string>{"0xa", "", "0xb"}));
  EXPECT_TRUE(page.hasMore);
  const auto last = readRecipientsResponse(Json::parse(R"({"addresses":[],"hasMore":false})"));
  EXPECT_TRUE(last.addresses.empty());
  EXPECT_FALSE(last.hasMore);
}

TEST(RecipientsResponseReader, FailuresNameThePath) {
  struct Case {
    const char* json;
    const char* what;
  };
  // A root that is null or an array is reported as a missing key, not as a wrong kind. It names
  // ".addresses", which shows that this key is read before "hasMore". List positions count from
  // zero, so the 2 in ["a",2] is at ".addresses[1]".
  const Case cases[] = {
      {R"({"addresses":["0xa"]})", "key not found: .hasMore"},
      {"null", "key not found: .addresses"},
      {"[]", "key not found: .addresses"},
      {R"({"addresses":[],"hasMore":1})",
       "Incorrect JSON kind. Wanted 'bool' in '.hasMore' but got 'integer'."},
      {R"({"addresses":["a",2],"hasMore":true})",
       "Incorrect JSON kind. Wanted 'string or null' in '.addresses[1]' but got 'integer'."},
      {R"({"addresses":"a","hasMore":true})",
       "Incorrect JSON kind. Wanted 'array' in '.addresses' but got 'string'."},
  };
  for (const auto& c : cases) {
    try {
      (void)readRecipientsResponse(Json::parse(c.json));
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "read: " << c.json;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), c.what) << c.json;
    }
  }
}

TEST(TransactionIdentityText, IsFiveLinesWithoutBlanksAfterColons) {
  EXPECT_EQ(toText(TransactionIdentity{1, "0xab", "0xcd"}),
            "TransactionIdentity(\n    chainId:1,\n    hash:0xab,\n    address:0xcd,\n  )");
}

TEST(TransactionIdentityReader, ReadsNullAndObjects) {
  // Unlike a recipients page, an identity may be null as a whole, and callers get a null pointer
  // for it.
  EXPECT_EQ(readTransactionIdentity(Json(nullptr)), nullptr);
  const auto identity =
      readTransactionIdentity(Json::parse(R"({"chainId":10,"hash":null,"address":"0xab","x":[]})"));
  ASSERT_NE(identity, nullptr);
  EXPECT_EQ(*identity, (TransactionIdentity{10, "", "0xab"}));
}

TEST(TransactionIdentityReader, RoundTrip) {
  const TransactionIdentity identity{-3, "0xhash", "0xaddr"};
  // Goes through real text and not just the tree, so the number and string forms are covered too.
  // The id -3 shows that the sign survives.
  const Json node = Json::parse(writeJsonText(toJson(identity)));
  EXPECT_EQ(*readTransactionIdentity(node), identity);
}

TEST(TransactionIdentityReader, FailuresNameThePath) {
  struct Case {
    const char* json;
    const char* what;
  };
  // The unsigned maximum does not fit a signed 64-bit chainId, and the message gives its kind as
  // 'float' although the text has no point. A wrong root has an empty path, hence the '' in the
  // last case.
  const Case cases[] = {
      {R"({"chainId":"10","hash":"h","address":"a"})",
       "Incorrect JSON kind. Wanted 'integer' in '.chainId' but got 'string'."},
      {R"({"hash":"h","address":"a"})", "key not found: .chainId"},
      {R"({"chainId":1,"address":"a"})", "key not found: .hash"},
      {R"({"chainId":1,"hash":"h","address":5})",
       "Incorrect JSON kind. Wanted 'string or null' in '.address' but got 'integer'."},
      {R"({"chainId":18446744073709551615,"hash":"h","address":"a"})",
       "Incorrect JSON kind. Wanted 'integer' in '.chainId' but got 'float'."},
      {R"("text")", "Incorrect JSON kind. Wanted 'object or null' in '' but got 'string'."},
  };
  for (const auto& c : cases) {
    try {
      (void)readTransactionIdentity(Json::parse(c.json));
      ADD_FAILURE() << "read: " << c.json;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), c.what) << c.json;
    }
  }
}

}  // namespace
}  // namespace velkor::codecs
