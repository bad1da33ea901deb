/*
 * Reads a community chat category: a table covers the plain fields, and the id is picked
 * afterwards from two possible keys.
 */
#include "codecs/chat/category.h"

#include "codecs/lenient_fields.h"

namespace velkor::chat {

namespace {

using codecs::LenientField;

constexpr LenientField<Category> kFields[] = {
    {"name", codecs::textField<&Category::name>},
    {"position", codecs::intField<&Category::position>},
};

}  // namespace

Category toCategory(const nlohmann::ordered_json& value) {
  Category category;
  codecs::readLenientFields<Category>(value, kFields, category);
  const auto* id = codecs::lenientMember(value, "category_id");
  // Presence decides, not content: with "category_id": "" and "id": "a" the id stays empty.
  if (id == nullptr) id = codecs::lenientMember(value, "id");
  if (id != nullptr) category.id = codecs::lenientText(*id);
  return category;
}

}  // namespace velkor::chat
