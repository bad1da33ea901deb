#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace velkor::community {

// A wallet account and the chains on which it meets a permission.
struct AccountChainIDsCombinationDto {
  std::string address;
  std::vector<std::int64_t> chainIds;

  friend bool operator==(const AccountChainIDsCombinationDto&,
                         const AccountChainIDsCombinationDto&) = default;
};

[[nodiscard]] AccountChainIDsCombinationDto toAccountChainIDsCombinationDto(
    const nlohmann::ordered_json& value);

}  // namespace velkor::community
