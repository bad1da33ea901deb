// How long the calling (GUI) thread is held while a profile logs in with the
// shipped key-derivation cost, over the backend stand-in: the accounts
// service's login, whose library calls run on the pool, beside the same
// calls made on the calling thread, as the login made them before. A 2 ms
// timer turns on the thread's event loop from the call until the login has
// answered. Counters: the longest time between two of its turns, the call
// itself included ("longest_stall_ms", the goal: no stall of the key
// derivation's size), and the login's whole time ("login_ms").
#include <benchmark/benchmark.h>
#include <libvelkor_testing.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/fleets/fleet_configuration.h"
#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/accounts/async_tasks/login_task.h"
#include "app_service/service/accounts/service.h"
#include "backend/call_forms.h"
#include "backend/general/general.h"
#include "logging/logger.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using velkor::accounts::AccountDto;
using velkor::accounts::AccountsService;
using velkor::accounts::AccountsServiceConfig;

constexpr const char* kPassword = "bench password 123";

// One profile sealed with the shipped cost, and the service that logs it in.
struct Profile {
  velkor::test::TempDir folder{"velkor-login-stall-bench"};
  velkor::core::EventEmitter events;
  std::unique_ptr<velkor::core::ThreadPool> pool = std::make_unique<velkor::core::ThreadPool>();
  std::unique_ptr<velkor::core::FleetConfiguration> fleets;
  AccountsServiceConfig config;
  std::shared_ptr<AccountsService> service;
  AccountDto account;

  Profile() {
    VelkorTestReset();
    fs::create_directories(folder.path() / "data");
    std::ifstream in(velkor::test::sourceDir() / "platform" / "fleets.json");
    std::stringstream text;
    text << in.rdbuf();
    fleets = std::make_unique<velkor::core::FleetConfiguration>(text.str());
    config = AccountsServiceConfig::forDataFolder(
        folder.str(), [](const std::string&) { return std::optional<std::string>(); });
    service = AccountsService::newService(events, *pool, *fleets, config);
    (void)service->openedAccounts();
    service->init();
    const auto generated = service->generatedAccounts();
    if (generated.empty() ||
        !service->setupAccount(generated.front().id, kPassword, "Bench").empty()) {
      throw std::runtime_error("no profile was made");
    }
    for (const AccountDto& listed : service->openedAccounts()) {
      if (listed.keyUid == generated.front().keyUid) account = listed;
    }
    (void)velkor::backend::general::logout();
  }
};

Profile& profile() {
  static Profile made;
  return made;
}

struct Stall {
  double longestMs = 0;
  double wholeMs = 0;
};

// Starts the work with `start`, then turns the event loop until `done`;
// the longest time between two turns of a 2 ms timer.
Stall watch(const std::function<void()>& start, const std::function<bool()>& done) {
  QElapsedTimer clock;
  qint64 last = 0;
  qint64 longest = 0;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  tick.setInterval(2);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - last);
    last = now;
  });
  tick.start();
  clock.start();
  start();
  while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const qint64 end = clock.nsecsElapsed();
  longest = std::max(longest, end - last);
  return {static_cast<double>(longest) / 1e6, static_cast<double>(end) / 1e6};
}

void report(benchmark::State& state, const Stall& stall) {
  state.SetIterationTime(stall.wholeMs / 1000.0);
  state.counters["longest_stall_ms"] = stall.longestMs;
  state.counters["login_ms"] = stall.wholeMs;
}

void BM_LoginOnThePool(benchmark::State& state) {
  Profile& p = profile();
  const std::string hashed = velkor::backend::hashPassword(kPassword);
  Stall stall;
  for (auto _ : state) {
    stall = watch([&] { p.service->login(p.account, hashed); },
                  [&] { return !p.service->isLoginRunning(); });
    (void)velkor::backend::general::logout();
  }
  report(state, stall);
}

// The login's library calls made where the login is asked for.
void BM_LoginOnTheCallingThread(benchmark::State& state) {
  Profile& p = profile();
  velkor::accounts::LoginTaskArg arg;
  arg.name = p.account.name;
  arg.keyUid = p.account.keyUid;
  arg.kdfIterations = p.account.kdfIterations;
  arg.password = velkor::backend::hashPassword(kPassword);
  arg.nodeConfig = nlohmann::ordered_json::object();
  arg.rootKeyStoreDir = p.config.rootKeyStoreDir;
  arg.profileKeyStoreDir = p.config.rootKeyStoreDir + "/" + p.account.keyUid + "/";
  const std::string argText = velkor::core::encode(arg);
  Stall stall;
  for (auto _ : state) {
    stall = watch([&] { velkor::accounts::loginTask(argText); }, [] { return true; });
    (void)velkor::backend::general::logout();
  }
  report(state, stall);
}

BENCHMARK(BM_LoginOnThePool)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoginOnTheCallingThread)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  velkor::logging::setStandardOutputEnabled(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  profile().pool->teardown();
  return 0;
}
