/*
 * Reads a text field and puts "0x" before it. Each helper tests for the key first, because the
 * text read alone could not tell an absent key from an empty value.
 */
#include "app_service/service/mondrel/dto/hex_prefix.h"

#include "codecs/accounts/lenient_json.h"

namespace velkor::mondrel::hex_prefix {

namespace lenient = accounts::lenient;

std::string addUnlessPresent(const nlohmann::ordered_json& value, std::string_view key) {
  if (!lenient::has(value, key)) return {};
  std::string text = lenient::text(value, key);
  return text.starts_with("0x") ? text : "0x" + text;
}

std::string addAlways(const nlohmann::ordered_json& value, std::string_view key) {
  if (!lenient::has(value, key)) return {};
  return "0x" + lenient::text(value, key);
}

}  // namespace velkor::mondrel::hex_prefix
