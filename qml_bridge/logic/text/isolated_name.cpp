/*
 * Turns a name into text that stays on one line and, where direction matters, is isolated from the
 * text around it. isolatedName() first decodes the UTF-8 into plain, folding line breaks and
 * removing controls. It then filters plain into kept, where joiners, tags and variation selectors
 * survive next to characters they act on. Directional isolates go around the result if bidi
 * controls were removed or right-to-left characters remain.
 */
#include "qml_bridge/text/isolated_name.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <vector>

namespace velkor::text {

namespace {

bool isLineBreak(UChar32 c) {
  return c == 0x09 || c == 0x0a || c == 0x0b || c == 0x0c || c == 0x0d || c == 0x85 ||
         c == 0x2028 || c == 0x2029;
}
bool isBidiControl(UChar32 c) {
  return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) ||
         (c >= 0x2066 && c <= 0x2069);
}
bool isControl(UChar32 c) { return c <= 0x1f || (c >= 0x7f && c <= 0x9f); }
// Shows nothing: Unicode's set, and the interlinear annotation marks.
bool isInvisible(UChar32 c) {
  return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || (c >= 0xfff9 && c <= 0xfffb);
}
bool isEmoji(UChar32 c) {
  // U+FE0F counts as emoji so that an emoji, its selector, a joiner and a second emoji stay
  // together: at the joiner, before is the selector.
  return (c >= 0x1f000 && c <= 0x1faff) || (c >= 0x2600 && c <= 0x27bf) ||
         (c >= 0x2b00 && c <= 0x2bff) || (c >= 0x2300 && c <= 0x23ff) || c == 0xfe0f || c == 0x20e3;
}
// Scripts whose letters a joiner or non-joiner shapes: Arabic, Syriac and
// their neighbours, the Indic scripts, Mongolian, Arabic presentation forms.
bool joinsLetters(UChar32 c) {
  return (c >= 0x0600 && c <= 0x08ff) || (c >= 0x0900 && c <= 0x0dff) ||
         (c >= 0x1800 && c <= 0x18af) || (c >= 0xfb50 && c <= 0xfdff) ||
         (c >= 0xfe70 && c <= 0xfefc);
}
bool isTag(UChar32 c) { return c >= 0xe0000 && c <= 0xe007f; }
bool isVariationSelector(UChar32 c) {
  return (c >= 0xfe00 && c <= 0xfe0f) || (c >= 0xe0100 && c <= 0xe01ef) ||
         (c >= 0x180b && c <= 0x180d) || c == 0x180f;
}
// What a variation selector varies: an emoji (or a keycap's digit), a CJK
// ideograph, a Mongolian letter. Anywhere else it only pads a name.
bool takesVariation(UChar32 c) {
  // Selectors are excluded so that they do not stack: after an emoji the first U+FE0F stays and a
  // second is dropped.
  return (isEmoji(c) && !isVariationSelector(c)) || (c >= '0' && c <= '9') || c == '#' ||
         c == '*' || c == 0xa9 || c == 0xae || (c >= 0x2000 && c <= 0x21ff) ||
         (c >= 0x1800 && c <= 0x18af) || (c >= 0x3000 && c <= 0x9fff) ||
         (c >= 0xf900 && c <= 0xfaff) || (c >= 0x20000 && c <= 0x3ffff);
}
bool isRightToLeft(UChar32 c) {
  return (c >= 0x0590 && c <= 0x08ff) || (c >= 0xfb1d && c <= 0xfdff) ||
         (c >= 0xfe70 && c <= 0xfefe) || (c >= 0x10800 && c <= 0x10fff) ||
         (c >= 0x1e800 && c <= 0x1efff);
}

}  // namespace

std::string isolatedName(std::string_view name) {
  bool hadControls = false;
  // Line breaks as one space, controls gone.
  std::vector<UChar32> plain;
  plain.reserve(name.size());
  bool afterBreak = false;
  for (std::int32_t at = 0; at < static_cast<std::int32_t>(name.size());) {
    UChar32 c = 0;
    U8_NEXT(name.data(), at, static_cast<std::int32_t>(name.size()), c);
    // U8_NEXT gives a negative value for ill-formed bytes, which are left out.
    if (c < 0) continue;
    // Tested before isControl(), which also matches tab, line feed and U+0085 and would delete
    // them. A run makes one space: a, CR, LF, b becomes a, space, b.
    if (isLineBreak(c)) {
      if (!afterBreak) plain.push_back(' ');
      afterBreak = true;
      continue;
    }
    afterBreak = false;
    hadControls = hadControls || isBidiControl(c);
    if (!isControl(c) && !isBidiControl(c)) plain.push_back(c);
  }
  std::string kept;
  kept.reserve(name.size());
  UChar32 before = 0;
  bool rightToLeft = false;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const UChar32 c = plain[i];
    const UChar32 after = i + 1 < plain.size() ? plain[i + 1] : 0;
    bool drop = isInvisible(c);
    if (c == 0x200d)
      drop = !(isEmoji(before) && isEmoji(after)) && !(joinsLetters(before) && joinsLetters(after));
    else if (c == 0x200c)
      drop = !(joinsLetters(before) && joinsLetters(after));
    else if (isTag(c))
      drop = !isEmoji(before) && !isTag(before);
    else if (isVariationSelector(c))
      drop = !takesVariation(before);
    if (drop) continue;
    char bytes[U8_MAX_LENGTH];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, c);
    kept.append(bytes, static_cast<std::size_t>(length));
    // Holds the last kept character, so a run of tags after a letter goes entirely: before stays
    // the letter throughout.
    before = c;
    rightToLeft = rightToLeft || isRightToLeft(c);
  }
  if (kept.empty()) return {};
  // U+2068 opens an isolate and U+2069 closes it. The name's own bidi controls are gone by now, so
  // a stray U+2069 in it does not end the isolate early.
  return hadControls || rightToLeft ? "\u2068" + kept + "\u2069" : kept;
}

}  // namespace velkor::text
