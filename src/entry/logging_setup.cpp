/*
 * Connects the logger to its outputs: a time-stamped file in the log folder and a signal posted to
 * the signals manager. prepareLogging installs logLineForwarder, which wraps each line as JSON
 * with logLineSignal.
 */
#include "entry/logging_setup.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/core/signals/remote_signals/signal_type.h"
#include "entry/signal_target.h"
#include "logging/logger.h"

namespace velkor::entry {
namespace {

// Per thread, so one thread's delivery does not suppress the lines of another.
thread_local bool forwarding = false;

}  // namespace

std::string logFileName(const std::tm& localTime) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &localTime);
  return std::string("app_") + stamp + ".log";
}

std::string logLineSignal(const std::string& line) {
  nlohmann::ordered_json signal;
  signal["type"] = core::kLogLineSignalType;
  signal["event"] = line;
  // A line cut inside a UTF-8 sequence must not make the signal fail.
  return signal.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void logLineForwarder(logging::LogLevel, const std::string& line) {
  // A line logged on this thread while post runs would come back here and recurse without end, so
  // it is not forwarded; nor are lines that arrive before the target is set.
  if (forwarding || !signalsManagerTarget().isSet()) return;
  forwarding = true;
  try {
    signalsManagerTarget().post(logLineSignal(line), "receiveSignal");
  } catch (const std::exception& failure) {
    // Goes straight to standard error, since logging the failure would start another delivery.
    std::fprintf(stderr, "log line not delivered: %s\n", failure.what());
  }
  forwarding = false;
}

std::string prepareLogging(const std::string& logDir,
                           const std::optional<std::string>& logLevelVariable) {
  logging::setLineForwarder(logLineForwarder);
  logging::setLogLevel(logging::logLevelFromEnvironmentText(logLevelVariable.value_or("")));
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // Fills the caller's own buffer, unlike std::localtime with its shared one.
  localtime_r(&now, &local);
  const std::string path = (std::filesystem::path(logDir) / logFileName(local)).string();
  // An unopened file leaves standard output and the forwarder working.
  (void)logging::openLogFile(path);
  return path;
}

}  // namespace velkor::entry
