/*
 * Reads the two bounds of a gap through a key table; each bound is taken on its own, with no check
 * that `from` precedes `to`.
 */
#include "codecs/message/gap_parameters.h"

#include "codecs/lenient_fields.h"

namespace velkor::message {

namespace {

constexpr codecs::LenientField<GapParameters> kFields[] = {
    {"from", codecs::intField<&GapParameters::from>},
    {"to", codecs::intField<&GapParameters::to>},
};

}  // namespace

GapParameters toGapParameters(const nlohmann::ordered_json& value) {
  GapParameters gap;
  codecs::readLenientFields<GapParameters>(value, kFields, gap);
  return gap;
}

}  // namespace velkor::message
