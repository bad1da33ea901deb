#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/browser_section/dapps/accounts_model.h"
#include "app/modules/main/browser_section/dapps/permissions_model.h"

namespace velkor::browser_section {

// One dapp (a host name) with the accounts it was granted for and its
// permission names. Copies share the two models.
struct DappsItem {
  std::string name;
  std::shared_ptr<DappAccountsModel> accounts;
  std::shared_ptr<DappPermissionsModel> permissions;

  friend bool operator==(const DappsItem&, const DappsItem&) = default;
};

[[nodiscard]] DappsItem initItem(const std::string& name,
                                 const std::vector<std::string>& permissions);
void addAccount(const DappsItem& item, const wallet_account::WalletAccountDtoPtr& account);

}  // namespace velkor::browser_section
