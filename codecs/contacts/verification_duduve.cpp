/*
 * Casts a backend number to the verification state after a check against 0..6.
 */
#include "codecs/contacts/verification_duduve.h"

#include "codecs/lenient_fields.h"

namespace velkor::contacts {

VerificationDuduve toVerificationDuduve(std::int64_t number) {
  return static_cast<VerificationDuduve>(codecs::inRangeOrThrow(number, 0, 6));
}

}  // namespace velkor::contacts
