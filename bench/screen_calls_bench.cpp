// Screen calls that once waited on outside input, over a logged-in profile
// of the stand-in (the app controller's services, the wallet section built
// as the program builds it):
// - BM_ActivityPageBesideASilentNode: the wallet's activity page asked for
//   while the only chain's node accepts connections and never answers.
// - BM_CheckFiles: "Check files" of a Discord export: one file of 100,000
//   empty objects (300 KB), and one channel in 1,000 part files.
// Counter: the GUI thread's longest stretch of work (the slot's call, or
// one call of its event loop) until the answer arrived ("longest_stall_ms");
// the target: under 200 ms in each case. "answer_ms" is the whole wait.
#include <benchmark/benchmark.h>
#include <libvelkor_testing.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/modules/main/module.h"
#include "app_service/service/community/community_events.h"
#include "app_service/service/community/service.h"
#include "app_service/service/wallet_account/service.h"
#include "entry/signal_target.h"
#include "support/app_logged_in.h"
#include "support/loaded_wallet_section.h"
#include "support/offscreen_main.h"
#include "support/test_paths.h"

#undef emit

namespace {

using namespace velkor;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;
namespace fs = std::filesystem;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Calls `start` on the GUI thread, then turns its event loop until `done`
// holds; answers the longest stretch and the whole time, in ms.
std::pair<double, double> waitOnGuiThread(const std::function<void()>& start,
                                          const std::function<bool()>& done) {
  const auto began = Clock::now();
  start();
  double longest = msSince(began);
  const auto deadline = began + std::chrono::seconds(300);
  while (!done() && Clock::now() < deadline) {
    const auto call = Clock::now();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    longest = std::max(longest, msSince(call));
  }
  return {longest, msSince(began)};
}

// A node on loopback that takes connections and never answers: its
// listener's backlog accepts them, nobody reads.
struct SilentNode {
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  std::uint16_t port = 0;
  SilentNode() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener, 64) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      std::abort();
    port = ntohs(address.sin_port);
  }
  ~SilentNode() { ::close(listener); }
  fs::path writeManifest(const fs::path& folder) const {
    const auto path = folder / "chains.json";
    std::ofstream(path) << Json{{"chains",
                                 {{{"chainId", 1},
                                   {"name", "Silent"},
                                   {"url", "http://127.0.0.1:" + std::to_string(port)}}}}}
                               .dump();
    return path;
  }
};

void BM_ActivityPageBesideASilentNode(benchmark::State& state) {
  SilentNode node;
  test::TempDir chains("screen-calls-chains");
  ::setenv("VELKOR_CHAINS", node.writeManifest(chains.path()).c_str(), 1);
  VelkorTestReadEnvironment();
  {
    bench::AppLoggedIn app("screen-calls-activity");
    entry::signalsManagerTarget().set(app.foundation->signalsManager().vptr());
    entry::setupRemoteSignalsHandling();
    const auto& s = dynamic_cast<main_module::Module&>(app.controller->mainModule()).services();
    bench::QuietShell shell;
    auto section = bench::loadedWalletSection(shell, s);
    auto& activity = section->activityController();
    activity.setFilterAddresses(s.walletAccountService.getAddresses());
    activity.setFilterChains({1});
    double longest = 0;
    double answer = 0;
    for (auto _ : state) {
      const auto [stall, whole] = waitOnGuiThread([&] { activity.updateFilter(); },
                                                  [&] { return !activity.getLoadingData(); });
      longest = std::max(longest, stall);
      answer = whole;
      if (activity.getLoadingData()) state.SkipWithError("the page never answered");
    }
    // 1: the page came (from the stored index, here empty).
    state.counters["error_code"] = activity.getErrorCode();
    section->dispose();
    entry::signalsManagerTarget().clear();
    state.counters["longest_stall_ms"] = longest;
    state.counters["answer_ms"] = answer;
  }
  ::unsetenv("VELKOR_CHAINS");
  VelkorTestReadEnvironment();
}
BENCHMARK(BM_ActivityPageBesideASilentNode)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The export files of one case: 0, one file of 100,000 empty objects; 1, a
// channel in 1,000 parts of 20 messages each.
std::vector<std::string> exportFiles(const fs::path& folder, int which) {
  std::vector<std::string> files;
  if (which == 0) {
    std::string objects = "[{}";
    for (int i = 1; i < 100000; ++i) objects += ",{}";
    objects += "]";
    files.push_back((folder / "objects.json").string());
    std::ofstream(files.back()) << objects;
    return files;
  }
  for (int part = 0; part < 1000; ++part) {
    Json messages = Json::array();
    for (int m = 0; m < 20; ++m) {
      const int n = part * 20 + m;
      messages.push_back({{"id", std::to_string(1000000 + n)},
                          {"type", "Default"},
                          {"timestamp", 1700000000 + n},
                          {"content", "message " + std::to_string(n)},
                          {"author", {{"id", "1"}, {"name", "ada"}}}});
    }
    const Json doc = {{"guild", {{"id", "9"}, {"name", "Server"}}},
                      {"channel", {{"id", "1"}, {"name", "general"}}},
                      {"messages", messages}};
    files.push_back((folder / ("general part " + std::to_string(part) + ".json")).string());
    std::ofstream(files.back()) << doc.dump();
  }
  return files;
}

void BM_CheckFiles(benchmark::State& state) {
  test::TempDir folder("screen-calls-export");
  const std::vector<std::string> files =
      exportFiles(folder.path(), static_cast<int>(state.range(0)));
  bench::AppLoggedIn app("screen-calls-discord");
  entry::signalsManagerTarget().set(app.foundation->signalsManager().vptr());
  entry::setupRemoteSignalsHandling();
  auto& communities = app.services->communityService;
  int answers = 0;
  const auto subscription = app.services->events.onWithUUID(
      community::kEventDiscordCategoriesAndChannelsExtracted,
      [&answers](const community::DiscordCategoriesAndChannelsArgs&) { ++answers; });
  double longest = 0;
  double answer = 0;
  for (auto _ : state) {
    const int before = answers;
    const auto [stall, whole] =
        waitOnGuiThread([&] { communities.requestExtractDiscordChannelsAndCategories(files); },
                        [&] { return answers > before; });
    longest = std::max(longest, stall);
    answer = whole;
    if (answers == before) state.SkipWithError("the files were never checked");
  }
  app.services->events.disconnect(subscription);
  entry::signalsManagerTarget().clear();
  state.counters["longest_stall_ms"] = longest;
  state.counters["answer_ms"] = answer;
}
BENCHMARK(BM_CheckFiles)
    ->ArgName("inParts")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return velkor::bench::runOffscreenBenchmarks(argc, argv); }
