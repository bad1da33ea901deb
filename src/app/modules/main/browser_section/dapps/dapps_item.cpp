/*
 * Builds dapp rows with fresh models of their own and fills them through addItem(), which skips
 * repeats.
 */
#include "app/modules/main/browser_section/dapps/dapps_item.h"

namespace velkor::browser_section {

DappsItem initItem(const std::string& name, const std::vector<std::string>& permissions) {
  DappsItem item{name, DappAccountsModel::newAccountsModel(),
                 DappPermissionsModel::newPermissionsModel()};
  for (const std::string& permission : permissions) item.permissions->addItem(permission);
  return item;
}

// The item can be const because only the model it points to changes; copies of the item see the
// new account too.
void addAccount(const DappsItem& item, const wallet_account::WalletAccountDtoPtr& account) {
  item.accounts->addItem(account);
}

}  // namespace velkor::browser_section
