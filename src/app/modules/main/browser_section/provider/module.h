#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/modules/main/browser_section/io_interface.h"
#include "app/modules/main/browser_section/provider/controller.h"
#include "app/modules/main/browser_section/provider/io_interface.h"
#include "app/modules/main/browser_section/provider/page_gate.h"
#include "app/modules/main/browser_section/provider/view.h"

namespace velkor::browser_section {

// A page's request as QML handed it over.
struct PageRequestDetails {
  std::string payloadMethod;
  std::string requestType;
  std::string message;
};

// The bridge between the pages and the backend's web3 provider:
// "providerModule" for QML. A page's accounts need the "web3" permission of
// its origin (the host of the page's address, which the screens write into
// every request) for the dapps address; signing and sending need that and
// the user's password, and go only through authenticateToPostMessage. A
// request that may not go on is answered at once with an EIP-1193 error.
// Owned by the browser section; GUI thread only.
class ProviderModule final : public ProviderInterface {
 public:
  ProviderModule(BrowserSectionInterface& delegate, core::EventEmitter& events,
                 settings::SettingsService& settingsService,
                 network::NetworkService& networkService,
                 provider::ProviderService& providerService,
                 dapp_permissions::DappPermissionsService& dappPermissionsService);
  ~ProviderModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void setDappsAddress(const std::string& value) override { controller_->setDappsAddress(value); }
  void onDappAddressChanged(const std::string& value) override {
    view_->setDappsAddressValue(value);
  }
  void postMessage(const std::string& payloadMethod, const std::string& requestType,
                   const std::string& message) override;
  [[nodiscard]] provider::EnsResourceUrl ensResourceURL(const std::string& ens,
                                                        const std::string& url) override {
    return controller_->ensResourceURL(ens, url);
  }
  void onPostMessage(const std::string& payloadMethod, const std::string& result,
                     const std::string& chainId) override {
    view_->postMessageResult(payloadMethod, result, chainId);
  }
  void viewDidLoad() override;
  void updateNetwork(const network::NetworkDto& network) override;
  void authenticateToPostMessage(const std::string& payloadMethod, const std::string& requestType,
                                 const std::string& message) override;
  void onUserAuthenticated(const std::string& password) override;

  [[nodiscard]] ProviderView& view() const { return *view_; }
  [[nodiscard]] bool hasPendingRequest() const { return tmpSendTransactionDetails_.has_value(); }

 private:
  // Whether the request may go on; answers the page when it may not.
  bool admit(const PageRequestDetails& request, const PageJson& parsed, bool authenticated);
  void answerError(const PageRequestDetails& request, const PageJson& parsed, int code,
                   std::string_view text) const;

  BrowserSectionInterface& delegate_;
  std::shared_ptr<ProviderView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  std::unique_ptr<ProviderController> controller_;
  std::optional<PageRequestDetails> tmpSendTransactionDetails_;
  bool disposed_ = false;
};

}  // namespace velkor::browser_section
