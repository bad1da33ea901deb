/*
 * Casts a backend number to the request state after a check against 0..4.
 */
#include "codecs/contacts/contact_request_state.h"

#include "codecs/lenient_fields.h"

namespace velkor::contacts {

ContactRequestState toContactRequestState(std::int64_t number) {
  return static_cast<ContactRequestState>(codecs::inRangeOrThrow(number, 0, 4));
}

}  // namespace velkor::contacts
