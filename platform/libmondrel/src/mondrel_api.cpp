// The library's C interface. Every call answers at once; what a flow does is
// reported later through the signal callback.
#include <string>
#include <string_view>

#include "libmondrel.h"
#include "library.h"

#define MONDREL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using velkor::mondrel::library;
using velkor::mondrel::SignalQueue;
using velkor::mondrel::toCText;

std::string_view textOf(const char* text) {
  return text ? std::string_view(text) : std::string_view();
}

// Answers with the error text instead of letting an exception cross into C.
template <typename F>
char* guarded(F&& call) {
  try {
    return toCText(call());
  } catch (const std::exception& e) {
    return toCText(nlohmann::json{{"error", e.what()}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace));
  } catch (...) {
    return toCText(R"({"error":"internal error"})");
  }
}

}  // namespace

MONDREL_EXPORT char* MondrelStartFlow(int flowType, char* paramsJson) {
  auto& lib = library();
  SignalQueue::CallScope scope(lib.signals);
  return guarded([&] { return lib.engine.start(flowType, textOf(paramsJson)); });
}

MONDREL_EXPORT char* MondrelCancelFlow(void) {
  auto& lib = library();
  SignalQueue::CallScope scope(lib.signals);
  return guarded([&] { return lib.engine.cancel(); });
}

MONDREL_EXPORT char* MondrelResumeFlow(char* paramsJson) {
  auto& lib = library();
  SignalQueue::CallScope scope(lib.signals);
  return guarded([&] { return lib.engine.resume(textOf(paramsJson)); });
}

MONDREL_EXPORT void MondrelSetSignalEventCallback(MondrelSignalCallback callback) {
  velkor::mondrel::signalQueue().setCallback(callback);
}

MONDREL_EXPORT char* MondrelInitFlow(char* pairingsFile) {
  auto& lib = library();
  SignalQueue::CallScope scope(lib.signals);
  return guarded([&] { return lib.engine.init(textOf(pairingsFile)); });
}
