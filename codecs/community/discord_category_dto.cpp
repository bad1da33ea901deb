/*
 * Reads the categories of a Discord import, each an id and a name taken as text.
 * `parseDiscordCategories` insists that the list's key exists but accepts a value of another kind
 * as an empty list, then runs the single-record reader on each element in order.
 */
#include "codecs/community/discord_category_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::community {

namespace {

constexpr codecs::LenientField<DiscordCategoryDto> kFields[] = {
    {"id", codecs::textField<&DiscordCategoryDto::id>},
    {"name", codecs::textField<&DiscordCategoryDto::name>},
};

}  // namespace

DiscordCategoryDto toDiscordCategoryDto(const nlohmann::ordered_json& value) {
  DiscordCategoryDto category;
  codecs::readLenientFields<DiscordCategoryDto>(value, kFields, category);
  return category;
}

std::vector<DiscordCategoryDto> parseDiscordCategories(const nlohmann::ordered_json& payload) {
  const auto& categories = codecs::requireMember(payload, "discordCategories");
  std::vector<DiscordCategoryDto> list;
  if (!categories.is_array()) return list;
  list.reserve(categories.size());
  for (const auto& category : categories) list.push_back(toDiscordCategoryDto(category));
  return list;
}

}  // namespace velkor::community
