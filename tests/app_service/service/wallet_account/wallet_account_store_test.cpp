// The account store, accounts and keypairs, start-up and the backend signals
// of the wallet account service over the backend stand-in.
#include <libvelkor_testing.h>

#include "app/core/signals/remote_signals/network_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app_service/service/wallet_account/wallet_account_fixture.h"

namespace velkor::wallet_account::test {
namespace {

// Passed in plain form with the hashing flag set; the backend then has to receive hashedPassword_
// instead.
constexpr const char* kPassword = "settings test password";
// All hex digits are letters, so a change of letter case by the backend becomes visible. An
// address such as 0x1111 could not show it.
constexpr const char* kLetters = "0xabcdefabcdefabcdefabcdefabcdefabcdefabcd";

// The cast to unsigned char matters because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string lower(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST_F(WalletAccountTest, StoreKeepsExactAddressesInInsertionOrderWithoutChatAccounts) {
  auto& saved = record(kEventAccountSaved);
  auto& updated = record(kEventWalletAccountUpdated);
  auto& deleted = record(kEventAccountDeleted);
  service_->init();
  // The profile also has a chat account, so a single address here means that the store left it
  // out.
  ASSERT_EQ(service_->getAddresses(), (std::vector<std::string>{walletAddress_}));
  for (const auto& account : service_->getWalletAccounts()) EXPECT_FALSE(account->isChat);

  const std::string a = addWatchAccount("A", kLetters);
  const std::string b = addWatchAccount("B", "0x1111111111111111111111111111111111111111");
  const std::string c = addWatchAccount("C", "0x2222222222222222222222222222222222222222");
  // Recording began before init, so a count of three also shows that loading the existing account
  // announces nothing.
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[0]->account->address, a);
  // The event carries the stored account itself, not an equal copy.
  EXPECT_EQ(saved[0]->account, service_->getAccountByAddress(a));
  EXPECT_NE(a, lower(a));  // the backend reports it in mixed case

  // Renaming keeps the position, deleting keeps the order of the rest.
  EXPECT_TRUE(service_->updateWalletAccount(a, "Renamed", "sky", "y"));
  EXPECT_EQ(service_->getAddresses(), (std::vector<std::string>{walletAddress_, a, b, c}));
  ASSERT_EQ(updated.size(), 1u);
  EXPECT_EQ(service_->getAccountByAddress(a)->name, "Renamed");
  service_->deleteAccount(b);
  EXPECT_EQ(service_->getAddresses(), (std::vector<std::string>{walletAddress_, a, c}));
  ASSERT_EQ(deleted.size(), 1u);
  // The deletion event carries the address alone, as the account has left the store by then.
  EXPECT_EQ(deleted[0]->address, b);

  // Exact lookup and position lookup differ on purpose: contained needs the same letter case,
  // index does not, and -1 stands for not found.
  struct Case {
    std::string address;
    bool contained;
    int index;
  };
  // With B deleted the store holds the login account at 0, A at 1 and C at 2.
  const Case cases[] = {{a, true, 1},
                        {lower(a), false, 1},  // only getIndex ignores case
                        {c, true, 2},
                        {"0x3333333333333333333333333333333333333333", false, -1},
                        {"", false, -1}};
  for (const auto& item : cases) {
    SCOPED_TRACE(item.address);
    EXPECT_EQ(service_->walletAccountsContainsAddress(item.address), item.contained);
    EXPECT_EQ(service_->getIndex(item.address), item.index);
    // An unknown address yields a blank account, never null, so callers have to test its address
    // for emptiness.
    const auto account = service_->getAccountByAddress(item.address);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->address.empty(), !item.contained);
  }
  // The result keeps the order and length of the request, with a blank account in the place of the
  // unknown address. Positions in both lists therefore match.
  const auto listed = service_->getAccountsByAddresses({c, "0x33", a});
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0]->address, c);
  EXPECT_TRUE(listed[1]->address.empty());
  // Lookup by position does return null when out of range, unlike lookup by address. With three
  // accounts, -1 and 3 are the nearest invalid positions on either side.
  EXPECT_EQ(service_->getWalletAccount(-1), nullptr);
  EXPECT_EQ(service_->getWalletAccount(3), nullptr);
  EXPECT_EQ(service_->getWalletAccount(2)->address, c);

  // Another letter case is unknown to every change: no backend call.
  clearCalls();
  EXPECT_FALSE(service_->updateWalletAccount(lower(a), "X", "sky", ""));
  EXPECT_TRUE(rpcCalls("accounts_saveAccount").empty());
  // The count stays at the one deletion from above, since a lower-case address finds no stored
  // account.
  service_->removeAccountFromLocalStoreAndNotify(lower(a));
  EXPECT_EQ(deleted.size(), 1u);
  // Deleting an address the store lacks still asks the backend, but announces nothing.
  service_->deleteAccount("0x3333333333333333333333333333333333333333");
  EXPECT_EQ(rpcCalls("accounts_deleteAccount").size(), 1u);
  EXPECT_EQ(deleted.size(), 1u);
}

TEST_F(WalletAccountTest, CurrencyGettersReadTheSettingOnlyWhenAsked) {
  // Init is not called in this test: the currency comes straight from the settings, which the
  // fixture has loaded.
  EXPECT_EQ(service_->getCurrency(), "USD");
  // A given currency comes back untouched, even in lower case. Empty text falls back to the
  // setting.
  EXPECT_EQ(service_->getCurrentCurrencyIfEmpty("eur"), "eur");
  EXPECT_EQ(service_->getCurrentCurrencyIfEmpty(""), "USD");
  service_->updateCurrency("chf");
  // The setting is kept in upper case, so chf reads back as CHF.
  EXPECT_EQ(service_->getCurrency(), "CHF");
}

TEST_F(WalletAccountTest, SeedKeypairWithThreeAccountsAnnouncesThemInBackendOrder) {
  auto& saved = record(kEventAccountSaved);
  service_->init();
  const std::string phrase = service_->getRandomMnemonic();
  // Eleven spaces separate twelve words.
  ASSERT_EQ(std::count(phrase.begin(), phrase.end(), ' '), 11);
  const std::vector<std::string> paths = {"m/44'/60'/0'/0/0", "m/44'/60'/0'/0/1",
                                          "m/44'/60'/0'/0/2"};
  const Json keys = deriveFromPhrase(phrase, paths);
  std::vector<WalletAccountDtoPtr> accounts;
  for (const auto& path : paths) {
    // The last character of the path tells the accounts apart, giving the names Seed 0, Seed 1 and
    // Seed 2.
    accounts.push_back(newAccount("Seed " + path.substr(path.size() - 1),
                                  keys["derived"][path]["address"], path,
                                  keys["derived"][path]["publicKey"], "seed"));
  }
  // Forgets the calls made by init and the key derivation, so that the counts below belong to the
  // import.
  clearCalls();
  EXPECT_EQ(service_->addNewSeedPhraseKeypair(phrase, kPassword, true, keys["keyUid"], "Seed",
                                              keys["address"], accounts),
            "");
  // The seed phrase goes to the backend with the hashed password.
  ASSERT_EQ(rpcCalls("accounts_importMnemonic").size(), 1u);
  // The first index picks the call and the second its parameter, here the password after the
  // phrase.
  EXPECT_EQ(rpcCalls("accounts_importMnemonic")[0][1], hashedPassword_);
  ASSERT_EQ(saved.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto account = saved[i]->account;
    // Letter case is folded on both sides, as the stored address may be written differently from
    // the derived one. Comparing by index also fixes the order to that of the paths.
    EXPECT_EQ(lower(account->address), lower(accounts[i]->address));
    EXPECT_EQ(account->keyUid, keys["keyUid"]);
  }
  // Each stored account of the keypair knows all three.
  for (const auto& args : saved) {
    EXPECT_EQ(args->account->relatedAccounts.size(), 3u);
  }
  // The login account plus the three new ones.
  EXPECT_EQ(service_->getAddresses().size(), 4u);
  // The phrase gives full control of the keys, so it must not show up in any log line.
  EXPECT_FALSE(logs_.contains(phrase));

  // The same keypair again: the backend's refusal is the returned text, and nothing is stored.
  const std::string error = service_->addNewSeedPhraseKeypair(
      phrase, kPassword, true, keys["keyUid"], "Seed", keys["address"], accounts);
  // A part of the text is enough here, so that wording around the backend's message may change.
  EXPECT_NE(error.find("keypair already exists"), std::string::npos) << error;
  EXPECT_EQ(saved.size(), 3u);
}

TEST_F(WalletAccountTest, SeedKeypairWithoutPhraseOrPasswordImportsNothing) {
  const std::string phrase = service_->getRandomMnemonic();
  const Json keys = deriveFromPhrase(phrase, {"m/44'/60'/0'/0/0"});
  // The calls are counted from here, so that an import started by the service would stand out.
  clearCalls();
  // With an empty password nothing is imported; the keypair is refused
  // without a password, and its error is the returned text.
  const std::string error = service_->addNewSeedPhraseKeypair(phrase, "", true, keys["keyUid"],
                                                              "Seed", keys["address"], {});
  EXPECT_TRUE(rpcCalls("accounts_importMnemonic").empty());
  ASSERT_EQ(rpcCalls("accounts_addKeypair").size(), 1u);
  // The first parameter is the password, which reaches the backend empty and makes it refuse the
  // keypair.
  EXPECT_EQ(rpcCalls("accounts_addKeypair")[0][0], "");
  EXPECT_FALSE(error.empty());
  // The returned text may end up on a screen, so it must not repeat the phrase.
  EXPECT_EQ(error.find(phrase), std::string::npos);
}

TEST_F(WalletAccountTest, PrivateKeyKeypairNeedsAPasswordAndStoresItsOneAccount) {
  auto& saved = record(kEventAccountSaved);
  service_->init();
  const Json keys = deriveFromPhrase(service_->getRandomMnemonic(), {"m/44'/60'/0'/0/0"});
  const Json& derived = keys["derived"]["m/44'/60'/0'/0/0"];
  const std::string privateKey = derived["privateKey"];
  // The key uid is computed from the private key itself. The one in keys belongs to the master key
  // of the phrase and would not fit a keypair made from this child key alone.
  const std::string keyUid = [&] {
    std::string request = Json{{"privateKey", privateKey}}.dump();
    char* text = CreateAccountFromPrivateKey(request.data());
    const Json made = Json::parse(std::string(text));
    Free(text);
    return made["keyUid"].get<std::string>();
  }();
  // The path is empty because an imported private key is not derived from anything the profile
  // knows.
  const auto account = newAccount("Key", derived["address"], "", derived["publicKey"], "key");

  // The refusal for a missing password is a fixed text and compared in full. The one for a wrong
  // password comes from the backend, so below it merely has to be non-empty and free of the key.
  EXPECT_EQ(service_->addNewPrivateKeyKeypair(privateKey, "", false, keyUid, "Key",
                                              derived["address"], *account),
            "for adding new private key account, password must be provided");
  // A wrong password: the backend's refusal, without the key in it or in the log.
  const std::string refused = service_->addNewPrivateKeyKeypair(
      privateKey, "wrong", true, keyUid, "Key", derived["address"], *account);
  EXPECT_FALSE(refused.empty());
  EXPECT_EQ(refused.find(privateKey), std::string::npos);
  // Covers both refused attempts: neither the missing nor the wrong password may leave an account
  // behind.
  EXPECT_TRUE(saved.empty());

  EXPECT_EQ(service_->addNewPrivateKeyKeypair(privateKey, kPassword, true, keyUid, "Key",
                                              derived["address"], *account),
            "");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]->account->walletType, "key");
  // The 0x prefix is cut off, so the key is found in the log whether it was written with or
  // without it.
  EXPECT_FALSE(logs_.contains(privateKey.substr(2)));
  EXPECT_FALSE(logs_.contains(hashedPassword_));
}

TEST_F(WalletAccountTest, WatchOnlyAccountIsAddedWithoutAKeystoreFile) {
  auto& saved = record(kEventAccountSaved);
  service_->init();
  clearCalls();
  const std::string address = addWatchAccount("Watch", kLetters);
  ASSERT_EQ(rpcCalls("accounts_addAccount").size(), 1u);
  // The password parameter is empty: a watch-only account has no private key, so there is nothing
  // to encrypt.
  EXPECT_EQ(rpcCalls("accounts_addAccount")[0][0], "");
  ASSERT_EQ(saved.size(), 1u);
  // Its token build started at once.
  EXPECT_TRUE(service_->getAccountByAddress(address)->assetsLoading);
  // The same address again: the backend's refusal is the returned text.
  const std::string error =
      service_->addWalletAccount("", false, "Again", kLetters, "", "", "", "watch", "", "");
  EXPECT_NE(error.find("account already exists"), std::string::npos) << error;
  // The refused add must not announce the account a second time.
  EXPECT_EQ(saved.size(), 1u);
  // Storing when the backend has nothing new only logs.
  service_->addNewAccountToLocalStoreAndNotify();
  EXPECT_EQ(saved.size(), 1u);
  // One message in total, so the refused add above did not get as far as looking for new accounts.
  EXPECT_EQ(logs_.withMessage("no new accounts identified to be stored").size(), 1u);
}

TEST_F(WalletAccountTest, SyncedAccountsApplyByTheirState) {
  auto& saved = record(kEventAccountSaved);
  auto& updated = record(kEventWalletAccountUpdated);
  auto& deleted = record(kEventAccountDeleted);
  service_->init();
  const std::string a = addWatchAccount("A", kLetters);
  // An account another device added: in the backend, not yet in the store.
  ASSERT_FALSE(
      backendResult("accounts_addAccount",
                    Json::array({"",
                                 {{"address", "0x4444444444444444444444444444444444444444"},
                                  {"type", "watch"},
                                  {"name", "Synced"}}}))
          .contains("error"));
  // The three numbers are running totals, not changes per case. Saved starts at 1 because adding A
  // was recorded.
  struct Case {
    const char* name;
    Json account;
    std::size_t saved, updated, deleted;
  };
  // The order of the cases matters, as they share one store. A is updated while it is known and
  // removed last; saved, updated and deleted go from 1,0,0 to 1,1,0, then 2,1,0 and finally 2,1,1.
  const Case cases[] = {
      {"removed, unknown",
       {{"address", "0x5555555555555555555555555555555555555555"}, {"removed", true}},
       1,
       0,
       0},
      {"known, other path and key uid",
       {{"address", a}, {"name", "New"}, {"path", "m/1"}, {"key-uid", "0x9"}, {"colorId", "sky"}},
       1,
       1,
       0},
      {"new",
       {{"address", "0x4444444444444444444444444444444444444444"}, {"name", "Synced"}},
       2,
       1,
       0},
      {"removed, known", {{"address", a}, {"removed", true}}, 2, 1, 1},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    // One message per case, so that a count can be traced to a single account.
    ASSERT_TRUE(deliverMessagesNew({{"accounts", Json::array({item.account})}}));
    EXPECT_EQ(saved.size(), item.saved);
    EXPECT_EQ(updated.size(), item.updated);
    EXPECT_EQ(deleted.size(), item.deleted);
  }
  // The known account took over only name and colour.
  ASSERT_EQ(updated.size(), 1u);
  const auto changed = updated[0]->account;
  EXPECT_EQ(changed->name, "New");
  // The colour arrives as sky and is stored in upper case.
  EXPECT_EQ(changed->colorId, "SKY");
  // The message said m/1, but path and key uid identify the keys of an account and must not be
  // changed by a sync.
  EXPECT_EQ(changed->path, "");
  EXPECT_NE(changed->keyUid, "0x9");
  // The login account and the synced 0x4444 address remain. A was removed, and the unknown removed
  // one was never stored.
  EXPECT_EQ(service_->getAddresses().size(), 2u);
}

TEST_F(WalletAccountTest, StartUpWithAFailedWalletStartStillHearsTheSignals) {
  // Queued before init, because init is what starts the wallet. The failure must not keep init
  // from loading accounts and listening for signals.
  failNext("wallet_startWallet", "wallet refused");
  service_->init();
  EXPECT_EQ(service_->getAddresses(), (std::vector<std::string>{walletAddress_}));
  EXPECT_EQ(logs_.withMessage("error:").size() >= 1, true);
  EXPECT_TRUE(logs_.contains("wallet refused"));

  // Puts a wallet signal straight on the event bus, so the test decides exactly when it arrives
  // and of which type it is.
  auto wallet = [&](const std::string& type) {
    auto signal = std::make_shared<core::WalletSignal>();
    signal->signalType = core::SignalType::Wallet;
    signal->eventType = type;
    events_.emit(core::signalEvent(core::SignalType::Wallet), signal);
  };
  // Builds started by init have to end before the calls are cleared. Otherwise a late one would be
  // counted as the answer to a signal.
  finishTasks();
  clearCalls();
  // An unknown event type is ignored without a call to the backend.
  wallet("wallet-xyz");
  EXPECT_TRUE(rpcCalls("wallet_checkRecentHistoryForChainIDs").empty());
  wallet("wallet-tick-reload");
  // The history check is expected at once, while the token build runs as a background task and has
  // to be waited for.
  EXPECT_EQ(rpcCalls("wallet_checkRecentHistoryForChainIDs").size(), 1u);
  EXPECT_TRUE(velkor::test::waitFor([&] { return rpcCalls("wallet_getWalletToken").size() == 1; }));

  // A saved currency rebuilds too.
  service_->updateCurrency("eur");
  // The calls were not cleared in between, so the second build brings the total to 2.
  EXPECT_TRUE(velkor::test::waitFor([&] { return rpcCalls("wallet_getWalletToken").size() == 2; }));
}

TEST_F(WalletAccountTest, NetworkSwitchAnnouncesAndRebuilds) {
  auto& enabled = record(kEventNetworkEnabledUpdated);
  service_->init();
  // Waits for the builds of init, so that the single build expected below can come from the switch
  // alone.
  finishTasks();
  clearCalls();
  // The test compares with the mode before the switch and so does not depend on which one the
  // profile starts in.
  const bool wasTest = settings_->areTestNetworksEnabled();
  service_->toggleTestNetworksEnabled();
  EXPECT_NE(settings_->areTestNetworksEnabled(), wasTest);
  EXPECT_EQ(enabled.size(), 1u);
  EXPECT_TRUE(velkor::test::waitFor([&] { return rpcCalls("wallet_getWalletToken").size() == 1; }));
  // No chain changed: still announced, no build.
  service_->setNetworksState({}, true);
  // Two in total: one from the mode switch and one from the call that changed nothing.
  EXPECT_EQ(enabled.size(), 2u);
  // Gives a build started by mistake the time to run, so that the count below would reveal it.
  finishTasks();
  EXPECT_EQ(rpcCalls("wallet_getWalletToken").size(), 1u);
}

// One keypair that does not read costs only itself (D5).
TEST_F(WalletAccountTest, AKeypairThatDoesNotReadIsSkippedAndTheOthersKept) {
  // The first keypair has text where a list of accounts is expected and cannot be read. The second
  // has an empty list, which is valid.
  answerNext("accounts_getKeypairs",
             Json::array({{{"key-uid", "0xbad"}, {"accounts", "none"}},
                          {{"key-uid", "0xgood"}, {"type", "seed"}, {"accounts", Json::array()}}}));
  const auto keypairs = service_->getKeypairs();
  ASSERT_EQ(keypairs.size(), 1u);
  EXPECT_EQ(keypairs[0]->keyUid, "0xgood");
  EXPECT_EQ(logs_.count(logging::LogLevel::Warn, {"skipping a keypair that does not read"}), 1);
}

}  // namespace
}  // namespace velkor::wallet_account::test
