/*
 * Stands between QML and the address book's model. Rows flow from the module through setItems()
 * into the model, lookups go from QML into the same model, and writes skip the view's own methods
 * and go to the delegate.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/wallet_section/saved_addresses/io_interface.h"
#include "app/modules/main/wallet_section/saved_addresses/model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::wallet_section {

// "walletSectionSavedAddresses": the address book and its writes, each
// answering "" or the error to show. Owned by its module; GUI thread only.
class SavedAddressesView : public qml::Bridged<SavedAddressesView> {
 public:
  static constexpr std::string_view kModelChanged = "modelChanged";

  [[nodiscard]] static const qml::BridgedType<SavedAddressesView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] SavedAddressesInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<SavedAddressesView> newView(
      SavedAddressesInterface& delegate);
  explicit SavedAddressesView(SavedAddressesInterface& delegate);

  // The last step of the module's load(): it runs straight back into the module's viewDidLoad()
  // before it returns.
  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  // Refills the same model object, so the "model" value QML already holds needs no replacing.
  void setItems(std::vector<SavedAddressesItem> rows) { model_->setItems(std::move(rows)); }
  [[nodiscard]] SavedAddressesModel& model() const { return *model_; }

  qml::QVariant getModel() const { return modelVariant_; }
  std::string getNameByAddress(const std::string& address) const {
    return model_->getNameByAddress(address);
  }
  std::string getChainShortNamesForAddress(const std::string& address) const {
    return model_->getChainShortNamesForAddress(address);
  }
  std::string getEnsForAddress(const std::string& address) const {
    return model_->getEnsForAddress(address);
  }

 private:
  // The delegate is the module that holds this view, so a plain reference is enough and no
  // ownership cycle forms.
  SavedAddressesInterface& delegate_;
  std::shared_ptr<SavedAddressesModel> model_;
  qml::QVariant modelVariant_;
};

}  // namespace velkor::wallet_section
