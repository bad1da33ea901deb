/*
 * Drives the wallet's JSON-RPC methods against the local chains and checks the shape and the exact
 * values of what they answer. rpcResult gives the result of a call that should work, while rpc
 * gives the whole reply, which is what the error checks look into. Tests that need money on a
 * chain call fund first, then read it back through the method under test. Balances are compared as
 * decimal or hex text, so a rounding error can't slip by. Order matters inside a test, since later
 * reads see what earlier calls stored.
 */
#include "wallet_fixture.h"

namespace velkor::test {
namespace {

// Looks at presence only: extra keys pass, values are not read, and an empty key list gives true.
// Anything that is not a JSON object holds no keys, so it gives false rather than throwing.
bool hasKeys(const Json& o, const std::vector<std::string>& keys) {
  for (const auto& k : keys) {
    if (!o.contains(k)) return false;
  }
  return true;
}

TEST_F(WalletTest, ChainsListTheSixNetworksWithTheReadKeysAndStoredChangesNeverDialled) {
  const Json chains = rpcResult("wallet_getEthereumChains", Json::array({false}));
  // Stops here on a wrong count, since the checks below pick chains by position.
  ASSERT_EQ(chains.size(), 6U);
  std::vector<std::int64_t> ids;
  for (const auto& c : chains) {
    ids.push_back(c.at("chainId"));
    EXPECT_TRUE(
        hasKeys(c, {"chainId", "chainName", "rpcUrl", "fallbackUrl", "blockExplorerUrl", "iconUrl",
                    "nativeCurrencyName", "nativeCurrencySymbol", "nativeCurrencyDecimals",
                    "isTest", "layer", "enabled", "chainColor", "shortName"}))
        << c.dump();
    // rfind with start position 0 can only match at the very beginning, so a result of 0 means
    // "starts with". The port is left open because only the host part is fixed.
    EXPECT_EQ(c.at("rpcUrl").get<std::string>().rfind("http://127.0.0.1:", 0), 0U) << c.dump();
  }
  // The order is part of the check: index 1 is chain 10, which the reads after the write rely on.
  EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 10, 42161, 5, 420, 421613}));
  // A network written back with an outside address is stored, shown disabled,
  // and the wallet keeps talking to the local node only.
  Json optimism = {{"chainId", 10},
                   {"nativeCurrencyDecimals", 18},
                   {"layer", 2},
                   {"chainName", "Optimism"},
                   {"rpcURL", "http://10.9.8.7:8545"},
                   {"fallbackURL", ""},
                   {"blockExplorerURL", ""},
                   {"iconURL", ""},
                   {"nativeCurrencyName", "Ether"},
                   {"nativeCurrencySymbol", "ETH"},
                   {"isTest", false},
                   {"enabled", false},
                   {"chainColor", "#E90101"},
                   {"shortName", "opt"}};
  // The write takes "rpcURL" and its like, while the read gives "rpcUrl": the two spellings are
  // both needed and are not interchangeable.
  rpcResult("wallet_addEthereumChain", Json::array({optimism}));
  const Json after = rpcResult("wallet_getEthereumChains", Json::array({false}));
  // Proves the write was stored: "enabled" was sent as false and comes back so, while the address
  // beside it stays the local one.
  EXPECT_FALSE(after.at(1).at("enabled").get<bool>());
  EXPECT_EQ(after.at(1).at("rpcUrl").get<std::string>().rfind("http://127.0.0.1:", 0), 0U);
  // With true, the list leaves out disabled chains: six less the one just disabled is five.
  EXPECT_EQ(rpcResult("wallet_getEthereumChains", Json::array({true})).size(), 5U);
  // Funding after the write shows that chain 10 is still reached, although it is now disabled and
  // was given another address.
  fund(10, profile.walletAddress, "ETH", "0.5");
  EXPECT_EQ(balance(profile.walletAddress, "ETH", 10), "0.5");
}

TEST_F(WalletTest, WalletTokensCarryExactBalancesPerChainAndLowerCaseCurrencyKeys) {
  fund(1, profile.walletAddress, "DAI", "1.1");
  // The inner array is the list of addresses to read. The answer is an object keyed by address,
  // hence the lookup on the next line.
  const Json tokens =
      rpcResult("wallet_getWalletToken", Json::array({Json::array({profile.walletAddress})}));
  const Json& list = tokens.at(profile.walletAddress);
  // An empty list must end the test here, because list[0] on a constant empty array is undefined
  // behaviour.
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list[0].at("symbol"), "ETH");
  // Set inside the loop and checked after it: without it, a list that lacks DAI would skip the DAI
  // checks and still pass.
  bool sawDai = false;
  for (const auto& t : list) {
    EXPECT_TRUE(hasKeys(t, {"name", "symbol", "decimals", "color", "description", "assetWebsiteUrl",
                            "builtOn", "marketValuesPerCurrency", "balancesPerChain"}))
        << t.dump();
    const Json& market = t.at("marketValuesPerCurrency");
    // The currency key is lower case here, unlike the "USD" that wallet_fetchPrices answers with
    // further down.
    ASSERT_TRUE(market.contains("usd")) << market.dump();
    EXPECT_TRUE(hasKeys(market.at("usd"),
                        {"marketCap", "highDay", "lowDay", "changePctHour", "changePctDay",
                         "changePct24hour", "change24hour", "price", "hasError"}));
    // The key is the chain id as text and the entry repeats it as a number, so stoll turns "10"
    // into 10 before the two are compared.
    for (const auto& [chainId, entry] : t.at("balancesPerChain").items()) {
      EXPECT_TRUE(entry.at("balance").is_string());
      EXPECT_EQ(entry.at("chainId"), std::stoll(chainId));
      EXPECT_FALSE(entry.at("hasError").get<bool>());
      EXPECT_NE(chainId, "5") << "test chains stay out while test networks are off";
    }
    if (t.at("symbol") == "ETH") {
      // A balance names the token's contract on its chain: none for the coin.
      EXPECT_EQ(t.at("balancesPerChain").at("1").at("address"),
                "0x0000000000000000000000000000000000000000");
    }
    if (t.at("symbol") == "DAI") {
      sawDai = true;
      // The contract must be the one the token list names for chain 1, where DAI stands second,
      // after VLK.
      EXPECT_EQ(t.at("balancesPerChain").at("1").at("address"),
                rpcResult("wallet_getTokens", Json::array({1}))[1].at("address"));
      EXPECT_EQ(t.at("balancesPerChain").at("1").at("balance"), "1.1");
      // Only chain 1 was funded. Chain 10 still has its entry, with "0" rather than a missing key.
      EXPECT_EQ(t.at("balancesPerChain").at("10").at("balance"), "0");
      EXPECT_EQ(market.at("usd").at("price"), 1.0);
    }
  }
  EXPECT_TRUE(sawDai);
  // Test networks on: the test chains, with VLX in place of VLK.
  rpcResult("settings_saveSetting", Json::array({"test-networks-enabled?", true}));
  // Asked again after the setting is saved, since the first answer was built with test networks
  // off.
  const Json test =
      rpcResult("wallet_getWalletToken", Json::array({Json::array({profile.walletAddress})}));
  std::vector<std::string> symbols;
  for (const auto& t : test.at(profile.walletAddress)) symbols.push_back(t.at("symbol"));
  // Compares the whole list, so both the order and the absence of VLK are checked.
  EXPECT_EQ(symbols, (std::vector<std::string>{"ETH", "VLX", "DAI", "USDL", "GRN"}));
  EXPECT_TRUE(test.at(profile.walletAddress).at(0).at("balancesPerChain").contains("421613"));
}

TEST_F(WalletTest, TokenListsAndBalancesByContractDifferPerChain) {
  const Json one = rpcResult("wallet_getTokens", Json::array({1}));
  const Json ten = rpcResult("wallet_getTokens", Json::array({10}));
  ASSERT_EQ(one.size(), 4U);
  EXPECT_TRUE(hasKeys(one[0], {"address", "name", "symbol", "color", "decimals", "chainId"}));
  EXPECT_EQ(one[0].at("symbol"), "VLK");
  // A client can't carry a contract address from one chain over to another: the same symbol has
  // its own address on each of these two.
  EXPECT_NE(one[1].at("address"), ten[1].at("address"))
      << "DAI is deployed from another account per chain";
  fund(10, profile.walletAddress, "USDL", "2.5");
  // Takes chain ids, owners and contracts as three separate lists, and answers by owner and then
  // by contract. The zero address stands for the chain's own coin.
  const Json b = rpcResult(
      "wallet_getTokensBalancesForChainIDs",
      Json::array(
          {Json::array({1, 10}), Json::array({profile.walletAddress}),
           Json::array({ten[2].at("address"), "0x0000000000000000000000000000000000000000"})}));
  // Balances are hex counts of the smallest unit here: 0x2625a0 is 2,500,000, which is 2.5 USDL at
  // 6 decimals.
  EXPECT_EQ(b.at(profile.walletAddress).at(ten[2].at("address").get<std::string>()), "0x2625a0");
  EXPECT_EQ(b.at(profile.walletAddress).at("0x0000000000000000000000000000000000000000"), "0x0");
}

TEST_F(WalletTest, FeesAreExactDecimalGweiByTheWrittenRule) {
  const Json fees = rpcResult("wallet_getSuggestedFees", Json::array({10}));
  ASSERT_TRUE(hasKeys(fees, {"gasPrice", "baseFee", "maxPriorityFeePerGas", "maxFeePerGasLow",
                             "maxFeePerGasMedium", "maxFeePerGasHigh", "eip1559Enabled"}));
  EXPECT_TRUE(fees.at("eip1559Enabled").get<bool>());
  // Fees come as decimal gwei text. Parsing with 9 decimals turns them into whole wei, so "1.5"
  // becomes 1,500,000,000 and the sums below are exact. Text that doesn't parse has no value to
  // dereference, so the keys are asserted first.
  auto wei = [&](const char* key) {
    return *chain::parseUnits(fees.at(key).get<std::string>(), 9);
  };
  // With a base fee of 2 gwei and a tip of 1 gwei, low is 2 + 1 = 3, medium is 4 + 1 = 5 and high
  // is 6 + 2 = 8. High doubles the tip as well.
  EXPECT_EQ(wei("maxFeePerGasLow"), wei("baseFee") + wei("maxPriorityFeePerGas"));
  EXPECT_EQ(wei("maxFeePerGasMedium"), wei("baseFee") * 2 + wei("maxPriorityFeePerGas"));
  EXPECT_EQ(wei("maxFeePerGasHigh"), wei("baseFee") * 3 + wei("maxPriorityFeePerGas") * 2);
  // The tip has a floor of 1 gwei, even on an idle chain.
  EXPECT_GE(wei("maxPriorityFeePerGas"), chain::U256(1000000000));
  // The request is put together as text so that the cap goes in as a bare JSON number, digit for
  // digit. The same value in quotes is refused, as the wrong-params test shows.
  auto timeClass = [&](const std::string& cap) {
    const std::string req =
        R"({"jsonrpc":"2.0","method":"wallet_getTransactionEstimatedTime","params":[10,)" + cap +
        "]}";
    return takeJson(CallPrivateRPC(const_cast<char*>(req.c_str())));
  };
  // A higher cap gives a lower class, from 1 for the high fee to 3 for the low one. A cap of zero
  // gives 0, which stands outside that order.
  EXPECT_EQ(timeClass(fees.at("maxFeePerGasHigh").get<std::string>()).at("result"), 1);
  EXPECT_EQ(timeClass(fees.at("maxFeePerGasMedium").get<std::string>()).at("result"), 2);
  EXPECT_EQ(timeClass(fees.at("maxFeePerGasLow").get<std::string>()).at("result"), 3);
  EXPECT_EQ(timeClass("0").at("result"), 0);
}

TEST_F(WalletTest, FixturesAnswerPricesChartsFormatsAndOnRamps) {
  const Json prices =
      rpcResult("wallet_fetchPrices",
                Json::array({Json::array({"ETH", "DAI", "XYZ"}), Json::array({"USD", "EUR"})}));
  EXPECT_EQ(prices.at("DAI").at("USD"), 1.0);
  // An unknown symbol is no error: it keeps its key, with an empty object in place of prices.
  EXPECT_TRUE(prices.at("XYZ").empty());
  const Json hourly =
      rpcResult("wallet_getHourlyMarketValues", Json::array({"ETH", "USD", 168, 1}));
  ASSERT_EQ(hourly.size(), 168U);
  // The times are in seconds and ascending: neighbouring points lie one hour, 3600 seconds, apart.
  EXPECT_EQ(hourly[1].at("time").get<std::int64_t>() - hourly[0].at("time").get<std::int64_t>(),
            3600);
  EXPECT_EQ(
      rpcResult("wallet_getDailyMarketValues", Json::array({"ETH", "USD", 1, true, 12})).size(),
      91U);
  const Json formats = rpcResult("wallet_fetchAllCurrencyFormats");
  EXPECT_EQ(formats.at("USD"),
            (Json{{"symbol", "$"}, {"displayDecimals", 2}, {"stripTrailingZeroes", false}}));
  // The cached read must give the same formats as the fetch before it, not just a similar shape.
  EXPECT_EQ(rpcResult("wallet_getCachedCurrencyFormats"), formats);
  const Json ramps = rpcResult("wallet_getCryptoOnRamps");
  ASSERT_EQ(ramps.size(), 2U);
  EXPECT_TRUE(hasKeys(ramps[0], {"name", "description", "fees", "logoUrl", "siteUrl", "hostname"}));
}

TEST_F(WalletTest, BalanceHistoryIsTheRealBalanceAtPastBlocks) {
  // Two separate payments, so that the history has a middle value to find: 0, then 0.1, then 0.3.
  fund(10, profile.walletAddress, "ETH", "0.1");
  fund(10, profile.walletAddress, "ETH", "0.2");
  const Json points =
      rpcResult("wallet_getBalanceHistory",
                Json::array({Json::array({1, 10}), profile.walletAddress, "ETH", "USD", 1}));
  std::vector<std::string> values;
  for (const auto& p : points) values.push_back(p.at("value"));
  // Guards front() and back(), which are undefined on an empty vector.
  ASSERT_GE(values.size(), 3U);
  EXPECT_EQ(values.front(), "0");
  // The last point adds up both chains asked for: nothing on chain 1 and 0.1 + 0.2 on chain 10,
  // with none of the error a binary float sum would show.
  EXPECT_EQ(values.back(), "0.3");
  EXPECT_NE(std::find(values.begin(), values.end(), "0.1"), values.end());
}

TEST_F(WalletTest, SavedAddressesAreKeptPerProfileAndMode) {
  const std::string a = freshAddress();
  EXPECT_TRUE(rpcResult("wallet_getSavedAddresses").empty());
  Json entry = {{"name", "Alice"},   {"address", a},
                {"favourite", true}, {"chainShortNames", "eth:opt:"},
                {"ens", ""},         {"isTest", false}};
  rpcResult("zuvoext_upsertSavedAddress", Json::array({entry}));
  // Same address and same mode, so the second upsert replaces the first entry; the list below must
  // hold one entry, not two.
  entry["name"] = "Alice B";
  rpcResult("zuvoext_upsertSavedAddress", Json::array({entry}));
  const Json list = rpcResult("wallet_getSavedAddresses");
  ASSERT_EQ(list.size(), 1U);
  EXPECT_TRUE(hasKeys(
      list[0], {"name", "address", "ens", "favourite", "chainShortNames", "isTest", "createdAt"}));
  EXPECT_EQ(list[0].at("name"), "Alice B");
  // The entry was saved with isTest false. A delete with true finds nothing to remove and must say
  // so, and the delete after it shows that the entry was still there.
  EXPECT_TRUE(rpc("zuvoext_deleteSavedAddress", Json::array({a, "", true})).contains("error"));
  rpcResult("zuvoext_deleteSavedAddress", Json::array({a, "", false}));
  EXPECT_TRUE(rpcResult("wallet_getSavedAddresses").empty());
}

TEST_F(WalletTest, CardRecordsFollowTheNineMethods) {
  const std::string a1 = freshAddress(), a2 = freshAddress(), a3 = freshAddress();
  rpcResult("accounts_addMondrelOrAddAccountsIfMondrelIsAdded",
            Json::array({"card-1", "My card", "0xkey", Json::array({a1, a2}), true}));
  rpcResult("accounts_addMondrelOrAddAccountsIfMondrelIsAdded",
            Json::array({"card-2", "Backup", "0xkey", Json::array({a3}), false}));
  // The whole first record is compared, so an added or missing field fails too. A new card starts
  // unlocked.
  Json all = rpcResult("accounts_getAllKnownMondrels");
  ASSERT_EQ(all.size(), 2U);
  EXPECT_EQ(all[0], (Json{{"mondrel-uid", "card-1"},
                          {"mondrel-name", "My card"},
                          {"mondrel-locked", false},
                          {"accounts-addresses", Json::array({a1, a2})},
                          {"key-uid", "0xkey"}}));
  // Both cards share "0xkey", so they fold into one record whose accounts are those of the first
  // card followed by those of the second.
  const Json grouped = rpcResult("accounts_getAllKnownMondrelsGroupedByKeyUID");
  ASSERT_EQ(grouped.size(), 1U);
  EXPECT_EQ(grouped[0].at("accounts-addresses"), Json::array({a1, a2, a3}));
  rpcResult("accounts_setMondrelName", Json::array({"card-1", "Renamed"}));
  rpcResult("accounts_mondrelLocked", Json::array({"card-1"}));
  // From here on the card answers to "card-9" only: the removal below has to use the new uid,
  // while the rename and the lock above needed the old one.
  rpcResult("accounts_updateMondrelUID", Json::array({"card-1", "card-9"}));
  rpcResult("accounts_removeMigratedAccountsForMondrel",
            Json::array({"card-9", Json::array({a1})}));
  const Json byKey = rpcResult("accounts_getMondrelByKeyUID", Json::array({"0xkey"}));
  ASSERT_EQ(byKey.size(), 2U);
  // One record shows all four changes at once: the new uid, the new name, the lock, and a1 gone
  // from the accounts.
  EXPECT_EQ(byKey[0], (Json{{"mondrel-uid", "card-9"},
                            {"mondrel-name", "Renamed"},
                            {"mondrel-locked", true},
                            {"accounts-addresses", Json::array({a2})},
                            {"key-uid", "0xkey"}}));
  rpcResult("accounts_mondrelUnlocked", Json::array({"card-9"}));
  EXPECT_FALSE(rpcResult("accounts_getMondrelByKeyUID", Json::array({"0xkey"}))[0]
                   .at("mondrel-locked")
                   .get<bool>());
  for (const char* method :
       {"accounts_setMondrelName", "accounts_mondrelLocked", "accounts_mondrelUnlocked"}) {
    // Converted to std::string because comparing two char pointers would compare addresses, not
    // letters. Only the rename takes a second parameter.
    const Json params = std::string(method) == "accounts_setMondrelName"
                            ? Json::array({"nope", "x"})
                            : Json::array({"nope"});
    EXPECT_TRUE(rpc(method, params).contains("error")) << method;
  }
  // "card-9" already belongs to "0xkey", so adding it under another key with no accounts must
  // fail.
  EXPECT_TRUE(rpc("accounts_addMondrelOrAddAccountsIfMondrelIsAdded",
                  Json::array({"card-9", "x", "0xother", Json::array(), true}))
                  .contains("error"));
}

TEST_F(WalletTest, AddressDetailsComeFromTheChainAndEnsNamesAreEmpty) {
  const std::string idle = freshAddress();
  const std::string paid = freshAddress();
  // Paid in a token only: receiving DAI counts as activity, though the address holds no coin and
  // has sent nothing.
  fund(1, paid, "DAI", "1");
  const Json a = rpcResult("wallet_getAddressDetails", Json::array({1, idle}));
  EXPECT_TRUE(hasKeys(a, {"address", "public-key", "path", "hasActivity", "alreadyCreated"}));
  EXPECT_FALSE(a.at("hasActivity").get<bool>());
  EXPECT_TRUE(
      rpcResult("wallet_getAddressDetails", Json::array({1, paid})).at("hasActivity").get<bool>());
  // An address that belongs to the profile is reported as already created.
  EXPECT_TRUE(rpcResult("wallet_getAddressDetails", Json::array({1, profile.walletAddress}))
                  .at("alreadyCreated")
                  .get<bool>());
  EXPECT_EQ(rpcResult("ens_getName", Json::array({1, paid})), "");
}

TEST_F(WalletTest, WrongParamsAreInvalidParamsErrors) {
  struct Case {
    std::string method;
    Json params;
  };
  // Each row is refused for its parameters alone: an address where a list belongs, an address too
  // short, a number sent as text, hex that isn't hex.
  const std::vector<Case> cases = {
      {"wallet_getWalletToken", Json::array({"0xnotalist"})},
      {"wallet_getWalletToken", Json::array({Json::array({"0x12"})})},
      {"wallet_getTokens", Json::array({"1"})},
      {"wallet_getTransfersByAddressAndChainID", Json::array({1, "0x12", nullptr, "0x14", false})},
      {"wallet_getTransfersByAddressAndChainID",
       Json::array({1, profile.walletAddress, "zz", "0x14", true})},
      {"wallet_getSuggestedRoutes",
       Json::array({1, profile.walletAddress, "0x0", "ETH", Json::array(), Json::array(),
                    Json::array(), 1, Json::object()})},
      {"wallet_getTransactionEstimatedTime", Json::array({10, "2"})},
      {"wallet_getBalanceHistory",
       Json::array({Json::array({1}), profile.walletAddress, "ETH", "USD", 9})},
      {"wallet_createMultiTransaction", Json::array({Json::object(), Json::array(), "0x"})},
      {"eth_getTransactionReceipt",
       Json::array({"0x" + std::string(64, '1')})},  // no chainId in the envelope
  };
  for (const auto& c : cases) {
    const Json reply = rpc(c.method, c.params);
    // Asserted first, because at("error") would throw on a reply that worked.
    ASSERT_TRUE(reply.contains("error"))
        << c.method << " " << c.params.dump() << " → " << reply.dump();
    // -32602 is JSON-RPC's code for invalid params.
    EXPECT_EQ(reply.at("error").at("code"), -32602) << c.method << " " << reply.dump();
  }
}

}  // namespace
}  // namespace velkor::test
