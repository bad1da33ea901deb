/*
 * Turns text into a file-name component by percent-escaping and back again; since "%" itself is
 * escaped, decoding restores the exact text.
 */
#include "app/global/safe_file_name.h"

#include <cstdio>

namespace velkor::global {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string encodeFileNameComponent(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool leading = true;
  for (const char c : text) {
    // Unsigned, because a signed char would make UTF-8 bytes negative and so escape them as
    // control characters.
    const auto byte = static_cast<unsigned char>(c);
    // Only the unbroken run of dots at the start counts: "..a.b" becomes "%2E%2Ea.b".
    const bool leadingDot = leading && c == '.';
    leading = leadingDot;
    if (leadingDot || c == '/' || c == '\\' || c == '%' || byte < 0x20 || byte == 0x7f) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

std::string decodeFileNameComponent(std::string_view component) {
  std::string out;
  out.reserve(component.size());
  for (std::size_t i = 0; i < component.size(); ++i) {
    // A "%" without two hex digits after it is kept literally.
    if (component[i] == '%' && i + 2 < component.size() && hexValue(component[i + 1]) >= 0 &&
        hexValue(component[i + 2]) >= 0) {
      out.push_back(
          static_cast<char>(hexValue(component[i + 1]) * 16 + hexValue(component[i + 2])));
      i += 2;
    } else {
      out.push_back(component[i]);
    }
  }
  return out;
}

}  // namespace velkor::global
