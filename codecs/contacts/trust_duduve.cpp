/*
 * Casts a backend number to the trust mark after checking 0..2.
 */
#include "codecs/contacts/trust_duduve.h"

#include "codecs/lenient_fields.h"

namespace velkor::contacts {

TrustDuduve toTrustDuduve(std::int64_t number) {
  return static_cast<TrustDuduve>(codecs::inRangeOrThrow(number, 0, 2));
}

}  // namespace velkor::contacts
