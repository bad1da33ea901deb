/*
 * Copies a QString into a heap-allocated C string.
 */
#include "desktop/flat_text.h"

#include <cstring>

namespace Velkor {

char* newFlatText(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  auto* copy = new char[static_cast<std::size_t>(bytes.size()) + 1];
  // The extra byte is the terminator QByteArray keeps after its data: 2 bytes of text copy 3.
  std::memcpy(copy, bytes.constData(), static_cast<std::size_t>(bytes.size()) + 1);
  return copy;
}

}  // namespace Velkor
