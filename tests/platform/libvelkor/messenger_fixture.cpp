/*
 * Runs a logged-in profile with its messenger started over a temporary relay folder, and gives
 * tests short calls to act on it. The relay folder and the presence switch reach the library
 * through environment variables, so they are set before the base fixture and the messenger start.
 * Requests go out through rpcResult or VelkorTestPeerAct; signals come back through the shared
 * SignalRecorder, which signalsOf filters by type.
 */
#include "messenger_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <thread>

namespace velkor::test {

void MessengerTest::SetUp() {
  relay = std::make_unique<TempDir>("relay");
  ::chmod(relay->path().c_str(), 0700);
  ::setenv("VELKOR_RELAY_DIR", relay->str().c_str(), 1);
  // Presence news would mix into the signals these tests count; its own
  // tests turn it on.
  ::setenv("VELKOR_PRESENCE", "0", 1);
  LibvelkorTest::SetUp();
  me = createProfile("Alice", "alice pw");
  (void)rpcResult("zuvoext_startMessenger");
  // Login raises signals of its own, so they are flushed to the recorder first and cleared second;
  // a test then counts from zero.
  VelkorTestFlushSignals();
  SignalRecorder::instance().clear();
}

void MessengerTest::TearDown() {
  // The variables stay set until the base teardown is done.
  LibvelkorTest::TearDown();
  ::unsetenv("VELKOR_RELAY_DIR");
  ::unsetenv("VELKOR_PRESENCE");
}

Json MessengerTest::peerAct(Json act) {
  const Json out = takeJson(VelkorTestPeerAct(act.dump().c_str()));
  EXPECT_FALSE(out.contains("error")) << act.dump() << " -> " << out.dump();
  return out;
}

std::string MessengerTest::peerKey(const std::string& name) {
  return peerAct({{"peer", name}, {"act", "key"}})["peer"];
}

Json MessengerTest::sendText(const std::string& chatId, const std::string& text,
                             const std::string& responseTo) {
  return rpcResult("zuvoext_sendChatMessage",
                   Json::array({{{"chatId", chatId},
                                 {"text", text},
                                 {"responseTo", responseTo},
                                 {"ensName", ""},
                                 {"sticker", {{"hash", ""}, {"pack", 0}}},
                                 {"contentType", 1},
                                 {"communityId", ""}}}));
}

Json MessengerTest::newest(const std::string& chatId) {
  // Asks for a page of one message; a chat without messages gives a null Json.
  const Json page = rpcResult("zuvoext_chatMessages", {chatId, "", 1});
  return page["messages"].empty() ? Json() : page["messages"][0];
}

std::vector<Json> MessengerTest::signalsOf(const std::string& type) {
  std::vector<Json> out;
  for (const auto& s : SignalRecorder::instance().all())
    if (s.json.is_object() && s.json.value("type", "") == type) out.push_back(s.json);
  return out;
}

}  // namespace velkor::test
