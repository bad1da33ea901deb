/*
 * Writes the parameters of a new contract as one flat JSON object, copying every field unchanged
 * and checking none.
 */
#include "app_service/service/community_tokens/dto/deployment_parameters.h"

namespace velkor::community_tokens {

nlohmann::ordered_json toJson(const DeploymentParameters& parameters) {
  // ordered_json keeps the order of insertion, whereas plain json would sort the keys by name.
  return nlohmann::ordered_json{{"name", parameters.name},
                                {"symbol", parameters.symbol},
                                {"supply", parameters.supply},
                                {"infiniteSupply", parameters.infiniteSupply},
                                {"transferable", parameters.transferable},
                                {"remoteSelfDestruct", parameters.remoteSelfDestruct},
                                {"tokenUri", parameters.tokenUri}};
}

}  // namespace velkor::community_tokens
