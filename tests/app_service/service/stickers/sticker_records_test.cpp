/*
 * Turns hand-made backend JSON into sticker and pack records, and a purchase into transaction
 * JSON, by calling the conversions directly without a running service. The pack tests start from
 * one well-formed pack and change a single field, so a different outcome is owed to that field.
 * Some bad fields fall back to a default, while others make the whole pack throw.
 */
#include <gtest/gtest.h>

#include "app/core/support/log_capture.h"
#include "app_service/service/eth/transaction_data_dto.h"
#include "app_service/service/stickers/dto/stickers.h"
#include "app_service/service/stickers/service.h"
#include "codecs/conversion.h"

namespace velkor::stickers {
namespace {

using Json = nlohmann::ordered_json;

// A well-formed pack with the given price. A discarded Json stands for "leave the price out",
// which differs from a price that is present but null.
Json pack(const Json& price) {
  Json p = {{"id", "7"},       {"name", "Cats"},
            {"author", "Ann"}, {"preview", "p"},
            {"thumbnail", ""}, {"stickers", Json::array({{{"hash", "h"}, {"packID", "7"}}})}};
  if (!price.is_discarded()) p["price"] = price;
  return p;
}

// A missing or mistyped field reads as empty instead of failing. The download suffix is added even
// to an empty url.
TEST(StickerRecords, StickerReadsPackIdUnderItsBackendKey) {
  const StickerDto sticker = toStickerDto(Json{{"hash", "h"}, {"packID", "7"}, {"url", "u"}});
  EXPECT_EQ(sticker, (StickerDto{"h", "7", "u&download=true"}));
  EXPECT_EQ(toStickerDto(Json{{"hash", "h"}, {"packId", "7"}}).packId, "");
  EXPECT_EQ(toStickerDto(Json{{"hash", 1}}), (StickerDto{"", "", "&download=true"}));
}

// Prices are kept as whole 256-bit numbers; the longest accepted one is 2^256 - 1. An empty text
// or a JSON number gives 0, but a malformed text, a negative one or a missing price throws.
TEST(StickerRecords, PackPriceIsExactDecimalText) {
  const std::pair<Json, const char*> accepted[] = {
      {"250", "250"},
      {"", "0"},
      {5, "0"},  // a number is not a price text
      {"115792089237316195423570985008687907853269984665640564039457584007913129639935",
       "115792089237316195423570985008687907853269984665640564039457584007913129639935"},
  };
  for (const auto& [price, expected] : accepted)
    EXPECT_EQ(codecs::toDecimal(toStickerPackDto(pack(price)).price), expected) << price.dump();
  for (const Json& refused : {Json("12a"), Json("-1"), Json(Json::value_t::discarded)})
    EXPECT_ANY_THROW((void)toStickerPackDto(pack(refused))) << refused.dump();
}

// A pack is refused when its sticker list is missing or is an object, or when the pack itself is
// an array.
TEST(StickerRecords, PackNeedsItsStickerListAndGetsDownloadLinks) {
  const StickerPackDto read = toStickerPackDto(pack("1"));
  EXPECT_EQ(read.preview, "p&download=true");
  EXPECT_EQ(read.thumbnail, "&download=true");
  ASSERT_EQ(read.stickers.size(), 1u);
  EXPECT_EQ(read.stickers[0].packId, "7");
  Json noList = pack("1");
  noList.erase("stickers");
  EXPECT_ANY_THROW((void)toStickerPackDto(noList));
  noList["stickers"] = Json::object();
  EXPECT_ANY_THROW((void)toStickerPackDto(noList));
  EXPECT_ANY_THROW((void)toStickerPackDto(Json::array()));
}

// Without a number the duduve is Available, so the text "1" does not count. A number with no
// meaning here, such as 9, becomes Unknown and is logged.
TEST(StickerRecords, PackDuduveFromItsNumberOnly) {
  test::LogCapture logs;
  const std::pair<Json, StickerPackDuduve> cases[] = {
      {Json(Json::value_t::discarded), StickerPackDuduve::Available},
      {3, StickerPackDuduve::Purchased},
      {9, StickerPackDuduve::Unknown},
      {"1", StickerPackDuduve::Available},
  };
  for (const auto& [duduve, expected] : cases) {
    Json p = pack("1");
    if (!duduve.is_discarded()) p["duduve"] = duduve;
    EXPECT_EQ(toStickerPackDto(p).duduve, expected) << duduve.dump();
  }
  EXPECT_TRUE(logs.contains("Unknown stickerpack duduve"));
  // 2^64 - 1 is not the -1 of Unknown read by wrapping: it is warned about.
  test::LogCapture wide;
  Json p = pack("1");
  p["duduve"] = 18446744073709551615ULL;
  EXPECT_EQ(toStickerPackDto(p).duduve, StickerPackDuduve::Unknown);
  const auto warned = wide.withMessage("Unknown stickerpack duduve");
  ASSERT_EQ(warned.size(), 1u);
  EXPECT_EQ(warned[0].property("value"), "18446744073709551615");
}

TEST(StickerPurchase, BuildTransactionSetsNoTypeAndOneKindOfFee) {
  const auto from = common::parseAddress("0x1111111111111111111111111111111111111111");
  const Json eip1559 = eth::toJson(buildTransaction(from, "21000", "20", true, "2", " "));
  EXPECT_EQ(eip1559.dump(),
            R"({"from":"0x1111111111111111111111111111111111111111","type":"","gas":"0x5208",)"
            R"("maxPriorityFeePerGas":"0x77359400","value":"0x0","data":"","input":""})");
  const Json legacy = eth::toJson(buildTransaction(from, "", "1.5", false, "2", "3"));
  EXPECT_EQ(legacy.dump(), R"({"from":"0x1111111111111111111111111111111111111111","type":"",)"
                           R"("gasPrice":"0x59682F00","value":"0x0","data":"","input":""})");
  // A gas price that is not a number throws instead of counting as no fee.
  EXPECT_ANY_THROW((void)buildTransaction(from, "21000", "x", false, "", ""));
}

}  // namespace
}  // namespace velkor::stickers
