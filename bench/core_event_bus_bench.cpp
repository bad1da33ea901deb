// Emitting one event to ten handlers on the event bus, and subscribing and
// dropping a controller's handlers.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/unique_uuid_event_emitter.h"

namespace {

using velkor::core::Args;
using velkor::core::Event;
using velkor::core::EventEmitter;
using velkor::core::NoPayload;

// With the default value of 1, the sum the handlers build up is simply the number of handler
// calls.
struct CountArgs : Args {
  int value = 1;
};

constexpr Event<CountArgs> kChatUpdated{"chatUpdated"};

// Events named "event-0", "event-1", ...; the names live as long as the list.
struct NumberedEvents {
  explicit NumberedEvents(int count) {
    for (int i = 0; i < count; ++i) names.push_back("event-" + std::to_string(i));
  }
  // The index is not checked, so it must be below the count given to the constructor.
  [[nodiscard]] Event<NoPayload> operator[](std::size_t i) const {
    return Event<NoPayload>(names[i]);
  }
  std::vector<std::string> names;
};

void BM_EmitToTenHandlers(benchmark::State& state) {
  EventEmitter bus;
  long long sum = 0;
  for (int i = 0; i < 10; ++i) {
    bus.on(kChatUpdated, [&sum](const CountArgs& args) { sum += args.value; });
  }
  // Other names on the bus, as in the running application.
  const NumberedEvents others(200);
  for (std::size_t i = 0; i < others.names.size(); ++i) bus.on(others[i], [] {});
  // One payload serves all iterations, which keeps its allocation out of the timing; the benchmark
  // with a new payload per emit includes it.
  const auto payload = std::make_shared<CountArgs>();
  for (auto _ : state) {
    bus.emit(kChatUpdated, payload);
  }
  benchmark::DoNotOptimize(sum);
  // An item is one handler call, not one emit: 1000 iterations count as 10000 items.
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_EmitToTenHandlers);

void BM_EmitToTenHandlersWithNewPayload(benchmark::State& state) {
  EventEmitter bus;
  long long sum = 0;
  for (int i = 0; i < 10; ++i) {
    bus.on(kChatUpdated, [&sum](const CountArgs& args) { sum += args.value; });
  }
  for (auto _ : state) {
    bus.emit(kChatUpdated, std::make_shared<CountArgs>());
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EmitToTenHandlersWithNewPayload);

void BM_ControllerSubscribesTenAndDisconnects(benchmark::State& state) {
  EventEmitter bus;
  const NumberedEvents events(10);
  // Fifty handlers over ten names leave five standing on each event, so the controller's handlers
  // are added to and dropped from lists that hold others too. Disconnecting in each iteration
  // keeps those lists from growing, so every iteration does the same work.
  for (std::size_t i = 0; i < 50; ++i) bus.on(events[i % 10], [] {});
  for (auto _ : state) {
    velkor::core::UniqueUUIDEventEmitter controller(bus);
    for (std::size_t i = 0; i < 10; ++i) controller.on(events[i], [] {});
    controller.disconnect();
  }
}
BENCHMARK(BM_ControllerSubscribesTenAndDisconnects);

}  // namespace

BENCHMARK_MAIN();
