// What the message calls send, and how their failures come back.
#include "backend/messages/messages.h"
#include "calls_table.h"

namespace velkor::backend::messages {
namespace {

using test::CallCase;

// Pins details that the C++ signatures don't show. An empty second argument to fetchMessages is
// sent as "" and not dropped. Pinning and unpinning share one method and differ only in the
// "pinned" flag. editMessage("msg-1", 1, "fixed") turns its arguments into the named fields "id",
// "text" and "content-type", where the 1 belongs to the last. The key spelling is not uniform,
// with "message_id" using an underscore and "content-type" a hyphen, so the keys must be kept
// exactly as written.
const CallCase kCases[] = {
    {.name = "fetchMessages",
     .call = [] { return fetchMessages("chat-1", "", 20); },
     .method = "zuvoext_chatMessages",
     .params = R"(["chat-1","",20])"},
    {.name = "fetchPinnedMessages",
     .call = [] { return fetchPinnedMessages("chat-1", "c1", 20); },
     .method = "zuvoext_chatPinnedMessages",
     .params = R"(["chat-1","c1",20])"},
    {.name = "fetchReactions",
     .call = [] { return fetchReactions("chat-1", "c1", 20); },
     .method = "zuvoext_emojiReactionsByChatID",
     .params = R"(["chat-1","c1",20])"},
    {.name = "addReaction",
     .call = [] { return addReaction("chat-1", "msg-1", 3); },
     .method = "zuvoext_sendEmojiReaction",
     .params = R"(["chat-1","msg-1",3])"},
    {.name = "removeReactionSendsOnlyReactionId",
     .call = [] { return removeReaction("r-1"); },
     .method = "zuvoext_sendEmojiReactionRetraction",
     .params = R"(["r-1"])"},
    {.name = "pinMessage",
     .call = [] { return pinUnpinMessage("chat-1", "msg-1", true); },
     .method = "zuvoext_sendPinMessage",
     .params = R"([{"message_id":"msg-1","pinned":true,"chat_id":"chat-1"}])"},
    {.name = "unpinMessage",
     .call = [] { return pinUnpinMessage("chat-1", "msg-1", false); },
     .method = "zuvoext_sendPinMessage",
     .params = R"([{"message_id":"msg-1","pinned":false,"chat_id":"chat-1"}])"},
    {.name = "deleteMessageAndSend",
     .call = [] { return deleteMessageAndSend("msg-1"); },
     .method = "zuvoext_deleteMessageAndSend",
     .params = R"(["msg-1"])"},
    {.name = "editMessage",
     .call = [] { return editMessage("msg-1", 1, "fixed"); },
     .method = "zuvoext_editMessage",
     .params = R"([{"id":"msg-1","text":"fixed","content-type":1}])"},
    {.name = "resendChatMessage",
     .call = [] { return resendChatMessage("msg-1"); },
     .method = "zuvoext_reSendChatMessage",
     .params = R"(["msg-1"])"},
    {.name = "firstUnseenMessageID",
     .call = [] { return firstUnseenMessageID("chat-1"); },
     .method = "zuvoext_firstUnseenMessageID",
     .params = R"(["chat-1"])"},
    {.name = "fetchMessageByMessageId",
     .call = [] { return fetchMessageByMessageId("msg-1"); },
     .method = "zuvoext_messageByMessageID",
     .params = R"(["msg-1"])"},
    {.name = "markAllMessagesFromChatWithIdAsRead",
     .call = [] { return markAllMessagesFromChatWithIdAsRead("chat-1"); },
     .method = "zuvoext_markAllRead",
     .params = R"(["chat-1"])"},
    {.name = "markCertainMessagesWithoutIds",
     .call = [] { return markCertainMessagesFromChatWithIdAsRead("chat-1", {}); },
     .method = "zuvoext_markMessagesSeen",
     .params = R"(["chat-1",[]])"},
    {.name = "markCertainMessages",
     .call =
         [] {
           // The identifiers travel as one nested list in the given order, not as separate
           // parameters: two of them still make a parameter list of length two.
           return markCertainMessagesFromChatWithIdAsRead("chat-1", {"m1", "m2"});
         },
     .method = "zuvoext_markMessagesSeen",
     .params = R"(["chat-1",["m1","m2"]])"},
    {.name = "searchWithoutCommunitiesOrChats",
     .call =
         [] {
           // Empty filters are sent as [] in their places, so the search term stays third and the
           // flag fourth.
           return fetchAllMessagesFromChatsAndCommunitiesWhichMatchTerm({}, {}, "hello", false);
         },
     .method = "zuvoext_allMessagesFromChatsAndCommunitiesWhichMatchTerm",
     .params = R"([[],[],"hello",false])"},
    {.name = "searchEverywhere",
     .call =
         [] {
           // Uses different values in the two lists to prove their order, communities before
           // chats, which the row with two empty lists can't show. The term keeps its capital
           // letter and the flag is true here, so neither can be a fixed value.
           return fetchAllMessagesFromChatsAndCommunitiesWhichMatchTerm({"0xc0"}, {"chat-1"}, "Hi",
                                                                        true);
         },
     .method = "zuvoext_allMessagesFromChatsAndCommunitiesWhichMatchTerm",
     .params = R"([["0xc0"],["chat-1"],"Hi",true])"},
};

// Gives the message rows a suite of their own. The table itself can be called kCases in each test
// file because it sits in an unnamed namespace.
class MessageCallsTest : public test::CallTableTest {};

TEST_P(MessageCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
// Takes the same rows as the request test, so a new call can't be added to the table without its
// error path being run as well.
TEST_P(MessageCallsTest, ErrorReplyRaisesRpcException) { expectErrorReplyRaises(GetParam()); }

// ValuesIn copies the rows into the suite, and test::caseName labels them. Rows for the same
// function therefore need distinct names, such as pinMessage and unpinMessage, because googletest
// rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Messages, MessageCallsTest, ::testing::ValuesIn(kCases), test::caseName);

}  // namespace
}  // namespace velkor::backend::messages
