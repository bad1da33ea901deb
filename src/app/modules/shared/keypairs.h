#pragma once

#include <vector>

#include "app/modules/shared_models/keypair_item.h"
#include "codecs/wallet/keypair_dto.h"
#include "codecs/wallet/mondrel_dto.h"

namespace velkor::shared {

// The wallet's keypairs as items for the keypair pickers: the profile
// keypair first (without its chat account), then the seed and private-key
// keypairs in the given order. `allMigratedKeypairs` tells which are on a
// smart card (by exact key uid). A keypair without accounts is logged and
// left out; the others stay. New items on every call.
[[nodiscard]] std::vector<shared_models::KeyPairItemPtr> buildKeyPairsList(
    const std::vector<wallet_account::KeypairDtoPtr>& keypairs,
    const std::vector<wallet_account::MondrelDto>& allMigratedKeypairs, bool skipMigratedPairs,
    bool skipPrivateKeyPairs);

}  // namespace velkor::shared
