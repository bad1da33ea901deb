/*
 * Ties a view for QML to a controller for the services, both created and owned here. Two flags
 * track separate steps: moduleLoaded_ turns true when the view has loaded, dappsLoaded_ when the
 * list has first been filled through loadDapps().
 */
#pragma once

#include <memory>
#include <string>

#include "app/modules/main/browser_section/dapps/controller.h"
#include "app/modules/main/browser_section/dapps/io_interface.h"
#include "app/modules/main/browser_section/dapps/view.h"
#include "app/modules/main/browser_section/io_interface.h"

namespace velkor::browser_section {

// Which dapps hold which permissions for which accounts: "dappPermissionsModule"
// for QML, rebuilt whole from the service after every change it makes.
// Owned by the browser section; GUI thread only.
class DappsModule final : public DappsInterface {
 public:
  DappsModule(BrowserSectionInterface& delegate,
              dapp_permissions::DappPermissionsService& dappPermissionsService,
              wallet_account::WalletAccountService& walletAccountService);
  ~DappsModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  // Runs on each activation, but loadDapps() does nothing after its first success; later refreshes
  // need fetchDapps().
  void onActivated() override { loadDapps(); }
  void loadDapps() override;
  [[nodiscard]] bool hasPermission(const std::string& dapp, const std::string& address,
                                   const std::string& permission) override;
  void disconnectAddress(const std::string& dapp, const std::string& address) override;
  void removePermission(const std::string& dapp, const std::string& address,
                        const std::string& permission) override;
  void disconnect(const std::string& dapp) override;
  void fetchDapps() override;
  void viewDidLoad() override;
  void addPermission(const std::string& dapp, const std::string& address,
                     const std::string& permission) override;

  // Still refers to an existing object after dispose(), which disposes the view but does not reset
  // view_.
  [[nodiscard]] DappsView& view() const { return *view_; }
  // Null once the module is deleted.
  [[nodiscard]] DappsController* controller() const { return controller_.get(); }

 private:
  // Held by reference, so the browser section must outlive this module.
  BrowserSectionInterface& delegate_;
  // Must stay declared before viewVariant_, which is built from *view_: members are initialized in
  // declaration order, whatever the order in the constructor's list.
  std::shared_ptr<DappsView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  bool dappsLoaded_ = false;
  std::unique_ptr<DappsController> controller_;
  bool disposed_ = false;
};

}  // namespace velkor::browser_section
