#include "qml_bridge/text/text_start.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <cstdint>
#include <memory>

namespace velkor::text {

namespace {

constexpr std::string_view kEllipsis = "…";

struct TextCloser {
  void operator()(UText* text) const { utext_close(text); }
};
struct BreakCloser {
  void operator()(UBreakIterator* breaks) const { ubrk_close(breaks); }
};

}  // namespace

std::string textStart(std::string_view text, std::size_t letters) {
  // Every letter takes at least one byte.
  if (text.size() <= letters) return std::string(text);
  if (letters == 0) return {};
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UText, TextCloser> source(
      utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
  std::unique_ptr<UBreakIterator, BreakCloser> breaks(
      ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
  if (U_FAILURE(status)) return std::string(kEllipsis);
  ubrk_setUText(breaks.get(), source.get(), &status);
  if (U_FAILURE(status)) return std::string(kEllipsis);
  // The boundary after the letters kept beside the ellipsis, and whether
  // one more letter follows it; UTF-8 positions are byte offsets.
  std::int32_t keptEnd = 0;
  std::size_t counted = 0;
  for (std::int32_t at = ubrk_next(breaks.get()); at != UBRK_DONE; at = ubrk_next(breaks.get())) {
    ++counted;
    if (counted == letters - 1) keptEnd = at;
    if (counted > letters) {
      return std::string(text.substr(0, static_cast<std::size_t>(keptEnd))) +
             std::string(kEllipsis);
    }
  }
  return std::string(text);
}

}  // namespace velkor::text
