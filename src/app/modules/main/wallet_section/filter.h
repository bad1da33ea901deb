#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velkor::wallet_section {

class WalletSectionController;
class ActivityController;

// The wallet section's one selection of accounts and chains. After every
// change it hands the selection to the activity list and asks for its first
// page. Owned by the section module; GUI thread only.
class WalletSectionFilter {
 public:
  WalletSectionFilter(WalletSectionController& controller, ActivityController& activity)
      : controller_(controller), activityController_(activity) {}

  void load();
  void setFillterAllAddresses();
  void toggleWatchOnlyAccounts();
  void setAddress(const std::string& address);
  void removeAddress(const std::string& address);
  void updateNetworks();

  [[nodiscard]] const std::vector<std::string>& addresses() const { return addresses_; }
  [[nodiscard]] const std::vector<std::int64_t>& chainIds() const { return chainIds_; }
  [[nodiscard]] bool excludeWatchOnly() const { return excludeWatchOnly_; }
  [[nodiscard]] bool allAddresses() const { return allAddresses_; }

 private:
  void refreshActivityAddresses();
  void refreshActivityChains();

  WalletSectionController& controller_;
  ActivityController& activityController_;
  std::vector<std::string> addresses_;
  std::vector<std::int64_t> chainIds_;
  bool excludeWatchOnly_ = false;
  bool allAddresses_ = false;
};

}  // namespace velkor::wallet_section
