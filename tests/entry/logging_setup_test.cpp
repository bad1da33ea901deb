/*
 * Follows log records from a Logger into the dated file and, while a target is set, on to a
 * receiver object as JSON signals. Most tests begin with prepareLogging, which applies a level
 * text, opens a file in the fixture's folder and returns its path. Level, file and signal target
 * are shared by the process, so a test's settings stay until TearDown resets them. File contents
 * can be read right after logging, but forwarded lines arrive only once the event loop runs.
 */
#include "entry/logging_setup.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/core/support/event_loop.h"
#include "entry/program_runner.h"
#include "entry/signal_receiver.h"
#include "entry/signal_target.h"
#include "logging/logger.h"
#include "support/test_paths.h"

namespace velkor::entry {
namespace {

namespace fs = std::filesystem;

// Restores the logger the other tests expect.
class LoggingSetupTest : public ::testing::Test {
 protected:
  // Runs before logs_ is destroyed, so the file is closed while its folder is still held. A test
  // that stops at a failed ASSERT may leave its target set; clear() drops it here.
  void TearDown() override {
    signalsManagerTarget().clear();
    logging::setLineForwarder(nullptr);
    logging::closeLogFile();
    logging::setLogLevel(logging::LogLevel::None);
  }
  test::TempDir logs_{"velkor-logs"};
};

struct LevelCase {
  std::optional<std::string> variable;
  logging::LogLevel expected;
};

TEST_F(LoggingSetupTest, LogLevelVariableSetsTheActiveLevel) {
  using logging::LogLevel;
  // The first letter must match exactly; later letters ignore case and underscores. So D_E_BUG
  // gives Debug, while debug falls back to Info like unknown, empty and unset values.
  const std::vector<LevelCase> cases{
      {std::nullopt, LogLevel::Info}, {"", LogLevel::Info},       {"info", LogLevel::Info},
      {"verbose", LogLevel::Info},    {"DEBUG", LogLevel::Debug}, {"Debug", LogLevel::Debug},
      {"D_E_BUG", LogLevel::Debug},   {"Warn", LogLevel::Warn},   {"NONE", LogLevel::None},
      {"TRACE", LogLevel::Trace},     {"FATAL", LogLevel::Fatal}, {"debug", LogLevel::Info},
  };
  // The level is not reset between cases: debug comes after FATAL, so a fallback that merely kept
  // the old level would read Fatal.
  for (const auto& c : cases) {
    (void)prepareLogging(logs_.str(), c.variable);
    EXPECT_EQ(logging::logLevel(), c.expected) << c.variable.value_or("<unset>");
  }
}

TEST_F(LoggingSetupTest, LevelNoneLetsDebugRecordsThrough) {
  const std::string path = prepareLogging(logs_.str(), "NONE");
  logging::Logger("velkor-app").debug("a debug record");
  EXPECT_NE(test::RunningProgram::readAll(path).find("a debug record"), std::string::npos);
}

TEST(LogFileName, IsTheLocalStartTimeToTheSecond) {
  std::tm time{};
  time.tm_year = 2023 - 1900;
  // tm_mon counts from 0, so 5 is June and prints as 06.
  time.tm_mon = 5;
  time.tm_mday = 1;
  time.tm_hour = 15;
  time.tm_min = 30;
  time.tm_sec = 0;
  EXPECT_EQ(logFileName(time), "app_20230601_153000.log");
  time.tm_hour = 9;
  time.tm_min = 5;
  time.tm_sec = 7;
  EXPECT_EQ(logFileName(time), "app_20230601_090507.log");
}

TEST_F(LoggingSetupTest, LinesGoToTheDatedFileInTheLineFormat) {
  const std::string path = prepareLogging((logs_.path() / "nested" / "logs").string(), "INFO");
  EXPECT_TRUE(
      std::regex_match(fs::path(path).filename().string(), std::regex(R"(app_\d{8}_\d{6}\.log)")));
  logging::Logger("velkor-app").info("starting application...", {{"note", "two words"}});
  logging::Logger("velkor-app").info(std::string(50, 'm'));
  const std::string content = test::RunningProgram::readAll(path);
  // The message has 23 characters: 19 blanks pad it to 42 and one more separates it, hence the 20.
  const std::regex first(
      R"(INF \d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d starting application\.\.\. {20})"
      R"(topics="velkor-app" tid=\d+ file=logging_setup_test\.cpp:\d+ note="two words"\n)");
  EXPECT_TRUE(std::regex_search(content, first)) << content;
  // A message of 42 characters or more is followed by one blank.
  EXPECT_NE(content.find(std::string(50, 'm') + " topics=\"velkor-app\""), std::string::npos);
  // A second preparation in the same second appends to the same file.
  const std::string again = prepareLogging((logs_.path() / "nested" / "logs").string(), "INFO");
  // If the clock moved to the next second, the path differs and there is nothing to compare.
  if (again == path) {
    logging::Logger("velkor-app").info("after");
    EXPECT_NE(test::RunningProgram::readAll(path).find(content), std::string::npos);
  }
}

TEST(LogLineSignal, CarriesTheLineAsALogLineSignalWithoutBlanks) {
  EXPECT_EQ(logLineSignal("INF a \"quoted\" line\n"),
            R"({"type":"logline","event":"INF a \"quoted\" line\n"})");
  // A line cut inside a UTF-8 sequence still makes a signal.
  const auto parsed = nlohmann::json::parse(logLineSignal("INF \xc3"), nullptr, false);
  // With exceptions off, parse returns a discarded value for invalid text, which is not an object.
  EXPECT_TRUE(parsed.is_object());
}

TEST_F(LoggingSetupTest, LinesAreForwardedOnlyWhileTheTargetIsSet) {
  auto receiver = qml::makeBridged<test::SignalReceiver>();
  (void)prepareLogging(logs_.str(), "INFO");
  const logging::Logger log("velkor-app");
  log.info("before the target");
  signalsManagerTarget().set(receiver->vptr());
  log.info("while the target is set");
  ASSERT_TRUE(test::waitFor([&] { return !receiver->received.empty(); }));
  signalsManagerTarget().clear();
  log.info("after the target");
  // Gives a line forwarded after clear() the chance to arrive before the count.
  test::drainEvents();
  ASSERT_EQ(receiver->received.size(), 1u);
  const auto signal = nlohmann::json::parse(receiver->received.front());
  EXPECT_EQ(signal["type"], "logline");
  const std::string line = signal["event"];
  EXPECT_NE(line.find("while the target is set"), std::string::npos);
  EXPECT_TRUE(line.ends_with("\n"));
}

}  // namespace
}  // namespace velkor::entry
