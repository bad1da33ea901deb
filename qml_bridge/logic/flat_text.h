#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "qml_bridge/qb.h"

namespace velkor::qml::detail {

// Copies a text answered by the flat interface and releases the array, also
// when the copy throws; null reads as the empty text.
inline std::string takeText(char* text) {
  const std::unique_ptr<char, void (*)(char*)> owned(text, &qb_chararray_delete);
  return owned == nullptr ? std::string() : std::string(owned.get());
}

// A NUL-terminated copy of a text for a flat call.
inline std::string cText(std::string_view text) { return std::string(text); }

}  // namespace velkor::qml::detail
