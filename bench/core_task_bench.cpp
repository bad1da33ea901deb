// The round trip of one task: started on the GUI thread, run on a pool
// worker, answered by a queued slot call that runs on the GUI thread. Next to
// it the same trip made with bare queued QMetaObject::invokeMethod calls
// (GUI thread -> worker thread -> GUI thread), measured in the same run.
// Each reports the median (p50) and p90 latency of single trips. Beside them,
// reading the argument of an airdrop fee estimate of 100 tokens with the task
// decoder, and parsing the same text into a nlohmann::json document.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/community_tokens/async_tasks/community_tokens_task_args.h"
#include "logging/logger.h"
#include "qml_bridge/logic/bridged_type.h"
// Qt's `emit` keyword macro would swallow calls of EventEmitter::emit.
#undef emit

namespace {

using Clock = std::chrono::steady_clock;

class Receiver : public velkor::qml::Bridged<Receiver> {
 public:
  static const velkor::qml::BridgedType<Receiver>& bridgedType() {
    using B = velkor::qml::BridgedType<Receiver>;
    // The slot name here must match the text put into the task argument's slot field, since the
    // answer finds its method by that name. The static is built once, on first use.
    static const B type{"BenchReceiver",
                        velkor::qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("onDone", &Receiver::onDone)},
                        {}};
    return type;
  }
  // Runs on the GUI thread, the same one that waits for done, so a plain bool is enough and needs
  // no atomic or lock.
  void onDone(const std::string& answer) {
    lastAnswer = answer;
    done = true;
  }
  std::string lastAnswer;
  bool done = false;
};

struct EchoTaskArg : velkor::core::QObjectTaskArg {
  std::string chatId;
  std::int64_t cursor = 0;
  static constexpr std::string_view typeName = "EchoTaskArg";
  static constexpr auto fields() {
    return std::tuple{velkor::core::field("chatId", &EchoTaskArg::chatId),
                      velkor::core::field("cursor", &EchoTaskArg::cursor)};
  }
};

// Runs on a pool worker. The argument arrives as text, so encoding and decoding it belong to the
// measured trip; finish uses the receiver and slot carried in the argument to send the chat id
// back.
void echoTask(const std::string& text) {
  const auto arg = velkor::core::decode<EchoTaskArg>(text);
  velkor::core::finish(*arg, arg->chatId);
}

void report(benchmark::State& state, std::vector<double>& micros) {
  // The indexes below need at least one sample. Integer division keeps them in range: 200 sorted
  // samples give indexes 100, 180 and 198, and a single sample gives 0 for all three.
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p90_us"] = micros[micros.size() * 9 / 10];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

// The flag has to be set by an event handled on the calling thread. WaitForMoreEvents sleeps until
// an event arrives, so a flag changed from another thread without one could go unnoticed. There is
// no timeout: an answer that never comes blocks the benchmark for good.
void waitUntil(const bool& flag) {
  while (!flag) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_TaskRoundTrip(benchmark::State& state) {
  velkor::core::ThreadPool pool;
  auto receiver = velkor::qml::makeBridged<Receiver>();
  EchoTaskArg arg;
  arg.chatId = "0x0123456789abcdef-chat";
  arg.cursor = 42;
  arg.vptr = velkor::core::taskReceiver(*receiver);
  arg.slot = "onDone";
  std::vector<double> micros;
  // Room for 200000 samples keeps the vector from reallocating between trips; longer runs still
  // work but may pay for growth.
  micros.reserve(200000);
  for (auto _ : state) {
    // Must be cleared before the task starts, or the wait would return at once on the previous
    // trip's answer.
    receiver->done = false;
    const auto start = Clock::now();
    pool.start(arg, &echoTask);
    waitUntil(receiver->done);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  // The receiver is declared after the pool and would be destroyed before it, so the pool is ended
  // here while the receiver still exists.
  pool.teardown();
  report(state, micros);
}

void BM_BareQueuedInvokeRoundTrip(benchmark::State& state) {
  QThread worker;
  QObject workerSide;
  workerSide.moveToThread(&worker);
  worker.start();
  QObject guiSide;
  bool done = false;
  std::vector<double> micros;
  micros.reserve(200000);
  const std::string chatId = "0x0123456789abcdef-chat";
  for (auto _ : state) {
    done = false;
    const auto start = Clock::now();
    QMetaObject::invokeMethod(
        &workerSide,
        [&guiSide, &done, chatId] {
          const std::string answer = chatId;
          // Queued from the worker thread, this lambda runs on the GUI thread, where guiSide
          // lives, and so wakes the wait. The flag becomes true because chatId is not empty; an
          // empty text would leave the loop waiting forever.
          QMetaObject::invokeMethod(
              &guiSide, [&done, answer] { done = !answer.empty(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    waitUntil(done);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  // A QThread must not be destroyed while it runs, so its event loop is told to quit and the
  // thread is joined before the locals go.
  worker.quit();
  worker.wait();
  report(state, micros);
}

// An airdrop of `count` distinct tokens to three wallets, as the community
// token service would start it.
std::string mintFeesText(int count) {
  using velkor::community_tokens::CommunityTokenDto;
  velkor::community_tokens::AsyncGetMintFees arg;
  for (int i = 0; i < count; ++i) {
    CommunityTokenDto token;
    token.tokenType = velkor::codecs::TokenType::ERC721;
    token.communityId = "0x02a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f90";
    // The prefix, 36 letters and four digits make 42 characters. Token 0 ends in 1000 and token 99
    // in 1099; the length holds up to a count of 9000.
    token.address = "0x" + std::string(36, 'a') + std::to_string(1000 + i);
    token.name = "Community collectible " + std::to_string(i);
    token.symbol = "CC" + std::to_string(i);
    token.description = "A collectible of the community, minted for its members.";
    token.supply = 1000 + i;
    token.transferable = true;
    token.remoteSelfDestruct = (i % 2) == 0;
    token.tokenUri =
        "ipfs://bafybeigdyrzt5sfp7udm7hu76uh7y26nf3efuylqabf3oclgtqy55fbzdi/" + std::to_string(i);
    token.chainId = 10;
    token.deployState = velkor::codecs::DeployState::Deployed;
    token.image = "https://images.example/collectibles/" + std::to_string(i) + ".png";
    arg.collectiblesAndAmounts.push_back({token, 1 + i % 5});
  }
  arg.walletAddresses = {"0x1111111111111111111111111111111111111111",
                         "0x2222222222222222222222222222222222222222",
                         "0x3333333333333333333333333333333333333333"};
  // The text made here is only encoded and decoded, never finished as a task, so this number is
  // not used as a pointer.
  arg.vptr = 140234567;
  arg.slot = "onAirdropFees";
  arg.tptr = 3;
  return velkor::core::encode(arg);
}

void BM_DecodeMintFees100(benchmark::State& state) {
  const std::string text = mintFeesText(100);
  for (auto _ : state) {
    auto arg = velkor::core::decode<velkor::community_tokens::AsyncGetMintFees>(text);
    benchmark::DoNotOptimize(arg);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}

void BM_NlohmannParseMintFees100(benchmark::State& state) {
  const std::string text = mintFeesText(100);
  for (auto _ : state) {
    auto document = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(document);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}

// Wall time is used because the GUI thread sleeps while the other thread works; its CPU time alone
// would leave out most of the trip. The two decoding benchmarks stay on one thread and keep the
// default.
BENCHMARK(BM_TaskRoundTrip)->UseRealTime();
BENCHMARK(BM_DecodeMintFees100);
BENCHMARK(BM_NlohmannParseMintFees100);
BENCHMARK(BM_BareQueuedInvokeRoundTrip)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  velkor::logging::setStandardOutputEnabled(false);
  velkor::logging::setLogLevel(velkor::logging::LogLevel::Info);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
