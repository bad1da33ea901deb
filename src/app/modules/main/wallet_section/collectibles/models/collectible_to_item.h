#pragma once

#include "app/modules/main/wallet_section/collectibles/models/collectibles_item.h"
#include "app_service/service/collectible/dto/collectible_dto.h"

namespace velkor::wallet_section {

// A grid row from the service's records. The media shown is the animation,
// or the image when there is none. Links that would load over anything but
// https are left empty: they come from the collectible's issuer.
[[nodiscard]] CollectiblesItem collectibleToItem(const collectible::CollectibleDto& collectible,
                                                 const collectible::CollectionDto& collection,
                                                 bool isPinned);

}  // namespace velkor::wallet_section
