/*
 * Reads access settings through a two-entry field table; both the chat and the channel-group
 * codecs use toPermission for their "permissions" member.
 */
#include "codecs/chat/permission.h"

#include "codecs/lenient_fields.h"

namespace velkor::chat {

namespace {

using codecs::LenientField;

constexpr LenientField<Permission> kFields[] = {
    {"access", codecs::intField<&Permission::access>},
    {"ens_only", codecs::boolField<&Permission::ensOnly>},
};

}  // namespace

Permission toPermission(const nlohmann::ordered_json& value) {
  Permission permission;
  codecs::readLenientFields<Permission>(value, kFields, permission);
  return permission;
}

}  // namespace velkor::chat
