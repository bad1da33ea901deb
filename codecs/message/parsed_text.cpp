/*
 * Turns a JSON text tree into nested ParsedText nodes; toParsedText and readChildren call each
 * other, going one level deeper each round.
 */
#include "codecs/message/parsed_text.h"

#include "codecs/lenient_fields.h"

namespace velkor::message {

namespace {

// Declared ahead because kFields names it, while its body needs toParsedText, which reads through
// kFields.
void readChildren(const nlohmann::ordered_json& value, ParsedText& node);

constexpr codecs::LenientField<ParsedText> kFields[] = {
    {"type", codecs::textField<&ParsedText::type>},
    {"literal", codecs::textField<&ParsedText::literal>},
    {"destination", codecs::textField<&ParsedText::destination>},
    {"children", readChildren},
};

void readChildren(const nlohmann::ordered_json& value, ParsedText& node) {
  // Cleared before the check, so a value that is no array leaves an empty list.
  node.children.clear();
  if (!value.is_array()) return;
  node.children.reserve(value.size());
  // The depth is bounded by the parser's nesting limit on received texts.
  for (const auto& child : value) node.children.push_back(toParsedText(child));
}

}  // namespace

ParsedText toParsedText(const nlohmann::ordered_json& value) {
  ParsedText node;
  codecs::readLenientFields<ParsedText>(value, kFields, node);
  return node;
}

}  // namespace velkor::message
