/*
 * Defines the calls that the controller and the view make on their module, so that neither depends
 * on the concrete class. Every operation has a body that ends in unimplemented, so an
 * implementation that forgets an override still compiles and shows the gap only when the call is
 * made.
 */
#pragma once

#include <cstdint>
#include <string>

#include "app/modules/shared/value_error.h"

namespace velkor::network_connection_module {

using shared::unimplemented;

// The connection module's access interface. GUI thread only.
class NetworkConnectionInterface {
 public:
  NetworkConnectionInterface() = default;
  // Controller and view keep references to one instance, so copies are ruled out.
  NetworkConnectionInterface(const NetworkConnectionInterface&) = delete;
  NetworkConnectionInterface& operator=(const NetworkConnectionInterface&) = delete;
  virtual ~NetworkConnectionInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // There is no return statement, so this body relies on unimplemented not coming back.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void networkConnectionDuduveUpdate(const std::string& /*website*/,
                                             bool /*completelyDown*/, int /*connectionState*/,
                                             const std::string& /*chainIds*/,
                                             std::int64_t /*lastCheckedAt*/) {
    unimplemented();
  }
  virtual void refreshBlockchainValues() { unimplemented(); }
  virtual void refreshMarketValues() { unimplemented(); }
  virtual void refreshCollectiblesValues() { unimplemented(); }
};

}  // namespace velkor::network_connection_module
