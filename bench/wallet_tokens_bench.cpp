// Applying one token-build answer of 20 accounts x 6 chains x 10 tokens on
// the GUI thread (the wallet account service's "onAllTokensBuilt": parse,
// read, sort, carry over, store, refresh prices, announce), next to a bare
// JSON parse of the same answer, in one run. The service runs over a
// logged-in profile of the backend stand-in, as after login.
#include <benchmark/benchmark.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/fleets/fleet_configuration.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/accounts/accounts_service_config.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/wallet_account/service.h"
#include "backend/call_forms.h"
#include "logging/logger.h"
#include "qml_bridge/logic/q_object.h"
#include "support/bench_profile.h"
#include "support/test_paths.h"
// Qt's `emit` keyword macro would swallow calls of EventEmitter::emit.
#undef emit

namespace {

using Json = nlohmann::ordered_json;
namespace wa = velkor::wallet_account;

// One answer holds 20 x 10 x 6 = 1200 balances when the profile lists this many accounts.
constexpr int kAccounts = 20;
constexpr int kTokens = 10;
constexpr std::int64_t kChains[] = {1, 10, 42161, 5, 420, 421613};

// Takes over a string returned by the backend library: the text is copied, the original released,
// then the copy parsed. A null pointer becomes JSON null, and malformed text gives a discarded
// value instead of an exception.
Json takeJson(char* text) {
  const std::string copy = text == nullptr ? std::string("null") : std::string(text);
  Free(text);
  return Json::parse(copy, nullptr, false);
}

// A logged-in profile with 20 wallet accounts and the services over it.
struct Wallet {
  // Members are released in reverse order, so this struct lets go of the services before the pool,
  // the event emitter and the profile directory they were built over.
  velkor::test::TempDir dir{"wallet-tokens-bench"};
  velkor::core::EventEmitter events;
  std::unique_ptr<velkor::core::ThreadPool> pool = std::make_unique<velkor::core::ThreadPool>();
  std::shared_ptr<velkor::settings::SettingsService> settings;
  std::unique_ptr<velkor::network::NetworkService> network;
  std::shared_ptr<velkor::token::TokenService> tokens;
  std::shared_ptr<velkor::accounts::AccountsService> accounts;
  std::shared_ptr<wa::WalletAccountService> service;
  std::vector<std::string> addresses;

  Wallet() {
    // The login goes first, because the RPC calls below add their accounts to the profile that is
    // logged in.
    velkor::bench::logInFreshProfile(dir.str());
    // Starts at 1 and so adds nineteen watch accounts, with addresses ending in 1001 to 1013
    // (hexadecimal).
    for (int i = 1; i < kAccounts; ++i) {
      char address[43];
      std::snprintf(address, sizeof address, "0x%040x", 0x1000 + i);
      const Json request = {
          {"jsonrpc", "2.0"},
          {"method", "accounts_addAccount"},
          {"params", Json::array({"", {{"address", address}, {"type", "watch"}}})}};
      // A named, non-const string, since the call takes a mutable char pointer and the buffer has
      // to last until it returns.
      std::string text = request.dump();
      (void)takeJson(CallPrivateRPC(text.data()));
    }
    // Each service takes references to those made before it: the network needs the settings, the
    // tokens need the network, and the wallet account service needs all four.
    settings = velkor::qml::makeBridged<velkor::settings::SettingsService>(events);
    settings->init();
    network = std::make_unique<velkor::network::NetworkService>(events, *settings);
    tokens = velkor::qml::makeBridged<velkor::token::TokenService>(events, *pool, *network);
    // The callback always returns an empty optional, so it never supplies a value.
    accounts = velkor::accounts::AccountsService::newService(
        events, *pool, velkor::bench::shippedFleets(),
        velkor::accounts::AccountsServiceConfig::forDataFolder(
            dir.str(), [](const std::string&) { return std::optional<std::string>(); }));
    service = velkor::qml::makeBridged<wa::WalletAccountService>(events, *pool, *settings,
                                                                 *accounts, *tokens, *network);
    // Addresses are collected from the service's own list, not from the loop above, so the answer
    // names exactly the accounts the service reported.
    for (const auto& stored : service->getAccounts()) {
      service->storeAccount(stored, false);
      addresses.push_back(stored->address);
    }
    (void)network->getNetworks();  // cached from here on, as in a running wallet
  }

  // Builds the text both benchmarks consume, as an object keyed by account address with a token
  // list under each. Symbols are ETH, then T1 to T9, and repeat in every account, so the same
  // token turns up under all addresses.
  std::string answer() const {
    Json result = Json::object();
    for (const auto& address : addresses) {
      Json list = Json::array();
      for (int t = 0; t < kTokens; ++t) {
        Json balances = Json::object();
        for (const auto chainId : kChains) {
          balances[std::to_string(chainId)] = {{"balance", "1234.567890123456789012"},
                                               {"address", address},
                                               {"chainId", chainId},
                                               {"hasError", false}};
        }
        list.push_back({{"name", "Token " + std::to_string(t)},
                        {"symbol", t == 0 ? std::string("ETH") : "T" + std::to_string(t)},
                        {"decimals", 18},
                        {"color", "#4360df"},
                        {"description", "A token of the bench"},
                        {"assetWebsiteUrl", "https://example.org"},
                        {"builtOn", "ETH"},
                        {"marketValuesPerCurrency",
                         {{"USD",
                           {{"marketCap", 1.0e9},
                            {"highDay", 2.0},
                            {"lowDay", 1.0},
                            {"changePctHour", 0.1},
                            {"changePctDay", 0.2},
                            {"changePct24hour", 0.3},
                            {"change24hour", 0.4},
                            {"price", 1.5},
                            {"hasError", false}}}}},
                        {"balancesPerChain", balances}});
      }
      result[address] = list;
    }
    return Json{{"result", result}, {"storeResult", true}, {"accounts", addresses}, {"error", ""}}
        .dump();
  }
};

// The first call logs in and creates the services, so it must follow the QCoreApplication in main.
// Both benchmarks then share the one profile.
Wallet& wallet() {
  static Wallet instance;
  return instance;
}

// The baseline: only the parse is timed, as the wallet and the text are made before the loop.
void BM_ParseTokenAnswer(benchmark::State& state) {
  const std::string text = wallet().answer();
  for (auto _ : state) {
    Json parsed = Json::parse(text);
    // Keeps the compiler from dropping a parse whose result is otherwise unused.
    benchmark::DoNotOptimize(parsed);
  }
  // Both benchmarks count the same bytes per iteration, so their throughput figures compare
  // directly; a 1 MB text over 50 iterations counts as 50 MB.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseTokenAnswer)->Unit(benchmark::kMillisecond);

void BM_ApplyTokenAnswer(benchmark::State& state) {
  Wallet& w = wallet();
  const std::string text = w.answer();
  // The same text is applied each time, so every iteration after the first works on the state its
  // predecessors left in the service.
  for (auto _ : state) w.service->onAllTokensBuilt(text);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ApplyTokenAnswer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  velkor::logging::setStandardOutputEnabled(false);
  velkor::logging::setLogLevel(velkor::logging::LogLevel::Warn);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The pool is torn down before the logout, so its shutdown starts while the profile is still
  // logged in. If no benchmark was selected, this call is what first builds the wallet.
  wallet().pool->teardown();
  // Logout returns a string the caller has to release, as takeJson does for RPC answers.
  Free(Logout());
  return 0;
}
