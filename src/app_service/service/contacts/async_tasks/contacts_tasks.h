#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The contacts service's task procedures (worker thread): each decodes its
// argument text and answers the argument's slot with one JSON text.
namespace velkor::contacts {

// {"id", "address", "uuid", "reason"}: the public key (uncompressed) a typed
// value names and, for an ENS name, the address it points to; empty texts
// when nothing resolves.
void lookupContactTask(const std::string& argText);
// {"publicKey", "response", "error": null} or {"publicKey", "error": text}.
void requestContactInfoTask(const std::string& argText);

// What the lookup answers for a value on a chain (no chain: 0, then names
// resolve to nothing).
[[nodiscard]] nlohmann::ordered_json lookupContact(const std::string& value, std::int64_t chainId,
                                                   const std::string& uuid,
                                                   const std::string& reason);

}  // namespace velkor::contacts
