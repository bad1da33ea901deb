// What the signing and sending dialogs show of a page's request: exact
// amounts, the token a transfer moves, the message as text only when it
// reads as what it is, and the fee rounded up.
#include "app/modules/main/browser_section/provider/transaction_summary.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velkor::browser_section {
namespace {

// Three different addresses, so that a summary mixing up sender, receiver and token contract
// fails. They hold digits only, which keeps letter case out of the comparisons.
constexpr const char* kFrom = "0x1111111111111111111111111111111111111111";
constexpr const char* kTo = "0x2222222222222222222222222222222222222222";
constexpr const char* kToken = "0x3333333333333333333333333333333333333333";

// Plays the wallet's token list with a single entry. An empty answer is what makes
// summariseTransaction leave a transfer as plain call data.
std::optional<KnownToken> knownTokens(const std::string& contract) {
  // With 6 decimals, 1,000,001 units show as 1.000001 VLK.
  if (contract == kToken) return KnownToken{"VLK", 6};
  return std::nullopt;
}

// transfer(kTo, amount) as call data.
std::string transferData(const std::string& amountWord) {
  // Four bytes of selector, then the address without its "0x", padded by 24 zeros to a 64-digit
  // word. The amount must come as a full 64-digit word with no prefix, or the call data has the
  // wrong length.
  return "0xa9059cbb" + std::string(24, '0') + std::string(kTo).substr(2) + amountWord;
}

// Joins the amounts in the order the summary holds them, so the expected texts also fix that
// order: the token first, then any ETH sent along.
std::string amounts(const TransactionSummary& summary) {
  std::string out;
  for (const SentAmount& amount : summary.amounts) {
    out += (out.empty() ? "" : " + ") + amount.amount + " " + amount.symbol;
  }
  return out;
}

TEST(TransactionSummary, ShowsWhatIsSentExactly) {
  struct Case {
    const char* what;
    PageJson tx;
    // The receiver to show, which is not always the transaction's own "to". For a known token's
    // transfer it is the address inside the call data, and the transaction's "to" moves to
    // contract.
    const char* to;
    const char* contract;
    const char* amounts;
    // Empty when the call data was understood as a transfer, since the amounts already tell it;
    // otherwise the data as the page gave it.
    std::string data;
  };
  // 58 zeros and 6 digits make the 64 that transferData needs.
  const std::string oneWordOfUnits = std::string(58, '0') + "0f4241";  // 1000001 units
  const std::vector<Case> cases = {
      {.what = "one wei",
       .tx = {{"from", kFrom}, {"to", kTo}, {"value", "0x1"}},
       .to = kTo,
       .contract = "",
       .amounts = "0.000000000000000001 ETH",
       .data = ""},
      {.what = "1.1 ETH has no float artefact",
       .tx = {{"from", kFrom}, {"to", kTo}, {"value", "0xf43fc2c04ee0000"}},
       .to = kTo,
       .contract = "",
       .amounts = "1.1 ETH",
       .data = ""},
      {.what = "the largest value keeps every digit",
       .tx = {{"from", kFrom}, {"to", kTo}, {"value", "0x" + std::string(64, 'f')}},
       .to = kTo,
       .contract = "",
       .amounts =
           "115792089237316195423570985008687907853269984665640564039457.584007913129639935 ETH",
       .data = ""},
      {.what = "no value sends nothing",
       .tx = {{"from", kFrom}, {"to", kTo}},
       .to = kTo,
       .contract = "",
       .amounts = "0 ETH",
       .data = ""},
      {.what = "a contract is made when there is no receiver",
       .tx = {{"from", kFrom}, {"data", "0x6000"}},
       .to = "",
       .contract = "",
       .amounts = "0 ETH",
       .data = "0x6000"},
      {.what = "a known token's transfer names its receiver and amount",
       .tx = {{"from", kFrom}, {"to", kToken}, {"data", transferData(oneWordOfUnits)}},
       .to = kTo,
       .contract = kToken,
       .amounts = "1.000001 VLK",
       .data = ""},
      {.what = "ETH sent along with a token transfer is shown too",
       .tx = {{"from", kFrom},
              {"to", kToken},
              {"value", "0x2"},
              {"data", transferData(oneWordOfUnits)}},
       .to = kTo,
       .contract = kToken,
       .amounts = "1.000001 VLK + 0.000000000000000002 ETH",
       .data = ""},
      {.what = "call data named \"input\", as some libraries name it, is shown the same",
       .tx = {{"from", kFrom}, {"to", kToken}, {"input", transferData(oneWordOfUnits)}},
       .to = kTo,
       .contract = kToken,
       .amounts = "1.000001 VLK",
       .data = ""},
      {.what = "the same data under both names reads",
       .tx = {{"from", kFrom}, {"to", kTo}, {"data", "0x6000"}, {"input", "0x6000"}},
       .to = kTo,
       .contract = "",
       .amounts = "0 ETH",
       .data = "0x6000"},
      {.what = "a transfer on a contract the wallet does not know stays call data",
       .tx = {{"from", kFrom}, {"to", kTo}, {"data", transferData(oneWordOfUnits)}},
       .to = kTo,
       .contract = "",
       .amounts = "0 ETH",
       .data = transferData(oneWordOfUnits)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto summary = summariseTransaction(c.tx, knownTokens);
    // Ends the test at the first row that does not read, because the lines below dereference the
    // summary.
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->from, kFrom);
    EXPECT_EQ(summary->to, c.to);
    EXPECT_EQ(summary->contract, c.contract);
    EXPECT_EQ(amounts(*summary), c.amounts);
    EXPECT_EQ(summary->data, c.data);
  }
}

// A request that breaks one rule gives no summary at all, not a partial one. "1000" lacks the 0x
// prefix, 1 followed by 64 zeros is 2^256, one past the largest value, and "0x123" ends in half a
// byte. A JSON number is refused as a value here, although pageNonce takes one for a nonce.
TEST(TransactionSummary, RefusesWhatDoesNotRead) {
  const std::vector<std::pair<const char*, PageJson>> cases = {
      {"not an object", PageJson::array()},
      {"no sender", {{"to", kTo}, {"value", "0x1"}}},
      {"short address", {{"from", "0x1234"}, {"to", kTo}}},
      {"value in decimal", {{"from", kFrom}, {"to", kTo}, {"value", "1000"}}},
      {"value beyond 256 bits",
       {{"from", kFrom}, {"to", kTo}, {"value", "0x1" + std::string(64, '0')}}},
      {"odd call data", {{"from", kFrom}, {"to", kTo}, {"data", "0x123"}}},
      {"value not a text", {{"from", kFrom}, {"to", kTo}, {"value", 5}}},
      {"data and input that differ",
       {{"from", kFrom}, {"to", kTo}, {"data", "0x6000"}, {"input", "0x6001"}}},
      {"input not a text", {{"from", kFrom}, {"to", kTo}, {"input", 1}}},
  };
  for (const auto& [what, tx] : cases) {
    EXPECT_FALSE(summariseTransaction(tx, knownTokens).has_value()) << what;
  }
}

TEST(SignedMessage, IsTextOnlyWhenItReadsAsWhatItIs) {
  struct Case {
    const char* what;
    PageJson data;
    // Either the decoded message or, when it is not shown as text, the page's hex unchanged.
    const char* text;
    bool isText;
  };
  // The first row holds 0x0a, a line break, and is still text, while 0x07 in a later row is not:
  // control characters are not all treated alike. 0xc0af is "/" spelled in two bytes where UTF-8
  // allows only one. The empty message counts as text.
  const std::vector<Case> cases = {
      {.what = "UTF-8 hex",
       .data = "0x48c3a46c6c6f0a576f726c64",
       .text = "Hällo\nWorld",
       .isText = true},
      {.what = "plain text as given", .data = "sign me", .text = "sign me", .isText = true},
      {.what = "bytes that are no UTF-8 stay hex",
       .data = "0xff00",
       .text = "0xff00",
       .isText = false},
      {.what = "a control character keeps it hex",
       .data = "0x6f6b07",
       .text = "0x6f6b07",
       .isText = false},
      // "ok" then U+202E, which turns the text after it around.
      {.what = "a direction override keeps it hex",
       .data = "0x6f6be280ae6b6f",
       .text = "0x6f6be280ae6b6f",
       .isText = false},
      {.what = "an overlong form keeps it hex",
       .data = "0xc0af",
       .text = "0xc0af",
       .isText = false},
      {.what = "an empty message", .data = "0x", .text = "", .isText = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SignedMessage message = signedMessage(c.data);
    EXPECT_EQ(message.text, c.text);
    EXPECT_EQ(message.isText, c.isText);
  }
}

TEST(TransactionFee, FiatRoundsUpToTheCent) {
  // One gwei is 10^9 wei, and 10^18 wei make one ETH, the unit the price is for.
  const codecs::UInt256 gwei = 1000000000;
  struct Case {
    codecs::UInt256 wei;
    double price;
    const char* fiat;
  };
  // 21,000 gwei is 0.000021 ETH, at 2000 it costs 0.042, and that goes up to 0.05. The rows pull
  // two ways: 7.000000000000001 cents is only double noise and must stay 0.07, yet 2e-10 cents is
  // a real cost and must become 0.01. A tolerance wide enough to swallow the second would show a
  // fee as free.
  const std::vector<Case> cases = {
      {10000000 * gwei, 2000.0, "20.00"},  // whole cents stay
      {21000 * gwei, 2000.0, "0.05"},      // 0.042
      {42000 * gwei, 1234.56, "0.06"},     // 0.0518...
      {70000000 * gwei, 1.0, "0.07"},      // 7.000000000000001 cents in double
      {1000, 2000.0, "0.01"},              // 2e-10 cents still round up
      {0, 2000.0, "0.00"},
      {21000 * gwei, 0.0, ""},  // no price, no fiat
  };
  for (const Case& c : cases) {
    // Without a price the text is empty, while a fee of zero with a price is "0.00", so the two
    // can be told apart.
    EXPECT_EQ(fiatUpToCent(c.wei, c.price), c.fiat) << c.wei;
  }
  // 21,000 × 10^9 wei is 2.1 × 10^13, which at 18 decimals is 0.000021 with no trailing zeros.
  EXPECT_EQ(exactAmount((TransactionFee{21000, gwei}).wei(), 18), "0.000021");
  // Zero keeps one digit, and other numbers carry no leading zeros.
  EXPECT_EQ(hexText(0), "0x0");
  EXPECT_EQ(hexText(21000), "0x5208");
}

}  // namespace
}  // namespace velkor::browser_section
