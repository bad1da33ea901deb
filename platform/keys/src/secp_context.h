#pragma once

#include <secp256k1.h>

namespace velkor::keys::detail {

// One process-wide context; libsecp256k1 allows concurrent use of a context
// that is not modified after creation.
const secp256k1_context* secpContext();

}  // namespace velkor::keys::detail
