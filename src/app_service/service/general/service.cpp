/*
 * Passes login and profile requests to the backend and runs a countdown made of thread-pool ticks.
 * Calls that return a value log a failure and fall back to 0 or to what was read so far, while
 * startMessenger and logout let exceptions through. The countdown goes from runTimer to startTick,
 * through a pool task to onTimeout, and round again until the time is used up and kTimeoutSignal
 * is emitted. countdown_ and pendingTicks_ tie each answer to the countdown that started it.
 */
#include "app_service/service/general/service.h"

#include <filesystem>
#include <utility>

#include "app/core/tasks/qt/finish.h"
#include "app_service/service/accounts/failure_log.h"
#include "backend/general/general.h"
#include "backend/mailservers/mailservers.h"
#include "backend/timer_task.h"
#include "logging/logger.h"

namespace velkor::general {
namespace {

// Built on first use, so it does not depend on the order in which static objects of other files
// are set up.
const logging::Logger& log() {
  static const logging::Logger logger{"general-app-service"};
  return logger;
}

// The reply's result; null when the reply had none.
const nlohmann::ordered_json& resultOf(const backend::RpcResponse& response) {
  // The function returns a reference, so the null must outlive the call. Otherwise the reference
  // points into the response, which callers therefore keep in a named variable.
  static const nlohmann::ordered_json kNull;
  return response.result ? *response.result : kNull;
}

// dump() would put quotes and escapes around a string, so text is taken as it is.
std::string textOrDump(const nlohmann::ordered_json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::shared_ptr<GeneralService> GeneralService::newService(core::EventEmitter& events,
                                                           core::ThreadPool& threadpool,
                                                           std::string rootKeyStoreDir,
                                                           std::int64_t tickMs) {
  return qml::makeBridged<GeneralService>(events, threadpool, std::move(rootKeyStoreDir), tickMs);
}

GeneralService::GeneralService(core::EventEmitter& events, core::ThreadPool& threadpool,
                               std::string rootKeyStoreDir, std::int64_t tickMs)
    : events_(events),
      threadpool_(threadpool),
      rootKeyStoreDir_(std::move(rootKeyStoreDir)),
      tickMs_(tickMs) {}

GeneralService::~GeneralService() { dispose(); }

const qml::BridgedType<GeneralService>& GeneralService::bridgedType() {
  using B = qml::BridgedType<GeneralService>;
  // The name "onTimeout" must stay equal to the slot text set in startTick, as that is how a
  // finished tick is addressed to this method.
  static const B type{"Service",
                      qml::QObject::staticMetaObject(),
                      {},
                      {B::slot("onTimeout", &GeneralService::onTimeout, {"response"})},
                      {}};
  return type;
}

void GeneralService::init() {
  if (!std::filesystem::exists(rootKeyStoreDir_)) {
    std::filesystem::create_directories(rootKeyStoreDir_);
  }
}

void GeneralService::startMessenger() { (void)backend::general::startMessenger(); }

void GeneralService::logout() { (void)backend::general::logout(); }

std::int64_t GeneralService::getPasswordStrengthScore(const std::string& password,
                                                      const std::string& userName) {
  try {
    const auto response = backend::general::getPasswordStrengthScore(password, {userName});
    const auto& result = resultOf(response);
    // A reply without a result arrives here as null and ends in the catch below, which logs it and
    // returns 0.
    if (!result.is_object()) throw std::runtime_error("the score reply is not an object");
    if (const auto error = result.find("error"); error != result.end()) {
      log().error("error: ", {{"methodName", "getPasswordStrengthScore"},
                              {"errDesription", textOrDump(*error)}});
      return 0;
    }
    const auto score = result.find("score");
    if (score == result.end()) throw std::runtime_error("the score reply has no score");
    // A score that is a number but not an integer, such as 2.5, also gives 0.
    return score->is_number_integer() ? score->template get<std::int64_t>() : 0;
  } catch (const std::exception& e) {
    log().error("error: ", {{"methodName", "getPasswordStrengthScore"},
                            {"errName", accounts::failureKind(e)},
                            {"errDesription", e.what()}});
    return 0;
  }
}

std::vector<accounts::IdentityImage> GeneralService::generateImages(
    const std::string& image, std::int64_t aX, std::int64_t aY, std::int64_t bX, std::int64_t bY) {
  std::vector<accounts::IdentityImage> images;
  try {
    const auto response = backend::general::generateImages(image, aX, aY, bX, bY);
    const auto& result = resultOf(response);
    if (!result.is_array()) {
      accounts::logError(log(), "generateImages", "response is not an array");
      return images;
    }
    // Images are added one by one, so when the third element throws, the first two are still
    // returned.
    for (const auto& element : result) images.push_back(accounts::toImage(element));
  } catch (const std::exception& e) {
    accounts::logFailure(log(), "generateImages", e);
  }
  return images;
}

std::int64_t GeneralService::backupData() {
  try {
    const auto response = backend::general::backupData();
    const auto& result = resultOf(response);
    // An answer that is not an integer gives 0 without a log line.
    return result.is_number_integer() ? result.get<std::int64_t>() : 0;
  } catch (const std::exception& e) {
    accounts::logFailure(log(), "backupData", e);
    return 0;
  }
}

void GeneralService::fetchZuvoMessages() {
  try {
    (void)backend::mailservers::requestAllHistoricMessagesWithRetries(true);
  } catch (const std::exception& e) {
    accounts::logFailure(log(), "fetchZuvoMessages", e);
  }
}

void GeneralService::runTimer(std::int64_t timeoutInMilliseconds) {
  // The ticks of a countdown still running now belong to the old one and
  // end nothing when they come back.
  ++countdown_;
  // The time left is first looked at when a tick comes back, so a timeout of zero still takes one
  // tick.
  timeoutInMilliseconds_ = timeoutInMilliseconds;
  startTick();
}

void GeneralService::startTick() {
  if (isNil()) return;
  backend::TimerTaskArg arg;
  arg.timeoutInMilliseconds = tickMs_;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "onTimeout";
  // The entry records the countdown this tick serves and is queued before the task starts, so that
  // it is there when the answer comes.
  pendingTicks_.push_back(countdown_);
  threadpool_.start(arg, &backend::timerTask);
}

void GeneralService::onTimeout(const std::string& /*response*/) {
  // The queue is empty after dispose, so a late answer stops here.
  if (pendingTicks_.empty()) return;
  const std::uint64_t tickOf = pendingTicks_.front();
  // Removed even when the tick turns out to be stale; left in place, it would be matched with the
  // next answer. With the queue at 1, 2 and countdown_ at 2, the first answer is dropped and the
  // second counts.
  pendingTicks_.pop_front();
  if (tickOf != countdown_) return;
  // With 2500 ms and ticks of 1000 the rest goes 1500, 500, -500, so the third tick ends the
  // countdown.
  timeoutInMilliseconds_ -= tickMs_;
  if (timeoutInMilliseconds_ > 0) {
    // The next tick starts only once this one is back, so a countdown has at most one tick under
    // way.
    startTick();
  } else {
    events_.emit(kTimeoutSignal);
  }
}

void GeneralService::dispose() noexcept {
  pendingTicks_.clear();
  qml::QObject::dispose();
}

}  // namespace velkor::general
