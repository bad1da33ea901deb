#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "backend/provider/provider.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::provider {

// The request type for reads that may carry the user's password.
inline constexpr std::string_view kReadOnlyRequestType = backend::provider::kReadOnlyRequestType;

struct ProviderPostMessageArgs;

inline constexpr core::Event<ProviderPostMessageArgs> kEventProviderSignalOnPostMessage{
    "provider-signal-on-post-message"};

struct ProviderPostMessageArgs : core::Args {
  std::string payloadMethod;
  std::string result;
  std::string chainId;
  std::int64_t requestId = 0;  // the id postMessage returned for the request
};

struct EnsResourceUrl {
  std::string url;
  std::string host;
  std::string scheme;
  std::string path;
  bool resolved = false;
  friend bool operator==(const EnsResourceUrl&, const EnsResourceUrl&) = default;
};

// The ENS service's lookup of a name's content: (scheme, host, path), three
// empty texts when it has none or the lookup failed. The app controller
// connects it to the ENS service.
using EnsResourceLookup = std::function<std::array<std::string, 3>(const std::string& username)>;

// The application's side of the browser's web3 provider: every dapp request
// goes to the backend's provider on a pool worker and comes back as
// "provider-signal-on-post-message", tagged with the request's id. Neither a
// request nor an answer is ever logged (a request may carry the user's
// password, which the backend call replaces by its hash). Created by the app
// controller; GUI thread only except its task procedure.
class ProviderService : public qml::Bridged<ProviderService> {
 public:
  ProviderService(core::EventEmitter& events, core::ThreadPool& threadpool,
                  EnsResourceLookup ensLookup);

  [[nodiscard]] static const qml::BridgedType<ProviderService>& bridgedType();

  void init() {}

  // Starts one request and returns its id at once; every request is answered
  // by one event carrying that id (a failed request with a JSON-RPC error in
  // "result").
  std::int64_t postMessage(const std::string& payloadMethod, const std::string& requestType,
                           const std::string& message);
  // Slot of the task answer.
  void postMessageResolved(const std::string& response);

  [[nodiscard]] EnsResourceUrl ensResourceURL(const std::string& ens, const std::string& url) const;

 private:
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  EnsResourceLookup ensLookup_;
  std::int64_t lastRequestId_ = 0;
};

}  // namespace velkor::provider
