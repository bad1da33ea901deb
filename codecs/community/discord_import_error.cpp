/*
 * Fills a DiscordImportError from JSON by a two-key table over a default record, so a member the
 * table leaves alone stays 0 or empty.
 */
#include "codecs/community/discord_import_error.h"

#include "codecs/lenient_fields.h"

namespace velkor::community {

namespace {

constexpr codecs::LenientField<DiscordImportError> kFields[] = {
    {"code", codecs::intField<&DiscordImportError::code>},
    {"message", codecs::textField<&DiscordImportError::message>},
};

}  // namespace

DiscordImportError toDiscordImportError(const nlohmann::ordered_json& value) {
  DiscordImportError error;
  codecs::readLenientFields<DiscordImportError>(value, kFields, error);
  return error;
}

}  // namespace velkor::community
