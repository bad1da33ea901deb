#pragma once

#include <memory>
#include <string>

#include "app/modules/main/wallet_section/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

// The least add/edit-account popup until its own module takes this place:
// it loads at once, shows QML what it was opened for and closes on request.
namespace velkor::wallet_section {

class AddAccountView : public qml::Bridged<AddAccountView> {
 public:
  [[nodiscard]] static const qml::BridgedType<AddAccountView>& bridgedType();
  explicit AddAccountView(std::function<void()> close) : close_(std::move(close)) {}

  [[nodiscard]] bool getWatchOnly() const { return watchOnly_; }
  [[nodiscard]] std::string getEditAddress() const { return editAddress_; }
  void closeAddAccountPopup() { close_(); }
  void dispose() noexcept { qml::QObject::dispose(); }

  bool watchOnly_ = false;
  std::string editAddress_;

 private:
  std::function<void()> close_;
};

class AddAccountModule {
 public:
  explicit AddAccountModule(WalletSectionInterface& delegate);
  ~AddAccountModule();
  AddAccountModule(const AddAccountModule&) = delete;
  AddAccountModule& operator=(const AddAccountModule&) = delete;

  void loadForAddingAccount(bool addingWatchOnlyAccount);
  void loadForEditingAccount(const std::string& address);
  [[nodiscard]] qml::QVariant getModuleAsVariant() const { return variant_; }
  void dispose() noexcept;

 private:
  WalletSectionInterface& delegate_;
  std::shared_ptr<AddAccountView> view_;
  qml::QVariant variant_;
};

}  // namespace velkor::wallet_section
