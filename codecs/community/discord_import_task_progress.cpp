/*
 * Builds a progress record from JSON through a table that pairs each key with the member it fills.
 * The errors list is converted by toDiscordImportError, while both counts come from their own keys
 * and are not derived from the list's length.
 */
#include "codecs/community/discord_import_task_progress.h"

#include "codecs/lenient_fields.h"

namespace velkor::community {

namespace {

using Dto = DiscordImportTaskProgress;

constexpr codecs::LenientField<Dto> kFields[] = {
    {"type", codecs::textField<&Dto::type>},
    {"progress", codecs::numberField<&Dto::progress>},
    {"errors", codecs::listField<&Dto::errors, &toDiscordImportError>},
    {"errorsCount", codecs::intField<&Dto::errorsCount>},
    {"warningsCount", codecs::intField<&Dto::warningsCount>},
    {"stopped", codecs::boolField<&Dto::stopped>},
    {"state", codecs::textField<&Dto::state>},
};

}  // namespace

DiscordImportTaskProgress toDiscordImportTaskProgress(const nlohmann::ordered_json& value) {
  Dto progress;
  codecs::readLenientFields<Dto>(value, kFields, progress);
  return progress;
}

}  // namespace velkor::community
