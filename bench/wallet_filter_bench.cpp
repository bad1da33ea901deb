// The wallet section telling its sub-modules and view of a new selection
// (header, assets, collectibles, history, accounts, send, view) with 10 and
// 20 accounts of 100 tokens on two chains: the 20-account case within 2.2
// times the 10-account one. Over a logged-in profile of the stand-in.
#include <benchmark/benchmark.h>
#include <libvelkor.h>

#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/modules/main/module.h"
#include "app_service/service/wallet_account/service.h"
#include "logging/logger.h"
#include "support/app_logged_in.h"
#include "support/loaded_wallet_section.h"

#undef emit

namespace {

using namespace velkor;
using Json = nlohmann::ordered_json;

// Each account gets this many tokens with one balance per chain, so the 20-account case carries 20
// x 100 x 2 = 4000 balances and the 10-account case 2000.
constexpr int kTokens = 100;
constexpr std::int64_t kChains[] = {1, 10};

// Members are built in declaration order, and the section comes last because it takes both the
// shell and the services. The services are a reference into the main module of the logged-in
// controller, so they are usable only while `logged` lives.
struct Wallet {
  bench::AppLoggedIn logged{"wallet-filter-bench"};
  const main_module::MainModuleServices& services =
      dynamic_cast<main_module::Module&>(logged.controller->mainModule()).services();
  bench::QuietShell shell;
  std::unique_ptr<wallet_section::WalletSectionModule> section;

  Wallet() : section(bench::loadedWalletSection(shell, services)) {}

  // Exactly `count` wallet accounts, each holding the bench's tokens.
  void holdAccounts(int count) {
    auto& accounts = services.walletAccountService;
    // Numbering goes on from the current size: with 1 account held and 10 wanted, i runs from 1 to
    // 9 and adds the addresses ending in 1001 to 1009.
    for (int i = static_cast<int>(accounts.getAddresses().size()); i < count; ++i) {
      // Room for "0x", 40 hex digits and the terminating zero.
      char address[43];
      std::snprintf(address, sizeof address, "0x%040x", 0x1000 + i);
      (void)accounts.addWalletAccount("", false, "Bench " + std::to_string(i), address, "", "", "",
                                      "watch", "primary", "");
    }
    // Shrinks from the back, for a case that wants fewer accounts than the one before it left.
    while (static_cast<int>(accounts.getAddresses().size()) > count) {
      accounts.deleteAccount(accounts.getAddresses().back());
    }
    Json result = Json::object();
    for (const auto& address : accounts.getAddresses()) {
      Json list = Json::array();
      for (int t = 0; t < kTokens; ++t) {
        Json balances = Json::object();
        for (const auto chainId : kChains) {
          balances[std::to_string(chainId)] = {{"balance", "1234.567890123456789012"},
                                               {"address", address},
                                               {"chainId", chainId},
                                               {"hasError", false}};
        }
        list.push_back(
            {{"name", "Token " + std::to_string(t)},
             {"symbol", t == 0 ? std::string("ETH") : "T" + std::to_string(t)},
             {"decimals", 18},
             {"marketValuesPerCurrency", {{"USD", {{"price", 1.5}, {"hasError", false}}}}},
             {"balancesPerChain", balances}});
      }
      result[address] = list;
    }
    accounts.onAllTokensBuilt(Json{
        {"result", result},
        {"storeResult", true},
        {"accounts", accounts.getAddresses()},
        {"error", ""}}.dump());
    // Comes after the account list is settled, as the benchmark checks the filter's address count
    // against the number it asked for.
    section->setFillterAllAddresses();
  }
};

// Built at the first call, which has to come after main has made the QGuiApplication, and shared
// by both cases.
Wallet& wallet() {
  static Wallet instance;
  return instance;
}

void BM_NotifyFilterChanged(benchmark::State& state) {
  Wallet& w = wallet();
  // The library may enter this function several times per case to settle the iteration count;
  // later entries find the accounts in place and only apply the tokens again.
  w.holdAccounts(static_cast<int>(state.range(0)));
  if (static_cast<std::int64_t>(w.section->filter().addresses().size()) != state.range(0)) {
    state.SkipWithError("accounts missing");
    return;
  }
  for (auto _ : state) w.section->notifyFilterChanged();
  state.counters["accounts"] = static_cast<double>(state.range(0));
}
// Cases run in this order, so 20 accounts are built up first and then cut down to 10.
BENCHMARK(BM_NotifyFilterChanged)->Arg(20)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  logging::setStandardOutputEnabled(false);
  logging::setLogLevel(logging::LogLevel::Warn);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Disposes of the section while the application object still exists; the wallet itself, a
  // static, is destroyed only after main returns.
  wallet().section->dispose();
  return 0;
}
