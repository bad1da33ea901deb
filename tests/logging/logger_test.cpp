/*
 * Follows a log record from the level threshold through formatting to the forwarder and the log
 * file. The formatting tests pass a fixed time, thread id and source position, so whole lines can
 * be compared. The Logger tests work on process-wide state (threshold, forwarder, standard output,
 * log file), so each has to put back what it changed for the tests after it. Standard output is
 * switched off while they log.
 */
#include "logging/logger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "logging/log_level.h"
#include "support/test_paths.h"

namespace velkor::logging {
namespace {

struct LevelCase {
  const char* text;
  LogLevel expected;
};

TEST(LogLevelFromEnvironment, FollowsTheNormalisedNameRule) {
  // The first letter must match in case, while later letters ignore case and underscores are
  // dropped: "D_E_BUG" is Debug, but "debug" is not. Names that match no level, and the empty
  // text, fall back to Info.
  const LevelCase cases[] = {
      {"", LogLevel::Info},       {"info", LogLevel::Info},   {"verbose", LogLevel::Info},
      {"DEBUG", LogLevel::Debug}, {"Debug", LogLevel::Debug}, {"D_E_BUG", LogLevel::Debug},
      {"Warn", LogLevel::Warn},   {"NONE", LogLevel::None},   {"TRACE", LogLevel::Trace},
      {"FATAL", LogLevel::Fatal}, {"debug", LogLevel::Info},  {"N_O_T_I_C_E", LogLevel::Notice},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(logLevelFromEnvironmentText(c.text), c.expected) << c.text;
  }
}

TEST(LogLine, PadsShortMessagesAndQuotesPropertiesThatNeedIt) {
  const std::string line = formatLine(LogLevel::Info, "starting application...", "velkor-app",
                                      {{"plain", "value"},
                                       {"spaced", "a b"},
                                       {"equals", "a=b"},
                                       {"broken", "a\nb\"c"},
                                       {"count", 42},
                                       {"flag", true}},
                                      "2023-06-01 15:30:00.123+02:00", 12345, "main.cpp:10");
  // The message has 23 characters and 19 blanks follow, which fills a column of 42; one more blank
  // separates it from the topics. Values holding a blank, "=", a quote or a line break are quoted,
  // and the break is written as \n so that a record stays on one line.
  EXPECT_EQ(line,
            "INF 2023-06-01 15:30:00.123+02:00 starting application..." + std::string(19, ' ') +
                " topics=\"velkor-app\" tid=12345 file=main.cpp:10 plain=value spaced=\"a b\" "
                "equals=\"a=b\" broken=\"a\\nb\\\"c\" count=42 flag=true\n");
}

// A link with ESC or BEL in it must not drive the terminal the log goes to.
TEST(LogLine, ControlBytesAreWrittenAsHexEscapes) {
  const std::string line =
      formatLine(LogLevel::Info, "odd \x1b[2Jmessage", "urls-manager",
                 {{"url", "velkor-app://u/\x1b]0;title\x07x"}, {"del", "a\x7f"}, {"tab", "a\tb"}},
                 "T", 1, "f.cpp:1");
  // Searches for the raw bytes first: none may survive in the message or in a property.
  for (const char raw : {'\x1b', '\x07', '\x7f', '\t'}) {
    EXPECT_EQ(line.find(raw), std::string::npos) << static_cast<int>(raw) << " in " << line;
  }
  EXPECT_NE(line.find("odd \\x1b[2Jmessage"), std::string::npos) << line;
  EXPECT_NE(line.find(R"(url="velkor-app://u/\x1b]0;title\x07x")"), std::string::npos) << line;
  EXPECT_NE(line.find(R"(del="a\x7f")"), std::string::npos) << line;
  // A tab has its own short escape, \t, where the other control bytes here get the \x form.
  EXPECT_NE(line.find(R"(tab="a\tb")"), std::string::npos) << line;
}

TEST(LogLine, LongMessageIsFollowedByOneBlank) {
  // 50 characters are more than the 42 of the padded column, so no padding is added and the
  // separating blank alone remains.
  const std::string message(50, 'm');
  const std::string line = formatLine(LogLevel::Error, message, "rpc", {}, "T", 1, "f.cpp:1");
  EXPECT_EQ(line, "ERR T " + message + " topics=\"rpc\" tid=1 file=f.cpp:1\n");
}

// A 120 KB link in a message or a property is written as its start.
TEST(LogLine, LongTextsAreCutToTheirStartWithTheirLength) {
  const std::string link = "velkor-app://c/" + std::string(120 * 1024, 'x');
  const std::string line =
      formatLine(LogLevel::Error, link, "urls-manager",
                 {{"url", link}, {"error", "cannot read " + link}}, "T", 1, "f.cpp:1");
  // Three texts are cut here, the message and two properties; the fourth share of the cap leaves
  // room for the cut notes and the other fields.
  EXPECT_LT(line.size(), 4 * kMaxLoggedTextBytes) << line.size();
  // The length given is that of the whole text: 15 bytes of prefix and 120 * 1024 = 122880 make
  // 122895. The "error" property has 12 bytes more.
  EXPECT_NE(line.find("(cut, 122895 bytes)"), std::string::npos);
  EXPECT_NE(line.find("(cut, 122907 bytes)"), std::string::npos);
  // A text at the cap is written whole.
  const std::string full(kMaxLoggedTextBytes, 'y');
  EXPECT_NE(formatLine(LogLevel::Info, "m", "", {{"v", full}}, "T", 1, "f.cpp:1").find(full),
            std::string::npos);
}

TEST(LogLine, EmptyMessageAndTopicAreLeftOut) {
  // Their separators and the padding go too: the time is followed directly by tid.
  EXPECT_EQ(formatLine(LogLevel::Debug, "", "", {}, "T", 7, "f.cpp:2"),
            "DBG T tid=7 file=f.cpp:2\n");
}

// A forwarder's owner may go as soon as it is replaced, so replacing it waits
// for a call another thread is making; a forwarder replacing itself does not.
TEST(Logger, ReplacingTheForwarderWaitsOutACallInProgress) {
  setStandardOutputEnabled(false);
  // None filters nothing out, so the info line below reaches the forwarder.
  setLogLevel(LogLevel::None);
  std::mutex mutex;
  std::condition_variable changed;
  bool entered = false;
  bool release = false;
  std::atomic<bool> callEnded{false};
  setLineForwarder([&](LogLevel, const std::string&) {
    std::unique_lock lock(mutex);
    entered = true;
    changed.notify_all();
    // Waiting gives up the mutex, so the main thread can take it to read `entered` and set
    // `release`.
    changed.wait(lock, [&] { return release; });
    callEnded = true;
  });
  std::thread writer([] { Logger("t").info("held in the forwarder"); });
  {
    // The replacement may start only once the call is inside the forwarder; earlier, it could swap
    // the forwarder out with no call to wait for.
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return entered; });
  }
  std::atomic<bool> replaced{false};
  std::thread replacer([&] {
    setLineForwarder(nullptr);
    replaced = true;
    // Whatever the forwarder touched is no longer in use.
    EXPECT_TRUE(callEnded.load());
  });
  // While the call runs, the replacement does not return.
  for (int i = 0; i < 50 && !replaced; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // The loop gave the replacer up to 50 * 2 = 100 ms to return too early.
  EXPECT_FALSE(replaced.load());
  {
    // Set under the mutex, so the change cannot fall between the forwarder's check of `release`
    // and its going to sleep, where the notification would be lost.
    std::lock_guard lock(mutex);
    release = true;
  }
  changed.notify_all();
  replacer.join();
  writer.join();
  EXPECT_TRUE(replaced.load());

  int calls = 0;
  setLineForwarder([&](LogLevel, const std::string&) {
    ++calls;
    // Runs inside the forwarder's own call; waiting for that call to end here would never finish.
    setLineForwarder(nullptr);
  });
  Logger("t").info("replaces its own forwarder");
  Logger("t").info("goes to no forwarder");
  EXPECT_EQ(calls, 1);
  setStandardOutputEnabled(true);
}

TEST(Logger, ThresholdForwarderAndFile) {
  test::TempDir dir;
  const std::string path = (dir.path() / "logs" / "app.log").string();
  setStandardOutputEnabled(false);
  // The "logs" folder is not there yet, so opening the file has to create it.
  ASSERT_TRUE(openLogFile(path));
  std::vector<std::string> forwarded;
  setLineForwarder([&](LogLevel, const std::string& line) { forwarded.push_back(line); });

  const Logger log("rpc");
  setLogLevel(LogLevel::Warn);
  log.info("dropped");
  log.warn("kept", {{"method", "wallet_x"}});
  // None as a threshold lets everything through, even a debug line that Warn would have dropped.
  setLogLevel(LogLevel::None);
  log.debug("passes with None");

  // The forwarder refers to the local `forwarded`, so it must be gone before the test returns,
  // also when the ASSERT below ends it early.
  setLineForwarder(nullptr);
  closeLogFile();
  setStandardOutputEnabled(true);
  setLogLevel(LogLevel::None);

  ASSERT_EQ(forwarded.size(), 2u);
  EXPECT_NE(forwarded[0].find("WRN "), std::string::npos);
  EXPECT_NE(forwarded[0].find(" method=wallet_x\n"), std::string::npos);
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  // File and forwarder get the same bytes, line end included, so the two forwarded lines joined
  // are the whole file.
  EXPECT_EQ(content.str(), forwarded[0] + forwarded[1]);
}

// Gives an empty text when the file cannot be opened, so a search in the result then finds
// nothing.
std::string contentOf(const std::string& path) {
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

TEST(Logger, LinesBeforeTheLogFileIsOpenedAreWrittenIntoItFirst) {
  test::TempDir dir;
  const std::string dated = (dir.path() / "logs" / "app.log").string();
  setStandardOutputEnabled(false);
  // From here lines are held in memory until a log file is opened.
  keepEarlyLines();
  const Logger log("velkor-app");
  log.info("before the logging is prepared");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));  // no file of its own anywhere
  ASSERT_TRUE(openLogFile(dated));
  log.info("after");
  closeLogFile();
  log.info("after the close");
  setStandardOutputEnabled(true);

  const std::string written = contentOf(dated);
  const auto before = written.find("before the logging is prepared");
  ASSERT_NE(before, std::string::npos) << written;
  EXPECT_LT(before, written.find("after"));
  EXPECT_EQ(written.find("after the close"), std::string::npos);
}

TEST(Logger, OnlyTheFirstThousandEarlyLinesAreKept) {
  test::TempDir dir;
  const std::string dated = (dir.path() / "app.log").string();
  setStandardOutputEnabled(false);
  keepEarlyLines();
  const Logger log("velkor-app");
  // Numbered from 0, so "early 999" is the thousandth line and the last one kept; 1000 to 1004 are
  // the five counted in the closing note.
  for (int i = 0; i < 1005; ++i) log.info("early " + std::to_string(i));
  ASSERT_TRUE(openLogFile(dated));
  closeLogFile();
  setStandardOutputEnabled(true);

  const std::string written = contentOf(dated);
  EXPECT_NE(written.find("early 999 "), std::string::npos);
  EXPECT_EQ(written.find("early 1000 "), std::string::npos);
  EXPECT_NE(written.find("(5 more lines from before the log file was opened are left out)\n"),
            std::string::npos);
}

}  // namespace
}  // namespace velkor::logging
