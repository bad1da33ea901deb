/*
 * Turns one JSON entry into a DappDto, strict about the entry's shape and lenient about its
 * fields.
 */
#include "app_service/service/dapp_permissions/dto/dapp.h"

#include <stdexcept>

namespace velkor::dapp_permissions {

DappDto toDapp(const Json& value) {
  if (!value.is_object()) throw std::invalid_argument("a dapp entry is not an object");
  // A missing or non-string field reads as empty text instead of throwing; the permissions service
  // later skips entries with an empty address.
  const auto text = [&](const char* key) {
    const auto it = value.find(key);
    return it != value.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  DappDto dapp;
  dapp.name = text("dapp");
  dapp.address = text("address");
  const auto permissions = value.find("permissions");
  if (permissions == value.end()) throw std::invalid_argument("key not found: permissions");
  // A "permissions" value that is no array gives an empty set.
  if (permissions->is_array()) {
    for (const auto& element : *permissions) {
      dapp.permissions.insert(
          toPermission(element.is_string() ? element.get<std::string>() : std::string()));
    }
  }
  return dapp;
}

}  // namespace velkor::dapp_permissions
