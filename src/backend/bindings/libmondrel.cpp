#include "backend/bindings/libmondrel.h"

#include <dlfcn.h>
#include <libmondrel.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "backend/bindings/library_text.h"
#include "qml_bridge/desktop/app_library.h"

namespace velkor::libmondrel {
namespace {

using bindings::argText;
using bindings::takeText;

constexpr const char* kLibraryFile = "libmondrel.so";

// The library's functions once it is loaded.
struct Functions {
  decltype(&MondrelStartFlow) startFlow = nullptr;
  decltype(&MondrelCancelFlow) cancelFlow = nullptr;
  decltype(&MondrelResumeFlow) resumeFlow = nullptr;
  decltype(&MondrelSetSignalEventCallback) setSignalEventCallback = nullptr;
  decltype(&MondrelInitFlow) initFlow = nullptr;
};

struct State {
  std::mutex mutex;
  bool tried = false;
  // Set once every function is found; null members never happen then.
  std::optional<Functions> functions;
  std::string failure;
  SignalCallback callback = nullptr;
};

State& state() {
  static State* instance = new State;
  return *instance;
}

template <typename Function>
bool bind(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

// With the state's lock held: binds the functions of the loaded library and
// hands it the signal callback before anything else reaches it.
void bindLocked(State& s, void* handle) {
  Functions f;
  if (!bind(handle, "MondrelStartFlow", f.startFlow) ||
      !bind(handle, "MondrelCancelFlow", f.cancelFlow) ||
      !bind(handle, "MondrelResumeFlow", f.resumeFlow) ||
      !bind(handle, "MondrelSetSignalEventCallback", f.setSignalEventCallback) ||
      !bind(handle, "MondrelInitFlow", f.initFlow)) {
    s.failure = std::string(kLibraryFile) + " lacks a function of the card API";
    return;
  }
  if (s.callback != nullptr) f.setSignalEventCallback(s.callback);
  s.functions = f;
}

// With the state's lock held: loads the library unless `onlyIfPresent` and
// it is not in the process yet (a program that links it has it from the
// start). Answers whether the functions are bound.
bool loadLocked(State& s, bool onlyIfPresent) {
  if (s.functions) return true;
  if (s.tried) return false;
  if (onlyIfPresent) {
    void* present = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (present == nullptr) return false;
    s.tried = true;
    bindLocked(s, present);
    return s.functions.has_value();
  }
  s.tried = true;
  // Called from the program, so the search follows its run path.
  void* handle = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    s.failure = dlerror();
    // A sanitizer's dlopen searches the run path of its own library.
    const std::string path = qml::appLibraryPath(kLibraryFile);
    if (!path.empty()) handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  if (handle == nullptr) return false;
  s.failure.clear();
  bindLocked(s, handle);
  return s.functions.has_value();
}

// The bound functions, loading the library first; an error reply (as the
// library words its own) when it cannot be loaded.
std::optional<Functions> functions(std::string& errorReply) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (loadLocked(s, false)) return s.functions;
  errorReply =
      nlohmann::json{{"error", "the smart-card library cannot be loaded: " + s.failure}}.dump(
          -1, ' ', false, nlohmann::json::error_handler_t::replace);
  return std::nullopt;
}

}  // namespace

bool libraryLoaded() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return loadLocked(s, true);
}

std::string mondrelStartFlow(std::int64_t flowType, const std::string& paramsJson) {
  const int type = bindings::toCInt(flowType, "flowType");
  std::string error;
  const auto f = functions(error);
  return f ? takeText(f->startFlow(type, argText(paramsJson))) : error;
}

std::string mondrelCancelFlow() {
  std::string error;
  const auto f = functions(error);
  return f ? takeText(f->cancelFlow()) : error;
}

std::string mondrelResumeFlow(const std::string& paramsJson) {
  std::string error;
  const auto f = functions(error);
  return f ? takeText(f->resumeFlow(argText(paramsJson))) : error;
}

void setSignalEventCallback(SignalCallback callback) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.callback = callback;
  if (loadLocked(s, true)) s.functions->setSignalEventCallback(callback);
}

std::string mondrelInitFlow(const std::string& pairingsFile) {
  std::string error;
  const auto f = functions(error);
  return f ? takeText(f->initFlow(argText(pairingsFile))) : error;
}

}  // namespace velkor::libmondrel
