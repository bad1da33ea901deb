// What the chat, group-chat and chat-command calls send, how their failures
// come back, and the inputs they refuse before sending.
#include "backend/chat/chat.h"
#include "backend/chat/chat_commands.h"
#include "backend/chat/group_chat.h"
#include "calls_table.h"

namespace velkor::backend::chat {
namespace {

using test::CallCase;

// The image as editChat() receives it, as JSON text with the crop nested in cropRect. The wrapper
// parses it and sends a flat object, with x, y, width and height beside imagePath. The four
// numbers differ, so a mix-up between them would show.
const char* kImage =
    R"({"imagePath":"/tmp/a.png","cropRect":{"x":1,"y":2,"width":30,"height":40}})";

// The method names carry two different prefixes, zuvoext_ and chat_, so each row spells its name
// in full. Some wrappers do more than pass their arguments on: leaveGroupChat() puts null before
// the chat id and true after it, and requestTransaction() turns C, F, A, T into C, A, T, F. The
// distinct letters in that row make a wrong order visible.
const CallCase kCases[] = {
    {.name = "deactivateChat",
     .call = [] { return deactivateChat("chat-1"); },
     .method = "zuvoext_deactivateChat",
     .params = R"([{"ID":"chat-1"}])"},
    {.name = "sendImagesRepeatsTextAndReply",
     .call =
         [] {
           // Three paths make one request with three messages, not three requests. The text and
           // the reply id are repeated in each message, and contentType 7 comes from the wrapper.
           // The list is a single parameter, hence the double brackets; with no paths, as in the
           // next row, a request still goes out with an empty list.
           return sendImages("chat-1", {"/a.png", "/b.png", "/c.png"}, "look", "msg-0");
         },
     .method = "zuvoext_sendChatMessages",
     .params =
         R"([[{"chatId":"chat-1","contentType":7,"imagePath":"/a.png","text":"look","responseTo":"msg-0"},)"
         R"({"chatId":"chat-1","contentType":7,"imagePath":"/b.png","text":"look","responseTo":"msg-0"},)"
         R"({"chatId":"chat-1","contentType":7,"imagePath":"/c.png","text":"look","responseTo":"msg-0"}]])"},
    {.name = "sendImagesWithoutPaths",
     .call = [] { return sendImages("chat-1", {}, "look", ""); },
     .method = "zuvoext_sendChatMessages",
     .params = "[[]]"},
    {.name = "sendChatMessageOrdinaryText",
     .call = [] { return sendChatMessage("chat-1", "hi", "", 1, "", "", "", "0"); },
     .method = "zuvoext_sendChatMessage",
     .params =
         R"([{"chatId":"chat-1","text":"hi","responseTo":"","ensName":"","sticker":{"hash":"","pack":0},)"
         R"("contentType":1,"communityId":""}])"},
    {.name = "sendChatMessageSticker",
     .call =
         [] {
           // The arguments and the keys sent are in different orders: the community id comes
           // before the sticker hash here but is the last key in the request. The pack arrives as
           // text and leaves as a number, "12" as 12, nested with the hash under "sticker". The
           // row above shows that an ordinary text message still carries the sticker object, with
           // pack 0.
           return sendChatMessage("chat-1", "Update to latest version to see a nice sticker here!",
                                  "msg-0", 2, "ann.eth", "0xc0", "0xhash", "12");
         },
     .method = "zuvoext_sendChatMessage",
     .params =
         R"([{"chatId":"chat-1","text":"Update to latest version to see a nice sticker here!","responseTo":"msg-0",)"
         R"("ensName":"ann.eth","sticker":{"hash":"0xhash","pack":12},"contentType":2,"communityId":"0xc0"}])"},
    {.name = "getLinkPreviewData",
     .call = [] { return getLinkPreviewData("https://x.example"); },
     .method = "zuvoext_getLinkPreviewData",
     .params = R"(["https://x.example"])"},
    {.name = "leaveGroupChat",
     .call = [] { return leaveGroupChat("chat-1"); },
     .method = "zuvoext_leaveGroupChat",
     .params = R"([null,"chat-1",true])"},
    {.name = "deleteMessagesByChatId",
     .call = [] { return deleteMessagesByChatId("chat-1"); },
     .method = "zuvoext_deleteMessagesByChatID",
     .params = R"(["chat-1"])"},
    {.name = "muteChat",
     .call = [] { return muteChat("chat-1", 3); },
     .method = "zuvoext_muteChatV2",
     .params = R"([{"chatId":"chat-1","mutedType":3}])"},
    {.name = "unmuteChat",
     .call = [] { return unmuteChat("chat-1"); },
     .method = "zuvoext_unmuteChat",
     .params = R"(["chat-1"])"},
    {.name = "clearChatHistory",
     .call = [] { return clearChatHistory("chat-1"); },
     .method = "zuvoext_clearHistory",
     .params = R"([{"id":"chat-1"}])"},
    {.name = "editChat",
     .call = [] { return editChat("0xc0", "chat-1", "News", "#00f", kImage); },
     .method = "chat_editChat",
     .params =
         R"(["0xc0","chat-1","News","#00f",{"imagePath":"/tmp/a.png","x":1,"y":2,"width":30,"height":40}])"},
    {.name = "getChannelGroupById",
     .call = [] { return getChannelGroupById("0xc0"); },
     .method = "chat_getChannelGroupByID",
     .params = R"(["0xc0"])"},
    {.name = "getChannelGroups",
     .call = [] { return getChannelGroups(); },
     .method = "chat_getChannelGroups",
     .params = "[]"},

    {.name = "addMembers",
     .call =
         [] {
           // The empty first argument keeps its place in params. Dropping it would shift the chat
           // id and the member list one position forward.
           return addMembers("", "chat-1", {"0x04a", "0x04b"});
         },
     .method = "chat_addMembers",
     .params = R"(["","chat-1",["0x04a","0x04b"]])"},
    {.name = "removeMember",
     .call = [] { return removeMember("", "chat-1", "0x04a"); },
     .method = "chat_removeMember",
     .params = R"(["","chat-1","0x04a"])"},
    {.name = "createOneToOneChat",
     .call = [] { return createOneToOneChat("", "0x04a", "bob.eth"); },
     .method = "chat_createOneToOneChat",
     .params = R"(["","0x04a","bob.eth"])"},
    {.name = "renameChat",
     .call = [] { return renameChat("", "chat-1", "Team"); },
     .method = "chat_renameChat",
     .params = R"(["","chat-1","Team"])"},
    {.name = "makeAdmin",
     .call = [] { return makeAdmin("", "chat-1", "0x04a"); },
     .method = "chat_makeAdmin",
     .params = R"(["","chat-1","0x04a"])"},
    {.name = "createGroupChat",
     .call = [] { return createGroupChat("", "Team", {}); },
     .method = "chat_createGroupChat",
     .params = R"(["","Team",[]])"},
    {.name = "createGroupChatFromInvitation",
     .call = [] { return createGroupChatFromInvitation("Team", "chat-1", "0x04a"); },
     .method = "chat_createGroupChatFromInvitation",
     .params = R"(["Team","chat-1","0x04a"])"},

    {.name = "requestAddressForTransaction",
     .call = [] { return requestAddressForTransaction("C", "F", "A", "T"); },
     .method = "zuvoext_requestAddressForTransaction",
     .params = R"(["C","F","A","T"])"},
    {.name = "requestTransactionReorders",
     .call = [] { return requestTransaction("C", "F", "A", "T"); },
     .method = "zuvoext_requestTransaction",
     .params = R"(["C","A","T","F"])"},
    {.name = "declineRequestTransaction",
     .call = [] { return declineRequestTransaction("msg-1"); },
     .method = "zuvoext_declineRequestTransaction",
     .params = R"(["msg-1"])"},
    {.name = "declineRequestAddressForTransaction",
     .call = [] { return declineRequestAddressForTransaction("msg-1"); },
     .method = "zuvoext_declineRequestAddressForTransaction",
     .params = R"(["msg-1"])"},
    {.name = "acceptRequestAddressForTransaction",
     .call = [] { return acceptRequestAddressForTransaction("msg-1", "0xa1"); },
     .method = "zuvoext_acceptRequestAddressForTransaction",
     .params = R"(["msg-1","0xa1"])"},
    {.name = "acceptRequestTransaction",
     .call = [] { return acceptRequestTransaction("0xh", "msg-1", "0xsig"); },
     .method = "zuvoext_acceptRequestTransaction",
     .params = R"(["0xh","msg-1","0xsig"])"},
};

// A separate fixture type for this table; the checks and the access to the row both come from the
// base.
class ChatCallsTest : public test::CallTableTest {};

// Since the comparison is on text, a renamed key, a changed key order or a number sent as text is
// enough to fail a row.
TEST_P(ChatCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
// Also covers rows whose reply a caller might ignore: the refusal has to arrive as an exception
// with the full method name from the row.
TEST_P(ChatCallsTest, ErrorReplyRaisesRpcException) { expectErrorReplyRaises(GetParam()); }

// The prefix Chat and the row's name together identify a single case, so one row can be picked
// with a test filter.
INSTANTIATE_TEST_SUITE_P(Chat, ChatCallsTest, ::testing::ValuesIn(kCases), test::caseName);

// Plain fixture without rows, for inputs that must fail inside the wrapper. It uses the recorded
// calls to show that nothing was sent.
class ChatRefusalTest : public test::StandInTest {};

// Each text breaks a different shortcut in number parsing: no digits, letters, a valid start with
// a tail, a fraction, a leading space that the standard conversions would skip, and twenty digits
// that exceed even 2^64-1 (18446744073709551615).
TEST_F(ChatRefusalTest, StickerPackThatIsNoDecimalIntegerFailsBeforeSending) {
  for (const char* pack : {"", "abc", "12x", "1.5", " 1", "99999999999999999999"}) {
    // Adds the current text to the failure message, since every round of the loop fails on the
    // same line.
    SCOPED_TRACE(pack);
    // The exception type matters for the last text: std::out_of_range, which the std::stoi family
    // raises on overflow, does not derive from std::invalid_argument and would not be accepted.
    EXPECT_THROW((void)sendChatMessage("chat-1", "hi", "", 2, "", "", "0xhash", pack),
                 std::invalid_argument);
  }
  // Checked once after the loop, because a request sent in any round would still be in the list.
  EXPECT_TRUE(calls().empty());
}

// The first text does not parse at all. The second is valid JSON but has no cropRect, so the
// wrapper must not fill in a crop of its own.
TEST_F(ChatRefusalTest, MalformedImageFailsEditChatBeforeSending) {
  for (const char* image : {"not json", R"({"imagePath":"/a.png"})"}) {
    SCOPED_TRACE(image);
    // Any exception will do here, so the test does not tie the wrapper to one error type for both
    // kinds of bad image.
    EXPECT_ANY_THROW((void)editChat("0xc0", "chat-1", "News", "#00f", image));
  }
  EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace velkor::backend::chat
