#pragma once

#include <cstdint>
#include <string>

namespace velkor::wallet_section {

// How a chain's switch shows: on with others off, on with all on, or off.
enum class UxEnabledState : int { Enabled = 0, AllEnabled = 1, Disabled = 2 };

[[nodiscard]] inline UxEnabledState networkEnabledToUxEnabledState(bool enabled, bool allEnabled) {
  if (allEnabled) return UxEnabledState::AllEnabled;
  return enabled ? UxEnabledState::Enabled : UxEnabledState::Disabled;
}

// One chain row of the networks lists.
struct WalletSectionNetworksItem {
  std::int64_t chainId = 0;
  std::int64_t nativeCurrencyDecimals = 0;
  std::int64_t layer = 0;
  std::string chainName;
  std::string rpcURL;
  std::string blockExplorerURL;
  std::string nativeCurrencyName;
  std::string nativeCurrencySymbol;
  bool isTest = false;
  bool isEnabled = false;
  std::string iconUrl;
  std::string chainColor;
  std::string shortName;
  UxEnabledState enabledState = UxEnabledState::Disabled;
};

}  // namespace velkor::wallet_section
