// Two profiles, each in its own running program, on local chain 10: the
// owner makes a community and lets the member in, then on the community's
// tokens page deploys a collectible, airdrops one to the member, burns
// unminted supply and destroys the member's token; each action shows its fee
// before the password popup confirms it. The test funds the owner and reads
// the chain itself while the member holds the token and after the walk.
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
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/relay_profile.h"
#include "e2e/walk_result.h"
#include "e2e/written_file.h"
#include "entry/program_runner.h"
#include "support/chain_funds.h"
#include "support/held_blocks.h"
#include "support/local_chains.h"
#include "support/test_paths.h"
#include "velkor_chain/abi.h"
#include "velkor_chain/manifest.h"
#include "velkor_chain/rpc_client.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

void create(RelayProfile& profile) {
  const Json created = profile.run(profile.script("create"), "onboarding");
  EXPECT_EQ(outcomeOf(created), "MAIN_STATE_REACHED") << created.dump(2);
}

bool isAddress(const std::string& text) { return chain::abi::parseAddress(text).has_value(); }

// Reads the collectible's figures straight from chain 10's node.
class ChainReader {
 public:
  explicit ChainReader(const fs::path& manifest) {
    const auto read = chain::loadManifest(manifest);
    const chain::ChainInfo* info = read ? read->chain(10) : nullptr;
    if (info != nullptr) client_ = std::make_unique<chain::RpcClient>(info->url);
  }
  // A view call's single number; nullopt when the node cannot answer.
  std::optional<chain::U256> number(const std::string& contract, const std::string& signature,
                                    const std::vector<chain::abi::Word>& args) {
    if (!client_) return std::nullopt;
    try {
      const auto reply = client_->call(
          "eth_call",
          chain::Json::array(
              {chain::Json{{"to", contract}, {"data", chain::abi::callHex(signature, args)}},
               "latest"}));
      return reply.is_string() ? chain::parseHex(reply.get<std::string>()) : std::nullopt;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  std::optional<chain::U256> heldBy(const std::string& contract, const std::string& holder) {
    return number(contract, "balanceOf(address)", {*chain::abi::parseAddress(holder)});
  }

 private:
  std::unique_ptr<chain::RpcClient> client_;
};

// A figure the walk recorded, as decimal text whether the model gave a
// number or text.
std::string figure(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.is_number() ? value.dump() : "none";
}

std::string text(const std::optional<chain::U256>& value) {
  return value ? chain::toDecimal(*value) : "no answer";
}

TEST(CommunityTokenWalk, OwnerDeploysAirdropsBurnsAndDestroysTheMembersToken) {
  TempDir relay("velkor-e2e-tokens-relay");
  ::chmod(relay.str().c_str(), 0700);
  LocalChains chains({10});
  ::setenv("VELKOR_CHAINS", chains.manifest().c_str(), 1);
  VelkorTestReadEnvironment();
  ChainReader reader(chains.manifest());
  RelayProfile owner("E2E Token Owner", relay.path());
  RelayProfile member("E2E Token Member", relay.path());
  for (RelayProfile* profile : {&owner, &member}) {
    profile->extraEnvironment["VELKOR_CHAINS"] = chains.manifest().string();
  }
  create(owner);
  create(member);
  ASSERT_FALSE(::testing::Test::HasFailure()) << "a profile could not be created";

  const char* shots = std::getenv("VELKOR_E2E_SCREENSHOTS");
  const fs::path pictures = shots != nullptr ? fs::path(shots) : owner.work();
  const fs::path linkFile = owner.work() / "community-link.txt";
  const fs::path ownerWallet = owner.work() / "owner-wallet.txt";
  const fs::path memberWallet = member.work() / "member-wallet.txt";
  const fs::path contractFile = owner.work() / "contract.txt";
  const fs::path pendingFile = owner.work() / "pending.txt";
  const fs::path checkFile = owner.work() / "chain-check.txt";
  const fs::path doneFile = owner.work() / "done.txt";

  Json ownerScript = owner.script("login");
  ownerScript["community"] = {{"role", "owner"},
                              {"name", "Token Club"},
                              {"linkFile", linkFile.string()},
                              {"channelChat", false},
                              {"screenshots", pictures.string()}};
  ownerScript["tokens"] = {{"role", "owner"},
                           {"walletFile", ownerWallet.string()},
                           {"memberFile", memberWallet.string()},
                           {"contractFile", contractFile.string()},
                           {"pendingFile", pendingFile.string()},
                           {"checkFile", checkFile.string()},
                           {"doneFile", doneFile.string()},
                           {"password", RelayProfile::kPassword},
                           {"deadlineMs", 720000},
                           {"screenshots", pictures.string()}};
  auto ownerProgram = owner.start(ownerScript, "tokens");
  const std::string link = awaitFile(
      linkFile, *ownerProgram,
      [](const std::string& t) { return t.rfind("velkor-app://c/", 0) == 0; }, owner.walkFolder());
  if (link.empty()) {
    FAIL() << "the owner shared no link\n"
           << owner.finish(*ownerProgram, std::chrono::seconds(60)).dump(2);
  }

  Json memberScript = member.script("login");
  memberScript["community"] = {{"role", "joiner"},
                               {"link", link},
                               {"channelChat", false},
                               {"screenshots", pictures.string()}};
  memberScript["tokens"] = {{"role", "member"},
                            {"walletFile", memberWallet.string()},
                            {"doneFile", doneFile.string()},
                            {"deadlineMs", 720000},
                            {"screenshots", pictures.string()}};
  auto memberProgram = member.start(memberScript, "tokens");

  // The owner asks for the deploy fee unfunded first, then shares its address.
  const std::string payer = awaitFile(ownerWallet, *ownerProgram, isAddress, owner.walkFolder());
  if (payer.empty()) {
    FAIL() << "the owner shared no wallet address\n"
           << owner.finish(*ownerProgram, std::chrono::seconds(60)).dump(2);
  }
  fund(10, payer, "ETH", "1");
  // The deployment waits for its block, as on a busy chain: the row stands
  // before its contract does.
  velkor::test::HeldBlocks held(10);
  ASSERT_TRUE(held.held());
  const std::string pending = awaitFile(
      pendingFile, *ownerProgram, [](const std::string& t) { return t == "pending"; },
      owner.walkFolder());
  EXPECT_EQ(pending, "pending") << "the deployment was never shown waiting";
  EXPECT_TRUE(held.release());

  // While the member holds its token, before the owner burns or destroys.
  const std::string contract =
      awaitFile(contractFile, *ownerProgram, isAddress, owner.walkFolder());
  const std::string holder = RunningProgram::readAll(memberWallet);
  std::optional<chain::U256> heldAfterAirdrop;
  if (!contract.empty() && isAddress(holder)) heldAfterAirdrop = reader.heldBy(contract, holder);
  std::ofstream(checkFile) << "member holds " << text(heldAfterAirdrop);

  const Json ownerResult = owner.finish(*ownerProgram, std::chrono::seconds(720));
  const Json memberResult = member.finish(*memberProgram, std::chrono::seconds(120));
  ASSERT_FALSE(contract.empty()) << "the owner named no contract\n" << ownerResult.dump(2);
  ASSERT_TRUE(isAddress(holder)) << memberResult.dump(2);
  ASSERT_EQ(outcomeOf(ownerResult), "MAIN_STATE_REACHED") << ownerResult.dump(2);
  ASSERT_EQ(outcomeOf(memberResult), "MAIN_STATE_REACHED") << memberResult.dump(2);

  // The chain's side.
  EXPECT_EQ(text(heldAfterAirdrop), "1");
  EXPECT_EQ(text(reader.heldBy(contract, holder)), "0");
  // Five made, one minted and destroyed, two burnt: two can still be minted.
  EXPECT_EQ(text(reader.number(contract, "remainingSupply()", {})), "2");

  // The owner's side: the community's token model after each step agrees.
  const auto saw = [&](const std::string& key) { return seen(ownerResult, "tokens", key); };
  std::string memberLower = holder;
  for (char& c : memberLower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto holds = [&](const Json& token) {
    for (const Json& h : token.value("holders", Json::array()))
      if (h.value("address", "") == memberLower) return h.value("amount", 0);
    return 0;
  };
  EXPECT_EQ(seen(memberResult, "tokens", "walletShared"), memberLower);
  EXPECT_EQ(saw("deployEnabledUnfunded"), false);
  const Json deploying = saw("deploying");
  EXPECT_EQ(deploying.value("deployState", -1), 1) << deploying.dump();
  EXPECT_EQ(figure(deploying["supply"]), "5") << deploying.dump();
  EXPECT_NE(saw("deployedLink").get<std::string>().find("Transaction 0x"), std::string::npos);
  const Json deployed = saw("deployed");
  EXPECT_EQ(deployed.value("deployState", -1), 2) << deployed.dump();
  EXPECT_EQ(figure(deployed["chainId"]), "10");
  EXPECT_EQ(deployed.value("contract", ""), contract);
  EXPECT_EQ(figure(deployed["remaining"]), "5");
  const Json airdropped = saw("afterAirdrop");
  EXPECT_EQ(holds(airdropped), 1) << airdropped.dump();
  EXPECT_EQ(figure(airdropped["remaining"]), "4");
  // Cancelling the password burns nothing.
  const Json cancelled = saw("afterCancelledBurn");
  EXPECT_EQ(figure(cancelled["token"]["remaining"]), "4") << cancelled.dump();
  EXPECT_EQ(cancelled.value("progress", "x").find("Burn"), std::string::npos) << cancelled.dump();
  EXPECT_EQ(figure(saw("afterBurn")["remaining"]), "2");
  const Json destroyed = saw("afterDestruct");
  EXPECT_EQ(holds(destroyed), 0) << destroyed.dump();
  EXPECT_EQ(figure(destroyed["remaining"]), "2");
  // Every fee is on screen before its action, priced in ETH; unfunded, the
  // deploy fee says the ETH is missing.
  EXPECT_NE(saw("deployFeeUnfunded").get<std::string>().find("Not enough ETH"), std::string::npos)
      << ownerResult.dump(2);
  for (const char* fee : {"deployFee", "airdropFee", "burnFee", "destructFee"}) {
    const std::string shown = saw(fee).is_string() ? saw(fee).get<std::string>() : "";
    EXPECT_EQ(shown.rfind("Fee: ", 0), 0U) << fee << "\n" << ownerResult.dump(2);
    EXPECT_EQ(shown.find("Not enough"), std::string::npos) << fee << shown;
    EXPECT_EQ(shown.find("Fee: 0 ETH"), std::string::npos) << fee << shown;
  }
  // Each action was reviewed before the password: its fee in every digit
  // beside the currency's figure it showed, its chain, the paying account,
  // and the fee as the total, since only ETH is paid.
  for (const char* action : {"deploy", "airdrop", "burn", "destruct"}) {
    const Json review = saw(std::string(action) + "ConfirmReview");
    ASSERT_TRUE(review.is_object()) << action << "\n" << ownerResult.dump(2);
    const std::string fee = saw(std::string(action) + "Fee");
    const std::string reviewed = review["reviewFee"][0];
    const std::string coin = reviewed.substr(0, reviewed.find(" ("));
    EXPECT_EQ(reviewed.substr(coin.size()), fee.substr(fee.find(" ("))) << action << review.dump();
    EXPECT_TRUE(coin.rfind("0.", 0) == 0 && coin.size() > 4 &&
                coin.substr(coin.size() - 4) == " ETH")
        << review.dump();
    EXPECT_EQ(review["reviewTotal"][0], coin) << review.dump();
    EXPECT_NE(review["reviewChains"][0], "") << review.dump();
    EXPECT_NE(review["reviewFrom"][0], "") << review.dump();
  }
  EXPECT_EQ(saw("airdropConfirmReview")["reviewAmount"][0], "1 WLK to each")
      << saw("airdropConfirmReview").dump();
  EXPECT_EQ(saw("airdrop").get<std::string>().rfind("Airdrop of Walk Badge on ", 0), 0U)
      << ownerResult.dump(2);
  // The member joined the owner's community first.
  EXPECT_EQ(seen(memberResult, "community", "memberAfterAccept"), true);
}

}  // namespace
}  // namespace velkor::test
