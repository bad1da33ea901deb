#include "app_service/service/accounts/utils.h"
#include "app_service/service/message/message_service_fixture.h"

namespace velkor::message::test {
namespace {

ParsedText node(const std::string& type, const std::string& literal,
                const std::string& destination = "") {
  return ParsedText{type, literal, destination, {}};
}

ParsedText paragraph(std::vector<ParsedText> children) {
  return ParsedText{"paragraph", "", "", std::move(children)};
}

chat::ChatDto channel(const std::string& name) {
  chat::ChatDto chat;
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
    contact.id = eve_;
    contact.displayName = R"(Eve <b>"&)";
    contacts_->saveContact(contact);
  }

  std::string eve_;
};

TEST_F(MessageRenderingTest, ParsedTextRendersAsTheHtmlOfItsNodes) {
  const std::string compressed = accounts::utils::compressPk(eve_);
  ASSERT_FALSE(compressed.empty());
  const std::string eveLink =
      "<a href=\"//" + eve_ + "\" class=\"mention\">@Eve &lt;b&gt;&quot;&amp;</a>";
  const std::vector<chat::ChatDto> chats = {channel("general"), channel("a&b"), channel("general")};
  struct Case {
    const char* name;
    std::vector<ParsedText> text;
    std::vector<chat::ChatDto> chats;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"two spaces", {paragraph({node("", "a  b")})}, {}, "<p>a&nbsp;&nbsp;b</p>"},
      {"three spaces", {paragraph({node("", "a   b")})}, {}, "<p>a&nbsp;&nbsp; b</p>"},
      {"less-than", {paragraph({node("", "a<b")})}, {}, "<p>a&lt;b</p>"},
      {"line breaks", {paragraph({node("", "x\ny\r\nz\rw")})}, {}, "<p>x<br/>y<br/>z\rw</p>"},
      {"inline kinds",
       {paragraph({node("emph", "e"), node("strong", "s"), node("del", "d"), node("code", "c")})},
       {},
       "<p><em>e</em><strong>s</strong><del>d</del><code>c</code></p>"},
      {"strong-emph",
       {paragraph({node("strong-emph", "se")})},
       {},
       "<p> <strong><em>se</em></strong> </p>"},
      {"other inline", {paragraph({node("spoiler", "t")})}, {}, "<p> t </p>"},
      {"blockquote ignores its children",
       {ParsedText{"blockquote", "<i>hi</i>", "", {node("", "child")}}},
       {},
       "<blockquote>&lt;i&gt;hi&lt;/i&gt;</blockquote>"},
      {"codeblock and an unknown block",
       {ParsedText{"codeblock", "x && y", "", {}}, ParsedText{"heading", "h", "", {}}},
       {},
       "<code>x &amp;&amp; y</code>"},
      {"link shows its destination only",
       {paragraph({node("link", "shown", R"(https://x.org/?a=1&b="2")")})},
       {},
       "<p>https://x.org/?a=1&amp;b=&quot;2&quot;</p>"},
      {"everyone",
       {paragraph({node("mention", "0x00001")})},
       {},
       "<p><a href=\"#\" class=\"mention\">@everyone</a></p>"},
      {"other system mention",
       {paragraph({node("mention", "0x0x2")})},
       {},
       "<p><a href=\"#\" class=\"mention\">0x0x2</a></p>"},
      {"contact with a hostile name",
       {paragraph({node("mention", eve_)})},
       {},
       "<p>" + eveLink + "</p>"},
      {"compressed key", {paragraph({node("mention", compressed)})}, {}, "<p>" + eveLink + "</p>"},
      {"hostile mention id",
       {paragraph({node("mention", R"("><script>)")})},
       {},
       "<p><a href=\"//&quot;&gt;&lt;script&gt;\" class=\"mention\">@"},
      {"channel tag of a channel",
       {paragraph({node("velkor-tag", "general")})},
       chats,
       "<p><a href=\"#general\" class=\"velkor-tag\">#general</a></p>"},
      {"channel tag without chats",
       {paragraph({node("velkor-tag", "general")})},
       {},
       "<p><span>#general</span></p>"},
      {"channel tag in another case",
       {paragraph({node("velkor-tag", "General")})},
       chats,
       "<p><span>#General</span></p>"},
      {"channel tag that escaping changes",
       {paragraph({node("velkor-tag", "a&b")})},
       chats,
       "<p><span>#a&amp;b</span></p>"},
      {"blocks are joined",
       {paragraph({node("", "1")}), paragraph({node("", "2")})},
       {},
       "<p>1</p><p>2</p>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string html = messages_->getRenderedText(c.text, c.chats);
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
  EXPECT_EQ(messages_->replacePubKeysWithDisplayNames(text),
            "hi @Eve <b>\"& and @everyone and @" + stranger);

  std::vector<MessageDto> list(2);
  list[0].text = "@" + eve_;
  list[0].parsedText = {paragraph({node("mention", eve_)})};
  list[1].text = "plain";
  messages_->bulkReplacePubKeysWithDisplayNames(list);
  EXPECT_EQ(list[0].text, "@Eve <b>\"&");
  EXPECT_EQ(list[0].parsedText[0].children[0].literal, eve_);
  EXPECT_EQ(list[1].text, "plain");
}

TEST_F(MessageRenderingTest, TransactionDetailsNameTheTokenAndTheAmount) {
  const auto networks = network_->getNetworks();
  ASSERT_FALSE(networks.empty());
  const auto& first = *networks.front();
  struct Case {
    const char* name;
    std::string contract;
    std::string value;
    std::string wantAmount;
  };
  const std::vector<Case> cases = {
      {"no contract", "", "1500000000000000000", "1.5"},
      {"whole amount", "", "2000000000000000000", "2"},
      {"not a number", "", "lots", "0"},
      {"contract that is no address", "not-an-address", "1000000000000000000", "1"},
      {"unknown token", "0x1111111111111111111111111111111111111111", "10", "0.00000000000000001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MessageDto message;
    message.transactionParameters.contract = c.contract;
    message.transactionParameters.value = c.value;
    const auto [token, amount] = messages_->getTransactionDetails(message);
    EXPECT_EQ(amount, c.wantAmount);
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
  answerNext("wallet_getEthereumChains", nullptr);
  MessageDto message;
  message.transactionParameters.value = "1000";
  EXPECT_EQ(messages_->getTransactionDetails(message),
            (std::pair<std::string, std::string>{"", "0"}));
}

}  // namespace
}  // namespace velkor::message::test
