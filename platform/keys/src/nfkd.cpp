/*
 * Brings UTF-8 text into Unicode NFKD form through ICU. Length and encoding are checked first,
 * then ICU's normaliser writes into a string that is returned. Each failure is reported as a
 * KeyError, so callers never get partly normalised text.
 */
#include "nfkd.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>
#include <unicode/utf8.h>

#include <cstdint>

#include "velkor_keys/errors.h"

namespace velkor::keys::detail {

namespace {

// ICU would copy ill-formed bytes through unchanged; a phrase or passphrase
// that is not UTF-8 cannot be normalised, so it is refused instead.
bool isUtf8(std::string_view text) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t i = 0;
  while (i < length) {
    UChar32 c = 0;
    // Moves i past one code point and sets c to a negative value when the bytes are ill-formed.
    U8_NEXT(s, i, length, c);
    if (c < 0) return false;
  }
  return true;
}

}  // namespace

std::string nfkd(std::string_view utf8) {
  // ICU counts in 32-bit signed lengths. This check must come first, because isUtf8 and the call
  // below cast the size to that type.
  if (utf8.size() > static_cast<std::size_t>(INT32_MAX)) throw KeyError("text is too long");
  if (!isUtf8(utf8)) throw KeyError("text is not valid UTF-8");
  UErrorCode status = U_ZERO_ERROR;
  // ICU owns this shared instance, so it must not be deleted.
  const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKDInstance(status);
  if (U_FAILURE(status) || normalizer == nullptr)
    throw KeyError("Unicode normalisation is not available");
  std::string out;
  out.reserve(utf8.size());
  icu::StringByteSink<std::string> sink(&out);
  normalizer->normalizeUTF8(0,
                            icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())),
                            sink, nullptr, status);
  if (U_FAILURE(status)) throw KeyError("Unicode normalisation failed");
  return out;
}

}  // namespace velkor::keys::detail
