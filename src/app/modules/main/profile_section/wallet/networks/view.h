#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/modules/main/profile_section/wallet/networks/io_interface.h"
#include "app/modules/main/profile_section/wallet/networks/wallet_settings_networks_model.h"
#include "app_service/service/network/dto/network_dto.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section::wallet_networks {

// "walletNetworksModule" of the settings root for QML: the chains of the
// current mode and the test-network switch. Owned by the sub-page module;
// GUI thread only.
class WalletSettingsNetworksView : public qml::Bridged<WalletSettingsNetworksView> {
 public:
  static constexpr std::string_view kAreTestNetworksEnabledChanged =
      "areTestNetworksEnabledChanged";
  static constexpr std::string_view kNetworksChanged = "networksChanged";

  [[nodiscard]] static const qml::BridgedType<WalletSettingsNetworksView>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return ""; }
  [[nodiscard]] static std::shared_ptr<WalletSettingsNetworksView> newView(
      WalletSettingsNetworksInterface& delegate);

  explicit WalletSettingsNetworksView(WalletSettingsNetworksInterface& delegate);

  // Replaces the rows, then reports the sub-page loaded.
  void load(const std::vector<network::NetworkDtoPtr>& networks);
  void dispose() noexcept;
  void setAreTestNetworksEnabled(bool value);
  [[nodiscard]] WalletSettingsNetworksModel& model() const { return *networks_; }

  [[nodiscard]] bool getAreTestNetworksEnabled() const { return areTestNetworksEnabled_; }
  void toggleTestNetworksEnabled();
  [[nodiscard]] qml::QVariant getNetworks() const { return qml::QVariant(*networks_); }

 private:
  WalletSettingsNetworksInterface& delegate_;
  std::shared_ptr<WalletSettingsNetworksModel> networks_;
  bool areTestNetworksEnabled_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::wallet_networks
