// Two profiles, each in its own running program, on local chain 1: the
// buyer opens the sticker picker and the market, buys a priced pack (first
// with a wrong password, which buys nothing), waits for it to install,
// sends one of its stickers to the receiver and uninstalls the pack; the
// receiver's chat shows the sticker.
#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <sys/stat.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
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

// A token amount with up to 18 decimals in base units, exactly.
std::optional<boost::multiprecision::cpp_int> baseUnits(const std::string& text) {
  const std::size_t dot = text.find('.');
  std::string whole = text.substr(0, dot);
  std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
  if (fraction.size() > 18) return std::nullopt;
  fraction.append(18 - fraction.size(), '0');
  const std::string digits = whole + fraction;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return boost::multiprecision::cpp_int(digits);
}

std::string create(RelayProfile& profile) {
  const Json created = profile.run(profile.script("create"), "onboarding");
  EXPECT_EQ(outcomeOf(created), "MAIN_STATE_REACHED") << created.dump(2);
  const Json key = seen(created, "profile", "pubKey");
  return key.is_string() ? key.get<std::string>() : std::string();
}

// A recorded amount as base units; nothing when it is no decimal text.
std::optional<boost::multiprecision::cpp_int> baseUnitsOf(const Json& amount) {
  return amount.is_string() ? baseUnits(amount.get<std::string>()) : std::nullopt;
}

std::string awaitAddress(const fs::path& file, RunningProgram& buyer, const RelayProfile& profile) {
  return awaitFile(file, buyer, isWrittenAddress, profile.walkFolder(), std::chrono::seconds(240));
}

void fund(const std::string& address, const char* symbol, const char* amount) {
  char* text = VelkorTestFundAccount(1, address.c_str(), symbol, amount);
  const Json reply = Json::parse(std::string(text == nullptr ? "null" : text), nullptr, false);
  Free(text);
  ASSERT_TRUE(reply.is_object()) << symbol;
  ASSERT_EQ(reply.value("error", "missing"), "") << reply.dump();
}

TEST(StickerMarketWalk, BuyInstallSendAndUninstallAPack) {
  TempDir relay("velkor-e2e-stickers-relay");
  ::chmod(relay.str().c_str(), 0700);
  LocalChains chains({1});
  ::setenv("VELKOR_CHAINS", chains.manifest().c_str(), 1);
  VelkorTestReadEnvironment();
  RelayProfile buyer("E2E Buyer", relay.path());
  RelayProfile receiver("E2E Receiver", relay.path());
  for (RelayProfile* profile : {&buyer, &receiver}) {
    profile->extraEnvironment["VELKOR_CHAINS"] = chains.manifest().string();
  }
  const std::string buyerKey = create(buyer);
  const std::string receiverKey = create(receiver);
  ASSERT_FALSE(::testing::Test::HasFailure()) << "a profile could not be created";

  const char* shots = std::getenv("VELKOR_E2E_SCREENSHOTS");
  const fs::path pictures = shots != nullptr ? fs::path(shots) : buyer.work();
  const fs::path walletFile = buyer.work() / "wallet-address.txt";
  Json buyerScript = buyer.script("login");
  buyerScript["stickers"] = {{"role", "buyer"},
                             {"peer", receiverKey},
                             {"walletFile", walletFile.string()},
                             {"password", RelayProfile::kPassword},
                             {"deadlineMs", 420000},
                             {"screenshots", pictures.string()}};
  Json receiverScript = receiver.script("login");
  receiverScript["stickers"] = {{"role", "receiver"},
                                {"peer", buyerKey},
                                {"deadlineMs", 420000},
                                {"screenshots", pictures.string()}};
  auto buyerProgram = buyer.start(buyerScript, "stickers");
  auto receiverProgram = receiver.start(receiverScript, "stickers");
  const std::string address = awaitAddress(walletFile, *buyerProgram, buyer);
  if (address.empty()) {
    const Json buyerResult = buyer.finish(*buyerProgram, std::chrono::seconds(60));
    FAIL() << "the buyer shared no wallet address\n" << buyerResult.dump(2);
  }
  fund(address, "ETH", "1");
  fund(address, "VLK", "100");
  const Json buyerResult = buyer.finish(*buyerProgram, std::chrono::seconds(480));
  const Json receiverResult = receiver.finish(*receiverProgram, std::chrono::seconds(480));
  ASSERT_EQ(outcomeOf(buyerResult), "MAIN_STATE_REACHED") << buyerResult.dump(2);
  ASSERT_EQ(outcomeOf(receiverResult), "MAIN_STATE_REACHED") << receiverResult.dump(2);
  const auto saw = [&](const std::string& key) { return seen(buyerResult, "stickers", key); };

  // The market lists each seeded pack at its exact price.
  const std::pair<const char*, const char*> seeded[] = {{"Local Critters", "5"},
                                                        {"Loopback Faces", "12.345678901234567891"},
                                                        {"Genesis Blocks", "0"}};
  for (const auto& [name, price] : seeded) {
    std::optional<boost::multiprecision::cpp_int> listed;
    for (const Json& pack : saw("market"))
      if (pack.value("name", "") == name) listed = baseUnitsOf(pack["price"]);
    EXPECT_TRUE(listed && *listed == *baseUnits(price)) << name << "\n" << saw("market").dump(2);
  }
  // A wrong password buys nothing; the right one marks the pack pending
  // until it is installed, and the balance falls by exactly its price.
  const Json wrong = saw("afterWrongPassword");
  EXPECT_EQ(wrong.value("told", ""), "This password is not right.") << wrong.dump();
  EXPECT_FALSE(wrong["pack"].value("pending", true)) << wrong.dump();
  EXPECT_FALSE(wrong["pack"].value("bought", true)) << wrong.dump();
  const Json sent = saw("whenSent");
  EXPECT_TRUE(sent["pack"].value("pending", false)) << sent.dump();
  EXPECT_NE(sent.value("told", "").find("pending"), std::string::npos) << sent.dump();
  EXPECT_EQ(sent.value("txHash", "").rfind("0x", 0), 0u) << sent.dump();
  // Before the password: the paying account, the market, the price in its
  // token, the chain, the fee in ETH and the currency, and both summed.
  const Json review = saw("review");
  ASSERT_TRUE(review.is_object()) << buyerResult.dump(2);
  const auto lower = [](std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  // The account's name over its address, or the address alone.
  const std::string from = review["from"][1] != "" ? review["from"][1] : review["from"][0];
  EXPECT_EQ(lower(from), lower(address)) << review.dump();
  EXPECT_EQ(review["to"][0], "Sticker market") << review.dump();
  EXPECT_EQ(review["to"][1].get<std::string>().rfind("0x", 0), 0u) << review.dump();
  const std::string amount = review["amount"][0];
  EXPECT_TRUE(amount.size() > 4 && amount.substr(amount.size() - 4) == " VLK") << review.dump();
  EXPECT_FALSE(review["chains"][0].get<std::string>().empty()) << review.dump();
  const std::string fee = review["fee"][0];
  EXPECT_NE(fee.find(" ETH ("), std::string::npos) << review.dump();
  EXPECT_EQ(review["total"][0], amount + " + " + fee.substr(0, fee.find(" ("))) << review.dump();
  const Json installed = saw("installed");
  EXPECT_TRUE(installed["pack"].value("installed", false)) << installed.dump();
  EXPECT_NE(installed.value("told", "").find("installed"), std::string::npos) << installed.dump();
  const auto before = baseUnitsOf(saw("balanceBefore"));
  const auto price = baseUnitsOf(installed["pack"]["price"]);
  const auto after = baseUnitsOf(installed["balance"]);
  const auto afterWrong = baseUnitsOf(wrong["balance"]);
  ASSERT_TRUE(before && price && after && afterWrong) << buyerResult.dump(2);
  EXPECT_EQ(*before, 100 * boost::multiprecision::cpp_int("1000000000000000000"));
  EXPECT_EQ(*afterWrong, *before);
  EXPECT_GT(*price, 0);
  EXPECT_EQ(*before - *price, *after);
  // The sticker went out from the pack; the picker closed and lists it first
  // among the recent ones; uninstalling takes the pack's recent ones away.
  const Json sticker = saw("sent");
  const std::string outgoing = sticker["message"].value("outgoing", "");
  EXPECT_TRUE(outgoing == "sent" || outgoing == "delivered") << sticker.dump();
  EXPECT_EQ(sticker["message"].value("stickerPack", ""), installed["pack"].value("packId", "x"));
  EXPECT_FALSE(sticker.value("pickerOpen", true));
  EXPECT_EQ(sticker.value("recentTop", ""), sticker.value("hash", "x"));
  const Json uninstalled = saw("uninstalled");
  EXPECT_FALSE(uninstalled["pack"].value("installed", true)) << uninstalled.dump();
  EXPECT_EQ(uninstalled.value("recentFromPack", -1), 0);
  // The receiver's chat holds the sticker, from that pack.
  const Json received = seen(receiverResult, "stickers", "received");
  EXPECT_FALSE(received.value("mine", true)) << receiverResult.dump(2);
  EXPECT_EQ(received.value("stickerPack", ""), installed["pack"].value("packId", "x"));
}

}  // namespace
}  // namespace velkor::test
