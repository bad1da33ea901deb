// One peer's flood (20 envelopes of 7 MiB and 2,000 small messages) and
// then one message of another peer wait in the profile's mailbox when its
// messenger starts. Counters: the longest a backend call waited for the backend
// lock during the flood (a call made again and again, the way the app's
// calls come), and how long the other peer's message took to arrive.
// The targets: neither over a few hundred milliseconds.
#include <benchmark/benchmark.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "support/bench_profile.h"
#include "support/test_paths.h"

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr int kBigEnvelopes = 20;
constexpr std::size_t kBigText = 7u * 1024u * 1024u;
constexpr int kSmallEnvelopes = 2000;

std::mutex arrivedMutex;
std::condition_variable arrivedCv;
std::string awaitedText;
bool arrived = false;

void onSignal(const char* text) {
  // A 7 MiB text reaches no signal; the small ones are short.
  const std::string_view view(text);
  if (view.find("\"messages.new\"") == std::string_view::npos) return;
  std::lock_guard lock(arrivedMutex);
  if (!awaitedText.empty() && view.find(awaitedText) != std::string_view::npos) {
    arrived = true;
    arrivedCv.notify_all();
  }
}

std::string call(const std::string& method) {
  std::string request =
      Json{{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", Json::array()}}.dump();
  char* reply = CallPrivateRPC(request.data());
  std::string out = reply != nullptr ? reply : "";
  Free(reply);
  return out;
}

void act(const Json& a) {
  const std::string text = a.dump();
  Free(VelkorTestPeerAct(text.c_str()));
}

void BM_RelayFlood(benchmark::State& state) {
  velkor::test::TempDir data("relay-flood-data");
  velkor::test::TempDir relay("relay-flood-relay");
  ::chmod(relay.path().c_str(), 0700);
  ::setenv("VELKOR_RELAY_DIR", relay.str().c_str(), 1);
  ::setenv("VELKOR_PRESENCE", "0", 1);
  velkor::bench::logInFreshProfile(data.str());
  SetSignalEventCallback(onSignal);

  double longestWait = 0;
  double otherDelay = 0;
  for (auto _ : state) {
    // The flood waits in the mailbox, the other peer's message last, as
    // after a time offline: the relay thread meets all of it at once.
    state.PauseTiming();
    const std::string big(kBigText, 'x');
    for (int i = 0; i < kBigEnvelopes; ++i)
      act({{"peer", "Flood"}, {"act", "message"}, {"text", big}});
    for (int i = 0; i < kSmallEnvelopes; ++i)
      act({{"peer", "Flood"}, {"act", "message"}, {"text", "flood " + std::to_string(i)}});
    {
      std::lock_guard lock(arrivedMutex);
      awaitedText = "a word from somebody else";
      arrived = false;
    }
    act({{"peer", "Other"}, {"act", "message"}, {"text", awaitedText}});
    state.ResumeTiming();

    std::atomic<bool> probing{true};
    std::thread probe([&] {
      while (probing) {
        const auto start = Clock::now();
        (void)call("zuvoext_imageServerURL");
        const double waited =
            std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        longestWait = std::max(longestWait, waited);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
    const auto started = Clock::now();
    (void)call("zuvoext_startMessenger");
    {
      std::unique_lock lock(arrivedMutex);
      arrivedCv.wait_for(lock, std::chrono::seconds(300), [] { return arrived; });
    }
    otherDelay = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    // The rest of the flood, read on this thread.
    VelkorTestFlushRelay();
    probing = false;
    probe.join();
  }
  state.counters["longest_wait_ms"] = longestWait;
  state.counters["other_sender_delay_ms"] = otherDelay;
  SetSignalEventCallback(nullptr);
  VelkorTestReset();
  ::unsetenv("VELKOR_RELAY_DIR");
  ::unsetenv("VELKOR_PRESENCE");
}
BENCHMARK(BM_RelayFlood)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
