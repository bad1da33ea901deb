#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/browser_section/provider/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::browser_section {

// "providerModule" for QML: the pages' web3 requests and their answers, the
// address shown to dapps and the browser's chain. Owned by the provider
// module; GUI thread only.
class ProviderView : public qml::Bridged<ProviderView> {
 public:
  static constexpr std::string_view kDappsAddressChanged = "dappsAddressChanged";
  static constexpr std::string_view kChainIdChanged = "chainIdChanged";
  static constexpr std::string_view kChainNameChanged = "chainNameChanged";
  static constexpr std::string_view kPostMessageResult = "postMessageResult";
  static constexpr std::string_view kUserRequestChanged = "userRequestChanged";
  static constexpr std::string_view kAwaitingPasswordChanged = "awaitingPasswordChanged";

  [[nodiscard]] static const qml::BridgedType<ProviderView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] ProviderInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<ProviderView> newView(ProviderInterface& delegate);

  explicit ProviderView(ProviderInterface& delegate) : delegate_(delegate) {}

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept { qml::QObject::dispose(); }

  // Each stores and announces, also an unchanged value.
  void setDappsAddressValue(const std::string& value);
  void setChainId(std::int64_t value);
  void setChainName(const std::string& value);
  void postMessageResult(const std::string& payloadMethod, const std::string& result,
                         const std::string& chainId) const;
  // The request the tab shows, or whether it shows one, has changed.
  void userRequestChanged(const std::string& tab) const;
  // While the shell asks the user's password for a confirmed request, the
  // screens show the shell's authentication popup.
  void setAwaitingPassword(bool value);
  [[nodiscard]] bool awaitingPassword() const { return awaitingPassword_; }

  [[nodiscard]] std::string dappsAddress() const { return dappsAddress_; }
  [[nodiscard]] std::int64_t chainId() const { return chainId_; }
  [[nodiscard]] std::string chainName() const { return chainName_; }
  [[nodiscard]] std::string replaceHostByENS(const std::string& url, const std::string& ens) const;
  [[nodiscard]] std::string getHost(const std::string& url) const;
  [[nodiscard]] std::string ensResourceURL(const std::string& ens, const std::string& url);
  [[nodiscard]] bool isLoadableUrl(const std::string& url) const;
  [[nodiscard]] std::string getOrigin(const std::string& url) const;
  // Every request of the pages of `profile` (the browser's web profile)
  // passes the browser's rule (isPageRequestAllowed); answers whether the
  // filter is in place.
  bool filterPageRequests(const qml::QVariant& profile);

 private:
  ProviderInterface& delegate_;
  std::string dappsAddress_;
  std::int64_t chainId_ = 0;
  std::string chainName_;
  bool awaitingPassword_ = false;
};

}  // namespace velkor::browser_section
