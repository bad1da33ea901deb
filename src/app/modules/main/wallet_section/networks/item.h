/*
 * Holds one chain's data for the networks lists, together with the state its switch shows. A row
 * is filled in one go by initItem and has no setters, so a change means building a new row or
 * assigning over the old one. The switch state is worked out separately by
 * networkEnabledToUxEnabledState and passed in.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace velkor::wallet_section {

// How a chain's switch shows: on with others off, on with all on, or off.
enum class UxEnabledState : int { Enabled = 0, AllEnabled = 1, Disabled = 2 };

// allEnabled is tested first and wins: (true, true) gives AllEnabled, and so would (false, true).
// Only when it is false does the chain's own flag count: (true, false) gives Enabled and (false,
// false) gives Disabled.
[[nodiscard]] inline UxEnabledState networkEnabledToUxEnabledState(bool enabled, bool allEnabled) {
  if (allEnabled) return UxEnabledState::AllEnabled;
  return enabled ? UxEnabledState::Enabled : UxEnabledState::Disabled;
}

// One chain row of the networks lists.
class WalletSectionNetworksItem {
 public:
  // Several neighbouring parameters share a type, such as the five strings from chainName on, so
  // swapped arguments still compile; check the order at each call. Strings are taken by value and
  // moved into the row, which spares a copy when the caller passes temporaries.
  [[nodiscard]] static WalletSectionNetworksItem initItem(
      std::int64_t chainId, std::int64_t nativeCurrencyDecimals, std::int64_t layer,
      std::string chainName, std::string rpcURL, std::string blockExplorerURL,
      std::string nativeCurrencyName, std::string nativeCurrencySymbol, bool isTest, bool isEnabled,
      std::string iconUrl, std::string chainColor, std::string shortName,
      UxEnabledState enabledState) {
    WalletSectionNetworksItem item;
    item.chainId_ = chainId;
    item.nativeCurrencyDecimals_ = nativeCurrencyDecimals;
    item.layer_ = layer;
    item.chainName_ = std::move(chainName);
    item.rpcURL_ = std::move(rpcURL);
    item.blockExplorerURL_ = std::move(blockExplorerURL);
    item.nativeCurrencyName_ = std::move(nativeCurrencyName);
    item.nativeCurrencySymbol_ = std::move(nativeCurrencySymbol);
    item.isTest_ = isTest;
    item.isEnabled_ = isEnabled;
    item.iconUrl_ = std::move(iconUrl);
    item.chainColor_ = std::move(chainColor);
    item.shortName_ = std::move(shortName);
    // Stored as given and not checked against isEnabled_; the caller has to derive both from the
    // same flag.
    item.enabledState_ = enabledState;
    return item;
  }

  [[nodiscard]] std::int64_t getChainId() const { return chainId_; }
  [[nodiscard]] std::int64_t getNativeCurrencyDecimals() const { return nativeCurrencyDecimals_; }
  [[nodiscard]] std::int64_t getLayer() const { return layer_; }
  // The string getters return references into the row, valid only while it lives and is not
  // assigned over.
  [[nodiscard]] const std::string& getChainName() const { return chainName_; }
  [[nodiscard]] const std::string& getRpcURL() const { return rpcURL_; }
  [[nodiscard]] const std::string& getBlockExplorerURL() const { return blockExplorerURL_; }
  [[nodiscard]] const std::string& getNativeCurrencyName() const { return nativeCurrencyName_; }
  [[nodiscard]] const std::string& getNativeCurrencySymbol() const { return nativeCurrencySymbol_; }
  [[nodiscard]] bool getIsTest() const { return isTest_; }
  [[nodiscard]] bool getIsEnabled() const { return isEnabled_; }
  [[nodiscard]] const std::string& getIconURL() const { return iconUrl_; }
  [[nodiscard]] const std::string& getChainColor() const { return chainColor_; }
  [[nodiscard]] const std::string& getShortName() const { return shortName_; }
  [[nodiscard]] UxEnabledState getEnabledState() const { return enabledState_; }

 private:
  std::int64_t chainId_ = 0;
  std::int64_t nativeCurrencyDecimals_ = 0;
  std::int64_t layer_ = 0;
  std::string chainName_;
  std::string rpcURL_;
  std::string blockExplorerURL_;
  std::string nativeCurrencyName_;
  std::string nativeCurrencySymbol_;
  bool isTest_ = false;
  bool isEnabled_ = false;
  std::string iconUrl_;
  std::string chainColor_;
  std::string shortName_;
  // Agrees with isEnabled_ being false by default.
  UxEnabledState enabledState_ = UxEnabledState::Disabled;
};

}  // namespace velkor::wallet_section
