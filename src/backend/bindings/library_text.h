#pragma once

#include <cstdint>
#include <string>

namespace velkor::bindings {

// Helpers shared by the two binding modules: how program strings cross into
// the libraries and how the libraries' texts come back.

// The text handed to a library for `value`: never null, an empty string is a
// pointer to a static empty text. Valid only while `value` lives unchanged.
[[nodiscard]] char* argText(const std::string& value);

// Copies a text returned by either library into a program string (null gives
// the empty string) and releases it with the backend's Free exactly once, also
// when the pointer is null and also when the copy throws.
[[nodiscard]] std::string takeText(char* text);

// Narrows a program integer to the libraries' C int; std::out_of_range names
// the argument when the value does not fit.
[[nodiscard]] int toCInt(std::int64_t value, const char* argumentName);

}  // namespace velkor::bindings
