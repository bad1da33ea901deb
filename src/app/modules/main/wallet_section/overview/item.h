#pragma once

#include <string>
#include <vector>

namespace velkor::wallet_section {

// What the wallet header shows, built anew for each selection.
struct OverviewItem {
  std::string name;
  std::string mixedcaseAddress;
  std::string ens;
  bool balanceLoading = false;
  std::string colorId;
  std::string emoji;
  bool isWatchOnlyAccount = false;
  bool isAllAccounts = false;
  bool hideWatchAccounts = false;
  std::vector<std::string> colorIds;

  // The colour ids joined with ";", none at either end.
  [[nodiscard]] std::string getColorIds() const {
    std::string joined;
    for (std::size_t i = 0; i < colorIds.size(); ++i) {
      if (i > 0) joined += ';';
      joined += colorIds[i];
    }
    return joined;
  }
};

}  // namespace velkor::wallet_section
