// What the chat, group-chat and chat-command calls send, how their failures
// come back, and the inputs they refuse before sending.
#include "backend/chat/chat.h"
#include "backend/chat/chat_commands.h"
#include "backend/chat/group_chat.h"
#include "calls_table.h"

namespace velkor::backend::chat {
namespace {

using test::CallCase;

const char* kImage =
    R"({"imagePath":"/tmp/a.png","cropRect":{"x":1,"y":2,"width":30,"height":40}})";

const CallCase kCases[] = {
    {"deactivateChat", [] { return deactivateChat("chat-1"); }, "zuvoext_deactivateChat",
     R"([{"ID":"chat-1"}])"},
    {"sendImagesRepeatsTextAndReply",
     [] {
       return sendImages("chat-1", {"/a.png", "/b.png", "/c.png"}, "look", "msg-0");
     },
     "zuvoext_sendChatMessages",
     R"([[{"chatId":"chat-1","contentType":7,"imagePath":"/a.png","text":"look","responseTo":"msg-0"},)"
     R"({"chatId":"chat-1","contentType":7,"imagePath":"/b.png","text":"look","responseTo":"msg-0"},)"
     R"({"chatId":"chat-1","contentType":7,"imagePath":"/c.png","text":"look","responseTo":"msg-0"}]])"},
    {"sendImagesWithoutPaths", [] { return sendImages("chat-1", {}, "look", ""); },
     "zuvoext_sendChatMessages", "[[]]"},
    {"sendChatMessageOrdinaryText",
     [] { return sendChatMessage("chat-1", "hi", "", 1, "", "", "", "0"); },
     "zuvoext_sendChatMessage",
     R"([{"chatId":"chat-1","text":"hi","responseTo":"","ensName":"","sticker":{"hash":"","pack":0},)"
     R"("contentType":1,"communityId":""}])"},
    {"sendChatMessageSticker",
     [] {
       return sendChatMessage("chat-1", "Update to latest version to see a nice sticker here!",
                              "msg-0", 2, "ann.eth", "0xc0", "0xhash", "12");
     },
     "zuvoext_sendChatMessage",
     R"([{"chatId":"chat-1","text":"Update to latest version to see a nice sticker here!","responseTo":"msg-0",)"
     R"("ensName":"ann.eth","sticker":{"hash":"0xhash","pack":12},"contentType":2,"communityId":"0xc0"}])"},
    {"getLinkPreviewData", [] { return getLinkPreviewData("https://x.example"); },
     "zuvoext_getLinkPreviewData", R"(["https://x.example"])"},
    {"leaveGroupChat", [] { return leaveGroupChat("chat-1"); }, "zuvoext_leaveGroupChat",
     R"([null,"chat-1",true])"},
    {"deleteMessagesByChatId", [] { return deleteMessagesByChatId("chat-1"); },
     "zuvoext_deleteMessagesByChatID", R"(["chat-1"])"},
    {"muteChat", [] { return muteChat("chat-1", 3); }, "zuvoext_muteChatV2",
     R"([{"chatId":"chat-1","mutedType":3}])"},
    {"unmuteChat", [] { return unmuteChat("chat-1"); }, "zuvoext_unmuteChat", R"(["chat-1"])"},
    {"clearChatHistory", [] { return clearChatHistory("chat-1"); }, "zuvoext_clearHistory",
     R"([{"id":"chat-1"}])"},
    {"editChat", [] { return editChat("0xc0", "chat-1", "News", "#00f", kImage); }, "chat_editChat",
     R"(["0xc0","chat-1","News","#00f",{"imagePath":"/tmp/a.png","x":1,"y":2,"width":30,"height":40}])"},
    {"getChannelGroupById", [] { return getChannelGroupById("0xc0"); }, "chat_getChannelGroupByID",
     R"(["0xc0"])"},
    {"getChannelGroups", [] { return getChannelGroups(); }, "chat_getChannelGroups", "[]"},

    {"addMembers",
     [] {
       return addMembers("", "chat-1", {"0x04a", "0x04b"});
     },
     "chat_addMembers", R"(["","chat-1",["0x04a","0x04b"]])"},
    {"removeMember", [] { return removeMember("", "chat-1", "0x04a"); }, "chat_removeMember",
     R"(["","chat-1","0x04a"])"},
    {"createOneToOneChat", [] { return createOneToOneChat("", "0x04a", "bob.eth"); },
     "chat_createOneToOneChat", R"(["","0x04a","bob.eth"])"},
    {"renameChat", [] { return renameChat("", "chat-1", "Team"); }, "chat_renameChat",
     R"(["","chat-1","Team"])"},
    {"makeAdmin", [] { return makeAdmin("", "chat-1", "0x04a"); }, "chat_makeAdmin",
     R"(["","chat-1","0x04a"])"},
    {"createGroupChat", [] { return createGroupChat("", "Team", {}); }, "chat_createGroupChat",
     R"(["","Team",[]])"},
    {"createGroupChatFromInvitation",
     [] { return createGroupChatFromInvitation("Team", "chat-1", "0x04a"); },
     "chat_createGroupChatFromInvitation", R"(["Team","chat-1","0x04a"])"},

    {"requestAddressForTransaction",
     [] { return requestAddressForTransaction("C", "F", "A", "T"); },
     "zuvoext_requestAddressForTransaction", R"(["C","F","A","T"])"},
    {"requestTransactionReorders", [] { return requestTransaction("C", "F", "A", "T"); },
     "zuvoext_requestTransaction", R"(["C","A","T","F"])"},
    {"declineRequestTransaction", [] { return declineRequestTransaction("msg-1"); },
     "zuvoext_declineRequestTransaction", R"(["msg-1"])"},
    {"declineRequestAddressForTransaction",
     [] { return declineRequestAddressForTransaction("msg-1"); },
     "zuvoext_declineRequestAddressForTransaction", R"(["msg-1"])"},
    {"acceptRequestAddressForTransaction",
     [] { return acceptRequestAddressForTransaction("msg-1", "0xa1"); },
     "zuvoext_acceptRequestAddressForTransaction", R"(["msg-1","0xa1"])"},
    {"acceptRequestTransaction", [] { return acceptRequestTransaction("0xh", "msg-1", "0xsig"); },
     "zuvoext_acceptRequestTransaction", R"(["0xh","msg-1","0xsig"])"},
};

class ChatCallsTest : public test::CallTableTest {};

TEST_P(ChatCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
TEST_P(ChatCallsTest, ErrorReplyRaisesRpcException) { expectErrorReplyRaises(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Chat, ChatCallsTest, ::testing::ValuesIn(kCases), test::caseName);

class ChatRefusalTest : public test::StandInTest {};

TEST_F(ChatRefusalTest, StickerPackThatIsNoDecimalIntegerFailsBeforeSending) {
  for (const char* pack : {"", "abc", "12x", "1.5", " 1", "99999999999999999999"}) {
    SCOPED_TRACE(pack);
    EXPECT_THROW((void)sendChatMessage("chat-1", "hi", "", 2, "", "", "0xhash", pack),
                 std::invalid_argument);
  }
  EXPECT_TRUE(calls().empty());
}

TEST_F(ChatRefusalTest, MalformedImageFailsEditChatBeforeSending) {
  for (const char* image : {"not json", R"({"imagePath":"/a.png"})"}) {
    SCOPED_TRACE(image);
    EXPECT_ANY_THROW((void)editChat("0xc0", "chat-1", "News", "#00f", image));
  }
  EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace velkor::backend::chat
