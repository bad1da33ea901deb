#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "codecs/wallet/mondrel_dto.h"

namespace velkor::wallet_account {

// A smart-card change synced from another device. A plain value.
struct MondrelActionDto {
  std::string action;
  std::string oldMondrelUid;  // "old-mondrel-uid"
  MondrelDto mondrel;
};

// Lenient; a "mondrel" that is not an object gives an empty card record.
[[nodiscard]] MondrelActionDto toMondrelActionDto(const nlohmann::ordered_json& value);

}  // namespace velkor::wallet_account
