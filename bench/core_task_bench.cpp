// The round trip of one task: started on the GUI thread, run on a pool
// worker, answered by a queued slot call that runs on the GUI thread. Next to
// it the same trip made with bare queued QMetaObject::invokeMethod calls
// (GUI thread -> worker thread -> GUI thread), measured in the same run.
// Each reports the median (p50) and p90 latency of single trips.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/core/tasks/qt/finish.h"
#include "app/core/tasks/threadpool/thread_pool.h"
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
    static const B type{"BenchReceiver",
                        velkor::qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("onDone", &Receiver::onDone)},
                        {}};
    return type;
  }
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

void echoTask(const std::string& text) {
  const auto arg = velkor::core::decode<EchoTaskArg>(text);
  velkor::core::finish(*arg, arg->chatId);
}

void report(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p90_us"] = micros[micros.size() * 9 / 10];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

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
  micros.reserve(200000);
  for (auto _ : state) {
    receiver->done = false;
    const auto start = Clock::now();
    pool.start(arg, &echoTask);
    waitUntil(receiver->done);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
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
          QMetaObject::invokeMethod(
              &guiSide, [&done, answer] { done = !answer.empty(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    waitUntil(done);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  worker.quit();
  worker.wait();
  report(state, micros);
}

BENCHMARK(BM_TaskRoundTrip)->UseRealTime();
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
