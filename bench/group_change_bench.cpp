// Changes of a group of the largest size a group may have (256) and of
// smaller ones: a rename (each iteration) and the profile leaving (once).
// Counters: the envelopes and bytes the change writes to the relay and how
// long the call holds the backend. The target: a change's envelopes stay
// small whatever the group's size (about a kilobyte each, one per other
// member), so a change of the largest group is written within a second.
#include <benchmark/benchmark.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/bench_profile.h"
#include "support/run_once.h"
#include "support/test_paths.h"

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

Json call(const std::string& method, const Json& params) {
  std::string request =
      Json{{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", params}}.dump();
  char* reply = CallPrivateRPC(request.data());
  const Json out = Json::parse(reply != nullptr ? reply : "", nullptr, false);
  Free(reply);
  return out;
}

std::string peerKey(int i) {
  const std::string act = Json{{"peer", "Member " + std::to_string(i)}, {"act", "key"}}.dump();
  char* reply = VelkorTestPeerAct(act.c_str());
  const Json answer = Json::parse(reply != nullptr ? reply : "", nullptr, false);
  Free(reply);
  return answer.value("peer", std::string());
}

struct Written {
  std::size_t files = 0;
  std::uintmax_t bytes = 0;
};

Written written(const std::filesystem::path& folder) {
  Written out;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    ++out.files;
    out.bytes += it->file_size(ec);
  }
  return out;
}

// A profile that made a group with `members` in all, over a relay of its own.
struct Grouped {
  velkor::test::TempDir data{"group-change-data"};
  velkor::test::TempDir relay{"group-change-relay"};
  std::string groupId;

  explicit Grouped(int members) {
    ::chmod(relay.path().c_str(), 0700);
    ::setenv("VELKOR_RELAY_DIR", relay.str().c_str(), 1);
    ::setenv("VELKOR_PRESENCE", "0", 1);
    velkor::bench::logInFreshProfile(data.str());
    Json keys = Json::array();
    for (int i = 1; i < members; ++i) keys.push_back(peerKey(i));
    const Json made = call("chat_createGroupChat", {"", "Crowd", keys});
    groupId = made["result"]["chat"].value("id", std::string());
  }
  ~Grouped() {
    VelkorTestReset();
    ::unsetenv("VELKOR_RELAY_DIR");
    ::unsetenv("VELKOR_PRESENCE");
  }
};

void count(benchmark::State& state, const Written& before, const Written& after, double heldMs) {
  state.counters["envelopes"] = static_cast<double>(after.files - before.files);
  state.counters["kib_written"] = static_cast<double>(after.bytes - before.bytes) / 1024.0;
  state.counters["held_ms"] = heldMs;
}

void BM_RenameGroup(benchmark::State& state) {
  Grouped group(static_cast<int>(state.range(0)));
  if (group.groupId.empty()) {
    state.SkipWithError("the group was not made");
    return;
  }
  int serial = 0;
  for (auto _ : state) {
    const Written before = written(group.relay.path());
    const auto started = Clock::now();
    const Json reply =
        call("chat_renameChat", {"", group.groupId, "Crowd " + std::to_string(++serial)});
    const double held = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    if (reply.contains("error")) state.SkipWithError("the rename failed");
    state.PauseTiming();
    count(state, before, written(group.relay.path()), held);
    state.ResumeTiming();
  }
  state.counters["members"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RenameGroup)
    ->Arg(16)
    ->Arg(256)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(3));

void BM_LeaveGroup(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Grouped group(static_cast<int>(state.range(0)));
    const Written before = written(group.relay.path());
    state.ResumeTiming();
    const auto started = Clock::now();
    const Json reply = call("zuvoext_leaveGroupChat", {nullptr, group.groupId, true});
    const double held = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    if (reply.contains("error")) state.SkipWithError("the leave failed");
    count(state, before, written(group.relay.path()), held);
  }
  state.counters["members"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LeaveGroup)->Arg(16)->Arg(256)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
