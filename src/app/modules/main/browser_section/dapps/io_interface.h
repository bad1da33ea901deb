#pragma once

#include <string>

#include "app/modules/shared/value_error.h"

namespace velkor::browser_section {

using shared::unimplemented;

// The dapp permissions module's access interface. GUI thread only.
class DappsInterface {
 public:
  DappsInterface() = default;
  DappsInterface(const DappsInterface&) = delete;
  DappsInterface& operator=(const DappsInterface&) = delete;
  virtual ~DappsInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void onActivated() { unimplemented(); }
  virtual void loadDapps() { unimplemented(); }
  [[nodiscard]] virtual bool hasPermission(const std::string& /*dapp*/,
                                           const std::string& /*address*/,
                                           const std::string& /*permission*/) {
    unimplemented();
  }
  virtual void disconnectAddress(const std::string& /*dapp*/, const std::string& /*address*/) {
    unimplemented();
  }
  virtual void removePermission(const std::string& /*dapp*/, const std::string& /*address*/,
                                const std::string& /*permission*/) {
    unimplemented();
  }
  virtual void disconnect(const std::string& /*dapp*/) { unimplemented(); }
  virtual void fetchDapps() { unimplemented(); }
  // Not offered by the module: a call fails as every base operation does.
  virtual void fetchPermissions(const std::string& /*dapp*/, const std::string& /*address*/) {
    unimplemented();
  }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void addPermission(const std::string& /*dapp*/, const std::string& /*address*/,
                             const std::string& /*permission*/) {
    unimplemented();
  }
};

}  // namespace velkor::browser_section
