/*
 * Defines the calls that drive the wallet settings page, take the loaded reports of its sub-pages
 * and hand those sub-pages to QML. The operations have default bodies that call unimplemented, so
 * a forgotten override shows up when it is called, not when it is compiled.
 */
#pragma once

#include "app/modules/shared/value_error.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::profile_section::wallet_settings {

using shared::unimplemented;

// The wallet settings page as its two sub-pages and the settings root reach
// it. GUI thread only.
class WalletSettingsInterface {
 public:
  WalletSettingsInterface() = default;
  // Sub-pages refer back to one page object, and a copy would not take those references over.
  WalletSettingsInterface(const WalletSettingsInterface&) = delete;
  WalletSettingsInterface& operator=(const WalletSettingsInterface&) = delete;
  virtual ~WalletSettingsInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void accountsModuleDidLoad() { unimplemented(); }
  virtual void networksModuleDidLoad() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getAccountsModuleAsVariant() const { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getNetworksModuleAsVariant() const { unimplemented(); }
};

}  // namespace velkor::profile_section::wallet_settings
