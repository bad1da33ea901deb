/*
 * Reads one username entry key by key, so an unusable chainId does not cost the entry its
 * username.
 */
#include "app_service/service/ens/dto/ens_username_dto.h"

namespace velkor::ens {

EnsUsernameDto toEnsUsernameDto(const nlohmann::ordered_json& node) {
  EnsUsernameDto dto;
  if (!node.is_object()) return dto;
  const auto chainId = node.find("chainId");
  // A chain id sent as 1.0 or as text is no JSON integer and leaves 0.
  if (chainId != node.end() && chainId->is_number_integer())
    dto.chainId = chainId->get<std::int64_t>();
  const auto username = node.find("username");
  if (username != node.end() && username->is_string()) dto.username = username->get<std::string>();
  return dto;
}

}  // namespace velkor::ens
