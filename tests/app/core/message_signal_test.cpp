// The "messages.new" and "message.delivered" records, read through the real
// signal intake with the service readers added as the signals manager adds
// them: the text, the published fields, the log lines and the drops.
#include "app/core/signals/message_signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/signals/remote_signals/signal_intake.h"
#include "app/core/signals/signal_readers.h"
#include "support/log_capture.h"

namespace velkor::core {
namespace {

using logging::LogLevel;

// One log line of the "signals-manager" topic: its level, message and a few
// of its properties.
struct Line {
  // Compared exactly, as is the message.
  LogLevel level;
  std::string message;
  // Only the properties listed here are compared; a real line may carry others without failing.
  std::vector<std::pair<std::string, std::string>> properties = {};
};

// One such line is expected for each message read, in list order.
Line received(const std::string& id) {
  return {LogLevel::Info, "received", {{"signal", "messages.new"}, {"messageID", id}}};
}

// The index is the element's position in the incoming list, written as text and counted from 0. It
// does not shift when earlier elements are skipped.
Line skipped(const std::string& list, const std::string& index) {
  return {LogLevel::Warn,
          "skipped a signal list element that could not be read",
          {{"signal", "messages.new"}, {"list", list}, {"index", index}}};
}

// Lists no properties, so only the level and message of the line are checked.
Line dropped() { return {LogLevel::Warn, "Error decoding signal"}; }

// A signal text and what the intake makes of it: the record published (its
// check), or none; and every "signals-manager" line, in order.
struct Case {
  // Also used as the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string name;
  std::string text;
  std::function<void(const Signal&)> published;  // null: nothing is published
  // The number of lines must match exactly. Left empty, it demands that nothing is logged under
  // the topic.
  std::vector<Line> lines = {};
};

// GoogleTest finds this overload through the argument's namespace and prints the name where it
// would otherwise dump the bytes of the object.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Checks the type tag and the real class, since either could be wrong alone. A fatal assertion
// needs a function returning void, so a wrong class throws instead, which GoogleTest reports as a
// failure. The reference returned is valid only while the signal lives.
const MessageSignal& messagesNew(const Signal& signal) {
  EXPECT_EQ(signal.signalType, SignalType::MessagesNew);
  const auto* record = dynamic_cast<const MessageSignal*>(&signal);
  if (record == nullptr) throw std::runtime_error("not a MessageSignal");
  return *record;
}

const MessageDeliveredSignal& delivered(const Signal& signal) {
  EXPECT_EQ(signal.signalType, SignalType::MessageDelivered);
  const auto* record = dynamic_cast<const MessageDeliveredSignal*>(&signal);
  if (record == nullptr) throw std::runtime_error("not a MessageDeliveredSignal");
  return *record;
}

// The number of list elements in all 23 lists of the record.
std::size_t listedElements(const MessageSignal& s) {
  // Callers compare this sum to prove that an element landed in no other list. The social links
  // are one object rather than a list, so they are not counted and need their own checks.
  return s.bookmarks.size() + s.messages.size() + s.pinnedMessages.size() + s.chats.size() +
         s.contacts.size() + s.installations.size() + s.emojiReactions.size() +
         s.communities.size() + s.communitiesSettings.size() + s.membershipRequests.size() +
         s.activityCenterNotifications.size() + s.duduveUpdates.size() + s.deletedMessages.size() +
         s.removedChats.size() + s.currentDuduve.size() + s.settings.size() +
         s.clearedHistories.size() + s.verificationRequests.size() + s.savedAddresses.size() +
         s.keypairs.size() + s.mondrels.size() + s.mondrelActions.size() + s.walletAccounts.size();
}

// Takes a plain Signal so that it can serve directly as the check of a case.
void expectEmpty(const Signal& signal) {
  const MessageSignal& s = messagesNew(signal);
  EXPECT_EQ(listedElements(s), 0U);
  EXPECT_TRUE(s.socialLinksInfo.links.empty());
  EXPECT_FALSE(s.socialLinksInfo.removed);
  EXPECT_EQ(s.signalTypeStr, "");
}

// The event is pasted in as raw JSON, so the caller supplies any quotes and brackets: "null" gives
// a null event and "[1]" an array.
std::string messagesNewWith(const std::string& event) {
  return R"({"type":"messages.new","event":)" + event + "}";
}

// Fatal assertions inside the checks below return from that lambda only, so the log lines of the
// case are still compared afterwards.
std::vector<Case> cases() {
  return {
      {"NoEventGivesEmptyLists", R"({"type":"messages.new"})", expectEmpty},
      {"NullEventReadsLikeNone", messagesNewWith("null"), expectEmpty},
      {"EventOfAnotherKindIsDropped", messagesNewWith("[1]"), nullptr, {dropped()}},
      {"EmptyEventGivesEmptyLists", messagesNewWith("{}"), expectEmpty},
      {"EmptyAndNullListsLogNothing",
       messagesNewWith(R"({"messages":[],"chats":null,"contacts":[],"accounts":null})"),
       expectEmpty},
      {"MessagesInOrderEachLoggedAsReceived",
       messagesNewWith(R"({"messages":[{"id":"0x1","text":"one"},{"id":"0x2"}]})"),
       [](const Signal& signal) {
         const MessageSignal& s = messagesNew(signal);
         // The size must be fatal: indexing a shorter list would be undefined behaviour.
         ASSERT_EQ(s.messages.size(), 2U);
         EXPECT_EQ(s.messages[0].id, "0x1");
         EXPECT_EQ(s.messages[0].text, "one");
         EXPECT_EQ(s.messages[1].id, "0x2");
         // Both elements counted are the messages, so nothing spilled into another list.
         EXPECT_EQ(listedElements(s), 2U);
       },
       {received("0x1"), received("0x2")}},
      {"FieldNamesAreNotKeys",
       messagesNewWith(R"({"pinnedMessages":[{}],"membershipRequests":[{}],)"
                       R"("deletedMessages":[{}],"walletAccounts":[{}]})"),
       expectEmpty},
      {"RenamedKeysFillTheirFields",
       messagesNewWith(R"({"pinMessages":[{"chat_id":"c","message_id":"m","from":"0xp"}],)"
                       R"("requestsToJoinCommunity":[{"id":"r","state":2}],)"
                       R"("removedMessages":[{"chatId":"c","messageId":"gone"}],)"
                       R"("accounts":[{"address":"0xa","name":"Main"}]})"),
       [](const Signal& signal) {
         // The counterpart of the case before: here the four lists are sent under the keys the
         // service uses, such as "pinMessages" for pinnedMessages and "accounts" for
         // walletAccounts. Inside an element names differ too, as "from" fills pinnedBy.
         const MessageSignal& s = messagesNew(signal);
         ASSERT_EQ(s.pinnedMessages.size(), 1U);
         EXPECT_EQ(s.pinnedMessages[0].messageId, "m");
         EXPECT_EQ(s.pinnedMessages[0].pinnedBy, "0xp");
         ASSERT_EQ(s.membershipRequests.size(), 1U);
         EXPECT_EQ(s.membershipRequests[0].state, 2);
         ASSERT_EQ(s.deletedMessages.size(), 1U);
         EXPECT_EQ(s.deletedMessages[0].messageId, "gone");
         ASSERT_EQ(s.walletAccounts.size(), 1U);
         EXPECT_EQ(s.walletAccounts[0]->name, "Main");
       }},
      {"CurrentDuduveIsAListOfOne",
       messagesNewWith(R"({"currentDuduve":{"publicKey":"0x04","duduveType":2,"text":"busy"}})"),
       [](const Signal& signal) {
         // The service sends a single object under this key, and the reader wraps it in a list of
         // one. Type 2 reads as DoNotDisturb.
         const MessageSignal& s = messagesNew(signal);
         ASSERT_EQ(s.currentDuduve.size(), 1U);
         EXPECT_EQ(s.currentDuduve[0].publicKey, "0x04");
         EXPECT_EQ(s.currentDuduve[0].duduveType, common::DuduveType::DoNotDisturb);
         EXPECT_EQ(s.currentDuduve[0].text, "busy");
       }},
      {"NullCurrentDuduveIsOneDefaultElement", messagesNewWith(R"({"currentDuduve":null})"),
       [](const Signal& signal) {
         // Null is not the same as absent here. An absent key leaves the list empty, as the empty
         // event shows, while null gives one element with default values. For the chats list, null
         // gives no element.
         const MessageSignal& s = messagesNew(signal);
         ASSERT_EQ(s.currentDuduve.size(), 1U);
         EXPECT_EQ(s.currentDuduve[0].publicKey, "");
         EXPECT_EQ(s.currentDuduve[0].duduveType, common::DuduveType::Unknown);
       }},
      {"NullSocialLinksInfoIsEmpty", messagesNewWith(R"({"socialLinksInfo":null})"), expectEmpty},
      {"SocialLinksInfoIsOneObject",
       messagesNewWith(
           R"({"socialLinksInfo":{"links":[{"text":"__github","url":"u"}],"removed":true}})"),
       [](const Signal& signal) {
         const MessageSignal& s = messagesNew(signal);
         ASSERT_EQ(s.socialLinksInfo.links.size(), 1U);
         EXPECT_EQ(s.socialLinksInfo.links[0].url, "u");
         EXPECT_TRUE(s.socialLinksInfo.removed);
       }},
      {"RemovedChatsAreTexts", messagesNewWith(R"({"removedChats":["a",5]})"),
       [](const Signal& signal) {
         // The 5 is not text, yet it stays in the list as an empty text instead of being skipped,
         // and no line is logged for it.
         EXPECT_EQ(messagesNew(signal).removedChats, (std::vector<std::string>{"a", ""}));
       }},
      {"DuplicatesAndOrderAreKept",
       messagesNewWith(R"({"chats":[{"id":"b"},{"id":"a"},{"id":"b"}]})"),
       [](const Signal& signal) {
         // The record passes on b, a, b as sent, neither sorted nor merged by id, so a consumer
         // must cope with repeats.
         const auto& chats = messagesNew(signal).chats;
         ASSERT_EQ(chats.size(), 3U);
         EXPECT_EQ(chats[0].id, "b");
         EXPECT_EQ(chats[1].id, "a");
         EXPECT_EQ(chats[2].id, "b");
       }},

      // A bad element costs only itself; the WARN line never quotes it.
      {"ChatOfKindSevenIsSkipped",
       messagesNewWith(R"({"chats":[{"id":"bad","name":"hidden-7","chatType":7},)"
                       R"({"id":"ok","chatType":1}],"removedChats":["x"]})"),
       [](const Signal& signal) {
         // Chat type 7 cannot be read, so element 0 is dropped and "ok" moves up to index 0.
         // Unreadable elements in these cases carry a text starting with "hidden-", which the test
         // body searches for in each log line.
         const MessageSignal& s = messagesNew(signal);
         ASSERT_EQ(s.chats.size(), 1U);
         EXPECT_EQ(s.chats[0].id, "ok");
         // A list next to the damaged one is still read.
         EXPECT_EQ(s.removedChats.size(), 1U);
       },
       {skipped("chats", "0")}},
      {"MemberWithoutAdminCostsItsChat",
       messagesNewWith(R"({"chats":[{"id":"g","chatType":3,"members":[{"id":"hidden-m"}]}],)"
                       R"("messages":[{"id":"0x9"}]})"),
       [](const Signal& signal) {
         // The unreadable member takes the whole chat with it, rather than leaving a chat with one
         // member fewer. The text puts chats first, yet the message's line is expected before the
         // warning: the log order does not follow the order of keys in the text.
         const MessageSignal& s = messagesNew(signal);
         EXPECT_TRUE(s.chats.empty());
         EXPECT_EQ(s.messages.size(), 1U);
       },
       {received("0x9"), skipped("chats", "0")}},
      {"SettingWithoutValueIsSkipped",
       messagesNewWith(R"({"settings":[{"name":"bio","value":"b"},{"name":"hidden-s"},)"
                       R"({"name":"currency","value":"eur"}]})"),
       [](const Signal& signal) {
         const MessageSignal& s = messagesNew(signal);
         // Three settings come in and the middle one has no value. "currency" moves from index 2
         // to 1 in the record, while the warning names incoming index 1, the one left out.
         ASSERT_EQ(s.settings.size(), 2U);
         EXPECT_EQ(s.settings[0].name, "bio");
         EXPECT_EQ(s.settings[1].name, "currency");
       },
       {skipped("settings", "1")}},
      {"ContactWithRequestStateFiveIsSkipped",
       messagesNewWith(R"({"contacts":[{"id":"0xa"},{"id":"hidden-c","contactRequestState":5}]})"),
       [](const Signal& signal) {
         const MessageSignal& s = messagesNew(signal);
         // State 5 is refused at index 1; the contact before it, which names no state at all, is
         // accepted.
         ASSERT_EQ(s.contacts.size(), 1U);
         EXPECT_EQ(s.contacts[0].id, "0xa");
       },
       {skipped("contacts", "1")}},
      {"CommunityWithRoleFiveIsSkipped",
       messagesNewWith(R"({"communities":[{"id":"hidden-k","memberRole":5},{"id":"k2"}]})"),
       [](const Signal& signal) {
         const MessageSignal& s = messagesNew(signal);
         // A role of 5 costs the first community only, and the second, which gives no role, is
         // kept.
         ASSERT_EQ(s.communities.size(), 1U);
         EXPECT_EQ(s.communities[0].id, "k2");
       },
       {skipped("communities", "0")}},
      {"ListOfAnotherKindIsLoggedAndEmpty",
       messagesNewWith(R"({"chats":{"id":"x"},"messages":[{"id":"0x5"}],"links":1})"),
       [](const Signal& signal) {
         const MessageSignal& s = messagesNew(signal);
         // An object where an array is expected yields an empty list and one warning, whose "err"
         // property names the kind found. The top-level "links" is expected to log nothing,
         // although its value is a number.
         EXPECT_TRUE(s.chats.empty());
         EXPECT_EQ(s.messages.size(), 1U);
       },
       {received("0x5"),
        {LogLevel::Warn,
         "skipped a signal list that is not an array",
         {{"signal", "messages.new"}, {"list", "chats"}, {"err", "object"}}}}},
      // The links' own reader warns of the skipped link (under its topic).
      {"AnUnreadableSocialLinkIsLeftOutOfItsUpdate",
       messagesNewWith(R"({"socialLinksInfo":{"links":["hidden-l"],"removed":true},)"
                       R"("bookmarks":[{"url":"u"}]})"),
       [](const Signal& signal) {
         const MessageSignal& s = messagesNew(signal);
         // The only link is a text, not an object, so it is left out. The rest of the update
         // survives: the removed flag is kept and the bookmarks are still read.
         EXPECT_TRUE(s.socialLinksInfo.links.empty());
         EXPECT_TRUE(s.socialLinksInfo.removed);
         EXPECT_EQ(s.bookmarks.size(), 1U);
       }},

      // message.delivered
      {"Delivered", R"({"type":"message.delivered","event":{"chatID":"c","messageID":"m"}})",
       [](const Signal& signal) {
         // The keys end in "ID" while the fields end in "Id". Matching is exact, so "chatId" in
         // the text counts as a missing key and drops the signal.
         EXPECT_EQ(delivered(signal).chatId, "c");
         EXPECT_EQ(delivered(signal).messageId, "m");
       }},
      {"DeliveredNumberReadsEmpty",
       R"({"type":"message.delivered","event":{"chatID":7,"messageID":"m"}})",
       [](const Signal& signal) { EXPECT_EQ(delivered(signal).chatId, ""); }},
      {"DeliveredWithoutMessageIdIsDropped",
       R"({"type":"message.delivered","event":{"chatID":"c"}})",
       nullptr,
       {dropped()}},
      {"DeliveredKeysAreCaseSensitive",
       R"({"type":"message.delivered","event":{"chatId":"c","messageID":"m"}})",
       nullptr,
       {dropped()}},
      {"DeliveredWithoutEventIsDropped", R"({"type":"message.delivered"})", nullptr, {dropped()}},
      {"DeliveredNullEventIsDropped",
       R"({"type":"message.delivered","event":null})",
       nullptr,
       {dropped()}},
  };
}

// Holds no state of its own; each run builds a fresh bus, intake and log capture in the test body.
class MessageSignalTest : public ::testing::TestWithParam<Case> {};

TEST_P(MessageSignalTest, PublishesTheFieldsAndWritesTheLines) {
  const Case& c = GetParam();
  // Capturing starts before the intake exists, so lines written while it is set up would count as
  // well.
  test::LogCapture logs;
  // Declared before the intake that is built on it, so it is destroyed after it.
  EventEmitter bus;
  SignalIntake intake(bus);
  // The readers have to be in place before the text is processed, since they are what turns these
  // two signal types into records.
  addServiceSignalReaders(intake.decoder());
  std::vector<std::shared_ptr<const Signal>> published;
  // Both events are watched in every case, so a case that expects nothing also fails if a record
  // comes out under the other type.
  for (const SignalType type : {SignalType::MessagesNew, SignalType::MessageDelivered}) {
    bus.on(signalEvent(type),
           [&](std::shared_ptr<const Signal> args) { published.push_back(std::move(args)); });
  }

  // No event loop runs between this call and the checks, so the record must be published before
  // the call returns.
  intake.processSignal(c.text);

  // An empty std::function tests as false, which marks the cases that must publish nothing.
  if (c.published) {
    // One signal text gives exactly one emit. This also guards the index below.
    ASSERT_EQ(published.size(), 1U);
    const auto signal = published[0];
    ASSERT_NE(signal, nullptr);
    c.published(*signal);
  } else {
    EXPECT_TRUE(published.empty());
  }
  const auto lines = logs.topicLines("signals-manager");
  // Fatal, because the loop below uses one index for both lists.
  ASSERT_EQ(lines.size(), c.lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i].line);
    EXPECT_EQ(lines[i].level, c.lines[i].level);
    EXPECT_EQ(lines[i].message(), c.lines[i].message);
    for (const auto& [name, value] : c.lines[i].properties) {
      // A property that is absent never equals the expected text, so this also checks that it is
      // there.
      EXPECT_EQ(lines[i].property(name), value) << name;
    }
    // A skipped element is named by its list and index, never shown.
    EXPECT_EQ(lines[i].line.find("hidden-"), std::string::npos);
  }
}

// GoogleTest copies the cases when the suite is registered, so the temporary vector may go
// afterwards.
INSTANTIATE_TEST_SUITE_P(Signals, MessageSignalTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

TEST(MessageSignalRecordTest, EveryKeyFillsItsField) {
  // Calls the record's reader directly, with no intake, bus or service readers. The text therefore
  // needs no "type"; the record sets its own signal type. Each list key holds exactly one element.
  const auto record = MessageSignal::fromEvent(SignalJson::parse(R"({"event":{
      "contacts":[{"id":"0xc"}], "messages":[{"id":"0xm"}], "chats":[{"id":"c"}],
      "clearedHistories":[{"chatId":"c","clearedAt":3}], "duduveUpdates":[{"publicKey":"0xd"}],
      "currentDuduve":{"publicKey":"0xme"}, "bookmarks":[{"url":"https://b"}],
      "installations":[{"id":"i"}], "emojiReactions":[{"emojiId":2}], "communities":[{"id":"k"}],
      "communitiesSettings":[{"communityId":"k"}], "requestsToJoinCommunity":[{"id":"r"}],
      "removedMessages":[{"messageId":"m"}], "removedChats":["c"],
      "activityCenterNotifications":[{"id":"n"}], "pinMessages":[{"message_id":"p"}],
      "settings":[{"name":"bio","value":"b"}], "socialLinksInfo":{"removed":true},
      "verificationRequests":[{"id":"v"}], "savedAddresses":[{"address":"0xs"}],
      "keypairs":[{"key-uid":"0xk"}], "mondrels":[{"mondrel-uid":"u"}],
      "mondrelActions":[{"action":"add"}], "accounts":[{"address":"0xa"}]}})"));
  EXPECT_EQ(record->signalType, SignalType::MessagesNew);
  // One element in each of the 23 lists gives 23, so a key that is not read lowers the sum. The
  // field checks below show that elements went to the right list, which the sum alone cannot.
  EXPECT_EQ(listedElements(*record), 23U);
  EXPECT_EQ(record->contacts[0].id, "0xc");
  EXPECT_EQ(record->clearedHistories[0].clearedAt, 3);
  EXPECT_EQ(record->duduveUpdates[0].publicKey, "0xd");
  EXPECT_EQ(record->currentDuduve[0].publicKey, "0xme");
  EXPECT_EQ(record->bookmarks[0].url, "https://b");
  // Some lists hold pointers to their elements and others hold them by value, hence the arrow here
  // and the dot elsewhere.
  EXPECT_EQ(record->installations[0]->id, "i");
  EXPECT_EQ(record->emojiReactions[0].emojiId, 2);
  // The settings have no key called "id" in the text; their id is filled from "communityId".
  EXPECT_EQ(record->communitiesSettings[0].id, "k");
  EXPECT_EQ(record->activityCenterNotifications[0]->id, "n");
  // Checked on its own because it adds nothing to the sum above.
  EXPECT_TRUE(record->socialLinksInfo.removed);
  EXPECT_EQ(record->verificationRequests[0].id, "v");
  EXPECT_EQ(record->savedAddresses[0]->address, "0xs");
  // The key is spelled "key-uid", with a hyphen, as is "mondrel-uid" for the field checked next.
  EXPECT_EQ(record->keypairs[0]->keyUid, "0xk");
  EXPECT_EQ(record->mondrels[0].mondrelUid, "u");
  EXPECT_EQ(record->mondrelActions[0].action, "add");
  EXPECT_EQ(record->walletAccounts[0]->address, "0xa");
}

}  // namespace
}  // namespace velkor::core
