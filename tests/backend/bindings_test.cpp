#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "backend/bindings/libmondrel.h"
#include "backend/bindings/library_text.h"
#include "backend/bindings/libvelkor.h"
#include "stand_in.h"

namespace velkor {
namespace {

char* mallocText(const char* text) {
  char* copy = static_cast<char*>(std::malloc(std::strlen(text) + 1));
  std::strcpy(copy, text);
  return copy;
}

TEST(LibraryText, CopiesAndReleasesReturnedTexts) {
  // Under the sanitizers a missing or double release shows as a failure.
  EXPECT_EQ(bindings::takeText(mallocText("{\"a\":1}")), "{\"a\":1}");
  EXPECT_EQ(bindings::takeText(nullptr), "");
}

TEST(LibraryText, EmptyArgumentIsAnEmptyTextNotNull) {
  const std::string empty;
  char* text = bindings::argText(empty);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text[0], '\0');
  const std::string word = "word";
  EXPECT_STREQ(bindings::argText(word), "word");
}

TEST(LibraryText, IntegersAreNarrowedTo32BitsOrRefused) {
  struct Case {
    std::int64_t value;
    bool fits;
  };
  const Case cases[] = {{0, true},
                        {2147483647, true},
                        {-2147483648LL, true},
                        {2147483648LL, false},
                        {-2147483649LL, false},
                        {std::numeric_limits<std::int64_t>::max(), false}};
  for (const Case& c : cases) {
    if (c.fits) {
      EXPECT_EQ(bindings::toCInt(c.value, "v"), c.value);
    } else {
      EXPECT_THROW((void)bindings::toCInt(c.value, "v"), std::out_of_range) << c.value;
    }
  }
}

class BindingsTest : public test::StandInTest {};

TEST_F(BindingsTest, EmptyStringReachesTheLibraryAsEmptyText) {
  (void)libvelkor::validateMnemonic("");
  const Json call = onlyCall();
  EXPECT_EQ(call["function"], "ValidateMnemonic");
  EXPECT_EQ(call["args"], Json::array({""}));
}

TEST_F(BindingsTest, OutOfRangeCropCornerFailsBeforeTheLibraryIsCalled) {
  EXPECT_THROW((void)libvelkor::generateImages("/img.png", 2147483648LL, 0, 1, 1),
               std::out_of_range);
  EXPECT_THROW((void)libvelkor::generateImages("/img.png", 0, 0, 1, -2147483649LL),
               std::out_of_range);
  EXPECT_TRUE(calls().empty());
}

TEST_F(BindingsTest, LowestCropCornerIsPassedThrough) {
  VelkorTestFailNextCall("GenerateImages", 0, "refused");
  (void)libvelkor::generateImages("/img.png", -2147483648LL, 0, 10, 2147483647);
  EXPECT_EQ(onlyCall()["args"], Json::parse(R"(["/img.png",-2147483648,0,10,2147483647])"));
}

TEST_F(BindingsTest, ArgumentsKeepTheirOrder) {
  VelkorTestFailNextCall("VerifyAccountPassword", 0, "refused");
  const std::string reply = libvelkor::verifyAccountPassword("/ks", "0xaddr", "0xhash");
  EXPECT_EQ(Json::parse(reply), Json::parse(R"({"error":"refused"})"));
  EXPECT_EQ(onlyCall()["args"], Json::parse(R"(["/ks","0xaddr","0xhash"])"));
}

TEST(MondrelBindings, OutOfRangeFlowTypeFailsBeforeTheLibraryIsCalled) {
  EXPECT_THROW((void)libmondrel::mondrelStartFlow(2147483648LL, "{}"), std::out_of_range);
}

}  // namespace
}  // namespace velkor
