#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// The "0x" rules of the smart-card records. Both apply only when the key is
// present: a present but empty or mistyped value becomes "0x", an absent key
// leaves the field empty. The prefix test is case-sensitive.
namespace velkor::mondrel::hex_prefix {

// "0x" in front unless the text already begins with it.
[[nodiscard]] std::string addUnlessPresent(const nlohmann::ordered_json& value,
                                           std::string_view key);
// "0x" in front always, even of a text that already begins with it.
[[nodiscard]] std::string addAlways(const nlohmann::ordered_json& value, std::string_view key);

}  // namespace velkor::mondrel::hex_prefix
