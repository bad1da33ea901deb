/*
 * Declares the object through which QML sees the chains. It owns four models that are refilled
 * together from one set of records, plus a copy of the test-mode flag that the module sets
 * separately. Calls that change chains are handed to the delegate, so the view itself never writes
 * a setting.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/wallet_section/networks/io_interface.h"
#include "app/modules/main/wallet_section/networks/model.h"
#include "app_service/service/network/dto/network_dto.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::wallet_section {

// "networksModule": the chains of the current mode in four lists (all,
// layer 1, layer 2, enabled), the test-mode flag and the chain switch.
// Owned by the networks module; GUI thread only.
class WalletSectionNetworksView : public qml::Bridged<WalletSectionNetworksView> {
 public:
  static constexpr std::string_view kAreTestNetworksEnabledChanged =
      "areTestNetworksEnabledChanged";
  static constexpr std::string_view kAllChanged = "allChanged";
  static constexpr std::string_view kLayer1Changed = "layer1Changed";
  static constexpr std::string_view kLayer2Changed = "layer2Changed";
  static constexpr std::string_view kEnabledChanged = "enabledChanged";

  [[nodiscard]] static const qml::BridgedType<WalletSectionNetworksView>& bridgedType();
  [[nodiscard]] static std::shared_ptr<WalletSectionNetworksView> newView(
      WalletSectionNetworksInterface& delegate);
  // Keeps a reference to the delegate, which must outlive the view.
  explicit WalletSectionNetworksView(WalletSectionNetworksInterface& delegate);

  // Does what setItems does and then calls viewDidLoad. Later refreshes use setItems, so that
  // loading is not reported a second time.
  void load(const std::vector<network::NetworkDtoPtr>& networks);
  void setItems(const std::vector<network::NetworkDtoPtr>& networks);
  void setAreTestNetworksEnabled(bool value);
  void dispose() noexcept;
  [[nodiscard]] WalletSectionNetworksModel& all() const { return *all_; }
  [[nodiscard]] WalletSectionNetworksModel& enabled() const { return *enabled_; }

  qml::QVariant getAreTestNetworksEnabled() const { return qml::QVariant(areTestNetworksEnabled_); }
  // This and the list getters below wrap the same model object on each call; its rows change, not
  // its identity.
  qml::QVariant getAll() const { return qml::QVariant(*all_); }
  qml::QVariant getLayer1() const { return qml::QVariant(*layer1_); }
  qml::QVariant getLayer2() const { return qml::QVariant(*layer2_); }
  qml::QVariant getEnabled() const { return qml::QVariant(*enabled_); }
  void toggleNetwork(std::int64_t chainId);
  // Searches the layer 1 list for the first chain whose test flag equals the current mode, and
  // gives 0 if there is none. The answer depends on both the flag and the rows, and it is a plain
  // slot with no change signal, so a caller asks again after either changes.
  std::int64_t getMainnetChainId() const {
    return layer1_->getLayer1Network(areTestNetworksEnabled_);
  }
  // Reads the full list, so chains that are switched off are part of the prefix.
  std::string getAllNetworksSupportedPrefix() const {
    return all_->getAllNetworksSupportedPrefix();
  }

 private:
  WalletSectionNetworksInterface& delegate_;
  std::shared_ptr<WalletSectionNetworksModel> all_;
  std::shared_ptr<WalletSectionNetworksModel> enabled_;
  std::shared_ptr<WalletSectionNetworksModel> layer1_;
  std::shared_ptr<WalletSectionNetworksModel> layer2_;
  // Stays false until the module copies the current setting in, which its load does before filling
  // the lists.
  bool areTestNetworksEnabled_ = false;
};

}  // namespace velkor::wallet_section
