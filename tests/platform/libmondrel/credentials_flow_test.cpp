/*
 * Checks the three flows that change a card's PIN, PUK or pairing code. The parameterised tests
 * take each flow along the same path: the current PIN opens the card, the flow asks for the new
 * value, and a resume supplies it. The later tests then use the card to see that the new value
 * works and, for the PIN and PUK, that the old one no longer does.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "libmondrel_testing.h"
#include "mondrel_fixture.h"

namespace velkor::mondrel::test {
namespace {

struct CredentialCase {
  // Becomes the suffix of the generated test names, so it may hold only letters, digits and
  // underscores and must differ between cases.
  const char* name;
  int flow;
  // The signal type with which the flow asks for the new value.
  const char* action;
  nlohmann::json storePayload;  // what the app resumes with
  nlohmann::json invalidPayload;
  // An empty string means that no error ends the flow and the same request comes again.
  const char* invalidError;
};

class CredentialChangeTest : public MondrelTest,
                             public ::testing::WithParamInterface<CredentialCase> {
 protected:
  void SetUp() override {
    MondrelTest::SetUp();
    loadCard();
  }
  // Walks the flow up to the request for the new value.
  void openForChange() {
    start(GetParam().flow);
    auto ask = next();
    ASSERT_EQ(ask.type, "mondrel.action.enter-pin");
    ASSERT_EQ(ask.event["error"], "");
    resume({{"pin", kPin}});
    ask = next();
    ASSERT_EQ(ask.type, GetParam().action);
    ASSERT_EQ(ask.event["error"], "changing-credentials");
  }
};

TEST_P(CredentialChangeTest, NewValueIsWrittenAfterThePinOpenedTheCard) {
  openForChange();
  resume(GetParam().storePayload);
  const auto result = next();
  ASSERT_EQ(result.type, "mondrel.flow-result");
  EXPECT_EQ(result.event["error"], "");
  EXPECT_TRUE(insertedCard()["hasKeys"]);
}

TEST_P(CredentialChangeTest, InvalidOrEmptyNewValueChangesNothing) {
  openForChange();
  resume(GetParam().invalidPayload);
  const auto received = next();
  if (GetParam().invalidError[0] == '\0') {
    // An empty value counts as none given: the card asks again.
    EXPECT_EQ(received.type, GetParam().action);
  } else {
    EXPECT_EQ(received.type, "mondrel.flow-result");
    EXPECT_EQ(received.event["error"], GetParam().invalidError);
  }
  cancel();
  // The old PIN must still open the card, whichever of the three values was refused.
  EXPECT_EQ(loginWith(kPin).event["error"], "");
}

TEST_P(CredentialChangeTest, WrongPinIsCountedBeforeAnythingChanges) {
  // The PIN goes in with the start, so the first signal is already the answer to the wrong one. A
  // full count is three, and this attempt leaves two.
  start(GetParam().flow, {{"pin", "000000"}});
  const auto ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-pin");
  EXPECT_EQ(ask.event["error"], "pin");
  EXPECT_EQ(ask.event["pin-retries"], 2);
}

// Each payload gives the value under its plain name and its "new-" name. In the PIN case this
// replaces "pin" after the old PIN has done its work. The invalid PIN has five digits and the
// invalid PUK four.
INSTANTIATE_TEST_SUITE_P(
    Flows, CredentialChangeTest,
    ::testing::Values(
        CredentialCase{"pin",
                       ChangePIN,
                       "mondrel.action.enter-new-pin",
                       {{"overwrite", true},
                        {"mnemonic-length", 12},
                        {"pin", "246810"},
                        {"new-pin", "246810"}},
                       {{"pin", "24681"}, {"new-pin", "24681"}},
                       "invalid-pin"},
        CredentialCase{"puk",
                       ChangePUK,
                       "mondrel.action.enter-new-puk",
                       {{"overwrite", true}, {"puk", "111122223333"}, {"new-puk", "111122223333"}},
                       {{"puk", "1111"}, {"new-puk", "1111"}},
                       "invalid-puk"},
        CredentialCase{
            "pairing",
            ChangePairing,
            "mondrel.action.enter-new-pairing",
            {{"overwrite", true}, {"pairing-pass", "new code"}, {"new-pairing-pass", "new code"}},
            {{"pairing-pass", ""}, {"new-pairing-pass", ""}},
            ""}),
    [](const auto& info) { return std::string(info.param.name); });

using CredentialEffectTest = MondrelTest;

TEST_F(CredentialEffectTest, ChangedPinOpensTheCardAndTheOldOneDoesNot) {
  loadCard();
  start(ChangePIN, {{"pin", kPin}});
  EXPECT_EQ(next().type, "mondrel.action.enter-new-pin");
  resume(storePin("246810", ""));
  ASSERT_EQ(next().event["error"], "");
  EXPECT_EQ(loginWith(kPin).event["error"], "pin");
  EXPECT_EQ(loginWith("246810").event["error"], "");
}

TEST_F(CredentialEffectTest, ChangedPukUnblocksTheCardAndTheOldOneDoesNot) {
  loadCard();
  // With both values given at the start nothing is left to ask for, so the first signal is the
  // result.
  start(ChangePUK, {{"pin", kPin}, {"new-puk", "111122223333"}});
  ASSERT_EQ(next().event["error"], "");
  // No PIN attempts are left and five PUK attempts remain, so the login has to go through the PUK.
  ASSERT_EQ(MondrelTestSetRetries(0, 5), 1);
  start(Login, {{"puk", kPuk}});
  auto ask = next();
  EXPECT_EQ(ask.event["error"], "puk");
  resume({{"puk", "111122223333"}});
  ask = next();
  EXPECT_EQ(ask.event["error"], "unblocking");
}

TEST_F(CredentialEffectTest, ChangedPairingCodePairsAnotherComputer) {
  loadCard();
  start(ChangePairing, {{"pin", kPin}, {"new-pairing-pass", "new code"}});
  ASSERT_EQ(next().event["error"], "");
  // Emptying the stored pairings makes this computer a stranger to the card, so the login needs
  // the pairing code again.
  std::ofstream(pairingsPath_) << "{}";
  start(Login, {{"pin", kPin}});
  EXPECT_EQ(next().type, "mondrel.action.enter-pairing");
  resume({{"pairing-pass", "new code"}});
  EXPECT_EQ(next().event["error"], "");
}

// No loadCard here: the card has no keys, and the flow asks for another card before it asks for a
// PIN.
TEST_F(CredentialEffectTest, BlankCardHasNoCredentialsToChange) {
  start(ChangePIN);
  const auto swap = next();
  EXPECT_EQ(swap.type, "mondrel.action.swap-card");
  EXPECT_EQ(swap.event["error"], "no-keys");
}

}  // namespace
}  // namespace velkor::mondrel::test
