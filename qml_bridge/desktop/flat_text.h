#pragma once

#include <QString>

namespace Velkor {

// A text argument of a flat function: UTF-8, null reads as a null QString.
[[nodiscard]] inline QString fromFlatText(const char* text) {
  return text == nullptr ? QString() : QString::fromUtf8(text);
}

// A new NUL-terminated UTF-8 copy for a flat function's result; the caller
// frees it with qb_chararray_delete.
[[nodiscard]] char* newFlatText(const QString& text);

}  // namespace Velkor
