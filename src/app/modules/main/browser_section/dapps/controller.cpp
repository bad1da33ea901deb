/*
 * Forwards the dapps module's reads and changes to two services: permission data to the dapp
 * permissions service, address lookups to the wallet account service. Nothing is cached here, so a
 * read after a change asks the service again.
 */
#include "app/modules/main/browser_section/dapps/controller.h"

#include "app_service/service/dapp_permissions/service.h"
#include "app_service/service/wallet_account/service.h"

namespace velkor::browser_section {

using dapp_permissions::DappPermission;

std::vector<dapp_permissions::DappDto> DappsController::getDapps() {
  return dappPermissionsService_.getDapps();
}

// DappsModule::fetchDapps() tests the result for null and for an empty address before using it; a
// new caller needs the same test.
wallet_account::WalletAccountDtoPtr DappsController::getAccountForAddress(
    const std::string& address) const {
  return walletAccountService_.getAccountByAddress(address);
}

bool DappsController::hasPermission(const std::string& dapp, const std::string& address,
                                    DappPermission permission) const {
  return dappPermissionsService_.hasPermission(dapp, address, permission);
}

// The service's result is dropped, here and in the three changes below, so the caller cannot learn
// from it whether anything changed. DappsModule reads the whole list again instead.
void DappsController::addPermission(const std::string& dapp, const std::string& address,
                                    DappPermission permission) {
  (void)dappPermissionsService_.addPermission(dapp, address, permission);
}

void DappsController::removePermission(const std::string& dapp, const std::string& address,
                                       DappPermission permission) {
  (void)dappPermissionsService_.removePermission(dapp, address, permission);
}

void DappsController::disconnectAddress(const std::string& dapp, const std::string& address) {
  (void)dappPermissionsService_.disconnectAddress(dapp, address);
}

void DappsController::disconnect(const std::string& dapp) {
  (void)dappPermissionsService_.disconnect(dapp);
}

}  // namespace velkor::browser_section
