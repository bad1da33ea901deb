/*
 * Keeps the dapp list shown in QML in line with the permissions service. load() publishes the
 * view, which answers at once through viewDidLoad(). The list is filled on first activation by
 * loadDapps() and rebuilt by fetchDapps() after each grant, removal or disconnect. After dispose()
 * controller_ is null, so the operations that go through it must not be called any more.
 */
#include "app/modules/main/browser_section/dapps/module.h"

#include <vector>

#include "app/global/global_singleton.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::browser_section {

using dapp_permissions::toPermission;

DappsModule::DappsModule(BrowserSectionInterface& delegate,
                         dapp_permissions::DappPermissionsService& dappPermissionsService,
                         wallet_account::WalletAccountService& walletAccountService)
    : delegate_(delegate),
      view_(DappsView::newView(*this)),
      viewVariant_(*view_),
      controller_(
          std::make_unique<DappsController>(*this, dappPermissionsService, walletAccountService)) {}

DappsModule::~DappsModule() { dispose(); }

void DappsModule::dispose() {
  // The owner may dispose first and the destructor then calls again; the flag turns the second
  // call into a no-op.
  if (disposed_) return;
  disposed_ = true;
  view_->dispose();
  viewVariant_.dispose();
  controller_.reset();
}

void DappsModule::load() {
  global::GlobalSingleton::engine().setRootContextProperty("dappPermissionsModule", viewVariant_);
  view_->load();
}

void DappsModule::viewDidLoad() {
  // Set before the browser section is told, so isLoaded() is already true if it asks during the
  // call.
  moduleLoaded_ = true;
  delegate_.dappsDidLoad();
}

void DappsModule::loadDapps() {
  if (dappsLoaded_) return;
  // The flag is set after the fetch, so a fetch that throws is tried again on the next call.
  fetchDapps();
  dappsLoaded_ = true;
}

void DappsModule::fetchDapps() {
  view_->clearDapps();
  std::vector<DappsItem> rows;
  for (const dapp_permissions::DappDto& dapp : controller_->getDapps()) {
    // Entries with the same name share one row: ("a.example", 0x1) and ("a.example", 0x2) give a
    // single row with two accounts, if both addresses are found. The pointer is looked up afresh
    // for each entry, because push_back may move the rows.
    DappsItem* row = nullptr;
    for (DappsItem& built : rows) {
      if (built.name == dapp.name) {
        row = &built;
        break;
      }
    }
    if (row == nullptr) {
      std::vector<std::string> names;
      for (const auto permission : dapp.permissions) {
        names.emplace_back(dapp_permissions::permissionText(permission));
      }
      rows.push_back(initItem(dapp.name, names));
      row = &rows.back();
    }
    // An address that is no longer one of the wallet's accounts is left out
    // rather than shown as a nameless row.
    const auto account = controller_->getAccountForAddress(dapp.address);
    if (account != nullptr && !account->address.empty()) addAccount(*row, account);
  }
  // Rows reach the view only once filled. A dapp with no matching account is still added, with an
  // empty accounts model.
  for (const DappsItem& row : rows) view_->addDapp(row);
}

bool DappsModule::hasPermission(const std::string& dapp, const std::string& address,
                                const std::string& permission) {
  return controller_->hasPermission(dapp, address, toPermission(permission));
}

void DappsModule::addPermission(const std::string& dapp, const std::string& address,
                                const std::string& permission) {
  controller_->addPermission(dapp, address, toPermission(permission));
  fetchDapps();
}

void DappsModule::removePermission(const std::string& dapp, const std::string& address,
                                   const std::string& permission) {
  controller_->removePermission(dapp, address, toPermission(permission));
  fetchDapps();
}

void DappsModule::disconnectAddress(const std::string& dapp, const std::string& address) {
  controller_->disconnectAddress(dapp, address);
  fetchDapps();
}

void DappsModule::disconnect(const std::string& dapp) {
  controller_->disconnect(dapp);
  fetchDapps();
}

}  // namespace velkor::browser_section
