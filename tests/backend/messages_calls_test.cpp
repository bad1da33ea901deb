// What the message calls send, and how their failures come back.
#include "backend/messages/messages.h"
#include "calls_table.h"

namespace velkor::backend::messages {
namespace {

using test::CallCase;

const CallCase kCases[] = {
    {"fetchMessages", [] { return fetchMessages("chat-1", "", 20); }, "zuvoext_chatMessages",
     R"(["chat-1","",20])"},
    {"fetchPinnedMessages", [] { return fetchPinnedMessages("chat-1", "c1", 20); },
     "zuvoext_chatPinnedMessages", R"(["chat-1","c1",20])"},
    {"fetchReactions", [] { return fetchReactions("chat-1", "c1", 20); },
     "zuvoext_emojiReactionsByChatID", R"(["chat-1","c1",20])"},
    {"addReaction", [] { return addReaction("chat-1", "msg-1", 3); }, "zuvoext_sendEmojiReaction",
     R"(["chat-1","msg-1",3])"},
    {"removeReactionSendsOnlyReactionId", [] { return removeReaction("r-1"); },
     "zuvoext_sendEmojiReactionRetraction", R"(["r-1"])"},
    {"pinMessage", [] { return pinUnpinMessage("chat-1", "msg-1", true); },
     "zuvoext_sendPinMessage", R"([{"message_id":"msg-1","pinned":true,"chat_id":"chat-1"}])"},
    {"unpinMessage", [] { return pinUnpinMessage("chat-1", "msg-1", false); },
     "zuvoext_sendPinMessage", R"([{"message_id":"msg-1","pinned":false,"chat_id":"chat-1"}])"},
    {"deleteMessageAndSend", [] { return deleteMessageAndSend("msg-1"); },
     "zuvoext_deleteMessageAndSend", R"(["msg-1"])"},
    {"editMessage", [] { return editMessage("msg-1", 1, "fixed"); }, "zuvoext_editMessage",
     R"([{"id":"msg-1","text":"fixed","content-type":1}])"},
    {"resendChatMessage", [] { return resendChatMessage("msg-1"); }, "zuvoext_reSendChatMessage",
     R"(["msg-1"])"},
    {"firstUnseenMessageID", [] { return firstUnseenMessageID("chat-1"); },
     "zuvoext_firstUnseenMessageID", R"(["chat-1"])"},
    {"fetchMessageByMessageId", [] { return fetchMessageByMessageId("msg-1"); },
     "zuvoext_messageByMessageID", R"(["msg-1"])"},
    {"markAllMessagesFromChatWithIdAsRead",
     [] { return markAllMessagesFromChatWithIdAsRead("chat-1"); }, "zuvoext_markAllRead",
     R"(["chat-1"])"},
    {"markCertainMessagesWithoutIds",
     [] { return markCertainMessagesFromChatWithIdAsRead("chat-1", {}); },
     "zuvoext_markMessagesSeen", R"(["chat-1",[]])"},
    {"markCertainMessages",
     [] {
       return markCertainMessagesFromChatWithIdAsRead("chat-1", {"m1", "m2"});
     },
     "zuvoext_markMessagesSeen", R"(["chat-1",["m1","m2"]])"},
    {"searchWithoutCommunitiesOrChats",
     [] { return fetchAllMessagesFromChatsAndCommunitiesWhichMatchTerm({}, {}, "hello", false); },
     "zuvoext_allMessagesFromChatsAndCommunitiesWhichMatchTerm", R"([[],[],"hello",false])"},
    {"searchEverywhere",
     [] {
       return fetchAllMessagesFromChatsAndCommunitiesWhichMatchTerm({"0xc0"}, {"chat-1"}, "Hi",
                                                                    true);
     },
     "zuvoext_allMessagesFromChatsAndCommunitiesWhichMatchTerm",
     R"([["0xc0"],["chat-1"],"Hi",true])"},
};

class MessageCallsTest : public test::CallTableTest {};

TEST_P(MessageCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
TEST_P(MessageCallsTest, ErrorReplyRaisesRpcException) { expectErrorReplyRaises(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Messages, MessageCallsTest, ::testing::ValuesIn(kCases), test::caseName);

}  // namespace
}  // namespace velkor::backend::messages
