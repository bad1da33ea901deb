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
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "e2e/relay_profile.h"
#include "entry/program_runner.h"
#include "support/local_chains.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string lineAfter(const std::string& result, const std::string& prefix) {
  const std::size_t at = result.find("\n" + prefix);
  if (at == std::string::npos) return {};
  const std::size_t start = at + 1 + prefix.size();
  return result.substr(start, result.find('\n', start) - start);
}

bool has(const std::string& result, const std::string& line) {
  return result.find("\n" + line + "\n") != std::string::npos;
}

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
  Json script = profile.script("create");
  script["reportKey"] = true;
  const std::string created = profile.run(script, "onboarding");
  EXPECT_NE(created.find("MAIN_STATE_REACHED"), std::string::npos) << created;
  return lineAfter(created, "chat key: ");
}

std::string awaitAddress(const fs::path& file, RunningProgram& buyer) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(240);
  while (std::chrono::steady_clock::now() < end) {
    const std::string address = RunningProgram::readAll(file);
    if (address.size() == 42 && address.rfind("0x", 0) == 0) return address;
    if (buyer.waitForExit(std::chrono::seconds(0)).has_value()) return {};
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return {};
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
  const std::string address = awaitAddress(walletFile, *buyerProgram);
  if (address.empty()) {
    const std::string buyerResult = buyer.finish(*buyerProgram, std::chrono::seconds(60));
    FAIL() << "the buyer shared no wallet address\n" << buyerResult;
  }
  fund(address, "ETH", "1");
  fund(address, "VLK", "100");
  const std::string buyerResult = buyer.finish(*buyerProgram, std::chrono::seconds(480));
  const std::string receiverResult = receiver.finish(*receiverProgram, std::chrono::seconds(480));

  for (const char* line :
       {"stickers: chat open", "stickers: balance before: 100", "stickers: picker open: true",
        "stickers: wrong password: This password is not right.",
        "stickers: pending after the wrong password: false",
        "stickers: sent a sticker, picker open: false",
        "stickers: recent top is the sent sticker: true", "stickers: sticker message sent",
        "stickers: uninstalled: true", "stickers: pack's recent stickers left: false"}) {
    EXPECT_TRUE(has(buyerResult, line)) << line << "\n" << buyerResult;
  }
  // The market lists each seeded pack at its exact price.
  const std::pair<const char*, const char*> seeded[] = {{"Local Critters", "5"},
                                                        {"Loopback Faces", "12.345678901234567891"},
                                                        {"Genesis Blocks", "0"}};
  for (const auto& [name, price] : seeded) {
    const auto listed =
        baseUnits(lineAfter(buyerResult, std::string("stickers: market: ") + name + " "));
    EXPECT_TRUE(listed && *listed == *baseUnits(price)) << name << "\n" << buyerResult;
  }
  EXPECT_NE(lineAfter(buyerResult, "stickers: pending: ").find("pending"), std::string::npos)
      << buyerResult;
  EXPECT_NE(lineAfter(buyerResult, "stickers: installed: ").find("installed"), std::string::npos)
      << buyerResult;
  // The balance fell by exactly the price.
  const auto before = baseUnits(lineAfter(buyerResult, "stickers: balance before: "));
  const auto price = baseUnits(lineAfter(buyerResult, "stickers: price paid: "));
  const auto after = baseUnits(lineAfter(buyerResult, "stickers: balance after: "));
  const auto afterWrong =
      baseUnits(lineAfter(buyerResult, "stickers: balance after the wrong password: "));
  ASSERT_TRUE(before && price && after && afterWrong) << buyerResult;
  EXPECT_EQ(*afterWrong, *before) << buyerResult;
  EXPECT_GT(*price, 0);
  EXPECT_EQ(*before - *price, *after) << buyerResult;

  EXPECT_NE(receiverResult.find("\nstickers: sticker received from pack "), std::string::npos)
      << receiverResult;
}

}  // namespace
}  // namespace velkor::test
