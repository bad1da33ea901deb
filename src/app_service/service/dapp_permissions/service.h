#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "app_service/service/dapp_permissions/dto/dapp.h"
#include "app_service/service/dapp_permissions/dto/permission.h"

namespace velkor::dapp_permissions {

// A dapp entry after a grant, or the failure's text.
struct DappResult {
  std::variant<DappDto, std::string> value;
  [[nodiscard]] bool ok() const { return std::holds_alternative<DappDto>(value); }
  [[nodiscard]] const DappDto& dapp() const { return std::get<DappDto>(value); }
  [[nodiscard]] const std::string& error() const { return std::get<std::string>(value); }
};

// Tells the origin a grant stored under a bare host name belongs to; empty
// when that cannot be known.
using HostOriginResolver = std::function<std::string(const std::string& host)>;

// Keeps which permissions the user granted to which dapp for which address:
// reads them from the backend once on first demand, answers from a cache
// keyed by dapp name + address, and grants, revokes and disconnects through
// the backend; the cache follows only what the backend accepted. A dapp is
// named by its web origin ("https://example.org", "http://127.0.0.1:8080").
// Grants older versions stored under a bare host are moved to their origin
// when they are read, or dropped when the resolver cannot tell it: a host
// alone would let every port and scheme of it in. Created by the app
// controller; GUI thread only.
class DappPermissionsService {
 public:
  DappPermissionsService() = default;

  void init() {}
  // Set by the browser before it reads a grant; an empty one drops every
  // bare-host grant.
  void setHostOriginResolver(HostOriginResolver resolver) { hostOrigin_ = std::move(resolver); }
  [[nodiscard]] std::vector<DappDto> getDapps();
  [[nodiscard]] bool hasPermission(const std::string& dapp, const std::string& address,
                                   DappPermission permission) const;
  [[nodiscard]] DappResult addPermission(const std::string& dapp, const std::string& address,
                                         DappPermission permission);
  [[nodiscard]] bool removePermission(const std::string& dapp, const std::string& address,
                                      DappPermission permission);
  [[nodiscard]] bool disconnectAddress(const std::string& dapp, const std::string& address);
  // Removes every cached address of the dapp; one whose deletion the backend
  // refused stays cached and the result is false.
  [[nodiscard]] bool disconnect(const std::string& dapp);

 private:
  void fetchDappPermissions();
  // Moves a bare-host grant to its origin, or drops it.
  void migrateHostGrant(const DappDto& grant);
  // Sends the pair's whole remaining set (or deletes the pair when empty).
  void writePermissions(const DappDto& entry);

  std::unordered_map<std::string, DappDto> dapps_;
  bool permissionsFetched_ = false;
  HostOriginResolver hostOrigin_;
};

}  // namespace velkor::dapp_permissions
