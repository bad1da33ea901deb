/*
 * Checks how a chat's last message becomes the single line of preview text shown for it. Small
 * builders assemble trees of parsed text and wrap them in a message from Ann; each test hands that
 * message, the user's own key and a name lookup to lastMessageLine and compares the result. The
 * lookup is passed in as a function, so the tests need no contacts or running app. Content type
 * matters as well as words: the same mention reads differently in an ordinary message and in a
 * group's change.
 */
#include "app/modules/main/chat_section/last_message_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkor::chat_section {
namespace {

using message::ParsedText;

constexpr std::string_view kMe = "0x04me";

// An empty type marks a plain run of words. The four fields are type, literal, destination and
// children.
ParsedText text(std::string literal) { return {"", std::move(literal), "", {}}; }
// The literal carries a mention's key, a tag's name or the code itself; a link leaves it empty and
// puts its address in the destination.
ParsedText inlineNode(std::string type, std::string literal, std::string destination = {}) {
  return {std::move(type), std::move(literal), std::move(destination), {}};
}
ParsedText paragraph(std::vector<ParsedText> children) { return {"paragraph", "", "", children}; }

// Some names are hostile on purpose: one is wrapped in a right-to-left override and its
// terminator, one is in Hebrew letters, one hides a filler, a zero-width space and a joiner. Keys
// not listed, such as "0x04x", give "Stranger".
std::string nameOf(const std::string& key) {
  if (key == "0x04ann") return "Ann";
  if (key == std::string(kMe)) return "Me";
  if (key == "0x04override") return "\u202Eeve\u202C";
  if (key == "0x04hebrew") return "\u05D3\u05DF";
  if (key == "0x04filler") return "A\u3164nn\u200B\u034F";
  return "Stranger";
}

// The raw text counts only when the parsed list is empty, so a case fills one or the other.
chat::LastMessage messageOf(std::vector<ParsedText> parsed, std::string raw = {}) {
  chat::LastMessage message;
  message.id = "m1";
  message.from = "0x04ann";
  message.contentType = common::ContentType::Message;
  message.text = std::move(raw);
  message.parsedText = std::move(parsed);
  return message;
}

struct Case {
  const char* name;
  chat::LastMessage message;
  std::string line;
};

TEST(LastMessageLine, PlainWordsOnOneLine) {
  // Mentions show the name rules. "0x00001" gives "@everyone", though nameOf would answer
  // "Stranger". The override name loses its control characters and is then enclosed in isolates
  // (U+2068, U+2069); the Hebrew name has none to lose but is isolated too, while plain "Ann" is
  // not.
  const std::vector<Case> cases{
      {"markup dropped",
       messageOf({paragraph({text("a "),
                             {"strong", "", "", {text("bold")}},
                             text(" and "),
                             inlineNode("emph", "soft"),
                             text(" "),
                             inlineNode("code", "x()")})}),
       "a bold and soft x()"},
      {"a mention by name, everyone as such",
       messageOf({paragraph({inlineNode("mention", "0x04ann"), text(" and "),
                             inlineNode("mention", "0x00001"), text(" hi")})}),
       "@Ann and @everyone hi"},
      {"a name that would turn the words around it is set apart",
       messageOf({paragraph({inlineNode("mention", "0x04override"), text(" and "),
                             inlineNode("mention", "0x04hebrew"), text(" ok")})}),
       "@\u2068eve\u2069 and @\u2068\u05D3\u05DF\u2069 ok"},
      {"a name's invisible characters go",
       messageOf({paragraph({inlineNode("mention", "0x04filler"), text(" hi")})}), "@Ann hi"},
      {"a link by its address, a channel by its tag",
       messageOf({paragraph({text("see "), inlineNode("link", "", "https://example.org"),
                             text(" in "), inlineNode("velkor-tag", "general")})}),
       "see https://example.org in #general"},
      {"paragraphs, quotes and code blocks on one line, spaces folded",
       messageOf({paragraph({text("one\n\ntwo   three")}), inlineNode("blockquote", "quoted"),
                  inlineNode("codeblock", "int a;\nint b;\n")}),
       "one two three quoted int a; int b;"},
      {"the words as written when there is no parsed text",
       messageOf({}, "  first line\r\nsecond\tline  "), "first line second line"},
      {"peer markup stays words", messageOf({paragraph({text("<b>hi</b>")})}), "<b>hi</b>"},
  };
  for (const Case& c : cases) {
    const auto line = lastMessageLine(c.message, kMe, nameOf);
    EXPECT_EQ(line.text, c.line) << c.name;
    EXPECT_EQ(line.senderName, "Ann") << c.name;
    EXPECT_FALSE(line.fromMe) << c.name;
    EXPECT_EQ(line.contentType, common::ContentType::Message) << c.name;
  }
}

// A group's change names people as a sentence does: no "@", the user as
// "You" where the line starts and "you" after it.
TEST(LastMessageLine, AGroupChangeNamesPeopleWithoutAnAt) {
  // The content type, set here, is what changes the wording of mentions.
  const auto changeOf = [](std::string from, std::vector<ParsedText> words) {
    chat::LastMessage change = messageOf({paragraph(std::move(words))});
    change.from = std::move(from);
    change.contentType = common::ContentType::SystemMessageGroup;
    return change;
  };
  // In the second case the user's key comes last, so it reads "you", not nameOf's "Me".
  const std::vector<Case> cases{
      {"one's own creation",
       changeOf(std::string(kMe),
                {inlineNode("mention", std::string(kMe)), text(" created the group Book club")}),
       "You created the group Book club"},
      {"a peer adds two",
       changeOf("0x04ann",
                {inlineNode("mention", "0x04ann"), text(" added "), inlineNode("mention", "0x04x"),
                 text(", "), inlineNode("mention", std::string(kMe))}),
       "Ann added Stranger, you"},
      {"a name that would turn the words around it is set apart",
       changeOf("0x04ann", {inlineNode("mention", "0x04ann"), text(" made "),
                            inlineNode("mention", "0x04override"), text(" an admin")}),
       "Ann made \u2068eve\u2069 an admin"},
  };
  for (const Case& c : cases) {
    const auto line = lastMessageLine(c.message, kMe, nameOf);
    EXPECT_EQ(line.text, c.line) << c.name;
    EXPECT_EQ(line.contentType, common::ContentType::SystemMessageGroup) << c.name;
  }
}

TEST(LastMessageLine, NoMessageGivesAnEmptyLine) {
  // The whole struct is compared, so a sender name of "Stranger" looked up for a missing sender
  // would fail here.
  EXPECT_EQ(lastMessageLine(chat::LastMessage{}, kMe, nameOf), ChatSectionItem::LastMessageLine{});
}

TEST(LastMessageLine, OnesOwnAndWordlessMessages) {
  // Neither parsed nor raw text is given, so the line stays empty and the content type alone tells
  // what was sent.
  chat::LastMessage sticker = messageOf({});
  sticker.from = std::string(kMe);
  sticker.contentType = common::ContentType::Sticker;
  const auto line = lastMessageLine(sticker, kMe, nameOf);
  EXPECT_TRUE(line.fromMe);
  EXPECT_EQ(line.senderName, "Me");
  EXPECT_EQ(line.text, "");
  EXPECT_EQ(line.contentType, common::ContentType::Sticker);
}

TEST(LastMessageLine, ALongMessageIsCutWholeCharactersFirst) {
  // Each round adds four bytes, two of them for "é", so the loop stops at exactly 1000.
  std::string words;
  while (words.size() < 1000) words += "a\xC3\xA9 ";  // "aé "
  const auto line = lastMessageLine(messageOf({paragraph({text(words)})}), kMe, nameOf);
  // Sizes are in bytes, not characters. The lower bound catches a cut that throws away too much.
  EXPECT_LE(line.text.size(), 241u);
  EXPECT_GE(line.text.size(), 200u);
  // Ends on a whole character: the last byte is not the first of "é".
  EXPECT_NE(static_cast<unsigned char>(line.text.back()), 0xC3);
  EXPECT_EQ(line.text.substr(0, 8), "a\xC3\xA9 a\xC3\xA9 ");
}

}  // namespace
}  // namespace velkor::chat_section
