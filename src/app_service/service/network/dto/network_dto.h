#pragma once

#include <memory>
#include <string>

#include "codecs/wallet/network_dto.h"

namespace velkor::network {

// One chain, shared by reference: the service's cache and its callers hold the
// same records until the list is next loaded.
using NetworkDto = codecs::NetworkDto;
using NetworkDtoPtr = std::shared_ptr<NetworkDto>;

// The token the ENS and sticker services pay with: "VLK" on chain 1, "VLX" on
// any other chain.
[[nodiscard]] std::string vlkSymbol(const NetworkDto& network);

}  // namespace velkor::network
