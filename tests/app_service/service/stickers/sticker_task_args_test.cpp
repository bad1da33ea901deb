/*
 * Pins down the text form of the sticker task arguments: the exact JSON written, how it is read
 * back, and how a bad text fails. Two tables drive most of it, one of filled records with their
 * expected text and one of bad texts with the expected error. A separate test covers reading one
 * record's text as another.
 */
#include "app_service/service/stickers/async_tasks/sticker_task_args.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/support/task_text.h"
#include "app/core/tasks/common/task_arg_codec.h"

namespace velkor::stickers {
namespace {

using Kind = codecs::SerializationError::Kind;

// Fills the three fields shared by the task records with fixed values, which is why the expected
// texts end in the same vptr and tptr. A record type without these members does not compile here.
template <class T>
T base(std::string_view slot) {
  T arg;
  arg.vptr = 640;
  arg.slot = std::string(slot);
  arg.tptr = 512;
  return arg;
}

// Each expected text lists the record's own fields first and the shared ones last; order matters,
// as the text is compared exactly. The slot names are spelled out there, so changing a slot
// constant shows up as a failure.
std::vector<test::TaskTextCase> textCases() {
  auto market = base<ObtainMarketStickerPacksTaskArg>(kMarketStickerPacksSlot);
  market.chainId = 5000000000;  // beyond 32 bits
  auto install = base<InstallStickerPackTaskArg>(kStickerPackInstalledSlot);
  install.packId = "12";
  // A negative chain id must survive as it is, just as the empty uuid below is written and not
  // dropped.
  install.chainId = -1;
  install.hasKey = false;
  auto estimate = base<EstimateTaskArg>(kGasEstimateSlot);
  estimate.chainId = 1;
  estimate.packId = "12";
  estimate.fromAddress = "0xf";
  estimate.uuid = "";
  auto recent = base<AsyncGetRecentStickersTaskArg>(kRecentStickersSlot);
  auto installed = base<AsyncGetInstalledStickerPacksTaskArg>(kInstalledStickerPacksSlot);

  using test::taskText;
  return {
      taskText("MarketPacks", market,
               R"({"$type":"ObtainMarketStickerPacksTaskArg:ObjectType","chainId":5000000000,)"
               R"("vptr":640,"slot":"setMarketStickerPacks","tptr":512})"),
      taskText("Install", install,
               R"({"$type":"InstallStickerPackTaskArg:ObjectType","packId":"12","chainId":-1,)"
               R"("hasKey":false,"vptr":640,"slot":"onStickerPackInstalled","tptr":512})"),
      taskText("Estimate", estimate,
               R"({"$type":"EstimateTaskArg:ObjectType","chainId":1,"packId":"12",)"
               R"("fromAddress":"0xf","uuid":"","vptr":640,"slot":"setGasEstimate","tptr":512})"),
      taskText("RecentStickers", recent,
               R"({"$type":"AsyncGetRecentStickersTaskArg:ObjectType","vptr":640,)"
               R"("slot":"onAsyncGetRecentStickersDone","tptr":512})"),
      taskText("InstalledPacks", installed,
               R"({"$type":"AsyncGetInstalledStickerPacksTaskArg:ObjectType","vptr":640,)"
               R"("slot":"onAsyncGetInstalledStickerPacksDone","tptr":512})"),
  };
}

// Empty on purpose: it gives the text cases a suite name of their own, separate from the failure
// cases.
class StickerTaskTextTest : public ::testing::TestWithParam<test::TaskTextCase> {};

TEST_P(StickerTaskTextTest, WritesItsExactTextAndReadsItBackFromAnyShape) {
  test::expectTaskText(GetParam());
}

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Records, StickerTaskTextTest, ::testing::ValuesIn(textCases()),
                         [](const auto& info) { return info.param.name; });

// Reading goes by key alone: a "$type" naming another record is accepted, and keys the record
// lacks, such as "hasKey" here, are passed over. The missing chain id reads as 0.
TEST(StickerTaskArgs, AnotherRecordsTextReadsByKeyAndMissingKeysAreZero) {
  const auto estimate = core::decode<EstimateTaskArg>(
      R"({"$type":"InstallStickerPackTaskArg:ObjectType","packId":"3","hasKey":true,"uuid":"u"})");
  EXPECT_EQ(estimate->packId, "3");
  EXPECT_EQ(estimate->uuid, "u");
  EXPECT_EQ(estimate->chainId, 0);
  const auto install =
      core::decode<InstallStickerPackTaskArg>(R"({"packId":"3","fromAddress":"0xf"})");
  EXPECT_FALSE(install->hasKey);  // the task then installs nothing
}

class StickerTaskReadFailureTest : public ::testing::TestWithParam<test::BadTaskText> {};

TEST_P(StickerTaskReadFailureTest, FailsWithItsKindAndPosition) {
  test::expectReadFailure(GetParam());
}

using test::badText;
// The two numbers are line and column, both counted from 1, and the column is that of the
// offending value. In {"hasKey":1} ten characters come before the 1, hence 11; the longer key
// "chainId" moves it to 12. The last argument is the path to the field.
INSTANTIATE_TEST_SUITE_P(
    Texts, StickerTaskReadFailureTest,
    ::testing::Values(badText<ObtainMarketStickerPacksTaskArg>("ChainAsText", R"({"chainId":"1"})",
                                                               Kind::UnexpectedToken, "integer", 1,
                                                               12, ".chainId"),
                      badText<InstallStickerPackTaskArg>("HasKeyAsNumber", R"({"hasKey":1})",
                                                         Kind::UnexpectedToken, "bool literal", 1,
                                                         11, ".hasKey"),
                      badText<EstimateTaskArg>("PackAsNumber", R"({"packId":7})",
                                               Kind::UnexpectedToken, "string", 1, 11, ".packId")),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velkor::stickers
