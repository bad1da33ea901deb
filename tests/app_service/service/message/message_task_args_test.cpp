/*
 * Pins down the JSON text of the records handed to background tasks: the exact text each one is
 * written as, what reading does with missing or unknown keys, and the kind, place and path of the
 * error for malformed input. The cases are tables run through shared helpers, with expected texts
 * spelled out in full so that a change of key, order or escaping shows. The answer record for link
 * previews is covered as well, since it follows a different form.
 */
#include "app_service/service/message/async_tasks/message_task_args.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/support/task_text.h"
#include "app/core/tasks/common/task_arg_codec.h"
#include "app_service/service/chat/async_tasks/chat_task_args.h"
#include "app_service/service/mailservers/async_tasks/mailserver_task_args.h"

namespace velkor::message {
namespace {

using Kind = codecs::SerializationError::Kind;

// Fills the fields all these records share. The two numbers are fixed because they appear in every
// expected text, and they differ so that swapping vptr and tptr would fail.
template <class T>
T base(std::string_view slot) {
  T arg;
  arg.vptr = 640;
  arg.slot = std::string(slot);
  arg.tptr = 512;
  return arg;
}

// The message, history-node and chat arguments.
std::vector<test::TaskTextCase> textCases() {
  // This record type serves both the normal and the pinned page; the slot alone tells which
  // handler gets the answer. An empty cursor must still be written as a key, not left out.
  auto page = base<AsyncFetchChatMessagesTaskArg>(kLoadMoreMessagesSlot);
  page.chatId = "chat-1";
  page.msgCursor = "";
  page.limit = 40;

  auto pinned = base<AsyncFetchChatMessagesTaskArg>(kLoadPinnedMessagesSlot);
  pinned.chatId = "chat-1";
  pinned.msgCursor = "cursor-9";
  pinned.limit = 40;

  auto unseen = base<AsyncGetFirstUnseenMessageIdForTaskArg>(kFirstUnseenMessageIdSlot);
  unseen.chatId = "";

  auto allRead = base<AsyncMarkAllMessagesReadTaskArg>(kMarkAllMessagesReadSlot);
  allRead.chatId = "chat-1";

  auto someRead = base<AsyncMarkCertainMessagesReadTaskArg>(kMarkCertainMessagesReadSlot);
  someRead.chatId = "chat-1";
  someRead.messagesIds = {"m1", "m2"};

  // Covers three things at once: an empty list is written as [], the two UTF-8 bytes of the
  // accented letter stay as they are, and the quotes inside the term are escaped.
  auto search = base<AsyncSearchMessagesInChatsAndCommunitiesTaskArg>(kSearchMessagesSlot);
  search.communityIds = {"c1"};
  search.chatIds = {};
  search.searchTerm = "caf\xc3\xa9 \"now\"";
  search.caseSensitive = true;

  auto preview = base<AsyncGetLinkPreviewDataTaskArg>(kLinkPreviewDataSlot);
  preview.links = "https://a.example/x https://b.example/y.png";
  preview.uuid = "u-1";
  // This is JSON carried as plain text, so in the record it must appear as a quoted string with
  // its inner quotes escaped, not as a nested object.
  preview.whiteListedUrls = R"({"a.example":true})";
  preview.whiteListedImgExtensions = ".png,.jpg";
  preview.unfurlImages = false;

  auto more = base<mailservers::RequestMoreMessagesTaskArg>("mailserverSynced");
  more.chatId = "chat-1";

  // The key here is messageIds, one letter away from messagesIds in the record for marking
  // messages read. The two are not interchangeable.
  auto gaps = base<mailservers::FillGapsTaskArg>("");
  gaps.chatId = "chat-1";
  gaps.messageIds = {"gap-1"};

  auto groups = base<chat::AsyncGetChannelGroupsTaskArg>(chat::kChannelGroupsSlot);

  using test::taskText;
  // Each text starts with $type, the type name followed by :ObjectType. The record's own fields
  // come next, and vptr, slot and tptr close it. The record for channel groups has no fields of
  // its own and goes straight from the type to vptr.
  return {
      taskText("MessagePage", page,
               R"({"$type":"AsyncFetchChatMessagesTaskArg:ObjectType","chatId":"chat-1",)"
               R"("msgCursor":"","limit":40,"vptr":640,"slot":"onAsyncLoadMoreMessagesForChat",)"
               R"("tptr":512})"),
      taskText("PinnedMessagePage", pinned,
               R"({"$type":"AsyncFetchChatMessagesTaskArg:ObjectType","chatId":"chat-1",)"
               R"("msgCursor":"cursor-9","limit":40,"vptr":640,)"
               R"("slot":"onAsyncLoadPinnedMessagesForChat","tptr":512})"),
      taskText("FirstUnseenMessage", unseen,
               R"({"$type":"AsyncGetFirstUnseenMessageIdForTaskArg:ObjectType","chatId":"",)"
               R"("vptr":640,"slot":"onGetFirstUnseenMessageIdFor","tptr":512})"),
      taskText("MarkAllRead", allRead,
               R"({"$type":"AsyncMarkAllMessagesReadTaskArg:ObjectType","chatId":"chat-1",)"
               R"("vptr":640,"slot":"onMarkAllMessagesRead","tptr":512})"),
      taskText("MarkCertainRead", someRead,
               R"({"$type":"AsyncMarkCertainMessagesReadTaskArg:ObjectType","chatId":"chat-1",)"
               R"("messagesIds":["m1","m2"],"vptr":640,"slot":"onMarkCertainMessagesRead",)"
               R"("tptr":512})"),
      taskText("Search", search,
               R"({"$type":"AsyncSearchMessagesInChatsAndCommunitiesTaskArg:ObjectType",)"
               R"("communityIds":["c1"],"chatIds":[],"searchTerm":"café \"now\"",)"
               R"("caseSensitive":true,"vptr":640,"slot":"onAsyncSearchMessages","tptr":512})"),
      taskText("LinkPreview", preview,
               R"({"$type":"AsyncGetLinkPreviewDataTaskArg:ObjectType",)"
               R"("links":"https://a.example/x https://b.example/y.png","uuid":"u-1",)"
               R"("whiteListedUrls":"{\"a.example\":true}","whiteListedImgExtensions":".png,.jpg",)"
               R"("unfurlImages":false,"vptr":640,"slot":"onAsyncGetLinkPreviewData","tptr":512})"),
      taskText("RequestMoreMessages", more,
               R"({"$type":"RequestMoreMessagesTaskArg:ObjectType","chatId":"chat-1","vptr":640,)"
               R"("slot":"mailserverSynced","tptr":512})"),
      taskText("FillGaps", gaps,
               R"({"$type":"FillGapsTaskArg:ObjectType","chatId":"chat-1","messageIds":["gap-1"],)"
               R"("vptr":640,"slot":"","tptr":512})"),
      taskText("ChannelGroups", groups,
               R"({"$type":"AsyncGetChannelGroupsTaskArg:ObjectType","vptr":640,)"
               R"("slot":"onAsyncGetChannelGroupsResponse","tptr":512})"),
  };
}

class MessageTaskTextTest : public ::testing::TestWithParam<test::TaskTextCase> {};

TEST_P(MessageTaskTextTest, WritesItsExactTextAndReadsItBackFromAnyShape) {
  test::expectTaskText(GetParam());
}

// The name in each case becomes part of the test's name, so it has to be unique in the table and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Records, MessageTaskTextTest, ::testing::ValuesIn(textCases()),
                         [](const auto& info) { return info.param.name; });

// The table lists the keys layer by layer from the base up, while the text is written from the
// outermost layer down. So communityIds and chatIds are last here but first in the text, and tptr
// is first here but last there; within a layer the order is the same.
TEST(MessageTaskArgs, SearchTableHasTheBaseSearchFieldsBeforeTheLists) {
  std::vector<std::string> keys;
  for (const auto& entry :
       core::taskjson::RecordTable<AsyncSearchMessagesInChatsAndCommunitiesTaskArg>::kEntries) {
    keys.emplace_back(entry.key);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"tptr", "vptr", "slot", "searchTerm", "caseSensitive",
                                            "communityIds", "chatIds"}));
}

// Decoding is lenient about absent and unknown keys: a missing number reads as 0, a missing flag
// as false, and a key the record does not have is skipped without an error.
TEST(MessageTaskArgs, MissingKeysLeaveZeroesAndTheGapFillersKeyIsUnknownToMarkingRead) {
  const auto page = core::decode<AsyncFetchChatMessagesTaskArg>(R"({"chatId":"c"})");
  EXPECT_EQ(page->limit, 0);
  const auto preview = core::decode<AsyncGetLinkPreviewDataTaskArg>(R"({"uuid":"u"})");
  EXPECT_FALSE(preview->unfurlImages);
  // The ids stand under the key of the gap record, so they are ignored and the list stays empty
  // although the input holds m1.
  const auto read =
      core::decode<AsyncMarkCertainMessagesReadTaskArg>(R"({"chatId":"c","messageIds":["m1"]})");
  EXPECT_TRUE(read->messagesIds.empty());
  const auto search =
      core::decode<AsyncSearchMessagesInChatsAndCommunitiesTaskArg>(R"({"communityIds":[]})");
  EXPECT_TRUE(search->communityIds.empty());
  EXPECT_FALSE(search->caseSensitive);
}

// Unlike the task arguments, this answer has no $type key, and previewData is embedded as a JSON
// object instead of as quoted text.
TEST(LinkPreviewResultText, HasNoTypeAndItsPreviewAsAJsonValue) {
  LinkPreviewResult result;
  result.previewData = nlohmann::ordered_json::parse(R"({"links":[]})");
  result.uuid = "abc";
  EXPECT_EQ(core::answerText(result), R"({"previewData":{"links":[]},"uuid":"abc"})");
  // A filled preview goes through writing and reading, to show that the nested value comes back
  // equal.
  result.previewData = nlohmann::ordered_json::parse(R"({"links":[{"url":"u","title":"t"}]})");
  const auto back = core::readAnswer<LinkPreviewResult>(core::answerText(result));
  EXPECT_EQ(back.previewData, result.previewData);
  EXPECT_EQ(back.uuid, "abc");
}

class MessageTaskReadFailureTest : public ::testing::TestWithParam<test::BadTaskText> {};

// A value of the wrong kind is an error and is not converted: the text "20" is no integer, and 0,
// 1 and "true" are no flags. Unlike a missing key, a null is refused too.
TEST_P(MessageTaskReadFailureTest, FailsWithItsKindAndPosition) {
  test::expectReadFailure(GetParam());
}

using test::badText;
// Line and column count from 1 and point at the offending value: in {"limit":"20"} the brace is
// column 1, the key takes 2 to 8, the colon 9, so the value is at 10. List indexes in the path
// count from 0. After a trailing comma the reader expects another string, so the closing bracket
// at column 21 is reported as element 1. The overflow case is 2 to the power 63, one more than a
// signed 64-bit integer holds.
INSTANTIATE_TEST_SUITE_P(
    Texts, MessageTaskReadFailureTest,
    ::testing::Values(
        badText<AsyncFetchChatMessagesTaskArg>("LimitAsText", R"({"limit":"20"})",
                                               Kind::UnexpectedToken, "integer", 1, 10, ".limit"),
        badText<AsyncFetchChatMessagesTaskArg>("LimitBeyondSixtyFourBits",
                                               R"({"limit":9223372036854775808})",
                                               Kind::IntOverflow, "outside the signed 64-bit range",
                                               1, 10, ".limit"),
        badText<AsyncFetchChatMessagesTaskArg>("NullChat", R"({"chatId":null})",
                                               Kind::UnexpectedToken, "string", 1, 11, ".chatId"),
        badText<AsyncMarkCertainMessagesReadTaskArg>("NumberAmongIds", R"({"messagesIds":["a",1]})",
                                                     Kind::UnexpectedToken, "string", 1, 21,
                                                     ".messagesIds[1]"),
        badText<AsyncMarkCertainMessagesReadTaskArg>("CommaBeforeTheEndOfTheIds",
                                                     R"({"messagesIds":["a",]})",
                                                     Kind::UnexpectedToken, "string", 1, 21,
                                                     ".messagesIds[1]"),
        badText<AsyncSearchMessagesInChatsAndCommunitiesTaskArg>(
            "OneCommunityInsteadOfAList", R"({"communityIds":"c"})", Kind::UnexpectedToken,
            "array start bracket", 1, 17, ".communityIds"),
        badText<AsyncSearchMessagesInChatsAndCommunitiesTaskArg>(
            "NullCaseFlag", R"({"caseSensitive":null})", Kind::UnexpectedToken, "bool literal", 1,
            18, ".caseSensitive"),
        badText<AsyncGetLinkPreviewDataTaskArg>("UnfurlAsZero", R"({"unfurlImages":0})",
                                                Kind::UnexpectedToken, "bool literal", 1, 17,
                                                ".unfurlImages"),
        badText<AsyncGetLinkPreviewDataTaskArg>("UnfurlAsOne", R"({"unfurlImages":1})",
                                                Kind::UnexpectedToken, "bool literal", 1, 17,
                                                ".unfurlImages"),
        badText<AsyncGetLinkPreviewDataTaskArg>("UnfurlAsText", R"({"unfurlImages":"true"})",
                                                Kind::UnexpectedToken, "bool literal", 1, 17,
                                                ".unfurlImages")),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velkor::message
