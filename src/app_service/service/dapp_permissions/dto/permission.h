#pragma once

#include <string>
#include <string_view>

namespace velkor::dapp_permissions {

// What a dapp may do with an address.
enum class DappPermission { Web3, ContactCode, Unknown };

// The text that stands for the permission in JSON and backend calls.
[[nodiscard]] std::string_view permissionText(DappPermission permission);

// The permission for a text (the first character exact, later ones ignoring
// ASCII case and underscores); an unknown text logs a warning and gives
// Unknown. Never fails.
[[nodiscard]] DappPermission toPermission(std::string_view text);

}  // namespace velkor::dapp_permissions
