/*
 * Checks how message content is turned into something to show: parsed text into HTML, keys in
 * plain text into names, and transaction values into a token and an amount. The calls return or
 * change their data directly, so no events are awaited here. Small builders assemble the parsed
 * text by hand, and a saved contact whose name contains markup shows where escaping takes place.
 * HTML output must escape that name, whereas plain text must keep it as it is.
 */
#include "app_service/service/accounts/utils.h"
#include "app_service/service/message/message_service_fixture.h"

namespace velkor::message::test {
namespace {

// Builds a leaf: the node never has children, and the destination matters just for links.
ParsedText node(const std::string& type, const std::string& literal,
                const std::string& destination = "") {
  return ParsedText{type, literal, destination, {}};
}

// Inline nodes are tested inside a paragraph because the block types behave differently; a
// blockquote, for one, renders its own literal and ignores its children.
ParsedText paragraph(std::vector<ParsedText> children) {
  return ParsedText{"paragraph", "", "", std::move(children)};
}

chat::ChatDto channel(const std::string& name) {
  chat::ChatDto chat;
  // The id follows from the name, so two channels built with the same name are equal in both.
  chat.id = "comm-" + name;
  chat.name = name;
  return chat;
}

class MessageRenderingTest : public MessageServiceTest {
 protected:
  void SetUp() override {
    MessageServiceTest::SetUp();
    eve_ = newChatKey();
    contacts::ContactsDto contact;
    // The contact is stored under the uncompressed key, which is the form the expected links
    // contain. The name holds a tag, a quote and an ampersand, so a missed escape shows up in the
    // results.
    contact.id = eve_;
    contact.displayName = R"(Eve <b>"&)";
    contacts_->saveContact(contact);
  }

  std::string eve_;
};

TEST_F(MessageRenderingTest, ParsedTextRendersAsTheHtmlOfItsNodes) {
  const std::string compressed = accounts::utils::compressPk(eve_);
  ASSERT_FALSE(compressed.empty());
  // Serves two cases: a mention by the full key and one by the compressed key must both give this
  // link, with the full key as its target and the name escaped.
  const std::string eveLink =
      "<a href=\"//" + eve_ + "\" class=\"mention\">@Eve &lt;b&gt;&quot;&amp;</a>";
  // "general" appears twice to show that a tag matching several channels is still rendered as one
  // link. "a&b" is there for the tag whose text changes when it is escaped.
  const std::vector<chat::ChatDto> chats = {channel("general"), channel("a&b"), channel("general")};
  struct Case {
    const char* name;
    std::vector<ParsedText> text;
    std::vector<chat::ChatDto> chats;
    // The complete HTML expected, except in the case "hostile mention id", where it is the
    // beginning.
    std::string want;
  };
  // Spaces are replaced in pairs from the left, so three of them become two &nbsp; and one plain
  // space. Both \n and \r\n turn into <br/>, but a lone \r is kept. Block types that are not known
  // give no output, while unknown inline types keep their text between two spaces. A channel tag
  // becomes a link just when its escaped text equals a channel name exactly: "General" differs in
  // case, and "a&b" becomes "a&amp;b", so both end up as a span.
  const std::vector<Case> cases = {
      {.name = "two spaces",
       .text = {paragraph({node("", "a  b")})},
       .chats = {},
       .want = "<p>a&nbsp;&nbsp;b</p>"},
      {.name = "three spaces",
       .text = {paragraph({node("", "a   b")})},
       .chats = {},
       .want = "<p>a&nbsp;&nbsp; b</p>"},
      {.name = "less-than",
       .text = {paragraph({node("", "a<b")})},
       .chats = {},
       .want = "<p>a&lt;b</p>"},
      {.name = "line breaks",
       .text = {paragraph({node("", "x\ny\r\nz\rw")})},
       .chats = {},
       .want = "<p>x<br/>y<br/>z\rw</p>"},
      {.name = "inline kinds",
       .text = {paragraph(
           {node("emph", "e"), node("strong", "s"), node("del", "d"), node("code", "c")})},
       .chats = {},
       .want = "<p><em>e</em><strong>s</strong><del>d</del><code>c</code></p>"},
      {.name = "strong-emph",
       .text = {paragraph({node("strong-emph", "se")})},
       .chats = {},
       .want = "<p> <strong><em>se</em></strong> </p>"},
      {.name = "other inline",
       .text = {paragraph({node("spoiler", "t")})},
       .chats = {},
       .want = "<p> t </p>"},
      {.name = "blockquote ignores its children",
       .text = {ParsedText{"blockquote", "<i>hi</i>", "", {node("", "child")}}},
       .chats = {},
       .want = "<blockquote>&lt;i&gt;hi&lt;/i&gt;</blockquote>"},
      {.name = "blockquote keeps its lines",
       .text = {ParsedText{"blockquote", "one\ntwo", "", {}}},
       .chats = {},
       .want = "<blockquote>one<br/>two</blockquote>"},
      {.name = "codeblock and an unknown block",
       .text = {ParsedText{"codeblock", "x && y", "", {}}, ParsedText{"heading", "h", "", {}}},
       .chats = {},
       .want = "<code>x &amp;&amp; y</code>"},
      {.name = "link shows its destination only",
       .text = {paragraph({node("link", "shown", R"(https://x.org/?a=1&b="2")")})},
       .chats = {},
       .want = "<p>https://x.org/?a=1&amp;b=&quot;2&quot;</p>"},
      {.name = "everyone",
       .text = {paragraph({node("mention", "0x00001")})},
       .chats = {},
       .want = "<p><a href=\"#\" class=\"mention\">@everyone</a></p>"},
      {.name = "other system mention",
       .text = {paragraph({node("mention", "0x0x2")})},
       .chats = {},
       .want = "<p><a href=\"#\" class=\"mention\">0x0x2</a></p>"},
      {.name = "contact with a hostile name",
       .text = {paragraph({node("mention", eve_)})},
       .chats = {},
       .want = "<p>" + eveLink + "</p>"},
      {.name = "compressed key",
       .text = {paragraph({node("mention", compressed)})},
       .chats = {},
       .want = "<p>" + eveLink + "</p>"},
      {.name = "hostile mention id",
       .text = {paragraph({node("mention", R"("><script>)")})},
       .chats = {},
       .want = "<p><a href=\"//&quot;&gt;&lt;script&gt;\" class=\"mention\">@"},
      {.name = "channel tag of a channel",
       .text = {paragraph({node("velkor-tag", "general")})},
       .chats = chats,
       .want = "<p><a href=\"#general\" class=\"velkor-tag\">#general</a></p>"},
      {.name = "channel tag without chats",
       .text = {paragraph({node("velkor-tag", "general")})},
       .chats = {},
       .want = "<p><span>#general</span></p>"},
      {.name = "channel tag in another case",
       .text = {paragraph({node("velkor-tag", "General")})},
       .chats = chats,
       .want = "<p><span>#General</span></p>"},
      {.name = "channel tag that escaping changes",
       .text = {paragraph({node("velkor-tag", "a&b")})},
       .chats = chats,
       .want = "<p><span>#a&amp;b</span></p>"},
      {.name = "blocks are joined",
       .text = {paragraph({node("", "1")}), paragraph({node("", "2")})},
       .chats = {},
       .want = "<p>1</p><p>2</p>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string html = messages_->getRenderedText(c.text, c.chats);
    // The name shown after the @ for an id that is no key is left open here, so the check covers
    // the start of the link and the absence of a script tag.
    if (std::string_view(c.name) == "hostile mention id") {
      EXPECT_TRUE(html.starts_with(c.want)) << html;
      EXPECT_EQ(html.find("<script"), std::string::npos) << html;
    } else {
      EXPECT_EQ(html, c.want);
    }
  }
}

TEST_F(MessageRenderingTest, KeyMentionsBecomeDisplayNamesInPlainText) {
  const std::string stranger = newChatKey();
  const std::string text = "hi @" + eve_ + " and @0x00001 and @" + stranger;
  // Nothing is escaped, as this is plain text. A key without a saved contact stays in the text
  // unchanged, together with its @.
  EXPECT_EQ(messages_->replacePubKeysWithDisplayNames(text),
            "hi @Eve <b>\"& and @everyone and @" + stranger);

  std::vector<MessageDto> list(2);
  list[0].text = "@" + eve_;
  list[0].parsedText = {paragraph({node("mention", eve_)})};
  list[1].text = "plain";
  messages_->bulkReplacePubKeysWithDisplayNames(list);
  EXPECT_EQ(list[0].text, "@Eve <b>\"&");
  // The bulk call rewrites the text in place but leaves the parsed nodes alone. They have to keep
  // the key, since rendering builds the link target and looks up the name from it.
  EXPECT_EQ(list[0].parsedText[0].children[0].literal, eve_);
  EXPECT_EQ(list[1].text, "plain");
}

TEST_F(MessageRenderingTest, TransactionDetailsNameTheTokenAndTheAmount) {
  const auto networks = network_->getNetworks();
  ASSERT_FALSE(networks.empty());
  // In all the cases below, the token falls back to the native currency of the first network, so
  // the expected fields are taken from there and not written out.
  const auto& first = *networks.front();
  struct Case {
    const char* name;
    std::string contract;
    std::string value;
    std::string wantAmount;
  };
  // The value is an integer in the smallest unit and is divided by 10^18: 1500000000000000000
  // gives 1.5, and 10 gives 10^-17, written out without an exponent. Trailing zeros are dropped,
  // so a whole amount reads "2". Text that is no number counts as 0.
  const std::vector<Case> cases = {
      {.name = "no contract", .contract = "", .value = "1500000000000000000", .wantAmount = "1.5"},
      {.name = "whole amount", .contract = "", .value = "2000000000000000000", .wantAmount = "2"},
      {.name = "not a number", .contract = "", .value = "lots", .wantAmount = "0"},
      {.name = "contract that is no address",
       .contract = "not-an-address",
       .value = "1000000000000000000",
       .wantAmount = "1"},
      {.name = "unknown token",
       .contract = "0x1111111111111111111111111111111111111111",
       .value = "10",
       .wantAmount = "0.00000000000000001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MessageDto message;
    message.transactionParameters.contract = c.contract;
    message.transactionParameters.value = c.value;
    const auto [token, amount] = messages_->getTransactionDetails(message);
    EXPECT_EQ(amount, c.wantAmount);
    // The token comes back as JSON text, so it is parsed and compared field by field, which leaves
    // the order of its keys open.
    const Json parsed = Json::parse(token);
    EXPECT_EQ(parsed["name"], first.nativeCurrencyName);
    EXPECT_EQ(parsed["symbol"], first.nativeCurrencySymbol);
    EXPECT_EQ(parsed["chainId"], first.chainId);
    EXPECT_EQ(parsed["decimals"], first.nativeCurrencyDecimals);
    EXPECT_EQ(parsed["address"], "0x0000000000000000000000000000000000000000");
  }
  EXPECT_TRUE(messages_->getWalletAccounts().empty());
}

TEST_F(MessageRenderingTest, TransactionDetailsWithoutNetworksAreEmpty) {
  // A null list of chains leaves no native currency to fall back on. The token is then empty and
  // the amount "0", although the value 1000 could be read.
  answerNext("wallet_getEthereumChains", nullptr);
  MessageDto message;
  message.transactionParameters.value = "1000";
  EXPECT_EQ(messages_->getTransactionDetails(message),
            (std::pair<std::string, std::string>{"", "0"}));
}

}  // namespace
}  // namespace velkor::message::test
