#pragma once

#include <cstdint>
#include <string>

namespace velkor::global {

// What the shared utilities take from the services above them: the
// three-word names and the text forms of chat and community keys (the
// accounts service) and the visual identity of a chat key. The app
// controller hands the services' implementation in at start, so that this
// floor never includes a service.
class KeyOperations {
 public:
  virtual ~KeyOperations() = default;

  [[nodiscard]] virtual bool isAlias(const std::string& value) const = 0;
  [[nodiscard]] virtual std::string generateAlias(const std::string& publicKey) const = 0;
  [[nodiscard]] virtual std::string compressPk(const std::string& publicKey) const = 0;
  [[nodiscard]] virtual std::string decompressPk(const std::string& compressedKey) const = 0;
  [[nodiscard]] virtual std::string compressCommunityKey(const std::string& publicKey) const = 0;
  [[nodiscard]] virtual std::string decompressCommunityKey(
      const std::string& compressedKey) const = 0;
  [[nodiscard]] virtual std::string changeCommunityKeyCompression(
      const std::string& communityKey) const = 0;
  [[nodiscard]] virtual std::string emojiHashAsJson(const std::string& publicKey) const = 0;
  [[nodiscard]] virtual std::string colorHashAsJson(const std::string& publicKey) const = 0;
  [[nodiscard]] virtual std::int64_t colorId(const std::string& publicKey) const = 0;
};

}  // namespace velkor::global
