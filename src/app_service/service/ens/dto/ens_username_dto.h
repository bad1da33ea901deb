#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace velkor::ens {

// One of the user's ENS usernames on a chain. Equal when chain and name are
// equal, the name compared byte for byte.
struct EnsUsernameDto {
  std::int64_t chainId = 0;
  std::string username;

  friend bool operator==(const EnsUsernameDto&, const EnsUsernameDto&) = default;
};

// An entry of the backend's username list; a key that is missing or of
// another JSON kind keeps its default. Never throws.
[[nodiscard]] EnsUsernameDto toEnsUsernameDto(const nlohmann::ordered_json& node);

}  // namespace velkor::ens

template <>
struct std::hash<velkor::ens::EnsUsernameDto> {
  std::size_t operator()(const velkor::ens::EnsUsernameDto& dto) const noexcept {
    // The chain id, a separator and the name: equal records hash equally.
    return std::hash<std::string>{}(std::to_string(dto.chainId) + ":" + dto.username);
  }
};
