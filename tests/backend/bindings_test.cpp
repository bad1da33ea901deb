#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "backend/bindings/libmondrel.h"
#include "backend/bindings/library_text.h"
#include "backend/bindings/libvelkor.h"
#include "stand_in.h"
#include "support/test_paths.h"
#include "support/wait_until.h"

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

// This program does not link the card library, so the binding loads it: at
// the first call that needs it, and with the signal callback handed over
// before that call. Each case runs in a new process, where nothing loaded
// it yet; the child writes what went wrong and ends with 1.
std::atomic<int> signalsHeard{0};
void hearSignal(const char*) { ++signalsHeard; }

TEST(MondrelBindingsDeathTest, TheCardLibraryLoadsAtTheFirstCallThatNeedsIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* name;
    // The first call of the library; answers its reply.
    std::string (*firstCall)(const std::string& folder);
  };
  const Case cases[] = {
      {"init",
       [](const std::string& folder) {
         return libmondrel::mondrelInitFlow(folder + "/pairings.json");
       }},
      {"cancel", [](const std::string&) { return libmondrel::mondrelCancelFlow(); }},
      {"start", [](const std::string&) { return libmondrel::mondrelStartFlow(0, "{}"); }},
  };
  const test::TempDir folder{"mondrel-binding"};
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          // The simulated hardware in the test's folder, not the user's.
          setenv("VELKOR_MONDREL_STATE", (folder.str() + "/simulator.json").c_str(), 1);
          std::string wrong;
          if (libmondrel::libraryLoaded()) wrong = "loaded before any call; ";
          libmondrel::setSignalEventCallback(&hearSignal);
          if (libmondrel::libraryLoaded()) wrong += "loaded by the callback; ";
          const std::string reply = c.firstCall(folder.str());
          if (!libmondrel::libraryLoaded()) wrong += "not loaded by the call; ";
          if (reply != R"({"error":""})") wrong += "reply " + reply + "; ";
          // A flow's signals reach the callback handed over before the load.
          if (std::string(c.name) != "start") (void)libmondrel::mondrelStartFlow(0, "{}");
          if (!test::waitUntil([] { return signalsHeard > 0; })) wrong += "no signal heard; ";
          (void)libmondrel::mondrelCancelFlow();
          std::fputs(wrong.c_str(), stderr);
          std::_Exit(wrong.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << c.name;
  }
}

}  // namespace
}  // namespace velkor
