/*
 * Builds a verification request from JSON by a key table over a default record. The state number
 * alone needs a reader of its own, since it must be range-checked before it becomes an enum.
 */
#include "codecs/contacts/verification_request.h"

#include "codecs/lenient_fields.h"

namespace velkor::contacts {

namespace {

using codecs::intField;
using codecs::textField;

// An out-of-range number throws through the table reader, so the caller gets no half-filled
// request.
void readDuduve(const nlohmann::ordered_json& value, VerificationRequest& request) {
  request.duduve = toVerificationDuduve(codecs::lenientEnumNumber(value));
}

constexpr codecs::LenientField<VerificationRequest> kFields[] = {
    {"id", textField<&VerificationRequest::id>},
    {"from", textField<&VerificationRequest::fromID>},
    {"to", textField<&VerificationRequest::toID>},
    {"challenge", textField<&VerificationRequest::challenge>},
    {"requested_at", intField<&VerificationRequest::requestedAt>},
    {"response", textField<&VerificationRequest::response>},
    {"replied_at", intField<&VerificationRequest::repliedAt>},
    {"verification_duduve", readDuduve},
};

}  // namespace

VerificationRequest toVerificationRequest(const nlohmann::ordered_json& value) {
  VerificationRequest request;
  codecs::readLenientFields<VerificationRequest>(value, kFields, request);
  return request;
}

}  // namespace velkor::contacts
