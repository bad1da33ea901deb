// Two profiles, each in its own running program, on one relay and the local
// chains: in their one-to-one chat the requester asks for an amount from the
// chat's money button; the payer sees the card, accepts it into the wallet's
// Send filled in and pays it; each reads the card that says it was paid,
// the request gone. A second request the payer declines, which both read.
#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <sys/stat.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/relay_profile.h"
#include "e2e/walk_result.h"
#include "e2e/written_file.h"
#include "entry/program_runner.h"
#include "support/local_chains.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string lower(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST(MoneyRequestWalk, AnAmountAskedForInAChatIsPaidFromSendAndASecondIsDeclined) {
  TempDir relay("velkor-e2e-money-relay");
  ::chmod(relay.str().c_str(), 0700);
  LocalChains chains({1, 10, 42161});
  ::setenv("VELKOR_CHAINS", chains.manifest().c_str(), 1);
  VelkorTestReadEnvironment();
  RelayProfile requester("Alice Lee", relay.path());
  RelayProfile payer("Bob Stone", relay.path());
  for (RelayProfile* profile : {&requester, &payer}) {
    profile->extraEnvironment["VELKOR_CHAINS"] = chains.manifest().string();
    profile->extraEnvironment["VELKOR_PRESENCE"] = "1";
  }
  const std::string requesterKey = requester.create();
  const std::string payerKey = payer.create();
  ASSERT_FALSE(requesterKey.empty() || payerKey.empty()) << "a profile could not be created";

  const char* pictures = std::getenv("VELKOR_E2E_SCREENSHOTS");
  const auto walk = [&](RelayProfile& profile, const char* role, const std::string& peer) {
    Json script = profile.script("login");
    script["money"] = {{"role", role},
                       {"peer", peer},
                       {"walletFile", (profile.work() / "wallet-address.txt").string()},
                       {"amount", "0.125"},
                       {"declined", "2.5"},
                       {"password", RelayProfile::kPassword},
                       {"pictures", pictures != nullptr}};
    if (pictures != nullptr) script["screenshots"] = pictures;
    return profile.start(script, "money");
  };
  auto requesterProgram = walk(requester, "requester", payerKey);
  auto payerProgram = walk(payer, "payer", requesterKey);
  const std::string paying =
      awaitFile(payer.work() / "wallet-address.txt", *payerProgram, isWrittenAddress,
                payer.walkFolder(), std::chrono::seconds(240));
  ASSERT_FALSE(paying.empty()) << "the payer shared no wallet address";
  char* funded = VelkorTestFundAccount(1, paying.c_str(), "ETH", "1");
  const Json reply = Json::parse(std::string(funded == nullptr ? "null" : funded), nullptr, false);
  Free(funded);
  ASSERT_EQ(reply.value("error", "missing"), "") << reply.dump();

  const Json requesterResult = requester.finish(*requesterProgram, std::chrono::seconds(400));
  const Json payerResult = payer.finish(*payerProgram, std::chrono::seconds(400));
  ASSERT_EQ(outcomeOf(requesterResult), "MAIN_STATE_REACHED") << requesterResult.dump(2);
  ASSERT_EQ(outcomeOf(payerResult), "MAIN_STATE_REACHED") << payerResult.dump(2);
  const auto requesterSaw = [&](const char* key) { return seen(requesterResult, "money", key); };
  const auto payerSaw = [&](const char* key) { return seen(payerResult, "money", key); };
  const std::string into = requesterSaw("address").get<std::string>();

  // The request, exact, into the requester's account, as each side reads it.
  EXPECT_EQ(requesterSaw("asked")["value"], "0.125");
  EXPECT_EQ(lower(requesterSaw("asked")["address"]), lower(into));
  EXPECT_EQ(requesterSaw("asked")["text"], "You asked for 0.125 ETH, to be paid to " + into + ".");
  EXPECT_EQ(payerSaw("asked")["text"],
            "Alice Lee asks you for 0.125 ETH, to be paid to " + into + ".");

  // Accepting filled Send in with the amount, the token and the address.
  const Json filled = payerSaw("filled");
  EXPECT_EQ(filled["amount"], "0.125") << filled.dump();
  EXPECT_EQ(filled["token"], "ETH") << filled.dump();
  EXPECT_EQ(lower(filled["recipient"]), lower(into)) << filled.dump();

  // Paid: the payment's card, with its transaction, in place of the request.
  for (const Json* result : {&requesterResult, &payerResult}) {
    const Json paid = seen(*result, "money", "paid");
    EXPECT_EQ(paid["value"], "0.125") << paid.dump();
    EXPECT_EQ(paid["hash"].get<std::string>().rfind("0x", 0), 0u) << paid.dump();
    EXPECT_EQ(seen(*result, "money", "requestLeft"), false);
  }
  EXPECT_EQ(requesterSaw("paid")["text"], "Bob Stone sent you 0.125 ETH to " + into + ".");
  EXPECT_EQ(payerSaw("paid")["text"], "You sent 0.125 ETH to " + into + ".");

  // Declined, said on both sides.
  EXPECT_EQ(requesterSaw("declined")["text"], "Bob Stone declined your request for 2.5 ETH.");
  EXPECT_EQ(payerSaw("declined")["text"], "You declined the request for 2.5 ETH.");
  EXPECT_EQ(requesterSaw("declinedLeft"), false);
  EXPECT_EQ(payerSaw("declinedLeft"), false);
}

}  // namespace
}  // namespace velkor::test
