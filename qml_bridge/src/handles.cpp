/*
 * Copies bytes into a new[] array and adds its own terminator, so empty input gives "".
 */
#include "handles.h"

#include <cstring>

namespace QB {

char* newText(const QByteArray& utf8) {
  char* text = new char[static_cast<std::size_t>(utf8.size()) + 1];
  std::memcpy(text, utf8.constData(), static_cast<std::size_t>(utf8.size()));
  text[utf8.size()] = '\0';
  return text;
}

}  // namespace QB
