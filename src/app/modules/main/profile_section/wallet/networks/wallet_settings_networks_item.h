/*
 * Holds a chain's id, layer, name and icon URL as a value with no setters, so an edited chain is
 * shown by building a new item and handing the model a new list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace velkor::profile_section::wallet_networks {

// One chain as the wallet settings list it.
class WalletSettingsNetworksItem {
 public:
  // Takes the texts by value and moves them in, so a caller passing temporaries pays for no copy.
  WalletSettingsNetworksItem(std::int64_t chainId, std::int64_t layer, std::string chainName,
                             std::string iconUrl)
      : chainId_(chainId),
        layer_(layer),
        chainName_(std::move(chainName)),
        iconUrl_(std::move(iconUrl)) {}

  [[nodiscard]] std::int64_t getChainId() const { return chainId_; }
  [[nodiscard]] std::int64_t getLayer() const { return layer_; }
  // The reference points into this item and dies with it; copy the text if it must outlive a
  // replacement of the model's rows.
  [[nodiscard]] const std::string& getChainName() const { return chainName_; }
  [[nodiscard]] const std::string& getIconURL() const { return iconUrl_; }

 private:
  std::int64_t chainId_;
  std::int64_t layer_;
  std::string chainName_;
  std::string iconUrl_;
};

[[nodiscard]] inline WalletSettingsNetworksItem initItem(std::int64_t chainId, std::int64_t layer,
                                                         std::string chainName,
                                                         std::string iconUrl) {
  return WalletSettingsNetworksItem(chainId, layer, std::move(chainName), std::move(iconUrl));
}

}  // namespace velkor::profile_section::wallet_networks
