#pragma once

#include <string>

#include "app/modules/shared/value_error.h"
#include "app_service/service/network/dto/network_dto.h"
#include "app_service/service/provider/service.h"

namespace velkor::browser_section {

using shared::unimplemented;

// The provider bridge's access interface. GUI thread only.
class ProviderInterface {
 public:
  ProviderInterface() = default;
  ProviderInterface(const ProviderInterface&) = delete;
  ProviderInterface& operator=(const ProviderInterface&) = delete;
  virtual ~ProviderInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void setDappsAddress(const std::string& /*value*/) { unimplemented(); }
  virtual void onDappAddressChanged(const std::string& /*value*/) { unimplemented(); }
  virtual void postMessage(const std::string& /*payloadMethod*/, const std::string& /*requestType*/,
                           const std::string& /*message*/) {
    unimplemented();
  }
  [[nodiscard]] virtual provider::EnsResourceUrl ensResourceURL(const std::string& /*ens*/,
                                                                const std::string& /*url*/) {
    unimplemented();
  }
  virtual void onPostMessage(const std::string& /*payloadMethod*/, const std::string& /*result*/,
                             const std::string& /*chainId*/) {
    unimplemented();
  }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void updateNetwork(const network::NetworkDto& /*network*/) { unimplemented(); }
  virtual void authenticateToPostMessage(const std::string& /*payloadMethod*/,
                                         const std::string& /*requestType*/,
                                         const std::string& /*message*/) {
    unimplemented();
  }
  virtual void onUserAuthenticated(const std::string& /*password*/) { unimplemented(); }
  // A page's request that needs the person: queued per tab, shown one at a
  // time, answered by answerUserRequest.
  virtual void askUser(const std::string& /*tab*/, const std::string& /*payloadMethod*/,
                       const std::string& /*requestType*/, const std::string& /*message*/) {
    unimplemented();
  }
  // The tab's request to show, as JSON text; empty when there is none.
  [[nodiscard]] virtual std::string userRequest(const std::string& /*tab*/) { unimplemented(); }
  virtual void answerUserRequest(const std::string& /*tab*/, const std::string& /*payloadMethod*/,
                                 bool /*accepted*/) {
    unimplemented();
  }
  // The tab shows a new page: what the old one asked is answered.
  virtual void pageChanged(const std::string& /*tab*/, const std::string& /*url*/) {
    unimplemented();
  }
  virtual void tabClosed(const std::string& /*tab*/) { unimplemented(); }
};

}  // namespace velkor::browser_section
