#pragma once

#include <QVariant>

namespace velkorq::kit {

// Orders two role values: numbers by value, dates and times in time, text by
// code points; anything else by its text. Negative, zero or positive.
[[nodiscard]] int compareVariants(const QVariant& left, const QVariant& right);

}  // namespace velkorq::kit
