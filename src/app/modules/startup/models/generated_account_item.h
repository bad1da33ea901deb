#pragma once

#include <string>
#include <utility>

namespace velkor::startup {

// One key set the accounts service generated for a new profile, as a row of
// GeneratedAccountModel. A plain value with public keys only.
struct GeneratedAccountItem {
  std::string id;
  std::string alias;
  std::string address;
  std::string pubKey;
  std::string keyUid;

  [[nodiscard]] static GeneratedAccountItem initItem(std::string id, std::string alias,
                                                     std::string address, std::string pubKey,
                                                     std::string keyUid) {
    return GeneratedAccountItem{std::move(id), std::move(alias), std::move(address),
                                std::move(pubKey), std::move(keyUid)};
  }

  [[nodiscard]] const std::string& getId() const { return id; }
  [[nodiscard]] const std::string& getAlias() const { return alias; }
  [[nodiscard]] const std::string& getAddress() const { return address; }
  [[nodiscard]] const std::string& getPubKey() const { return pubKey; }
  [[nodiscard]] const std::string& getKeyUid() const { return keyUid; }
};

}  // namespace velkor::startup
