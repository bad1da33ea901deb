/*
 * Maps permissions to their texts and back through one shared table, so both directions agree.
 */
#include "app_service/service/dapp_permissions/dto/permission.h"

#include <array>
#include <utility>

#include "codecs/enum_names.h"
#include "logging/logger.h"

namespace velkor::dapp_permissions {

namespace {

constexpr std::array<std::pair<DappPermission, std::string_view>, 3> kTexts{{
    {DappPermission::Web3, "web3"},
    {DappPermission::ContactCode, "contact-code"},
    {DappPermission::Unknown, "unknown"},
}};

}  // namespace

// The final return covers a value without a row in the table.
std::string_view permissionText(DappPermission permission) {
  for (const auto& [value, text] : kTexts) {
    if (value == permission) return text;
  }
  return "unknown";
}

// By the matching rule, "web_3" gives Web3, while "Web3" differs in its first character and gives
// Unknown. The text "unknown" has its own row, so it logs no warning.
DappPermission toPermission(std::string_view text) {
  const std::string normalised = codecs::normaliseEnumName(text);
  for (const auto& [value, name] : kTexts) {
    if (codecs::matchesNormalised(normalised, name)) return value;
  }
  // This warning carries no topic.
  static const logging::Logger log{""};
  log.warn("Unknown permission requested", {{"value", text}});
  return DappPermission::Unknown;
}

}  // namespace velkor::dapp_permissions
