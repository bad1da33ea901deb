// The message records read from the backend's JSON and the mention tests.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "codecs/message/message_dto.h"
#include "codecs/message/pinned_message_dto.h"
#include "codecs/message/pinned_message_update_dto.h"
#include "codecs/message/reaction_dto.h"
#include "codecs/message/removed_message_dto.h"

namespace velkor::message {
namespace {

using common::ContentType;
using Json = nlohmann::ordered_json;

// Text that is not JSON throws in Json::parse, before the conversion starts; the tolerance tested
// below concerns well-formed JSON of an unexpected shape.
MessageDto message(const char* text) { return toMessageDto(Json::parse(text)); }

TEST(MessageRecordsTest, EmptyObjectOrNullIsAllDefaults) {
  // Json() is a null node. A caller gets the same record for an empty object, null, a string and
  // an array, so it cannot tell these apart afterwards.
  for (const Json& value : {Json::object(), Json(), Json("text"), Json::array()}) {
    const MessageDto m = toMessageDto(value);
    EXPECT_EQ(m, MessageDto{}) << value.dump();
    // Checked by itself because comparing with MessageDto{} would still pass if the default
    // content type changed.
    EXPECT_EQ(m.contentType, ContentType::Unknown);
  }
}

TEST(MessageRecordsTest, EveryKeyFillsItsField) {
  // Fills the keys with values that differ from the defaults. The record does not mirror the JSON
  // names throughout: "commandParameters" ends up in transactionParameters, and its "from" in
  // fromAddress.
  const MessageDto m = message(R"({"id":"0x1","communityId":"k","from":"0xf","alias":"a",
      "seen":true,"outgoingDuduve":"sent","rtl":true,"lineCount":2,"text":"hi","chatId":"c",
      "localChatId":"lc","clock":9,"replace":"r","responseTo":"0x0","ensName":"e.eth",
      "sticker":{"hash":"h","url":"u","pack":3},"image":"img","albumId":"al","albumImagesCount":2,
      "gapParameters":{"from":1,"to":5},"timestamp":77,"contentType":7,"messageType":1,
      "contactRequestState":2,"links":["l1","l2"],"editedAt":8,"deleted":true,
      "deletedForMe":true,"mentioned":true,"replied":true,
      "quotedMessage":{"from":"0xq","text":"t","contentType":2,"deleted":true,
                       "parsedText":[{"type":"paragraph"}],"discordMessage":{"id":"d"}},
      "discordMessage":{"id":"dm","type":"Default","timestamp":"2020","timestampEdited":"2021",
          "content":"c","author":{"id":"au","name":"n","nickname":"nk","avatarUrl":"av",
          "localUrl":"lu","isBot":true},"attachments":[{"id":"at","url":"f","fileUrl":"x","fileName":"fn",
          "localUrl":"l","contentType":"image/png"}]},
      "commandParameters":{"id":"cp","from":"0xfrom","address":"0xto","contract":"0xc",
          "value":"100000000000000000001","transactionHash":"0xh","commandState":3,
          "signature":"0xs"}})");
  EXPECT_EQ(m.id, "0x1");
  EXPECT_TRUE(m.seen);
  EXPECT_EQ(m.outgoingDuduve, "sent");
  EXPECT_EQ(m.clock, 9);
  EXPECT_EQ(m.sticker, (Sticker{"h", "u", 3}));
  EXPECT_EQ(m.gapParameters, (GapParameters{1, 5}));
  // The number 7 stands for Image here, and the quoted message's 2 for Sticker, so the inner and
  // outer content types are converted independently.
  EXPECT_EQ(m.contentType, ContentType::Image);
  EXPECT_EQ(m.links, (std::vector<std::string>{"l1", "l2"}));
  EXPECT_TRUE(m.replied);
  EXPECT_EQ(m.quotedMessage.contentType, ContentType::Sticker);
  EXPECT_EQ(m.quotedMessage.parsedText.size(), 1U);
  EXPECT_EQ(m.quotedMessage.discordMessage.id, "d");
  EXPECT_EQ(m.discordMessage.timestampEdited, "2021");
  EXPECT_EQ(m.discordMessage.author.localUrl, "lu");
  EXPECT_TRUE(m.discordMessage.author.isBot);
  // The quoted Discord message carries just an id, so its author stays at the defaults and does
  // not pick up the bot flag of the outer message.
  EXPECT_FALSE(m.quotedMessage.discordMessage.author.isBot);
  // Must stop the test on a wrong size, since the next lines index element 0.
  ASSERT_EQ(m.discordMessage.attachments.size(), 1U);
  EXPECT_EQ(m.discordMessage.attachments[0].fileUrl, "f");  // "url", not "fileUrl"
  EXPECT_EQ(m.discordMessage.attachments[0].contentType, "image/png");
  EXPECT_EQ(m.transactionParameters.fromAddress, "0xfrom");
  // This is 10^20 + 1, too large for 64 bits and not exact in a double, so the amount has to stay
  // text.
  EXPECT_EQ(m.transactionParameters.value, "100000000000000000001");
  EXPECT_EQ(m.transactionParameters.commandState, 3);
}

TEST(MessageRecordsTest, ValuesOfAnotherKindGiveDefaults) {
  struct Case {
    const char* json;
    MessageDto expected;
  };
  // Expected records that differ from the default in one field; the whole-record comparison then
  // also shows that nothing else was touched.
  MessageDto image;
  image.contentType = ContentType::Image;
  MessageDto marker;
  marker.contentType = ContentType::NewMessagesMarker;
  // A value of the wrong kind or out of range is dropped without an exception. For contentType the
  // integers 7 and -3 are taken, while 16, -4, the string "7" and the float 7.0 fall back to
  // Unknown. The clock 18446744073709551615 exceeds the signed 64-bit maximum and stays 0, and
  // "transactionParameters" is not a key the reader knows.
  const Case cases[] = {
      {R"({"contentType":16})", {}},
      {R"({"contentType":-4})", {}},
      {R"({"contentType":"7"})", {}},
      {R"({"contentType":7.0})", {}},
      {R"({"contentType":7})", image},
      {R"({"contentType":-3})", marker},
      {R"({"clock":1.0,"seen":1,"text":null,"id":5})", {}},
      {R"({"clock":18446744073709551615})", {}},
      {R"({"transactionParameters":{"from":"0xf"}})", {}},
      {R"({"parsedText":{"type":"paragraph"},"gapParameters":null,"sticker":[]})", {}},
      {R"({"links":"https://a","quotedMessage":7})", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(message(c.json), c.expected) << c.json;
  // A bad element inside a list is replaced by an empty string and not removed, so later elements
  // keep their positions.
  EXPECT_EQ(message(R"({"links":[1,"b"]})").links, (std::vector<std::string>{"", "b"}));
}

TEST(MessageRecordsTest, ParsedTextIsATree) {
  // Covers nodes that lack "type" or "literal", and a "children" value that is a string, which
  // must give an empty list and leave the node itself intact.
  const MessageDto m = message(R"({"parsedText":[{"type":"paragraph","children":[
      {"type":"","literal":"hi "},{"type":"link","destination":"https://x","children":"no"},
      {"type":"emph","children":[{"type":"strong","children":[{"literal":"deep"}]}]}]}]})");
  ASSERT_EQ(m.parsedText.size(), 1U);
  const ParsedText& paragraph = m.parsedText[0];
  ASSERT_EQ(paragraph.children.size(), 3U);
  EXPECT_EQ(paragraph.children[0].literal, "hi ");
  EXPECT_EQ(paragraph.children[1].destination, "https://x");
  EXPECT_TRUE(paragraph.children[1].children.empty());
  // Follows paragraph, emph, strong and then the text node, so the reader has to recurse and not
  // stop at a fixed depth.
  EXPECT_EQ(paragraph.children[2].children[0].children[0].literal, "deep");
}

// A message whose parsed text holds the given inline nodes in one paragraph,
// and one "emph" node holding `nested` inline nodes.
MessageDto withNodes(std::vector<ParsedText> inline_, std::vector<ParsedText> nested = {}) {
  MessageDto m;
  ParsedText paragraph{"paragraph", "", "", std::move(inline_)};
  // The emph node goes after the inline nodes and is left out when there is nothing to nest. So
  // withNodes({}, {mention("0x04aa")}) gives a paragraph whose sole child is the emph node holding
  // the mention.
  if (!nested.empty()) paragraph.children.push_back({"emph", "", "", std::move(nested)});
  m.parsedText.push_back(std::move(paragraph));
  return m;
}

// Filled by position: type, literal, destination, children.
ParsedText mention(const char* literal) { return {"mention", literal, "", {}}; }

TEST(MessageRecordsTest, MentionTestsWalkTwoLevels) {
  const MessageDto none = withNodes({{"", "plain", "", {}}});
  // The mention lies three levels down (paragraph, emph, mention), one deeper than the mention
  // tests look, so it counts for none of them.
  const MessageDto deep = withNodes({}, {mention("0x04aa")});
  const MessageDto twice = withNodes({mention("0x04aa"), {"", "and", "", {}}, mention("0x04aa")});
  const MessageDto everyone = withNodes({mention("0x00001")});
  const MessageDto atEveryone = withNodes({mention("@0x00001")});
  // Node types are compared with case, so "Mention" is not a mention.
  const MessageDto mentionType = withNodes({{"Mention", "0x04aa", "", {}}});

  EXPECT_FALSE(containsContactMentions(none));
  EXPECT_FALSE(containsContactMentions(deep));
  EXPECT_FALSE(containsContactMentions(mentionType));
  EXPECT_TRUE(containsContactMentions(twice));
  EXPECT_TRUE(containsContactMentions(everyone));

  EXPECT_TRUE(mentionedUsersPks(deep).empty());
  // Repeated mentions are kept in text order; a caller that needs distinct keys has to remove
  // duplicates itself.
  EXPECT_EQ(mentionedUsersPks(twice), (std::vector<std::string>{"0x04aa", "0x04aa"}));

  // The key does not have to equal the literal: "04aa" without its prefix still matches "0x04aa".
  EXPECT_TRUE(isPersonalMention(twice, "04aa"));
  EXPECT_FALSE(isPersonalMention(twice, "0x04bb"));
  EXPECT_FALSE(isPersonalMention(deep, "0x04aa"));
  // An empty key matches as soon as the message has a mention the walk can reach, here even the
  // global one; without a mention it gives false.
  EXPECT_TRUE(isPersonalMention(everyone, ""));
  EXPECT_FALSE(isPersonalMention(none, ""));

  EXPECT_TRUE(isGlobalMention(everyone));
  // The global mention is recognised by its exact literal "0x00001", so a leading "@" is enough to
  // miss it.
  EXPECT_FALSE(isGlobalMention(atEveryone));
  EXPECT_FALSE(isGlobalMention(twice));
  EXPECT_FALSE(isGlobalMention(withNodes({}, {mention("0x00001")})));
}

TEST(MessageRecordsTest, ReactionsPinsAndRemovals) {
  EXPECT_EQ(toReactionDto(Json::parse(R"({"id":"r","clock":2,"chatId":"c","localChatId":"l",
                "from":"0xf","messageId":"m","emojiId":4})")),
            (ReactionDto{"r", 2, "c", "l", "0xf", "m", 4}));
  const PinnedMessageDto pinned =
      toPinnedMessageDto(Json::parse(R"({"pinnedAt":3,"pinnedBy":"0xp","message":{"id":"m"}})"));
  EXPECT_EQ(pinned.pinnedAt, 3);
  EXPECT_EQ(pinned.message.id, "m");
  // This record takes "chat_id" and "message_id" in snake case and ignores "chatId", though
  // "localChatId" is in camel case. Its contentType stays the plain number 99, where a MessageDto
  // would turn an unknown number into Unknown.
  EXPECT_EQ(toPinnedMessageUpdateDto(Json::parse(R"({"chat_id":"c","message_id":"m",
                "chatId":"ignored","localChatId":"l","from":"0xp","identicon":"i","alias":"a",
                "clock":5,"pinned":true,"contentType":99})")),
            (PinnedMessageUpdateDto{"c", "m", "l", "0xp", "i", "a", 5, true, 99}));
  EXPECT_EQ(toRemovedMessageDto(Json::parse(R"({"chatId":"c","messageId":"m"})")),
            (RemovedMessageDto{"c", "m"}));
  // As with messages, a root that is no object gives the default record and no exception.
  EXPECT_EQ(toRemovedMessageDto(Json(3)), RemovedMessageDto{});
}

}  // namespace
}  // namespace velkor::message
