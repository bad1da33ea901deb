/*
 * Carries the header's fields from the module to the view as one value, filled by initItem and
 * then read through getters, with no setters. The same type serves a single account and the
 * all-accounts header; for the latter OverviewModule leaves name, address, ENS, colour and emoji
 * empty and passes the list of colour ids instead.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velkor::wallet_section {

// What the wallet header shows, built anew for each selection.
class OverviewItem {
 public:
  // Strings are taken by value and moved in. Arguments go by position, and three of the flags
  // stand side by side as bool, so a swapped pair still compiles; check the order at each call.
  [[nodiscard]] static OverviewItem initItem(std::string name, std::string mixedcaseAddress,
                                             std::string ens, bool balanceLoading,
                                             std::string colorId, std::string emoji,
                                             bool isWatchOnlyAccount, bool isAllAccounts,
                                             bool hideWatchAccounts,
                                             std::vector<std::string> colorIds) {
    OverviewItem item;
    item.name_ = std::move(name);
    item.mixedcaseAddress_ = std::move(mixedcaseAddress);
    item.ens_ = std::move(ens);
    item.balanceLoading_ = balanceLoading;
    item.colorId_ = std::move(colorId);
    item.emoji_ = std::move(emoji);
    item.isWatchOnlyAccount_ = isWatchOnlyAccount;
    item.isAllAccounts_ = isAllAccounts;
    item.hideWatchAccounts_ = hideWatchAccounts;
    item.colorIds_ = std::move(colorIds);
    return item;
  }

  [[nodiscard]] const std::string& getName() const { return name_; }
  [[nodiscard]] const std::string& getMixedCaseAddress() const { return mixedcaseAddress_; }
  [[nodiscard]] const std::string& getEns() const { return ens_; }
  // OverviewModule takes this from the first account of the selection, and passes false when
  // nothing is selected.
  [[nodiscard]] bool getBalanceLoading() const { return balanceLoading_; }
  [[nodiscard]] const std::string& getColorId() const { return colorId_; }
  [[nodiscard]] const std::string& getEmoji() const { return emoji_; }
  [[nodiscard]] bool getIsWatchOnlyAccount() const { return isWatchOnlyAccount_; }
  [[nodiscard]] bool getIsAllAccounts() const { return isAllAccounts_; }
  // True when OverviewModule shows all accounts with the watch-only ones excluded; for a single
  // account it passes false.
  [[nodiscard]] bool getHideWatchAccounts() const { return hideWatchAccounts_; }

  // The colour ids joined with ";", none at either end.
  [[nodiscard]] std::string getColorIds() const {
    std::string joined;
    for (std::size_t i = 0; i < colorIds_.size(); ++i) {
      // The separator goes before each id but the first: "a", "b", "a" give "a;b;a", with the
      // repeat kept, and an empty list gives an empty string.
      if (i > 0) joined += ';';
      joined += colorIds_[i];
    }
    return joined;
  }

 private:
  std::string name_;
  std::string mixedcaseAddress_;
  std::string ens_;
  bool balanceLoading_ = false;
  std::string colorId_;
  std::string emoji_;
  bool isWatchOnlyAccount_ = false;
  bool isAllAccounts_ = false;
  bool hideWatchAccounts_ = false;
  std::vector<std::string> colorIds_;
};

}  // namespace velkor::wallet_section
