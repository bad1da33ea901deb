#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/browser_section/dapps/dapps_model.h"
#include "app/modules/main/browser_section/dapps/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::browser_section {

// "dappPermissionsModule" for QML: the dapps list and the grant, revoke and
// disconnect actions. Owned by the dapps module; GUI thread only.
class DappsView : public qml::Bridged<DappsView> {
 public:
  static constexpr std::string_view kModelChanged = "modelChanged";

  [[nodiscard]] static const qml::BridgedType<DappsView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] DappsInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<DappsView> newView(DappsInterface& delegate);

  explicit DappsView(DappsInterface& delegate);

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  void clearDapps() { dappsModel_->clear(); }
  void addDapp(const DappsItem& item) { dappsModel_->addItem(item); }
  [[nodiscard]] DappsModel& dappsModel() const { return *dappsModel_; }

  [[nodiscard]] qml::QVariant getDappsModel() const { return dappsModelVariant_; }
  std::string removePermission(const std::string& dapp, const std::string& address,
                               const std::string& permission) {
    delegate_.removePermission(dapp, address, permission);
    return {};
  }
  std::string disconnectAddress(const std::string& dapp, const std::string& address) {
    delegate_.disconnectAddress(dapp, address);
    return {};
  }

 private:
  DappsInterface& delegate_;
  std::shared_ptr<DappsModel> dappsModel_;
  qml::QVariant dappsModelVariant_;
};

}  // namespace velkor::browser_section
