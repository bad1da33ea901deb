// The test-only controls of the messenger and the relay.
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "backend.h"
#include "libvelkor_testing.h"
#include "messenger/test_peer.h"
#include "relay/relay_watcher.h"
#include "signal_dispatcher.h"

// Gives an entry point an unmangled C name and keeps it visible when the library is built with
// hidden symbols.
#define VELKOR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using velkor::standin::ApiError;
using velkor::standin::Backend;
using velkor::standin::Json;

// Uses malloc, terminator included, because the caller gets rid of the string through Free, which
// calls std::free. Returns null when there is no memory.
char* copyOut(const std::string& text) {
  char* out = static_cast<char*>(std::malloc(text.size() + 1));
  if (out == nullptr) return nullptr;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

// Shared wrapper of the JSON entry points: parse, run `body`, serialise. Exceptions derived from
// std::exception become {"error": ...}, since none may cross the C boundary. A null argument is
// replaced so that the parser never gets a null pointer.
template <typename Body>
char* answer(const char* json, Body&& body) {
  try {
    const Json in = Json::parse(json == nullptr ? "" : json);
    return copyOut(velkor::standin::dump(body(in)));
  } catch (const std::exception& e) {
    return copyOut(velkor::standin::dump(Json{{"error", e.what()}}));
  }
}

}  // namespace

VELKOR_EXPORT void VelkorTestFlushRelay(void) {
  // The scan comes first, so that signals it hands to the dispatcher are covered by the flush.
  velkor::standin::relay::scanNow(Backend::instance(), false);
  velkor::standin::SignalDispatcher::instance().flush();
}

VELKOR_EXPORT void VelkorTestExpireEnvelopesNow(void) {
  velkor::standin::relay::scanNow(Backend::instance(), true);
  velkor::standin::SignalDispatcher::instance().flush();
}

VELKOR_EXPORT long long VelkorTestRelayThreadPasses(void) {
  return velkor::standin::relay::threadPasses();
}

VELKOR_EXPORT char* VelkorTestPeerAct(const char* actionJson) {
  // No lock here: testPeerAct takes the backend's mutex itself, just for the moment it needs it.
  return answer(actionJson, [](const Json& action) {
    return velkor::standin::messenger::testPeerAct(Backend::instance(), action);
  });
}

VELKOR_EXPORT char* VelkorTestGenerateChats(const char* optionsJson) {
  return answer(optionsJson, [](const Json& options) {
    return velkor::standin::messenger::generateChats(Backend::instance(), options);
  });
}

VELKOR_EXPORT int VelkorTestSetEnsName(long long chainId, const char* name, const char* publicKey,
                                       const char* address) {
  try {
    Backend& b = Backend::instance();
    std::lock_guard lock(b.mutex());
    // Null pointers become empty strings, because a std::string cannot be built from null. The
    // caller learns of a failure only through the 0.
    velkor::standin::setEnsName(b, chainId, name == nullptr ? "" : name,
                                publicKey == nullptr ? "" : publicKey,
                                address == nullptr ? "" : address);
    return 1;
  } catch (const std::exception&) {
    return 0;
  }
}
