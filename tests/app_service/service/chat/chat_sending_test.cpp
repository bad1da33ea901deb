// Sending text and images, send replies and one-to-one chats.
#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>

#include "app_service/service/chat/chat_service_fixture.h"

namespace velkor::chat::test {
namespace {

class ChatSendingTest : public ChatServiceTest {
 protected:
  void SetUp() override {
    // The base creates service_, which load() needs. A failed load is a fatal failure here, so
    // gtest does not go on to the test body.
    ChatServiceTest::SetUp();
    ASSERT_TRUE(load());
  }
  // An image file of the given size in the test folder; its path.
  std::string image(const std::string& name, int width = 64, int height = 32) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    // Source images go straight into images_, not into its tmp subfolder, so tmpFiles() does not
    // count them among the resized copies.
    const std::string path = (images_.path() / name).string();
    EXPECT_TRUE(picture.save(QString::fromStdString(path)));
    return path;
  }
  std::string brokenImage() {
    const std::string path = (images_.path() / "broken.png").string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path is returned. The result is a file that exists but cannot be decoded, which is a
    // different case from a missing path.
    std::ofstream(path) << "not an image";
    return path;
  }
  static Json message(const std::string& id, const std::string& chatId) {
    return Json{{"id", id}, {"chatId", chatId}, {"text", "hi"}};
  }
};

TEST_F(ChatSendingTest, ATextReachesAOneToOneChatAndIsAnnounced) {
  const std::string peer = newChatKey();
  auto& names = recordNames();
  auto& success = record(kEventMessageSendingSuccess);
  service_->sendChatMessage(peer, "hello @everyone", "", 1, "alice.eth");
  EXPECT_EQ(names, (std::vector<std::string>{"chatAddedOrUpdated", "chatCreated",
                                             "messageSendingSuccess"}));
  ASSERT_EQ(success.size(), 1u);
  EXPECT_EQ(as<MessageSendingSuccessArgs>(success[0]).chat.id, peer);
  EXPECT_EQ(as<MessageSendingSuccessArgs>(success[0]).message.chatId, peer);
  // The personal group goes by the user's own public key, and the new chat is the first in it.
  EXPECT_EQ(service_->getChatIndex(myKey_, peer), 0);
  // One call with one parameter object. The text does not go out as typed: "@everyone" becomes
  // "@0x00001". Json is an ordered_json, so the keys must also come in this order.
  EXPECT_EQ(rpcCalls("zuvoext_sendChatMessage"),
            std::vector<Json>{Json::array({{{"chatId", peer},
                                            {"text", "hello @0x00001"},
                                            {"responseTo", ""},
                                            {"ensName", "alice.eth"},
                                            {"sticker", {{"hash", ""}, {"pack", 0}}},
                                            {"contentType", 1},
                                            {"communityId", ""}}})});
}

TEST_F(ChatSendingTest, ATextReachesAGroupChat) {
  const auto [group, created] = service_->createGroupChat("", "Friends", {newChatKey()});
  ASSERT_TRUE(created);
  auto& success = record(kEventMessageSendingSuccess);
  service_->sendChatMessage(group.id, "hello all", "", 1);
  ASSERT_EQ(success.size(), 1u);
  EXPECT_EQ(as<MessageSendingSuccessArgs>(success[0]).chat.id, group.id);
}

// The rows spell out one set of rules. A readable chat gives a chatAddedOrUpdated. A reply lacking
// chats or messages then ends in one messageSendingFailed; otherwise chatCreated comes before a
// messageSendingSuccess for a message whose chatId is among the reply's chats. So A active, B
// inactive and m1 in A give two updates, one creation and one success, while m1 in Z gives neither
// success nor failure.
TEST_F(ChatSendingTest, TheEventsOfASendReplyFollowTheReply) {
  struct Case {
    const char* name;
    Json result;
    std::vector<std::string> events;
    std::vector<std::string> successChats;  // the chat paired with each message
  };
  // Chat type 9 in the last row cannot be read, so X is dropped with a warning and A is handled as
  // if it came alone.
  const std::vector<Case> cases = {
      {.name = "active and inactive chat",
       .result = {{"chats", Json::array({chatJson("A", 1), chatJson("B", 1, false)})},
                  {"messages", Json::array({message("m1", "A")})}},
       .events = {"chatAddedOrUpdated", "chatAddedOrUpdated", "chatCreated",
                  "messageSendingSuccess"},
       .successChats = {"A"}},
      {.name = "message of no chat of the reply",
       .result = {{"chats", Json::array({chatJson("A", 1)})},
                  {"messages", Json::array({message("m1", "Z")})}},
       .events = {"chatAddedOrUpdated", "chatCreated"},
       .successChats = {}},
      {.name = "no chat",
       .result = {{"chats", Json::array()}, {"messages", Json::array({message("m1", "A")})}},
       .events = {"messageSendingFailed"},
       .successChats = {}},
      {.name = "no message",
       .result = {{"chats", Json::array({chatJson("A", 1)})}},
       .events = {"chatAddedOrUpdated", "messageSendingFailed"},
       .successChats = {}},
      {.name = "result no object",
       .result = "nothing",
       .events = {"messageSendingFailed"},
       .successChats = {}},
      {.name = "one chat unreadable",
       .result = {{"chats", Json::array({chatJson("X", 9), chatJson("A", 1)})},
                  {"messages", Json::array({message("m1", "A")})}},
       .events = {"chatAddedOrUpdated", "chatCreated", "messageSendingSuccess"},
       .successChats = {"A"}},
  };
  auto& names = recordNames();
  auto& success = record(kEventMessageSendingSuccess);
  auto& failed = record(kEventMessageSendingFailed);
  // The rows share one service, so A may be in its tables already; the expected events do not
  // depend on that.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    names.clear();
    success.clear();
    failed.clear();
    logs_.clear();
    answerNext("zuvoext_sendChatMessage", c.result);
    service_->sendChatMessage("A", "hi", "", 1);
    EXPECT_EQ(names, c.events);
    std::vector<std::string> paired;
    for (const auto& s : success) paired.push_back(as<MessageSendingSuccessArgs>(s).chat.id);
    EXPECT_EQ(paired, c.successChats);
    // The id is the one passed to the send, since a failed reply may hold no chat to take it from.
    for (const auto& f : failed) {
      EXPECT_EQ(as<ChatArgs>(f).chatId, "A");
      EXPECT_EQ(as<ChatArgs>(f).communityId, "");
    }
    EXPECT_EQ(logs_.withMessage("no chats or messages in the parsed response").size(),
              failed.size());
    EXPECT_EQ(logs_.count(logging::LogLevel::Warn, {"skipping a chat that cannot be read"}),
              c.name == std::string_view("one chat unreadable") ? 1 : 0);
  }
}

TEST_F(ChatSendingTest, TwoChatsOfTheSameIdPairTheFirstWithTheMessage) {
  auto& success = record(kEventMessageSendingSuccess);
  Json first = chatJson("A", 1);
  first["name"] = "first";
  Json second = chatJson("A", 1);
  second["name"] = "second";
  // Both chats match the message's chatId, so the result depends on the search order. One success,
  // not two, shows that the search stops at a match.
  answerNext("zuvoext_sendChatMessage", {{"chats", Json::array({first, second})},
                                         {"messages", Json::array({message("m1", "A")})}});
  service_->sendChatMessage("A", "hi", "", 1);
  ASSERT_EQ(success.size(), 1u);
  EXPECT_EQ(as<MessageSendingSuccessArgs>(success[0]).chat.name, "first");
}

TEST_F(ChatSendingTest, AFailedSendIsLoggedThenReported) {
  auto& names = recordNames();
  failNext("zuvoext_sendChatMessage", "database closed");
  service_->sendChatMessage("A", "hi", "", 1);
  EXPECT_EQ(names, std::vector<std::string>{"messageSendingFailed"});
  EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"Error sending message", "database closed"}), 1);
  names.clear();
  // The call succeeds, but "chats" is a string where a list is expected. Unlike a result that is
  // no object at all, this ends without any event, so a message that went out is not marked as
  // failed.
  answerNext("zuvoext_sendChatMessage", {{"chats", "oops"}});
  service_->sendChatMessage("A", "hi", "", 1);
  EXPECT_TRUE(names.empty()) << "a reply that came back means the message went out";
}

TEST_F(ChatSendingTest, ImagesAreResizedSentAndRemovedOnEveryPath) {
  const std::string a = image("a.png");
  const std::string b = image("big.png", 3000, 1000);
  const std::string broken = brokenImage();
  const std::string peer = newChatKey();
  struct Case {
    const char* name;
    Json images;
    std::function<void()> arrange;
    std::size_t sent;  // image paths in the backend call; no call when 0
    bool ok;
  };
  const std::vector<Case> cases = {
      {.name = "two readable",
       .images = Json::array({a, "file://" + b}),
       .arrange = nullptr,
       .sent = 2,
       .ok = true},
      {.name = "one unreadable",
       .images = Json::array({broken, a}),
       .arrange = nullptr,
       .sent = 1,
       .ok = true},
      {.name = "none readable",
       .images = Json::array({broken, "/no/such/file.png"}),
       .arrange = nullptr,
       .sent = 0,
       .ok = false},
      {.name = "empty list", .images = Json::array(), .arrange = nullptr, .sent = 0, .ok = false},
      {.name = "not texts", .images = Json::array({1}), .arrange = nullptr, .sent = 0, .ok = false},
      {.name = "backend error",
       .images = Json::array({a}),
       .arrange = [] { failNext("zuvoext_sendChatMessages"); },
       .sent = 1,
       .ok = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // rpcCalls() would otherwise still return the calls of earlier rows. arrange runs before the
    // send, so the failure it sets up meets this row's call.
    clearCalls();
    if (c.arrange) c.arrange();
    const std::string result = service_->sendImages(peer, c.images.dump(), "caption", "");
    EXPECT_EQ(result.empty(), c.ok) << result;
    if (!c.ok) {
      EXPECT_TRUE(result.starts_with("Error sending images: ")) << result;
    }
    const auto calls = rpcCalls("zuvoext_sendChatMessages");
    if (c.sent == 0) {
      EXPECT_TRUE(calls.empty());
    } else {
      ASSERT_EQ(calls.size(), 1u);
      // calls[0][0] is the first parameter of the first call: a list with one message per image,
      // each with the same caption.
      ASSERT_EQ(calls[0][0].size(), c.sent);
      for (const auto& item : calls[0][0]) {
        EXPECT_EQ(item["contentType"], 7);
        EXPECT_EQ(item["text"], "caption");
        // The sources are .png, so a .jpg path shows that the resized copy is sent, not the
        // original.
        EXPECT_TRUE(item["imagePath"].get<std::string>().ends_with(".jpg"));
      }
    }
    EXPECT_TRUE(tmpFiles().empty());
  }
  const std::string bad = service_->sendImages(peer, "not json", "", "");
  EXPECT_TRUE(bad.starts_with("Error sending images: "));
  // The log is not cleared between rows: four rows fail, and the text that is no JSON makes the
  // fifth.
  EXPECT_EQ(logs_.withMessage("Error sending images").size(), 5u);
}

TEST_F(ChatSendingTest, TheReplyOfImagesIsProcessedBeforeTheFilesGo) {
  const std::string a = image("a.png");
  const std::string peer = newChatKey();
  std::vector<std::uintmax_t> seen;
  // Looks into the folder while sendImages() is still handling the reply. One event and one file
  // give one size; if the copies went before the reply was processed, seen would stay empty.
  events_.on(kEventMessageSendingSuccess, [&] {
    for (const auto& file : tmpFiles()) seen.push_back(std::filesystem::file_size(file));
  });
  EXPECT_EQ(service_->sendImages(peer, Json::array({a}).dump(), "", ""), "");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_GT(seen[0], 0u);
  EXPECT_TRUE(tmpFiles().empty());
}

TEST_F(ChatSendingTest, AResizedFileThatCannotBeRemovedIsLoggedNotAFailedSend) {
  const std::string a = image("a.png");
  const std::string peer = newChatKey();
  std::string blocked;
  events_.on(kEventMessageSendingSuccess, [&] {
    blocked = tmpFiles().at(0);
    std::filesystem::remove(blocked);
    // Swaps the resized file for a folder that is not empty. Plain removal takes a file or an
    // empty folder, so without "inside" the clean-up could succeed and no warning would come.
    std::filesystem::create_directories(std::filesystem::path(blocked) / "inside");
  });
  EXPECT_EQ(service_->sendImages(peer, Json::array({a}).dump(), "", ""), "");
  EXPECT_EQ(logs_.count(logging::LogLevel::Warn, {"could not remove a resized image"}), 1);
  std::filesystem::remove_all(blocked);
}

TEST_F(ChatSendingTest, OneToOneChatsAreCreatedOnceAndRefreshedAfter) {
  const std::string peer = newChatKey();
  auto& names = recordNames();
  auto [chat, ok] = service_->createOneToOneChat("", peer, "bob.eth");
  EXPECT_TRUE(ok);
  EXPECT_EQ(chat.id, peer);
  EXPECT_EQ(names, (std::vector<std::string>{"chatAddedOrUpdated", "chatCreated"}));
  EXPECT_EQ(rpcCalls("chat_createOneToOneChat"),
            std::vector<Json>{Json::array({"", peer, "bob.eth"})});
  names.clear();
  // The chat is known now, so the call returns it without announcing it again, although the
  // backend is still asked: two calls in all.
  std::tie(chat, ok) = service_->createOneToOneChat("", peer, "");
  EXPECT_TRUE(ok);
  EXPECT_EQ(chat.id, peer);
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(rpcCalls("chat_createOneToOneChat").size(), 2u);

  // A reply without a chat and a failed call both give ok false. names was last cleared before the
  // second creation, so it also proves that neither announces anything.
  answerNext("chat_createOneToOneChat", {{"chats", Json::array()}});
  std::tie(chat, ok) = service_->createOneToOneChat("", newChatKey(), "");
  EXPECT_FALSE(ok);
  failNext("chat_createOneToOneChat");
  std::tie(chat, ok) = service_->createOneToOneChat("", newChatKey(), "");
  EXPECT_FALSE(ok);
  EXPECT_EQ(chat, ChatDto{});
  EXPECT_TRUE(names.empty());
  // Comes from the failed call alone; the empty list does not write this line.
  EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"error: ", "errDesription="}), 1);
}

TEST_F(ChatSendingTest, SwitchingToAOneToOneChatOnlyAsksTheScreens) {
  auto& switched = record(kEventSwitchToOrCreateOneToOneChat);
  // The load in SetUp has already called the backend; without this the list of methods below would
  // not be empty.
  clearCalls();
  service_->switchToOrCreateOneToOneChat("0x04ab", "bob.eth");
  ASSERT_EQ(switched.size(), 1u);
  const auto& args = as<CreateOneToOneChatArgs>(switched[0]);
  EXPECT_EQ(args.chatId, "0x04ab");
  EXPECT_EQ(args.ensName, "bob.eth");
  EXPECT_EQ(args.communityId, "");
  EXPECT_TRUE(rpcMethods().empty());
}

}  // namespace
}  // namespace velkor::chat::test
