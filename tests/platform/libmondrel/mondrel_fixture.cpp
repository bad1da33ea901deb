/*
 * Sets up a separate state file and pairings file for a test, turns the C calls into JSON values
 * and gathers the signals that the library delivers through a callback. The callback appends raw
 * text to a list under a mutex; signals() waits for the flow to rest, takes the list and parses
 * it, and next() builds on that. The list is shared by the tests of the program, so SetUp() clears
 * it and TearDown() stops the flow before the callback is removed.
 */
#include "mondrel_fixture.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include "libmondrel.h"
#include "libmondrel_testing.h"
#include "libvelkor.h"

namespace velkor::mondrel::test {
namespace {

// Guards gReceived, which the callback may fill from a library thread while a test reads it.
std::mutex gMutex;
std::vector<std::string> gReceived;

// The callback has no parameter for user data, hence the file-level list. The text is copied, so
// the library's pointer is not needed after the return. A null signal is kept as an empty string,
// which signals() later reports as a failure.
void collect(const char* signal) {
  std::lock_guard lock(gMutex);
  gReceived.emplace_back(signal ? signal : "");
}

// Takes over the reply: the text is copied before it is freed. Parsing runs without exceptions, so
// malformed text gives a discarded value instead of ending the test with a throw.
nlohmann::json takeReply(char* text) {
  EXPECT_NE(text, nullptr);
  const std::string copy = text ? text : "";
  Free(text);
  return nlohmann::json::parse(copy, nullptr, false);
}

}  // namespace

void MondrelTest::SetUp() {
  // The first test sets it, before the library starts a thread.
  velkor::test::keepCardLibraryOffUserData();
  statePath_ = dir_.path() / "simulator.json";
  pairingsPath_ = dir_.path() / "data" / "mondrel" / "pairings.json";
  // Chosen before the reset, so that the reset works on this test's file.
  ASSERT_EQ(MondrelTestUseStateFile(statePath_.c_str()), 1);
  MondrelTestReset();
  // The call takes a char*, so it gets the buffer of a local string that lives until the call
  // returns.
  std::string path = pairingsPath_.string();
  EXPECT_EQ(takeReply(MondrelInitFlow(path.data())), nlohmann::json({{"error", ""}}));
  {
    std::lock_guard lock(gMutex);
    gReceived.clear();
  }
  MondrelSetSignalEventCallback(&collect);
}

void MondrelTest::TearDown() {
  // The order counts: cancel, wait for the flow to rest, then take the callback away. Otherwise a
  // late signal could reach the list of the next test.
  takeReply(MondrelCancelFlow());
  MondrelTestWaitIdle(2000);
  MondrelSetSignalEventCallback(nullptr);
  MondrelTestReset();
  // Leave the library's default file alone for other programs.
  MondrelTestUseStateFile((dir_.path() / "after.json").c_str());
}

nlohmann::json MondrelTest::start(int flow, const nlohmann::json& params) {
  std::string text = params.dump();
  return takeReply(MondrelStartFlow(flow, text.data()));
}

nlohmann::json MondrelTest::resume(const nlohmann::json& params) {
  std::string text = params.dump();
  return takeReply(MondrelResumeFlow(text.data()));
}

nlohmann::json MondrelTest::cancel() { return takeReply(MondrelCancelFlow()); }

std::vector<Signal> MondrelTest::signals() {
  EXPECT_EQ(MondrelTestWaitIdle(10000), 1) << "the flow did not come to rest";
  std::vector<std::string> texts;
  {
    std::lock_guard lock(gMutex);
    // The swap empties the shared list, so a signal is handed out once, and the parsing below runs
    // without holding the lock.
    texts.swap(gReceived);
  }
  std::vector<Signal> out;
  for (const auto& text : texts) {
    const auto value = nlohmann::json::parse(text, nullptr, false);
    EXPECT_TRUE(value.is_object()) << text;
    // value() throws on JSON that is not an object, so such a signal is skipped once its failure
    // is recorded.
    if (!value.is_object()) continue;
    EXPECT_EQ(value.size(), 2u) << text;
    out.push_back({value.value("type", ""), value.value("event", nlohmann::json())});
  }
  return out;
}

// A wrong count is recorded without stopping the test. With several signals the first is returned,
// with none an empty Signal.
Signal MondrelTest::next() {
  auto received = signals();
  EXPECT_EQ(received.size(), 1u) << typeOf(received);
  return received.empty() ? Signal{} : received.front();
}

void MondrelTest::expectNoSignal() {
  const auto received = signals();
  EXPECT_TRUE(received.empty()) << typeOf(received);
}

nlohmann::json MondrelTest::hardware() {
  char* text = MondrelTestHardwareState();
  return takeReply(text);
}

// "inserted" holds the name under which the card stands in "cards". When it is not a string, the
// result is JSON null.
nlohmann::json MondrelTest::insertedCard() {
  const auto state = hardware();
  if (!state["inserted"].is_string()) return nullptr;
  return state["cards"][state["inserted"].get<std::string>()];
}

nlohmann::json MondrelTest::pairingsFile() {
  std::ifstream in(pairingsPath_);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

nlohmann::json MondrelTest::storePin(const std::string& pin, const std::string& puk) {
  // The PIN goes in under both names, so the same payload can answer an enter-pin and an
  // enter-new-pin request.
  nlohmann::ordered_json payload = {
      {"overwrite", true}, {"mnemonic-length", 12}, {"pin", pin}, {"new-pin", pin}};
  if (!puk.empty()) payload["new-puk"] = puk;
  return nlohmann::json::parse(payload.dump());
}

nlohmann::json MondrelTest::storeSeedPhrase(const std::string& phrase, int words) {
  return {{"overwrite", true},
          {"mnemonic-length", words},
          {"new-puk", "999999999999"},
          {"mnemonic", phrase}};
}

void MondrelTest::loadCard(const char* phrase) {
  ASSERT_EQ(MondrelTestLoadSeedPhrase(phrase, kPin, kPuk), 1);
}

// The signal is a result only if the PIN fits; a wrong one brings back the error "pin".
Signal MondrelTest::loginWith(const std::string& pin) {
  start(Login, {{"pin", pin}});
  return next();
}

std::string typeOf(const std::vector<Signal>& signals) {
  std::string out;
  for (const auto& signal : signals) out += signal.type + " " + signal.event.dump() + "\n";
  return out;
}

}  // namespace velkor::mondrel::test
