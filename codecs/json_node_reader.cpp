/*
 * Builds the exceptions that node readers throw, with the path in the message and, for a wrong
 * kind, the wanted and found kinds by name.
 */
#include "codecs/json_node_reader.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace velkor::codecs {
namespace {

std::string joinKinds(const std::vector<JsonKind>& kinds) {
  std::string out;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (i > 0) out += " or ";
    out += jsonKindName(kinds[i]);
  }
  return out;
}

}  // namespace

std::string_view jsonKindName(JsonKind kind) {
  // Rows follow the order of JsonKind; an index past them, such as a cast 7, gives "unknown".
  static constexpr std::array<std::string_view, 7> kNames{"null",   "bool",  "integer", "float",
                                                          "string", "array", "object"};
  const auto index = static_cast<std::size_t>(kind);
  return index < kNames.size() ? kNames[index] : std::string_view{"unknown"};
}

JsonKeyError::JsonKeyError(std::string path)
    : std::runtime_error("key not found: " + path), path_(std::move(path)) {}

// The base is initialized before the members, so the message is formatted while wanted and path
// are still whole.
JsonKindError::JsonKindError(std::vector<JsonKind> wanted, std::string path, JsonKind got)
    : std::runtime_error(fmt::format("Incorrect JSON kind. Wanted '{}' in '{}' but got '{}'.",
                                     joinKinds(wanted), path, jsonKindName(got))),
      wanted_(std::move(wanted)),
      path_(std::move(path)),
      got_(got) {}

}  // namespace velkor::codecs
