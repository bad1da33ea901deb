#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "app/core/tasks/common/record_fields.h"
#include "codecs/enums/deploy_state.h"
#include "codecs/enums/token_type.h"

namespace velkor::community_tokens {

// A token contract a community owns (a collectible or an asset), as the
// community-token service keeps it and hands it to its fee tasks. Plain
// value; owned by the community-token service.
struct CommunityTokenDto {
  codecs::TokenType tokenType = codecs::TokenType::Unknown;
  std::string communityId;
  std::string address;  // the contract address
  std::string name;
  std::string symbol;
  std::string description;
  std::int64_t supply = 0;
  bool infiniteSupply = false;
  bool transferable = false;
  bool remoteSelfDestruct = false;  // the community may destroy tokens others hold
  std::string tokenUri;
  std::int64_t chainId = 0;
  codecs::DeployState deployState = codecs::DeployState::Failed;
  std::string image;

  static constexpr std::string_view typeName = "CommunityTokenDto";
  static constexpr auto fields() {
    using D = CommunityTokenDto;
    return std::tuple{core::field("tokenType", &D::tokenType),
                      core::field("communityId", &D::communityId),
                      core::field("address", &D::address),
                      core::field("name", &D::name),
                      core::field("symbol", &D::symbol),
                      core::field("description", &D::description),
                      core::field("supply", &D::supply),
                      core::field("infiniteSupply", &D::infiniteSupply),
                      core::field("transferable", &D::transferable),
                      core::field("remoteSelfDestruct", &D::remoteSelfDestruct),
                      core::field("tokenUri", &D::tokenUri),
                      core::field("chainId", &D::chainId),
                      core::field("deployState", &D::deployState),
                      core::field("image", &D::image)};
  }

  friend bool operator==(const CommunityTokenDto&, const CommunityTokenDto&) = default;
};

}  // namespace velkor::community_tokens
