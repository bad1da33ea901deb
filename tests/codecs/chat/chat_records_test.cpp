// The chat, member, category, image and channel-group records read from the
// backend's JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "codecs/chat/category.h"
#include "codecs/chat/channel_group_dto.h"
#include "codecs/chat/chat_dto.h"
#include "codecs/chat/cleared_history_dto.h"
#include "codecs/enum_names.h"
#include "codecs/json_node_reader.h"

namespace velkor::chat {
namespace {

using Json = nlohmann::ordered_json;

ChatDto chat(const char* text) { return toChatDto(Json::parse(text)); }

// An empty object, null and an array give the same default record, and none of them throws.
TEST(ChatRecordsTest, EmptyOrNonObjectChatIsAllDefaults) {
  EXPECT_EQ(toChatDto(Json::object()), ChatDto{});
  EXPECT_EQ(toChatDto(Json()), ChatDto{});
  EXPECT_EQ(toChatDto(Json::array({1})), ChatDto{});
}

// Values are not converted between kinds: the float 2.0, the text "3" and the integer 1 given for
// a boolean each leave the field at its default, without an error.
TEST(ChatRecordsTest, FieldsReadByTheirKindOnly) {
  const ChatDto c = chat(R"({"id":"0x1","name":"General","description":"d","color":"#fff",
      "emoji":"x","active":true,"chatType":1,"timestamp":5,"lastClockValue":6,
      "deletedAtClockValue":7,"readMessagesAtClockValue":8,"unviewedMessagesCount":2.0,
      "unviewedMentionsCount":"3","alias":"a","muted":1,"profile":"p","joined":9,
      "syncedTo":10,"syncedFrom":11,"firstMessageTimestamp":12,"canPost":true,"position":4,
      "highlight":true,"permissions":{"access":2,"ens_only":true}})");
  EXPECT_EQ(c.id, "0x1");
  EXPECT_EQ(c.name, "General");
  EXPECT_TRUE(c.active);
  EXPECT_EQ(c.chatType, ChatType::OneToOne);
  EXPECT_EQ(c.readMessagesAtClockValue, 8);
  EXPECT_EQ(c.unviewedMessagesCount, 0);  // a float
  EXPECT_EQ(c.unviewedMentionsCount, 0);  // a text
  EXPECT_FALSE(c.muted);                  // an integer
  EXPECT_EQ(c.syncedFrom, 11);
  EXPECT_TRUE(c.canPost);
  EXPECT_EQ(c.permissions, (Permission{2, true}));
  EXPECT_EQ(toPermission(Json("x")), Permission{});
}

// An empty value counts as missing, and so does one of the wrong kind: the number 5 reads as empty
// text, which lets the second spelling in. When both hold text, the lower-case spelling wins in
// either key order.
TEST(ChatRecordsTest, CategoryIdFallsBackOnlyWhenEmpty) {
  struct Case {
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"categoryId":"","categoryID":"upper"})", "upper"},
      {R"({"categoryID":"upper"})", "upper"},
      {R"({"categoryId":"lower","categoryID":"upper"})", "lower"},
      {R"({"categoryID":"upper","categoryId":"lower"})", "lower"},
      {R"({"categoryId":5,"categoryID":"upper"})", "upper"},
  };
  for (const auto& c : cases) EXPECT_EQ(chat(c.json).categoryId, c.expected) << c.json;
}

// The second text puts the image before the type and still keeps it, so the decision rests on the
// type and not on key order. Type 6, a community chat, drops its image just as type 1 does.
TEST(ChatRecordsTest, ImageIsKeptForGroupChatsOnly) {
  EXPECT_EQ(chat(R"({"chatType":1,"image":"data:img"})").icon, "");
  EXPECT_EQ(chat(R"({"image":"data:img","chatType":3})").icon, "data:img");
  EXPECT_EQ(chat(R"({"chatType":6,"image":"data:img"})").icon, "");
}

TEST(ChatRecordsTest, ChatTypeRangeAndTheMissingFive) {
  // The value 5 lies inside the accepted range and is kept as a number, so code that switches on
  // the type can meet it.
  EXPECT_EQ(static_cast<int>(chat(R"({"chatType":5})").chatType), 5);
  EXPECT_EQ(chat(R"({"chatType":"7"})").chatType, ChatType::Unknown);
  // The two large numbers are 2^64-1 and 2^63. Neither fits a signed 64-bit integer, and a plain
  // cast would turn the first into -1, so unsigned values have to be range-checked before they are
  // narrowed. Text in place of a number does not throw; it reads as Unknown.
  for (const char* json :
       {R"({"chatType":7})", R"({"chatType":-1})", R"({"chatType":18446744073709551615})",
        R"({"chatType":9223372036854775808})"}) {
    EXPECT_THROW((void)chat(json), std::out_of_range) << json;
  }
}

// The test is for containment anywhere, not for a prefix: xCx already holds C in the middle and
// stays as it is, while chan becomes Cchan.
TEST(ChatRecordsTest, CommunityIdIsPutInFrontUnlessContained) {
  EXPECT_EQ(chat(R"({"id":"chan","communityId":"C"})").id, "Cchan");
  EXPECT_EQ(chat(R"({"id":"xCx","communityId":"C"})").id, "xCx");
  EXPECT_EQ(chat(R"({"communityId":"C","id":"chan"})").id, "Cchan");
  EXPECT_EQ(chat(R"({"id":"chan"})").id, "chan");
}

// The id passed in is taken out of the chat id wherever it stands and put in front, so chan,
// 0xCOMchan and chan0xCOM all end up as 0xCOMchan. The chat type is overwritten as well, even when
// the text gives 1 or 4.
TEST(ChatRecordsTest, CommunityVariantCarriesTheIdOnceInFront) {
  for (const char* json : {R"({"id":"chan","chatType":1})", R"({"id":"0xCOMchan"})",
                           R"({"id":"chan0xCOM","chatType":4})"}) {
    const ChatDto c = toChatDto(Json::parse(json), "0xCOM");
    EXPECT_EQ(c.id, "0xCOMchan") << json;
    EXPECT_EQ(c.chatType, ChatType::CommunityChat);
    EXPECT_EQ(c.communityId, "0xCOM");
  }
  // With an empty id passed in, the community id from the text is the one put in front.
  EXPECT_EQ(toChatDto(Json::parse(R"({"id":"chan","communityId":"X"})"), "").id, "Xchan");
}

// Lists and keyed objects follow different rules. In a list the role comes from admin, where a
// value that is not a boolean counts as false, and a missing joined means joined. In an object the
// key is the member's id, the role is a number, and a missing joined means not joined, as 0xl
// shows.
TEST(ChatRecordsTest, MembersByTheShapeOfTheirList) {
  // A list's entry is joined unless it says it was added and has not joined.
  const ChatDto group = chat(R"({"members":[{"id":"0xa","admin":true},{"id":"0xb","admin":false},
      {"admin":"yes"},{"id":"0xc","admin":false,"joined":false},{"id":"0xd","admin":false,"joined":true}]})");
  EXPECT_EQ(group.members, (std::vector<ChatMember>{{"0xa", true, MemberRole::Owner},
                                                    {"0xb", true, MemberRole::None},
                                                    {"", true, MemberRole::None},
                                                    {"0xc", false, MemberRole::None},
                                                    {"0xd", true, MemberRole::None}}));
  const ChatDto keyed = chat(R"({"members":{"0xk":{"joined":false,"role":4},"0xl":{}}})");
  EXPECT_EQ(keyed.members, (std::vector<ChatMember>{{"0xk", false, MemberRole::Admin},
                                                    {"0xl", false, MemberRole::None}}));
  EXPECT_TRUE(chat(R"({"members":"0xa"})").members.empty());
}

// A list entry must have the admin key, although the test above accepts one whose value is of the
// wrong kind.
TEST(ChatRecordsTest, MemberFailures) {
  // Written as try and catch because the message is examined too: it has to name the missing key.
  try {
    (void)chat(R"({"members":[{"id":"0xa"}]})");
    FAIL() << "a member without admin was read";
  } catch (const codecs::JsonKeyError& e) {
    EXPECT_NE(std::string(e.what()).find("admin"), std::string::npos) << e.what();
  }
  // Role 4, Admin, is the last one accepted. The next text holds 2^64-1, which must not wrap round
  // to -1 or slip past the check.
  EXPECT_THROW((void)chat(R"({"members":{"0xk":{"role":5}}})"), std::out_of_range);
  EXPECT_THROW((void)chat(R"({"members":{"0xk":{"role":18446744073709551615}}})"),
               std::out_of_range);
  EXPECT_THROW((void)toChannelMember(Json::parse(R"({"roles":3})"), "k", true),
               codecs::JsonKindError);
}

// Neither the order in the list nor the size of the number decides: [4,1] gives Owner for 1, [3,4]
// gives Admin for 4, yet [2,3] gives ManageUsers for 2. Unknown numbers and text entries are
// skipped without an error.
TEST(ChatRecordsTest, ChannelMemberRolePrecedence) {
  struct Case {
    const char* json;
    MemberRole role;
  };
  const Case cases[] = {
      {R"({"roles":[3,4]})", MemberRole::Admin},
      {R"({"roles":[2,3]})", MemberRole::ManageUsers},
      {R"({"roles":[3]})", MemberRole::ModerateContent},
      {R"({"roles":[4,1]})", MemberRole::Owner},
      {R"({"roles":[]})", MemberRole::None},
      {R"({"roles":[9,"1"]})", MemberRole::None},
      {R"({})", MemberRole::None},
  };
  for (const auto& c : cases) {
    // The joined flag comes from the caller and is returned unchanged, as is the key, which
    // becomes the member's id.
    const ChatMember member = toChannelMember(Json::parse(c.json), "0xkey", false);
    EXPECT_EQ(member, (ChatMember{"0xkey", false, c.role})) << c.json;
  }
}

TEST(ChatRecordsTest, CategoryImagesAndClearedHistory) {
  // Here an empty category_id still wins over id, which is used only when category_id is absent.
  // This differs from the chat's category id above, where empty means missing.
  EXPECT_EQ(toCategory(Json::parse(R"({"category_id":"","id":"other","name":"N","position":2})")),
            (Category{"", "N", 2}));
  EXPECT_EQ(toCategory(Json::parse(R"({"id":"other"})")).id, "other");
  // An image counts only as an object with a uri key. The bare text for thumbnail and the url key
  // in banner both leave their fields empty.
  EXPECT_EQ(toImages(Json::parse(R"({"large":{"uri":"L"},"thumbnail":"T","banner":{"url":"B"}})")),
            (CommunityImages{"", "L", ""}));
  EXPECT_EQ(toClearedHistoryDto(Json::parse(R"({"chatId":"c","clearedAt":4})")),
            (ClearedHistoryDto{"c", 4}));
}

// Members of a channel group are read as joined even though the text does not say so.
TEST(ChatRecordsTest, ChannelGroupLeavesPublicChatsOut) {
  const ChannelGroupDto group = toChannelGroupDto(Json::parse(R"({
      "channelGroupType":"personal","memberRole":4,"verified":true,"name":"N",
      "chats":{"p":{"id":"p","chatType":2},"o":{"id":"o","chatType":1}},
      "categories":{"c1":{"id":"c1","position":1}},
      "images":{"banner":{"uri":"B"}},"members":{"0xm":{"roles":[2]}},
      "banList":["0xb",5],"unviewedMessagesCount":3.5,"color":"red"})"));
  EXPECT_EQ(group.channelGroupType, ChannelGroupType::personal);
  EXPECT_EQ(group.memberRole, MemberRole::Admin);
  ASSERT_EQ(group.chats.size(), 1U);
  EXPECT_EQ(group.chats[0].id, "o");
  ASSERT_EQ(group.categories.size(), 1U);
  EXPECT_EQ(group.images.banner, "B");
  EXPECT_EQ(group.members, (std::vector<ChatMember>{{"0xm", true, MemberRole::ManageUsers}}));
  // The number in the ban list becomes an empty entry and is not dropped, so the list keeps its
  // length and positions.
  EXPECT_EQ(group.bannedMembersIds, (std::vector<std::string>{"0xb", ""}));
  EXPECT_EQ(group.unviewedMessagesCount, 0);
  EXPECT_EQ(group.color, "red");
  EXPECT_EQ(group.id, "");
  EXPECT_EQ(group.ensName, "");
  EXPECT_FALSE(group.historyArchiveSupportEnabled);
  EXPECT_FALSE(group.pinMessageAllMembersEnabled);
  EXPECT_EQ(toChannelGroupDto(Json::object()).channelGroupType, ChannelGroupType::unknown);
}

// The first letter must match exactly; after it, case and underscores are ignored. So com_MUNITY
// is read as community, while Personal fails on its capital P.
TEST(ChatRecordsTest, ChannelGroupTypeByTheEnumerationNameRule) {
  struct Case {
    const char* text;
    ChannelGroupType type;
  };
  for (const Case& c : {Case{"personal", ChannelGroupType::personal},
                        Case{"com_MUNITY", ChannelGroupType::community},
                        Case{"u_n_known", ChannelGroupType::unknown}}) {
    const Json group = {{"channelGroupType", c.text}};
    EXPECT_EQ(toChannelGroupDto(group).channelGroupType, c.type) << c.text;
  }
  try {
    (void)toChannelGroupDto(Json{{"channelGroupType", "Personal"}});
    FAIL() << "a capital first letter was read";
  } catch (const codecs::EnumValueError& e) {
    EXPECT_STREQ(e.what(), "Invalid enum value: Personal");
  }
}

// Chats and categories must be objects when present. Members and the ban list are more lenient:
// the last check gives both the wrong shape and expects no error.
TEST(ChatRecordsTest, ChannelGroupFailures) {
  for (const char* json : {R"({"chats":[]})", R"({"categories":"c"})"}) {
    EXPECT_THROW((void)toChannelGroupDto(Json::parse(json)), codecs::JsonKindError) << json;
  }
  for (const char* json : {R"({"memberRole":5})", R"({"memberRole":18446744073709551615})"}) {
    EXPECT_THROW((void)toChannelGroupDto(Json::parse(json)), std::out_of_range) << json;
  }
  EXPECT_NO_THROW((void)toChannelGroupDto(Json::parse(R"({"members":[1],"banList":{}})")));
}

// A one-to-one chat has more to request even with a first timestamp of 1, the value that means no
// for a channel in the table below.
TEST(ChatRecordsTest, HasMoreMessagesToRequest) {
  ChatDto oneToOne;
  oneToOne.chatType = ChatType::OneToOne;
  oneToOne.firstMessageTimestamp = 1;
  EXPECT_TRUE(hasMoreMessagesToRequest(oneToOne));

  struct Case {
    std::int64_t first;
    std::int64_t syncedFrom;
    bool more;
  };
  // For a channel, 0 gives true although 0 < 0 is false, and 1 gives false although 1 < 100, so
  // both values are handled apart from the comparison. The other rows follow first < syncedFrom:
  // 50 < 100 and -5 < -4 are true, 100 < 100 is false.
  for (const Case& c : {Case{0, 0, true}, Case{1, 100, false}, Case{50, 100, true},
                        Case{100, 100, false}, Case{-5, -4, true}}) {
    ChatDto channel;
    channel.chatType = ChatType::CommunityChat;
    channel.firstMessageTimestamp = c.first;
    // Called before the field is set, so the argument alone has to decide. The second call leaves
    // the argument out and must reach the same answer from the chat's own syncedFrom.
    EXPECT_EQ(hasMoreMessagesToRequest(channel, c.syncedFrom), c.more) << c.first;
    channel.syncedFrom = c.syncedFrom;
    EXPECT_EQ(hasMoreMessagesToRequest(channel), c.more) << c.first;
  }
}

TEST(ChatRecordsTest, TheNewestMessageIsReadWithWhatItsLineNeeds) {
  const ChatDto c = toChatDto(Json::parse(R"({"id":"0x1","lastMessage":{"id":"m9","from":"0x04a",
      "text":"hi **you**","contentType":2,"timestamp":1700000000000,"seen":false,
      "parsedText":[{"type":"paragraph","children":[{"literal":"hi "}]}]}})"));
  EXPECT_EQ(c.lastMessage.id, "m9");
  EXPECT_EQ(c.lastMessage.from, "0x04a");
  EXPECT_EQ(c.lastMessage.text, "hi **you**");
  EXPECT_EQ(c.lastMessage.contentType, common::ContentType::Sticker);
  // The timestamp is in milliseconds and too large for 32 bits, so a narrower field would fail
  // here.
  EXPECT_EQ(c.lastMessage.timestamp, 1700000000000);
  ASSERT_EQ(c.lastMessage.parsedText.size(), 1u);
  // The at call throws if the paragraph lost its children, where an index would read past the end
  // of an empty list.
  EXPECT_EQ(c.lastMessage.parsedText[0].children.at(0).literal, "hi ");
  // A chat without messages: null, absent or not an object.
  for (const char* none : {R"({"lastMessage":null})", R"({})", R"({"lastMessage":"m9"})"}) {
    EXPECT_EQ(toChatDto(Json::parse(none)).lastMessage, LastMessage{}) << none;
  }
}

}  // namespace
}  // namespace velkor::chat
