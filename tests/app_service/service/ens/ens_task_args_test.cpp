/*
 * Checks the two ENS background task arguments as JSON text and the availability decision as a
 * pure function, without a wallet or a chain. The text cases compare each record with its exact
 * serialized form and read it back, while the failure cases feed it a flag of the wrong type and
 * expect a precise error. The decision cases pass an owner and a key straight to availabilityOf,
 * so each outcome can be reached without lookups. All are parameterized suites, so a new case is
 * one more table entry.
 */
#include "app_service/service/ens/async_tasks/ens_task_args.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/support/task_text.h"
#include "app/core/tasks/common/task_arg_codec.h"

namespace velkor::ens {
namespace {

using Kind = codecs::SerializationError::Kind;

// The expected texts fix the field order as well as the values: the type tag, the task's own
// fields, then vptr, slot and tptr. The order of the assignments below has no influence on it. A
// field moved in the record's serialization would fail here.
std::vector<test::TaskTextCase> textCases() {
  CheckEnsAvailabilityTaskArg check;
  check.vptr = 640;
  check.slot = std::string(kAvailabilityCheckedSlot);
  check.tptr = 512;
  check.ensUsername = "alice";
  check.chainId = 5;
  check.isVelkor = true;
  check.myPublicKey = "0x04ab";
  check.myWalletAddress = "0xf";
  EnsUsernamDetailsTaskArg details;
  details.vptr = 640;
  details.slot = std::string(kDetailsFetchedSlot);
  details.tptr = 512;
  details.ensUsername = "bob.eth";
  details.isVelkor = false;
  details.chainId = 1;
  using test::taskText;
  return {
      taskText("Availability", check,
               R"({"$type":"CheckEnsAvailabilityTaskArg:ObjectType","ensUsername":"alice",)"
               R"("chainId":5,"isVelkor":true,"myPublicKey":"0x04ab","myWalletAddress":"0xf",)"
               R"("vptr":640,"slot":"onEnsUsernameAvailabilityChecked","tptr":512})"),
      taskText("Details", details,
               R"({"$type":"EnsUsernamDetailsTaskArg:ObjectType","ensUsername":"bob.eth",)"
               R"("isVelkor":false,"chainId":1,"vptr":640,)"
               R"("slot":"onEnsUsernameDetailsFetched","tptr":512})"),
  };
}

class EnsTaskTextTest : public ::testing::TestWithParam<test::TaskTextCase> {};

TEST_P(EnsTaskTextTest, WritesItsExactTextAndReadsItBackFromAnyShape) {
  test::expectTaskText(GetParam());
}

// The case name becomes part of the test name, so it must be unique in the suite and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Records, EnsTaskTextTest, ::testing::ValuesIn(textCases()),
                         [](const auto& info) { return info.param.name; });

class EnsTaskReadFailureTest : public ::testing::TestWithParam<test::BadTaskText> {};

TEST_P(EnsTaskReadFailureTest, IsVelkorIsOnlyTrueOrFalse) { test::expectReadFailure(GetParam()); }

using test::badText;
// Both flags start at the thirteenth character of the first line, after the brace, the ten
// characters of the quoted key and the colon. This is the 1 and 13 expected below. Neither the
// number 1 nor the text "true" is converted to a flag.
INSTANTIATE_TEST_SUITE_P(
    Texts, EnsTaskReadFailureTest,
    ::testing::Values(badText<CheckEnsAvailabilityTaskArg>("FlagAsNumber", R"({"isVelkor":1})",
                                                           Kind::UnexpectedToken, "bool literal", 1,
                                                           13, ".isVelkor"),
                      badText<EnsUsernamDetailsTaskArg>("FlagAsText", R"({"isVelkor":"true"})",
                                                        Kind::UnexpectedToken, "bool literal", 1,
                                                        13, ".isVelkor")),
    [](const auto& info) { return info.param.name; });

// The availability decision on given lookups, in the task's order.
struct AvailabilityCase {
  const char* name;
  bool isVelkor;
  // An empty owner means that nobody holds the name, and an empty publicKey that no key is set on
  // it.
  const char* owner;
  const char* publicKey;
  const char* expected;
};

class EnsAvailabilityTest : public ::testing::TestWithParam<AvailabilityCase> {};

// A key equal to the profile's gives "connected" even when another address owns the name, so the
// key match outranks the owner. Without that match, the wallet's own name is "owned" when it has
// no key and "connected-different-key" when it has one.
TEST_P(EnsAvailabilityTest, DecidesInOrder) {
  const auto& c = GetParam();
  CheckEnsAvailabilityTaskArg arg;
  arg.isVelkor = c.isVelkor;
  arg.myPublicKey = "0x04mine";
  arg.myWalletAddress = "0xabcdef0000000000000000000000000000000001";
  EXPECT_EQ(availabilityOf(arg, c.owner, c.publicKey), c.expected);
}

constexpr const char* kMe = "0xabcdef0000000000000000000000000000000001";
// The same address as kMe in other letter case. Owners must be compared without regard to case, or
// the wallet's own name would come out as "taken".
constexpr const char* kMeChecksummed = "0xABCDEF0000000000000000000000000000000001";
constexpr const char* kOther = "0x2222222222222222222222222222222222222222";

INSTANTIATE_TEST_SUITE_P(
    Outcomes, EnsAvailabilityTest,
    ::testing::Values(AvailabilityCase{"FreeLabel", true, "", "", "available"},
                      AvailabilityCase{"FreeFullName", false, "", "", "taken"},
                      AvailabilityCase{"MineWithoutKey", true, kMe, "", "owned"},
                      AvailabilityCase{"MineInOtherCase", true, kMeChecksummed, "", "owned"},
                      AvailabilityCase{"MyKeyOnAnyOwner", false, kOther, "0x04mine", "connected"},
                      AvailabilityCase{"MineOtherKey", true, kMe, "0x04else",
                                       "connected-different-key"},
                      AvailabilityCase{"SomebodyElses", true, kOther, "0x04else", "taken"},
                      AvailabilityCase{"SomebodyElsesWithoutKey", true, kOther, "", "taken"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velkor::ens
