/*
 * Builds JSON arrays and objects from plain containers, starting from an explicit empty array or
 * object so that empty input does not become null.
 */
#include "codecs/json_values.h"

namespace velkor::codecs {

Json toJsonArray(const std::vector<std::uint64_t>& list) {
  Json out = emptyArray();
  for (const std::uint64_t value : list) out.push_back(jsonU64(value));
  return out;
}

Json toJsonObject(const std::map<std::string, std::string>& table) {
  Json out = emptyObject();
  for (const auto& [key, value] : table) out[key] = value;
  return out;
}

Json toJsonObject(const std::vector<std::pair<std::string, std::string>>& table) {
  Json out = emptyObject();
  // A repeated key keeps its first place and takes its last value.
  for (const auto& [key, value] : table) out[key] = value;
  return out;
}

}  // namespace velkor::codecs
