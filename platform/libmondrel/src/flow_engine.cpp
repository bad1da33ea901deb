/*
 * Hands flows from calling threads to a single worker. A caller puts a run into pending_;
 * workerLoop takes it, marks it in activeRun_ and executes it without holding the lock, which the
 * flow takes again for each step. One condition variable works both ways: callers announce changes
 * to the worker, and the worker announces that it is blocked or done. Cancelling is a request that
 * the flow notices at its next check, so cancelLocked waits until activeRun_ is 0 again.
 */
#include "flow_engine.h"

#include "flow_context.h"
#include "flows.h"
#include "signal_queue.h"

namespace velkor::mondrel {
namespace {

std::string reply(std::string_view error) {
  return nlohmann::json{{"error", error}}.dump(-1, ' ', false,
                                               nlohmann::json::error_handler_t::replace);
}

// A missing or empty text counts as no parameters.
std::optional<nlohmann::json> parseParams(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return nlohmann::json::object();
  // With exceptions turned off, malformed text gives a discarded value. Both "{" and "[1]"
  // therefore end as nullopt.
  auto params = nlohmann::json::parse(text, nullptr, false);
  if (params.is_discarded() || !params.is_object()) return std::nullopt;
  return params;
}

void mergeParams(nlohmann::json& into, nlohmann::json& from) {
  for (auto& [key, value] : from.items()) into[key] = value;
  wipeSecretParams(from);
}

}  // namespace

FlowEngine::FlowEngine(SignalQueue& signals)
    : signals_(signals), hardware_(HardwareStore::defaultPath()) {
  // Started in the body, when every member is constructed, because workerLoop uses the mutex and
  // the condition variable at once.
  worker_ = std::thread([this] { workerLoop(); });
}

FlowEngine::~FlowEngine() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    cancelRequested_ = true;
    pending_.reset();
    wake();
  }
  // Joined after the lock is released: the worker needs the mutex to see stopping_ and leave.
  if (worker_.joinable()) worker_.join();
}

std::string FlowEngine::start(int flowType, std::string_view paramsJson) {
  // Parameters and type are checked before anything is cancelled, so a refused start leaves the
  // running flow alone.
  auto params = parseParams(paramsJson);
  if (!params) return reply("invalid flow parameters: not a JSON object");
  if (!flowBody(flowType)) return reply("unknown flow type: " + std::to_string(flowType));
  std::unique_lock lock(mutex_);
  cancelLocked(lock);
  pending_ = Run{nextRunId_++, flowType, std::move(*params)};
  wake();
  return reply("");
}

std::string FlowEngine::resume(std::string_view paramsJson) {
  auto params = parseParams(paramsJson);
  if (!params) return reply("invalid flow parameters: not a JSON object");
  std::lock_guard lock(mutex_);
  // A run not yet picked up gets the values straight into its start parameters; in resumeParams_
  // they would be lost, as workerLoop clears that when a run begins.
  if (pending_) {
    mergeParams(pending_->params, *params);
  } else if (activeRun_ != 0 && !cancelRequested_) {
    mergeParams(resumeParams_, *params);
    resumeArrived_ = true;
  } else {
    wipeSecretParams(*params);
    return reply("no flow is running");
  }
  wake();
  return reply("");
}

std::string FlowEngine::cancel() {
  std::unique_lock lock(mutex_);
  cancelLocked(lock);
  return reply("");
}

std::string FlowEngine::init(std::string_view pairingsFile) {
  std::lock_guard lock(mutex_);
  return reply(pairings_.open(std::filesystem::path(pairingsFile)));
}

bool FlowEngine::changeHardware(const HardwareChange& change) {
  std::lock_guard lock(mutex_);
  bool done = change(hardware_, pairings_);
  try {
    hardware_.save();
  } catch (const std::exception&) {
    done = false;
  }
  // The flow is woken even if saving failed, since the hardware in memory may have changed.
  wake();
  return done;
}

void FlowEngine::failNextOperation(std::string error) {
  std::lock_guard lock(mutex_);
  if (error.empty()) {
    failNext_.reset();
  } else {
    failNext_ = std::move(error);
  }
}

bool FlowEngine::waitIdle(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  {
    std::unique_lock lock(mutex_);
    // A queued run counts as busy, and wake clears workerBlocked_, so a worker that was just woken
    // is not taken for idle before it has looked at the change.
    const bool idle = changed_.wait_until(
        lock, deadline, [this] { return !pending_ && (activeRun_ == 0 || workerBlocked_); });
    if (!idle) return false;
  }
  // Both waits share one deadline: with a timeout of 500 ms and 200 ms spent above, 300 ms remain
  // for delivery. A passed deadline becomes 0.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  return signals_.waitUntilDelivered(std::max(left, std::chrono::milliseconds(0)));
}

void FlowEngine::reset() {
  {
    std::unique_lock lock(mutex_);
    cancelLocked(lock);
    failNext_.reset();
    hardware_.resetToDefault();
    try {
      hardware_.save();
    } catch (const std::exception&) {
      // The default hardware works in memory; the next change saves again.
    }
    wake();
  }
  // Comes after cancelLocked, when the stopped flow can no longer add signals behind the dropped
  // ones.
  signals_.dropPending();
}

bool FlowEngine::useStateFile(const std::string& path) {
  std::unique_lock lock(mutex_);
  cancelLocked(lock);
  hardware_.usePath(path.empty() ? HardwareStore::defaultPath() : std::filesystem::path(path));
  wake();
  return true;
}

nlohmann::json FlowEngine::publicState() {
  std::lock_guard lock(mutex_);
  nlohmann::json state = hardware_.publicJson();
  state["flowRunning"] = activeRun_ != 0 || pending_.has_value();
  return state;
}

void FlowEngine::workerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
    if (stopping_) return;
    Run run = std::move(*pending_);
    // Moving out of an optional leaves it engaged; without the reset the loop would start the same
    // run again.
    pending_.reset();
    activeRun_ = run.id;
    // Cleared while the lock is still held from taking the run, so a cancel or resume meant for
    // the previous run cannot reach this one, and a later one is not lost.
    cancelRequested_ = false;
    workerBlocked_ = false;
    wipeSecretParams(resumeParams_);
    resumeParams_ = nlohmann::json::object();
    resumeArrived_ = false;
    lock.unlock();
    execute(std::move(run));
    lock.lock();
    activeRun_ = 0;
    changed_.notify_all();
  }
}

void FlowEngine::execute(Run run) {
  // start has already refused types without a body, so there is one to dereference.
  const FlowBody body = *flowBody(run.type);
  FlowContext ctx(*this, run.id, std::move(run.params));
  // Only CardGone repeats the loop. The context lives outside it, so parameters given so far,
  // resumes included, are kept for the next card.
  for (;;) {
    try {
      ctx.emit(response::kFlowResult, body(ctx));
      return;
    } catch (const CardGone&) {
      ctx.forgetCard();  // start over with the next card
    } catch (const FlowEnds& ended) {
      ctx.emit(response::kFlowResult, ended.event);
      return;
    } catch (const FlowCancelled&) {
      return;
    } catch (const std::exception&) {
      // A fault of the simulation itself: the flow still ends with an answer.
      ctx.emit(response::kFlowResult, {{key::kError, code::kCardError}});
      return;
    }
  }
}

void FlowEngine::cancelLocked(std::unique_lock<std::mutex>& lock) {
  if (pending_) wipeSecretParams(pending_->params);
  pending_.reset();
  wipeSecretParams(resumeParams_);
  resumeParams_ = nlohmann::json::object();
  resumeArrived_ = false;
  // With no active run there is nothing to wait for, and the cancel flag stays unset.
  if (activeRun_ == 0) return;
  cancelRequested_ = true;
  wake();
  // The wait gives up the mutex so that the worker can finish. Calling this on the worker thread
  // during a run would wait for itself forever.
  changed_.wait(lock, [this] { return activeRun_ == 0; });
}

void FlowEngine::wake() {
  workerBlocked_ = false;
  changed_.notify_all();
}

}  // namespace velkor::mondrel
