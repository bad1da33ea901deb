// Two profiles, each in its own running program, on the local chains: the
// sender pays the receiver's wallet from the send page, through its review
// and the password popup, and follows the answer to its history; the
// receiver's activity shows the transfer come in as it arrives, and a toast
// says so.
#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <sys/stat.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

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

// The address a program wrote, or "" when it ended or took too long.
std::string awaitAddress(const fs::path& file, RunningProgram& program,
                         const RelayProfile& profile) {
  return awaitFile(file, program, isWrittenAddress, profile.walkFolder(),
                   std::chrono::seconds(240));
}

std::string lower(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST(TwoWindowSendWalk, TheSenderReviewsThenPaysAndTheReceiverSeesItArrive) {
  TempDir relay("velkor-e2e-send-relay");
  ::chmod(relay.str().c_str(), 0700);
  // Activity asks every chain of the mode, so all three run.
  LocalChains chains({1, 10, 42161});
  ::setenv("VELKOR_CHAINS", chains.manifest().c_str(), 1);
  VelkorTestReadEnvironment();
  RelayProfile sender("E2E Sender", relay.path());
  RelayProfile receiver("E2E Receiver", relay.path());
  for (RelayProfile* profile : {&sender, &receiver}) {
    profile->extraEnvironment["VELKOR_CHAINS"] = chains.manifest().string();
  }
  sender.create();
  receiver.create();
  ASSERT_FALSE(::testing::Test::HasFailure()) << "a profile could not be created";

  const char* shots = std::getenv("VELKOR_E2E_SCREENSHOTS");
  const fs::path pictures = shots != nullptr ? fs::path(shots) : sender.work();
  const fs::path senderFile = sender.work() / "wallet-address.txt";
  const fs::path receiverFile = receiver.work() / "wallet-address.txt";
  const fs::path peerFile = sender.work() / "peer-address.txt";
  Json senderScript = sender.script("login");
  senderScript["wallet"] = {{"role", "sender"},
                            {"walletFile", senderFile.string()},
                            {"peerFile", peerFile.string()},
                            {"amount", "0.25"},
                            {"password", RelayProfile::kPassword},
                            {"deadlineMs", 300000},
                            {"screenshots", pictures.string()}};
  Json receiverScript = receiver.script("login");
  receiverScript["wallet"] = {{"role", "receiver"},
                              {"amount", "0.25"},
                              {"walletFile", receiverFile.string()},
                              {"deadlineMs", 300000},
                              {"screenshots", pictures.string()}};
  auto senderProgram = sender.start(senderScript, "wallet");
  auto receiverProgram = receiver.start(receiverScript, "wallet");
  const std::string from = awaitAddress(senderFile, *senderProgram, sender);
  const std::string to = awaitAddress(receiverFile, *receiverProgram, receiver);
  ASSERT_FALSE(from.empty() || to.empty()) << "a program shared no wallet address";
  char* funded = VelkorTestFundAccount(1, from.c_str(), "ETH", "1");
  const Json reply = Json::parse(std::string(funded == nullptr ? "null" : funded), nullptr, false);
  Free(funded);
  ASSERT_EQ(reply.value("error", "missing"), "") << reply.dump();
  std::ofstream(peerFile) << to;

  const Json senderResult = sender.finish(*senderProgram, std::chrono::seconds(360));
  const Json receiverResult = receiver.finish(*receiverProgram, std::chrono::seconds(360));
  ASSERT_EQ(outcomeOf(senderResult), "MAIN_STATE_REACHED") << senderResult.dump(2);
  ASSERT_EQ(outcomeOf(receiverResult), "MAIN_STATE_REACHED") << receiverResult.dump(2);
  const auto saw = [&](const char* key) { return seen(senderResult, "wallet", key); };

  // The review before the password: the paying account over its address,
  // the receiver's address, the amount as typed, the chain, the fee, and
  // the amount and fee summed exactly.
  const Json review = saw("review");
  ASSERT_TRUE(review.is_object()) << senderResult.dump(2);
  EXPECT_EQ(lower(review["from"][1]), lower(from)) << review.dump();
  EXPECT_EQ(lower(review["to"][0]), lower(to)) << review.dump();
  EXPECT_EQ(review["amount"][0], "0.25 ETH") << review.dump();
  EXPECT_EQ(review["chains"][0], "Ethereum Mainnet") << review.dump();
  EXPECT_NE(review["fee"][0].get<std::string>().find(" ETH"), std::string::npos) << review.dump();
  EXPECT_EQ(review["total"][0].get<std::string>().rfind("0.25", 0), 0u) << review.dump();
  EXPECT_NE(review["total"][0], "0.25 ETH") << "the fee is part of the total\n" << review.dump();

  // The answer in words with its link; nothing left to send twice. A chain
  // that mines at once may have confirmed it by the first look.
  const Json answer = saw("answer");
  const std::string told = answer.value("told", "");
  EXPECT_TRUE(told == "Sent, waiting for the chain." || told.rfind("Confirmed", 0) == 0)
      << answer.dump();
  EXPECT_TRUE(answer.value("link", false)) << answer.dump();
  EXPECT_EQ(answer.value("amountLeft", "x"), "") << answer.dump();
  EXPECT_FALSE(answer.value("nextEnabled", true)) << answer.dump();
  // Then the chain's receipt, in words.
  EXPECT_EQ(saw("ended"), "Confirmed: the chain carried out the transfer.") << senderResult.dump(2);

  // The link opened the sender's history at the transfer: sent, on the
  // chain, the exact amount.
  const Json history = saw("history");
  ASSERT_TRUE(history.is_array() && !history.empty()) << senderResult.dump(2);
  EXPECT_EQ(history[0].value("transferAmount", ""), "−0.25 ETH") << history.dump();
  EXPECT_EQ(history[0].value("transferChain", ""), "Ethereum Mainnet") << history.dump();

  // The receiver's activity has it, received, without being opened again,
  // and a toast said it came into the account, once.
  const Json activity = seen(receiverResult, "wallet", "activity");
  ASSERT_TRUE(activity.is_array() && !activity.empty()) << receiverResult.dump(2);
  EXPECT_EQ(activity[0].value("transferAmount", ""), "+0.25 ETH") << activity.dump();
  const Json toast = seen(receiverResult, "wallet", "toast");
  EXPECT_EQ(toast, Json::array({"0.25 ETH arrived in Velkor account"})) << receiverResult.dump(2);
  EXPECT_TRUE(fs::exists(pictures / "wallet-sender-review.png"));
}

}  // namespace
}  // namespace velkor::test
