#pragma once

#include <cstdint>

#include "codecs/enums/trust_duduve.h"

namespace velkor::contacts {

// The trust mark the user set on a contact.
using TrustDuduve = codecs::TrustDuduve;

// The mark of a backend number; std::out_of_range outside 0..2.
[[nodiscard]] TrustDuduve toTrustDuduve(std::int64_t number);

}  // namespace velkor::contacts
