#pragma once

#include "app/global/key_operations.h"

namespace velkor::boot {

// The utilities' key operations, answered by the accounts service's key
// conversions and the visual identity functions. Stateless; the app
// controller hands one to the utilities at start.
class ServiceKeyOperations final : public global::KeyOperations {
 public:
  bool isAlias(const std::string& value) const override;
  std::string generateAlias(const std::string& publicKey) const override;
  std::string compressPk(const std::string& publicKey) const override;
  std::string decompressPk(const std::string& compressedKey) const override;
  std::string compressCommunityKey(const std::string& publicKey) const override;
  std::string decompressCommunityKey(const std::string& compressedKey) const override;
  std::string changeCommunityKeyCompression(const std::string& communityKey) const override;
  std::string emojiHashAsJson(const std::string& publicKey) const override;
  std::string colorHashAsJson(const std::string& publicKey) const override;
  std::int64_t colorId(const std::string& publicKey) const override;
};

}  // namespace velkor::boot
