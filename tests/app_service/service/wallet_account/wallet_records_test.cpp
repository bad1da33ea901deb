// The wallet account, token, keypair and smart-card records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/core/support/log_capture.h"
#include "app_service/service/wallet_account/dto/derived_address_dto.h"
#include "codecs/wallet/keypair_dto.h"
#include "codecs/wallet/mondrel_action_dto.h"
#include "codecs/wallet/mondrel_dto.h"
#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::wallet_account {
namespace {

using Json = nlohmann::ordered_json;

// Parses the text, then reads it as one token, so malformed JSON and a refused field both throw
// from here. They throw different types: Json's parse error is not a std::invalid_argument, so a
// text meant to show a refused field has to be well-formed JSON.
WalletTokenDto token(const char* text) { return toWalletTokenDto(Json::parse(text)); }

TEST(WalletRecordsTest, EmptyAccountIsLoadingWithoutCaches) {
  const WalletAccountDtoPtr account = toWalletAccountDto(Json::object());
  // A null pointer ends the test here, because the checks below dereference it.
  ASSERT_TRUE(account);
  EXPECT_EQ(account->name, "");
  EXPECT_FALSE(account->isWallet);
  EXPECT_EQ(account->createdAt, 0);
  EXPECT_TRUE(account->assetsLoading);
  EXPECT_FALSE(account->hasBalanceCache);
  EXPECT_FALSE(account->hasMarketValuesCache);
}

TEST(WalletRecordsTest, AccountReadsItsKeysAndUpperCasesTheColour) {
  const WalletAccountDtoPtr account = toWalletAccountDto(Json::parse(R"({
    "name": "Main", "address": "0xabc", "mixedcase-address": "0xAbC", "key-uid": "0xk",
    "path": "m/44'/60'/0'/0/0", "colorId": "primary", "public-key": "0x04", "type": "generated",
    "wallet": "true", "chat": true, "emoji": "🙂", "removed": false, "operable": "fully",
    "createdAt": 17, "tokens": [{"symbol": "ETH"}]})"));
  EXPECT_EQ(account->colorId, "PRIMARY");
  // The input holds the text "true", not a JSON boolean. A flag of the wrong kind reads as false;
  // it is neither converted nor refused.
  EXPECT_FALSE(account->isWallet);
  EXPECT_TRUE(account->isChat);
  EXPECT_EQ(account->mixedcaseAddress, "0xAbC");
  EXPECT_EQ(account->walletType, "generated");
  EXPECT_EQ(account->createdAt, 17);
  // The input lists an ETH token, yet the reader leaves the account's tokens empty. Code that
  // needs them has to put them in itself, as AccountValueSumsItsTokens does.
  EXPECT_TRUE(account->tokens.empty());
  // Upper-casing reaches past ASCII: ö becomes Ö and π becomes Π, which a byte-by-byte toupper
  // would not give.
  EXPECT_EQ(toWalletAccountDto(Json{{"colorId", "blau-ö-π"}})->colorId, "BLAU-Ö-Π");
}

TEST(WalletRecordsTest, TokenTablesAreKeyedByChainAndUpperCaseCurrency) {
  // Each table takes its keys from the JSON member names: "usd" is stored as USD, and the texts
  // "10" and "1" become the integers 10 and 1. Balances come as text, while the price is a plain
  // number.
  const WalletTokenDto t = token(R"({
    "name": "Ether", "symbol": "ETH", "decimals": 18, "color": "#fff",
    "marketValuesPerCurrency": {"usd": {"price": 2, "marketCap": 1.5, "hasError": true}},
    "balancesPerChain": {"10": {"balance": "1.5", "address": "0xa", "chainId": 10},
                         "1": {"balance": "2e-3", "address": "0xa", "chainId": 1}}})");
  EXPECT_EQ(t.decimals, 18);
  ASSERT_TRUE(t.marketValuesPerCurrency.contains("USD"));
  EXPECT_EQ(t.marketValuesPerCurrency.at("USD").price, 2.0);
  EXPECT_TRUE(t.marketValuesPerCurrency.at("USD").hasError);
  EXPECT_DOUBLE_EQ(t.balancesPerChain.at(10).balance, 1.5);
  // Exponent notation is accepted in a balance text, so 2e-3 reads as 0.002.
  EXPECT_DOUBLE_EQ(t.balancesPerChain.at(1).balance, 0.002);
  // The reader upper-cases the stored keys, but the lookup takes its argument as given. Lower-case
  // "usd" therefore finds no market value, and the result is 0 with no exception.
  EXPECT_EQ(getCurrencyBalance(t, {10}, "usd"), 0.0);
  // The balances are added over the chains and multiplied by the price: (1.5 + 0.002) * 2 = 3.004.
  EXPECT_DOUBLE_EQ(getCurrencyBalance(t, {10, 1}, "USD"), 3.004);
  // Repeated chain ids are not merged: chain 1 counts twice, 0.002 + 0.002. Callers have to pass
  // each chain once to get a true total.
  EXPECT_DOUBLE_EQ(getBalance(t, {1, 1}), 0.004);
  EXPECT_EQ(getBalance(t, {}), 0.0);
  // Chain 5 has no entry and is skipped, so three ids give two balances.
  EXPECT_EQ(getBalances(t, {5, 1, 10}).size(), 2u);
  EXPECT_EQ(getAddress(t), "0xa");
}

TEST(WalletRecordsTest, MalformedTokenTablesFailTheWholeToken) {
  // In order: a balance that is missing, a number instead of text, empty, followed by a stray
  // character, and "nan"; a chain key that is not plain decimal; then a null table and an array
  // where an object belongs. One bad entry refuses the whole token. A table that is absent
  // altogether is fine, as the tokens with only a symbol in the next test show.
  for (const char* text : {
           R"({"balancesPerChain": {"1": {"address": "0xa"}}})",
           R"({"balancesPerChain": {"1": {"balance": 1.5}}})",
           R"({"balancesPerChain": {"1": {"balance": ""}}})",
           R"({"balancesPerChain": {"1": {"balance": "1.5x"}}})",
           R"({"balancesPerChain": {"1": {"balance": "nan"}}})",
           R"({"balancesPerChain": {"0x1": {"balance": "1"}}})",
           R"({"balancesPerChain": null})",
           R"({"marketValuesPerCurrency": []})",
       }) {
    EXPECT_THROW((void)token(text), std::invalid_argument) << text;
  }
}

TEST(WalletRecordsTest, VisibilityCountsEntriesBalancesAndTheAlwaysVisibleTable) {
  const WalletTokenDto t = token(R"({"symbol": "XYZ", "balancesPerChain": {
      "1": {"balance": "0.0"}, "10": {"balance": "3.0"}}})");
  EXPECT_TRUE(getVisibleForNetworkWithPositiveBalance(t, {10}));
  // One positive balance among the chains asked for is enough; the zero on chain 1 does not hide
  // the 3.0 on chain 10.
  EXPECT_TRUE(getVisibleForNetworkWithPositiveBalance(t, {1, 10}));
  EXPECT_FALSE(getVisibleForNetworkWithPositiveBalance(t, {1}));
  EXPECT_FALSE(getVisibleForNetworkWithPositiveBalance(t, {}));
  // This check asks only whether the chain has an entry, so the zero balance on chain 1 counts
  // here although it failed the stricter check above.
  EXPECT_TRUE(getVisibleForNetwork(t, {1}));
  EXPECT_FALSE(getVisibleForNetwork(t, {5}));
  const WalletTokenDto dai = token(R"({"symbol": "DAI"})");
  // This token has no balances, so only the table of symbols and chains can make it visible: DAI
  // is listed for 420 but not for 100.
  EXPECT_TRUE(getVisibleForNetworkWithPositiveBalance(dai, {420}));
  EXPECT_FALSE(getVisibleForNetworkWithPositiveBalance(dai, {100}));
  EXPECT_FALSE(getVisibleForNetworkWithPositiveBalance(token(R"({"symbol": "dai"})"), {1}));
  // The table lists chains per symbol: VLX is shown on 5 and not on 1, again without any balance.
  EXPECT_TRUE(getVisibleForNetworkWithPositiveBalance(token(R"({"symbol": "VLX"})"), {5}));
  EXPECT_FALSE(getVisibleForNetworkWithPositiveBalance(token(R"({"symbol": "VLX"})"), {1}));
}

TEST(WalletRecordsTest, CopiedTokenHasItsOwnTables) {
  const WalletTokenDto source =
      token(R"({"symbol": "ETH", "balancesPerChain": {"1": {"balance": "1"}}})");
  WalletTokenDto copy = copyToken(source);
  // An existing entry is changed and a new one added, because a table shared with the source would
  // show up either way: as a balance of 5 instead of 1, or as two entries instead of one.
  copy.balancesPerChain.at(1).balance = 5.0;
  copy.balancesPerChain[2] = BalanceDto{};
  EXPECT_EQ(source.balancesPerChain.at(1).balance, 1.0);
  EXPECT_EQ(source.balancesPerChain.size(), 1u);
  EXPECT_EQ(copy.symbol, "ETH");
}

TEST(WalletRecordsTest, AccountValueSumsItsTokens) {
  WalletAccountDto account;
  EXPECT_EQ(getCurrencyBalance(account, {1}, "USD"), 0.0);
  account.tokens.push_back(token(R"({"marketValuesPerCurrency": {"usd": {"price": 2}},
      "balancesPerChain": {"1": {"balance": "1.5"}}})"));
  account.tokens.push_back(token(R"({"marketValuesPerCurrency": {"USD": {"price": 10}},
      "balancesPerChain": {"1": {"balance": "0.5"}}})"));
  // Each token is valued at its own price before adding: 1.5 * 2 + 0.5 * 10 = 8. The first token's
  // "usd" key is found as USD because the reader upper-cased it.
  EXPECT_DOUBLE_EQ(getCurrencyBalance(account, {1}, "USD"), 8.0);
}

TEST(WalletRecordsTest, KeypairReadsItsAccountsAndReportsUnknownTypes) {
  // Capture starts before either keypair is read, so that it is in place when the reader logs.
  velkor::test::LogCapture logs;
  const KeypairDtoPtr keypair = toKeypairDto(Json::parse(R"({
    "key-uid": "0xk", "name": "Main", "type": "seed", "derived-from": "0xm",
    "last-used-derivation-index": 3, "synced-from": "",
    "accounts": [{"name": "a", "colorId": "blue"}, {"name": "b"}]})"));
  EXPECT_EQ(keypair->keypairType, "seed");
  EXPECT_EQ(keypair->lastUsedDerivationIndex, 3);
  ASSERT_EQ(keypair->accounts.size(), 2u);
  // Accounts nested in a keypair get the same colour upper-casing as an account read alone.
  EXPECT_EQ(keypair->accounts[0]->colorId, "BLUE");
  // The "seed" keypair logs nothing, so the single line counted further down belongs to "watch"
  // alone.
  EXPECT_TRUE(logs.withMessage("unknown keypair type").empty());

  // An unknown type is reported, not refused: the record keeps "watch" as it came, and one Error
  // line carries it in kpType. The missing accounts member is accepted too.
  const KeypairDtoPtr watch = toKeypairDto(Json{{"type", "watch"}});
  EXPECT_EQ(watch->keypairType, "watch");
  const auto lines = logs.withMessage("unknown keypair type");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].property("kpType"), "watch");
  EXPECT_EQ(lines[0].level, logging::LogLevel::Error);

  // An accounts member that is present has to be an array, so null and text both throw. The
  // smart-card reader differs: it takes the same two kinds as an empty address list.
  EXPECT_THROW((void)toKeypairDto(Json::parse(R"({"type": "key", "accounts": null})")),
               std::invalid_argument);
  EXPECT_THROW((void)toKeypairDto(Json::parse(R"({"type": "key", "accounts": "x"})")),
               std::invalid_argument);
}

TEST(WalletRecordsTest, SmartCardReadsLenientlyAndWritesItsFiveKeys) {
  const MondrelDto card = toMondrelDto(Json::parse(R"({"mondrel-uid": "u", "mondrel-name": "Card",
      "mondrel-locked": true, "key-uid": "0xk", "accounts-addresses": ["0x1", 2, "0x3"]})"));
  // The number 2 is not text and becomes an empty string in its place, so the list keeps its
  // length and the later addresses keep their positions.
  EXPECT_EQ(card.accountsAddresses, (std::vector<std::string>{"0x1", "", "0x3"}));
  EXPECT_TRUE(card.mondrelLocked);
  // Comparing the dumped text fixes the order of the keys as well as their values.
  EXPECT_EQ(toJsonNode(card).dump(),
            R"({"mondrel-uid":"u","mondrel-name":"Card","mondrel-locked":true,"key-uid":"0xk",)"
            R"("accounts-addresses":["0x1","","0x3"]})");
  EXPECT_TRUE(
      toMondrelDto(Json::parse(R"({"accounts-addresses": null})")).accountsAddresses.empty());
  EXPECT_TRUE(
      toMondrelDto(Json::parse(R"({"accounts-addresses": "0x1"})")).accountsAddresses.empty());
  EXPECT_EQ(
      toJsonNode(MondrelDto{}).dump(),
      R"({"mondrel-uid":"","mondrel-name":"","mondrel-locked":false,"key-uid":"","accounts-addresses":[]})");

  const MondrelActionDto action = toMondrelActionDto(Json::parse(
      R"({"action": "nameChanged", "old-mondrel-uid": "old", "mondrel": {"mondrel-uid": "new"}})"));
  EXPECT_EQ(action.action, "nameChanged");
  EXPECT_EQ(action.oldMondrelUid, "old");
  EXPECT_EQ(action.mondrel.mondrelUid, "new");
  // A nested card of the wrong kind, here the number 5, gives a default record and does not throw.
  EXPECT_EQ(toMondrelActionDto(Json{{"mondrel", 5}}).mondrel, MondrelDto{});
}

TEST(WalletRecordsTest, DerivedAddressReadsItsFlags) {
  const DerivedAddressDto derived = toDerivedAddressDto(Json::parse(
      R"({"address": "0xa", "public-key": "0x04", "path": "m/0", "hasActivity": true, "alreadyCreated": 1})"));
  EXPECT_EQ(derived.publicKey, "0x04");
  EXPECT_TRUE(derived.hasActivity);
  // The number 1 is not taken for a JSON true, so the flag stays false.
  EXPECT_FALSE(derived.alreadyCreated);
}

}  // namespace
}  // namespace velkor::wallet_account
