/*
 * Connects the provider bridge to the wallet's services and turns bus events into calls on its
 * delegate. Requests leave through postMessage and come back later as an event that init has
 * subscribed to; authentication works the same way, with an emitted question and a separate event
 * for the password. Permission questions go to the dapp permission service, which has to have read
 * its list first. The remaining methods are short lookups of chains, tokens, prices and settings.
 */
#include "app/modules/main/browser_section/provider/controller.h"

#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_args.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/dapp_permissions/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/transaction/dto/pending_transaction_type.h"
#include "app_service/service/transaction/service.h"
#include "app_service/service/wallet_account/service.h"
#include "codecs/conversion.h"

namespace velkor::browser_section {

ProviderController::ProviderController(
    ProviderInterface& delegate, core::EventEmitter& events,
    settings::SettingsService& settingsService, network::NetworkService& networkService,
    provider::ProviderService& providerService,
    dapp_permissions::DappPermissionsService& dappPermissionsService,
    token::TokenService& tokenService, transaction::TransactionService& transactionService)
    : delegate_(delegate),
      events_(events),
      settingsService_(settingsService),
      networkService_(networkService),
      providerService_(providerService),
      dappPermissionsService_(dappPermissionsService),
      tokenService_(tokenService),
      transactionService_(transactionService) {}

// Nothing from the bus reaches the delegate before this runs. The handlers capture this, so
// dispose has to drop them before the controller goes away.
void ProviderController::init() {
  events_.on(provider::kEventProviderSignalOnPostMessage,
             [this](const provider::ProviderPostMessageArgs& value) {
               delegate_.onPostMessage(value.payloadMethod, value.result, value.chainId);
             });
  events_.on(wallet_account::kEventNetworkEnabledUpdated, [this] {
    // The event brings no network with it, so the browser's network is read afresh; when there is
    // none, the delegate keeps the values it has.
    if (const auto network = getNetwork()) delegate_.updateNetwork(*network);
  });
  events_.on(mondrel_popup::kSharedMondreModuleUserAuthenticated,
             [this](const mondrel_popup::SharedMondreModuleArgs& value) {
               // The event is shared by everyone who asks for a password, so without this test the
               // bridge would take a password given for another purpose. An empty password is
               // passed on too; the module reads it as a refusal.
               if (value.uniqueIdentifier != kBrowserAuthenticationId) return;
               delegate_.onUserAuthenticated(value.password);
             });
}

std::string ProviderController::getDappsAddress() const {
  return settingsService_.getDappsAddress();
}

void ProviderController::setDappsAddress(const std::string& value) {
  // The delegate hears of the new address after a successful save, so a failed save leaves the
  // shown address equal to the stored one.
  if (settingsService_.saveDappsAddress(value)) delegate_.onDappAddressChanged(value);
}

// May be null; both init and the module's load test it before use.
network::NetworkDtoPtr ProviderController::getNetwork() {
  return networkService_.getNetworkForBrowser();
}

void ProviderController::postMessage(const std::string& payloadMethod,
                                     const std::string& requestType, const std::string& message) {
  (void)providerService_.postMessage(payloadMethod, requestType, message);
}

provider::EnsResourceUrl ProviderController::ensResourceURL(const std::string& ens,
                                                            const std::string& url) const {
  return providerService_.ensResourceURL(ens, url);
}

void ProviderController::authenticateUser(const std::string& keyUid) {
  auto args = std::make_shared<mondrel_popup::SharedMondreModuleAuthenticationArgs>();
  args->uniqueIdentifier = kBrowserAuthenticationId;
  args->keyUid = keyUid;
  events_.emit(mondrel_popup::kSharedMondreModuleAuthenticateUser, args);
}

// Must run before the service is asked about or given a permission. The flag makes the read happen
// once per controller.
void ProviderController::readPermissions() {
  // The service answers from what it has read; a page may ask before the
  // permissions screen ever did.
  if (permissionsRead_) return;
  (void)dappPermissionsService_.getDapps();
  permissionsRead_ = true;
}

bool ProviderController::hasWeb3Permission(const std::string& origin, const std::string& address) {
  readPermissions();
  return dappPermissionsService_.hasPermission(origin, address,
                                               dapp_permissions::DappPermission::Web3);
}

bool ProviderController::grantWeb3(const std::string& origin, const std::string& address) {
  readPermissions();
  return dappPermissionsService_
      .addPermission(origin, address, dapp_permissions::DappPermission::Web3)
      .ok();
}

// An origin can hold the permission for several addresses, so the whole list is walked. An origin
// without a grant counts as success, since nothing had to be removed.
bool ProviderController::revokeWeb3(const std::string& origin) {
  bool stored = true;
  for (const dapp_permissions::DappDto& dapp : dappPermissionsService_.getDapps()) {
    if (dapp.name != origin || !dapp.permissions.contains(dapp_permissions::DappPermission::Web3)) {
      continue;
    }
    // The removal stands left of the && so that it still runs after an earlier one failed. With
    // three addresses and a failure on the second, stored goes true, false, false, and the third
    // is removed all the same.
    stored = dappPermissionsService_.removePermission(origin, dapp.address,
                                                      dapp_permissions::DappPermission::Web3) &&
             stored;
  }
  return stored;
}

std::string ProviderController::chainName(std::int64_t chainId) {
  const auto network = networkService_.getNetwork(chainId);
  return network == nullptr ? std::string() : network->chainName;
}

std::optional<KnownToken> ProviderController::token(std::int64_t chainId,
                                                    const std::string& contract) {
  const auto network = networkService_.getNetwork(chainId);
  // The address test comes before parseAddress, so text from a page that is no address ends here
  // as an unknown token.
  if (network == nullptr || !common::isAddress(contract)) return std::nullopt;
  const auto found = tokenService_.findTokenByAddress(*network, common::parseAddress(contract));
  if (found == nullptr) return std::nullopt;
  return KnownToken{found->symbol, found->decimals};
}

double ProviderController::ethPrice() { return tokenService_.getTokenPrice("ETH", currency()); }

std::string ProviderController::currency() { return settingsService_.getCurrency(); }

// The module calls this once the answer to a send carries a hash; from and to are those of the
// transaction it posted.
void ProviderController::watchTransfer(const std::string& hash, const std::string& from,
                                       const std::string& to, std::int64_t chainId) {
  transactionService_.watchTransaction(
      hash, from, to, std::string(name(transaction::PendingTransactionType::WalletTransfer)), " ",
      chainId, false);
}

}  // namespace velkor::browser_section
