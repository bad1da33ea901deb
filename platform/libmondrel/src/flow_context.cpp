/*
 * Gives a flow its parameters, signals and card, and turns changes in the shared engine state into
 * return values or exceptions. The waits sleep on the engine's condition variable and check the
 * state again after every wake-up. Resume data crosses from the caller's thread under the engine
 * lock; once merged, params_ belongs to the worker and is read without it. connect must come
 * before card commands, because checkCard throws CardGone while no insertion is bound.
 * FlowEngine::execute catches the exceptions and decides whether the flow ends or starts over.
 */
#include "flow_context.h"

#include <array>

#include "signal_queue.h"

namespace velkor::mondrel {
namespace {

constexpr std::array<std::string_view, 7> kSecretParams = {
    param::kPin,         param::kNewPin,         param::kPuk,      param::kNewPuk,
    param::kPairingPass, param::kNewPairingPass, param::kMnemonic,
};

bool isSecret(std::string_view key) {
  for (auto secret : kSecretParams) {
    if (secret == key) return true;
  }
  return false;
}

void wipeValue(nlohmann::json& value) {
  // Takes a reference to the stored string; get would return a copy, and wiping that would leave
  // the original in place.
  if (value.is_string()) keys::wipe(value.get_ref<std::string&>());
}

}  // namespace

void wipeSecretParams(nlohmann::json& params) {
  if (!params.is_object()) return;
  for (auto& [key, value] : params.items()) {
    if (isSecret(key)) wipeValue(value);
  }
}

FlowContext::FlowContext(FlowEngine& engine, std::uint64_t runId, nlohmann::json params)
    : engine_(engine), runId_(runId), params_(std::move(params)) {}

FlowContext::~FlowContext() {
  wipeSecretParams(params_);
  keys::wipe(session_.cardKey);
}

std::optional<std::string> FlowContext::text(std::string_view key) {
  {
    std::lock_guard lock(engine_.mutex_);
    takeResumeLocked();
  }
  auto it = params_.find(key);
  // Empty and non-string values count as absent, so a caller can ask for input in either case.
  if (it == params_.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
    return std::nullopt;
  return it->get<std::string>();
}

bool FlowContext::flag(std::string_view key) {
  const nlohmann::json given = value(key);
  return given.is_boolean() && given.get<bool>();
}

nlohmann::json FlowContext::value(std::string_view key) {
  {
    std::lock_guard lock(engine_.mutex_);
    takeResumeLocked();
  }
  auto it = params_.find(key);
  return it == params_.end() ? nlohmann::json() : *it;
}

void FlowContext::drop(std::string_view key) {
  {
    std::lock_guard lock(engine_.mutex_);
    // A waiting resume is merged first; otherwise the value it carries would reappear at the next
    // read, after the drop.
    takeResumeLocked();
  }
  auto it = params_.find(key);
  if (it == params_.end()) return;
  wipeValue(*it);
  params_.erase(it);
}

void FlowContext::emit(std::string_view type, nlohmann::json event) {
  std::lock_guard lock(engine_.mutex_);
  emitLocked(type, std::move(event));
}

void FlowContext::ask(std::string_view type, nlohmann::json event) {
  std::unique_lock lock(engine_.mutex_);
  emitLocked(type, std::move(event));
  for (;;) {
    // A resume that has arrived wins over the card check, even one that came before this call. If
    // the card has gone meanwhile, the next command notices.
    if (engine_.resumeArrived_) {
      takeResumeLocked();
      return;
    }
    checkCard();
    sleep(lock);
  }
}

void FlowContext::askForAnotherCard(nlohmann::json event) {
  std::unique_lock lock(engine_.mutex_);
  emitLocked(response::kSwapCard, std::move(event));
  // A resume does not end this wait; its parameters stay with the engine until the next parameter
  // read.
  for (;;) {
    checkCard();  // throws CardGone once the card is out
    sleep(lock);
  }
}

void FlowContext::connect() {
  std::unique_lock lock(engine_.mutex_);
  bool announced = false;
  std::optional<std::uint64_t> refused;  // an insertion whose connection failed
  for (;;) {
    if (engine_.cancelRequested_ || engine_.stopping_) throw FlowCancelled{};
    checkPresence();
    const std::uint64_t insertion = engine_.hardware_.insertionCount();
    // An empty refused differs from any insertion. If insertion 4 fails, the loop comes round,
    // finds 4 again and sleeps; once the count has moved on, the card is tried afresh.
    if (engine_.hardware_.insertedCard() && insertion != refused) {
      if (engine_.failNext_ && *engine_.failNext_ == code::kConnectionError) {
        engine_.failNext_.reset();
        emitLocked(response::kInsertCard, {{key::kError, code::kConnectionError}});
        refused = insertion;
        announced = true;
        continue;
      }
      boundInsertion_ = insertion;
      // A card that was in the reader from the start is taken without a signal; card-inserted only
      // follows an insert-card.
      if (announced) emitLocked(response::kCardInserted, {{key::kError, ""}});
      return;
    }
    if (!announced) {
      emitLocked(response::kInsertCard, {{key::kError, ""}});
      announced = true;
    }
    sleep(lock);
  }
}

void FlowContext::forgetCard() {
  boundInsertion_.reset();
  keys::wipe(session_.cardKey);
  session_ = CardSession{};
}

void FlowContext::checkCard() {
  if (engine_.cancelRequested_ || engine_.stopping_) throw FlowCancelled{};
  checkPresence();
  // Comparing the count also catches a card that was taken out and replaced between two checks,
  // when the reader looks occupied both times.
  if (!engine_.hardware_.insertedCard() || !boundInsertion_ ||
      engine_.hardware_.insertionCount() != *boundInsertion_) {
    throw CardGone{};
  }
}

void FlowContext::checkPresence() {
  if (!engine_.hardware_.pcscAvailable()) throw FlowEnds{{{key::kError, code::kNoPcsc}}};
  if (!engine_.hardware_.readerPresent()) throw FlowEnds{{{key::kError, code::kNoReader}}};
}

void FlowContext::consumeInjectedFailure() {
  // A connection error is left in place here, for connect to use up.
  if (!engine_.failNext_ || *engine_.failNext_ == code::kConnectionError) return;
  nlohmann::json event = {{key::kError, *engine_.failNext_}};
  engine_.failNext_.reset();
  throw FlowEnds{std::move(event)};
}

void FlowContext::emitLocked(std::string_view type, nlohmann::json event) {
  // Once cancellation is requested, or another run is active, a flow's signals are dropped
  // silently.
  if (engine_.activeRun_ != runId_ || engine_.cancelRequested_) return;
  const nlohmann::json signal = {{"type", type}, {"event", std::move(event)}};
  engine_.signals_.push(signal.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void FlowContext::sleep(std::unique_lock<std::mutex>& lock) {
  // Set before notifying, so that waitIdle sees the worker as waiting. The wait has no predicate:
  // callers loop and check for themselves, which also covers spurious wake-ups.
  engine_.workerBlocked_ = true;
  engine_.changed_.notify_all();
  engine_.changed_.wait(lock);
}

void FlowContext::takeResumeLocked() {
  if (!engine_.resumeArrived_) return;
  for (auto& [key, value] : engine_.resumeParams_.items()) {
    auto it = params_.find(key);
    if (it != params_.end()) wipeValue(*it);
    // Copied, not moved, so the engine's own copy is still there to be wiped below. A later resume
    // overrides earlier values of the same name.
    params_[key] = value;
  }
  wipeSecretParams(engine_.resumeParams_);
  engine_.resumeParams_ = nlohmann::json::object();
  engine_.resumeArrived_ = false;
}

}  // namespace velkor::mondrel
