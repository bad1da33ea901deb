/*
 * Brings up a contacts service for the profile "Alice" and lets tests see what it sends, emits and
 * logs. A library signal passes through onLibrarySignal to the signals manager, which puts it on
 * the event bus, where the service and then Heard receive it. The atomic signalTarget is the
 * switch on that path: SetUp opens it, TearDown closes it, and peerActUnheard closes it for a
 * while. Work settles in stages, so the relay is flushed before the signals and the signals before
 * the pool's tasks.
 */
#include "app_service/service/contacts/contacts_fixture.h"

#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "app/core/support/event_loop.h"
#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "backend/accounts/identity_keys.h"
#include "backend/bindings/libvelkor.h"
#include "backend/rpc_core.h"
#include "qml_bridge/logic/signal_handler.h"
#include "support/event_names.h"

namespace velkor::contacts::test {

namespace {

// Null means that signals are dropped. It is atomic because the library's callback may run while
// the test thread changes it.
std::atomic<void*> signalTarget{nullptr};

// The target is loaded once, so the null check and the call use the same pointer even if it is
// cleared in between.
void onLibrarySignal(const char* signal) {
  void* target = signalTarget.load();
  if (target != nullptr && signal != nullptr) qml::signal_handler(target, signal, "receiveSignal");
}

// Tries the known argument types in turn. Other arguments give an empty key, so their line is the
// event name and a blank, which count still finds.
std::string keyOf(const core::ArgsPtr& args) {
  if (const auto c = core::args_cast<ContactArgs>(args)) return c->contactId;
  if (const auto t = core::args_cast<TrustArgs>(args)) return t->publicKey;
  if (const auto v = core::args_cast<VerificationRequestArgs>(args))
    return v->verificationRequest.fromID;
  if (const auto i = core::args_cast<ContactInfoRequestArgs>(args)) return i->publicKey;
  if (const auto r = core::args_cast<ResolvedContactArgs>(args)) return r->pubkey;
  return {};
}

}  // namespace

// Both lists grow together, so the last payload belongs to the last line. The handler captures
// this, so the object has to stay where it is while the bus can still emit.
void Heard::listen(core::EventEmitter& events) {
  velkor::test::onEach(
      events,
      [this](const std::string& name, const core::ArgsPtr& args) {
        lines.push_back(name + " " + keyOf(args));
        payloads.push_back(args);
      },
      kEventContactAdded, kEventContactUpdated, kEventContactRemoved, kEventContactsDuduveUpdated,
      kEventVerificationRequestAdded, kEventVerificationRequestUpdated,
      kEventVerificationRequestCancelled, kEventContactTrusted, kEventContactVerified,
      kEventContactUntrustworthy, kEventRemovedTrustDuduve, kEventContactBlocked,
      kEventContactUnblocked, kEventContactNicknameChanged, kEventChatRequestUpdateAfterSend,
      kEventVerificationRequestSent, kEventVerificationRequestDeclined,
      kEventVerificationRequestAccepted, kEventContactInfoRequestFinished, kEventEnsResolved);
}

std::size_t Heard::count(const std::string& event) const {
  // The added blank ends the event name, so a longer name that starts the same way is not counted.
  return static_cast<std::size_t>(std::count_if(
      lines.begin(), lines.end(), [&](const auto& l) { return l.starts_with(event + " "); }));
}

void ContactsServiceTest::SetUp() {
  relay_ = std::make_unique<velkor::test::TempDir>("contacts-relay");
  ::chmod(relay_->path().c_str(), 0700);
  ::setenv("VELKOR_RELAY_DIR", relay_->str().c_str(), 1);
  // No presence news unless a test asks for it: the tests count events.
  ::setenv("VELKOR_PRESENCE", "0", 1);
  // The relay folder and both variables are in place before the base set-up, and so before the
  // profile is created and the messenger started.
  AccountsServiceTest::SetUp();
  (void)createGeneratedProfile("Alice");
  (void)rpcResult("zuvoext_startMessenger");
  settings_ = qml::makeBridged<settings::SettingsService>(events_);
  settings_->init();
  ownKey_ = settings_->getPublicKey();
  auto& profile = global::GlobalSingleton::userProfile();
  profile.setFixedData("Alice Alias", "key-uid", ownKey_, false);
  profile.setDisplayName("Alice");
  network_ = std::make_unique<network::NetworkService>(events_, *settings_);
  activity_ = activity_center::ActivityCenterService::newService(events_, *pool_);
  contacts_ = qml::makeBridged<ContactsService>(events_, *pool_, *network_, *settings_, *activity_);
  manager_ = qml::makeBridged<core::SignalsManager>(events_);
  // The target is set before the callback is registered, so a signal that arrives at once already
  // has a receiver.
  signalTarget = manager_->vptr();
  libvelkor::setSignalEventCallback(&onLibrarySignal);
  contacts_->init();
  heard_.listen(events_);
  // Signals and tasks left from starting up are finished before the records are cleared; otherwise
  // they could land in a test's own counts.
  VelkorTestFlushSignals();
  velkor::test::finishTasks(*pool_);
  heard_.clear();
  clearCalls();
  logs_.clear();
}

void ContactsServiceTest::TearDown() {
  // Closed first, so the signals flushed next are dropped and not handed to a manager about to be
  // destroyed. The pool stops and queued events drain while the service still exists.
  signalTarget = nullptr;
  VelkorTestFlushSignals();
  pool_->teardown();
  velkor::test::drainEvents();
  contacts_.reset();
  manager_.reset();
  settings_.reset();
  AccountsServiceTest::TearDown();
  ::unsetenv("VELKOR_RELAY_DIR");
  ::unsetenv("VELKOR_PRESENCE");
}

std::vector<std::string> ContactsServiceTest::methodsCalled() {
  std::vector<std::string> methods;
  for (const auto& call : callsOf("CallPrivateRPC")) {
    // The first argument of a recorded call is the whole request as text. Parsing and dumping it
    // again gives a compact form that tests can compare as a string.
    const Json request = Json::parse(call[0].get<std::string>());
    methods.push_back(request.value("method", "") + " " + request["params"].dump());
  }
  return methods;
}

std::size_t ContactsServiceTest::callsOfMethod(const std::string& method) {
  const auto all = methodsCalled();
  return static_cast<std::size_t>(std::count_if(
      all.begin(), all.end(), [&](const std::string& m) { return m.starts_with(method + " "); }));
}

Json ContactsServiceTest::rpcResult(const std::string& method, const Json& params) {
  return backend::callPrivateRPC(method, params).result.value_or(Json());
}

Json ContactsServiceTest::peerAct(Json act) {
  char* text = VelkorTestPeerAct(act.dump().c_str());
  const Json out = Json::parse(text == nullptr ? "{}" : text);
  // The text belongs to the library and is released with its own Free, after parsing has copied
  // what is needed.
  Free(text);
  EXPECT_FALSE(out.contains("error")) << act.dump() << " -> " << out.dump();
  return out;
}

std::string ContactsServiceTest::peerKey(const std::string& name) {
  return peerAct({{"peer", name}, {"act", "key"}})["peer"];
}

std::string ContactsServiceTest::compressed(const std::string& key) {
  return backend::accounts::compressPk(key).result;
}

// Each stage can cause work for the next: envelopes raise signals, and signals start tasks.
void ContactsServiceTest::flush() {
  VelkorTestFlushRelay();
  VelkorTestFlushSignals();
  velkor::test::finishTasks(*pool_);
}

void ContactsServiceTest::peerActUnheard(Json act) {
  signalTarget = nullptr;
  // What was already queued for the GUI thread lands before the act.
  velkor::test::finishTasks(*pool_);
  peerAct(std::move(act));
  VelkorTestFlushRelay();
  VelkorTestFlushSignals();
  velkor::test::finishTasks(*pool_);
  // Reopened only after everything the act caused has been flushed and dropped.
  signalTarget = manager_->vptr();
}

std::vector<std::string> ContactsServiceTest::errorLines(const std::string& text) {
  // The captured message loses its trailing blanks.
  std::string message = text;
  while (!message.empty() && message.back() == ' ') message.pop_back();
  std::vector<std::string> out;
  for (const auto& line : logs_.lines()) {
    // Only lines of level Error with exactly this message count. A match without either property
    // still adds an empty string, so the size remains the number of errors.
    if (line.level == logging::LogLevel::Error && line.message() == message)
      out.push_back(line.property("msg").value_or(line.property("errDesription").value_or("")));
  }
  return out;
}

}  // namespace velkor::contacts::test
