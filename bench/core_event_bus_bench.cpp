// Emitting one event to ten handlers on the event bus, and subscribing and
// dropping a controller's handlers.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/unique_uuid_event_emitter.h"

namespace {

using velkor::core::Args;
using velkor::core::ArgsPtr;
using velkor::core::EventEmitter;

struct CountArgs : Args {
  int value = 1;
};

void BM_EmitToTenHandlers(benchmark::State& state) {
  EventEmitter bus;
  long long sum = 0;
  for (int i = 0; i < 10; ++i) {
    bus.on("chatUpdated",
           [&sum](const ArgsPtr& args) { sum += static_cast<const CountArgs&>(*args).value; });
  }
  // Other names on the bus, as in the running application.
  for (int i = 0; i < 200; ++i) bus.on("event-" + std::to_string(i), [](const ArgsPtr&) {});
  const auto payload = std::make_shared<CountArgs>();
  for (auto _ : state) {
    bus.emit("chatUpdated", payload);
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_EmitToTenHandlers);

void BM_EmitToTenHandlersWithNewPayload(benchmark::State& state) {
  EventEmitter bus;
  long long sum = 0;
  for (int i = 0; i < 10; ++i) {
    bus.on("chatUpdated",
           [&sum](const ArgsPtr& args) { sum += static_cast<const CountArgs&>(*args).value; });
  }
  for (auto _ : state) {
    bus.emit("chatUpdated", std::make_shared<CountArgs>());
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EmitToTenHandlersWithNewPayload);

void BM_ControllerSubscribesTenAndDisconnects(benchmark::State& state) {
  EventEmitter bus;
  for (int i = 0; i < 50; ++i) bus.on("event-" + std::to_string(i % 10), [](const ArgsPtr&) {});
  for (auto _ : state) {
    velkor::core::UniqueUUIDEventEmitter controller(bus);
    for (int i = 0; i < 10; ++i) controller.on("event-" + std::to_string(i), [](const ArgsPtr&) {});
    controller.disconnect();
  }
}
BENCHMARK(BM_ControllerSubscribesTenAndDisconnects);

}  // namespace

BENCHMARK_MAIN();
