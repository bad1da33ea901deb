/*
 * Looks at the chain id alone, so chain 5 gives "VLX".
 */
#include "app_service/service/network/dto/network_dto.h"

namespace velkor::network {

std::string vlkSymbol(const NetworkDto& network) { return network.chainId == 1 ? "VLK" : "VLX"; }

}  // namespace velkor::network
