/*
 * Builds the wallet account service anew for each test on top of the login made by the base
 * fixture, and takes everything down again in reverse. The services share one event bus, which is
 * also where tests record what was announced. SetUp calls init on the settings alone, so a test
 * can fund chains, attach recorders or queue failures before it starts the rest. The helpers
 * derive keys with the backend library itself, shape accounts for a keypair import and add
 * watch-only accounts.
 */
#pragma once

#include <libvelkor.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/support/event_loop.h"
#include "app_service/service/accounts/accounts_service_config.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/wallet_account/service.h"
#include "qml_bridge/logic/q_object.h"

// The wallet account service with the services it takes, over a freshly
// logged-in profile of the backend stand-in (one wallet account and the
// chat account).
namespace velkor::wallet_account::test {

using Json = nlohmann::ordered_json;

class WalletAccountTest : public velkor::test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    settings_ = qml::makeBridged<settings::SettingsService>(events_);
    // Loaded first, because the network service and the wallet account service are made from these
    // settings.
    settings_->init();
    network_ = std::make_unique<network::NetworkService>(events_, *settings_);
    tokens_ = qml::makeBridged<token::TokenService>(events_, *pool_, *network_);
    auto config = accounts::AccountsServiceConfig::forDataFolder(
        dir_.str(), [](const std::string&) { return std::optional<std::string>(); });
    accounts_ = accounts::AccountsService::newService(events_, *pool_, *fleets_, std::move(config));
    service_ = qml::makeBridged<WalletAccountService>(events_, *pool_, *settings_, *accounts_,
                                                      *tokens_, *network_);
  }
  void TearDown() override {
    // The pool stops before any service goes, since its tasks work for the services and must not
    // outlive them. The services then go in reverse order of creation, users before what they use.
    pool_->teardown();
    service_.reset();
    accounts_.reset();
    tokens_.reset();
    network_.reset();
    settings_.reset();
    LoggedInTest::TearDown();
  }

  // Keys of a seed phrase: its key uid, master address and each path's
  // address and public key.
  static Json deriveFromPhrase(const std::string& phrase, const std::vector<std::string>& paths) {
    // Not const, because the C function takes a mutable char pointer.
    std::string request =
        Json{{"mnemonicPhrase", phrase}, {"paths", paths}, {"Bip39Passphrase", ""}}.dump();
    char* text = CreateAccountFromMnemonicAndDeriveAccountsForPaths(request.data());
    // The answer is copied into a string and parsed before the library's buffer is given back
    // through Free. A null answer becomes a JSON null.
    const Json keys = Json::parse(text == nullptr ? std::string("null") : std::string(text));
    Free(text);
    return keys;
  }

  static WalletAccountDtoPtr newAccount(const std::string& name, const std::string& address,
                                        const std::string& path, const std::string& publicKey,
                                        const std::string& walletType) {
    // The key uid stays unset here, as the keypair calls take it as an argument of their own.
    auto account = std::make_shared<WalletAccountDto>();
    account->name = name;
    account->address = address;
    account->path = path;
    account->publicKey = publicKey;
    account->walletType = walletType;
    account->colorId = "primary";
    account->emoji = "x";
    return account;
  }

  // A watch-only account added through the service; its stored address.
  std::string addWatchAccount(const std::string& name, const std::string& address) {
    EXPECT_EQ(
        service_->addWalletAccount("", false, name, address, "", "", "", "watch", "primary", ""),
        "");
    // New accounts go to the end of the list, so the last address is the one just added. Use this
    // value for lookups: its letter case can differ from the address passed in.
    return service_->getAddresses().back();
  }

  std::shared_ptr<settings::SettingsService> settings_;
  std::unique_ptr<network::NetworkService> network_;
  std::shared_ptr<token::TokenService> tokens_;
  std::shared_ptr<accounts::AccountsService> accounts_;
  std::shared_ptr<WalletAccountService> service_;
};

}  // namespace velkor::wallet_account::test
