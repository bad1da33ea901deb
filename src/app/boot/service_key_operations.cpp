/*
 * Forwards key questions to free functions of the accounts and visual identity code, handing the
 * caller's text in and the result back as it comes. Nothing is checked, cached or caught here, so
 * the outcome for an empty or malformed key, an exception included, is whatever the called
 * function makes of it. The methods don't build on one another, so they may be called in any
 * order.
 */
#include "app/boot/service_key_operations.h"

#include "app_service/service/accounts/utils.h"
#include "app_service/service/visual_identity/service.h"

namespace velkor::boot {

bool ServiceKeyOperations::isAlias(const std::string& value) const {
  return accounts::utils::isAlias(value);
}

std::string ServiceKeyOperations::generateAlias(const std::string& publicKey) const {
  return accounts::utils::generateAliasFromPk(publicKey);
}

std::string ServiceKeyOperations::compressPk(const std::string& publicKey) const {
  return accounts::utils::compressPk(publicKey);
}

std::string ServiceKeyOperations::decompressPk(const std::string& compressedKey) const {
  return accounts::utils::decompressPk(compressedKey);
}

std::string ServiceKeyOperations::compressCommunityKey(const std::string& publicKey) const {
  return accounts::utils::compressCommunityKey(publicKey);
}

std::string ServiceKeyOperations::decompressCommunityKey(const std::string& compressedKey) const {
  return accounts::utils::decompressCommunityKey(compressedKey);
}

// Takes no direction, unlike the compress and decompress pair above: the accounts function settles
// which form comes back.
std::string ServiceKeyOperations::changeCommunityKeyCompression(
    const std::string& communityKey) const {
  return accounts::utils::changeCommunityKeyCompression(communityKey);
}

std::string ServiceKeyOperations::emojiHashAsJson(const std::string& publicKey) const {
  return visual_identity::getEmojiHashAsJson(publicKey);
}

std::string ServiceKeyOperations::colorHashAsJson(const std::string& publicKey) const {
  return visual_identity::getColorHashAsJson(publicKey);
}

std::int64_t ServiceKeyOperations::colorId(const std::string& publicKey) const {
  return visual_identity::colorIdOf(publicKey);
}

}  // namespace velkor::boot
