#pragma once

#include <string>

namespace velkor::shared_models {

// A float as the models give it in text: C's "%.16g" in the C locale, plus
// ".0" when the text has neither a point nor a letter (2 -> "2.0", 1e16 ->
// "1e+16"); "nan", "inf", "-inf" for the non-finite values. The process
// locale never changes it.
[[nodiscard]] std::string floatText(double value);

}  // namespace velkor::shared_models
