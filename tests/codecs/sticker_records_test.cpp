#include <gtest/gtest.h>

#include <string>

#include "codecs/json_text_writer.h"
#include "codecs/stickers/sticker_pack_dto.h"
#include "codecs/stickers/sticker_task_results.h"

namespace velkor::codecs {
namespace {

std::string marketWithPrice(const std::string& price) {
  return R"({"packs":[{"id":"1","price":)" + price + R"(}],"error":""})";
}

TEST(StickerPriceReader, AcceptsDecimalTextAndNonNegativeIntegers) {
  struct Case {
    const char* price;
    const char* expected;  // decimal digits, or nullptr when refused
  };
  const Case cases[] = {
      {"\"0\"", "0"},
      {"\"\"", "0"},
      {"\"123456789012345678901234567890\"", "123456789012345678901234567890"},
      {"\"115792089237316195423570985008687907853269984665640564039457584007913129639935\"",
       "115792089237316195423570985008687907853269984665640564039457584007913129639935"},
      {"42", "42"},
      {"9223372036854775807", "9223372036854775807"},
      // 2^256 would wrap to 0: refused instead of corrupting the price.
      {"\"115792089237316195423570985008687907853269984665640564039457584007913129639936\"",
       nullptr},
      {"\"0x10\"", nullptr},
      {"\"-1\"", nullptr},
      {"\" 1\"", nullptr},
      {"-1", nullptr},
      {"9223372036854775808", nullptr},
      {"1.5", nullptr},
      {"null", nullptr},
  };
  for (const auto& c : cases) {
    if (c.expected != nullptr) {
      const auto result = readMarketStickerPacksResult(marketWithPrice(c.price));
      ASSERT_EQ(result.packs.size(), 1U) << c.price;
      EXPECT_EQ(toDecimal(result.packs[0].price), c.expected) << c.price;
      continue;
    }
    JsonReader reader(c.price);
    try {
      (void)readUInt256(reader);
      ADD_FAILURE() << "read: " << c.price;
    } catch (const SerializationError& error) {
      EXPECT_EQ(error.message(), "Expected string or int representation of Stuint[256]") << c.price;
    }
  }
}

TEST(MarketStickerPacksReader, ReadsPacksAndStickersByKey) {
  const auto result = readMarketStickerPacksResult(
      R"({"packs":[{"id":"7","name":"Cats","author":"A","price":"1000000000000000000","preview":"p",)"
      R"("stickers":[{"hash":"h1","packId":"7","url":"u1"}],"thumbnail":"t","duduve":"Installed"},)"
      R"({"id":"8"}],"error":"none"})");
  ASSERT_EQ(result.packs.size(), 2U);
  const auto& pack = result.packs[0];
  EXPECT_EQ(pack.name, "Cats");
  EXPECT_EQ(toDecimal(pack.price), "1000000000000000000");
  ASSERT_EQ(pack.stickers.size(), 1U);
  EXPECT_EQ(pack.stickers[0], (StickerDto{"h1", "7", "u1"}));
  EXPECT_EQ(pack.duduve, StickerPackDuduve::Installed);
  EXPECT_EQ(result.packs[1].duduve, StickerPackDuduve::Available);  // default
  EXPECT_EQ(result.error, "none");
}

TEST(MarketStickerPacksReader, PackOfUnknownStateOrBadPackDoesNotSinkTheList) {
  const auto result = readMarketStickerPacksResult(
      R"({"packs":[{"id":"1","duduve":-1},{"id":"2","duduve":"Bogus"},{"id":"3","color":"x"},)"
      R"({"id":"4","price":"0x1"},{"id":"5","duduve":2}],"error":""})");
  ASSERT_EQ(result.packs.size(), 2U);
  EXPECT_EQ(result.packs[0].id, "1");
  EXPECT_EQ(result.packs[0].duduve, StickerPackDuduve::Unknown);
  EXPECT_EQ(result.packs[1].id, "5");
  EXPECT_EQ(result.packs[1].duduve, StickerPackDuduve::Pending);
}

TEST(MarketStickerPacksReader, MembersAreTakenByPosition) {
  const auto renamed = readMarketStickerPacksResult(R"({"a":[{"id":"1"}],"b":"err"})");
  ASSERT_EQ(renamed.packs.size(), 1U);
  EXPECT_EQ(renamed.error, "err");
  EXPECT_THROW((void)readMarketStickerPacksResult(R"({"error":"","packs":[]})"),
               UnexpectedTokenError);
  EXPECT_THROW((void)readMarketStickerPacksResult(R"({"packs":[],"error":"","third":1})"),
               UnexpectedField);
  EXPECT_THROW((void)readMarketStickerPacksResult(R"({"packs":[{"id":"1"}],"error":"")"),
               SerializationError);
}

TEST(StickerTaskResults, GasEstimateAndInstalledReadByPosition) {
  const auto estimate = readStickerGasEstimateResult(R"({"x":21000,"y":"uuid-1"})");
  EXPECT_EQ(estimate.estimate, 21000);
  EXPECT_EQ(estimate.uuid, "uuid-1");
  const auto installed = readStickerPackInstalledResult(R"({"packId":"9","installed":true})");
  EXPECT_EQ(installed.packId, "9");
  EXPECT_TRUE(installed.installed);
  EXPECT_THROW((void)readStickerGasEstimateResult(R"({"estimate":"1","uuid":""})"),
               UnexpectedTokenError);
  EXPECT_THROW((void)readStickerPackInstalledResult(R"({"packId":"9","installed":1})"),
               UnexpectedTokenError);
}

TEST(StickerTaskResults, RoundTripThroughTheWriters) {
  MarketStickerPacksResult market;
  StickerPackDto pack;
  pack.id = "1";
  pack.price = UInt256("340282366920938463463374607431768211456");  // 2^128
  pack.stickers = {{"h", "1", "u"}};
  pack.duduve = StickerPackDuduve::Unknown;
  market.packs = {pack, StickerPackDto{}};
  market.error = "e";
  EXPECT_EQ(readMarketStickerPacksResult(writeJsonText(toJson(market))), market);

  const StickerGasEstimateResult estimate{-5, "u"};
  EXPECT_EQ(readStickerGasEstimateResult(writeJsonText(toJson(estimate))), estimate);
  const StickerPackInstalledResult installed{"p", true};
  EXPECT_EQ(readStickerPackInstalledResult(writeJsonText(toJson(installed))), installed);
  EXPECT_EQ(writeJsonText(toJson(installed)), R"({"packId":"p","installed":true})");
}

}  // namespace
}  // namespace velkor::codecs
