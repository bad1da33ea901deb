/*
 * Reads a message's sticker from JSON through a key table.
 */
#include "codecs/message/sticker.h"

#include "codecs/lenient_fields.h"

namespace velkor::message {

namespace {

// The pack is read as an integer, unlike the hash and url, which are text.
constexpr codecs::LenientField<Sticker> kFields[] = {
    {"hash", codecs::textField<&Sticker::hash>},
    {"url", codecs::textField<&Sticker::url>},
    {"pack", codecs::intField<&Sticker::pack>},
};

}  // namespace

Sticker toSticker(const nlohmann::ordered_json& value) {
  Sticker sticker;
  codecs::readLenientFields<Sticker>(value, kFields, sticker);
  return sticker;
}

}  // namespace velkor::message
