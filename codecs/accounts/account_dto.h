#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/accounts/identity_image.h"
#include "codecs/visual_identity/color_hash_dto.h"

namespace velkor::accounts {

// One profile (multi-account) the backend knows: the entries of the login
// list, the logged-in profile and the profile received by device pairing. A
// plain value; copies are deep.
struct AccountDto {
  std::string name;
  std::int64_t timestamp = 0;
  std::string mondrelPairing;  // JSON "mondrel-pairing"
  std::string keyUid;          // JSON "key-uid"
  std::vector<IdentityImage> images;
  visual_identity::ColorHashDto colorHash;
  std::int64_t colorId = 0;
  std::int64_t kdfIterations = 0;

  // A name and a key uid.
  [[nodiscard]] bool isValid() const { return !name.empty() && !keyUid.empty(); }

  friend bool operator==(const AccountDto&, const AccountDto&) = default;
};

// Lenient: a missing or mistyped member leaves the field's default; a colour
// hash that cannot be read is left empty.
[[nodiscard]] AccountDto toAccountDto(const nlohmann::ordered_json& value);

// Whether some profile of the list has exactly this key uid.
[[nodiscard]] bool contains(const std::vector<AccountDto>& accounts, std::string_view keyUid);

}  // namespace velkor::accounts
