#include "isolated_name.h"

#include <QVector>

namespace Velkor {
namespace {

bool isLineBreak(uint c) {
  return c == 0x09 || c == 0x0a || c == 0x0b || c == 0x0c || c == 0x0d || c == 0x85 ||
         c == 0x2028 || c == 0x2029;
}
bool isBidiControl(uint c) {
  return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) ||
         (c >= 0x2066 && c <= 0x2069);
}
bool isControl(uint c) { return c <= 0x1f || (c >= 0x7f && c <= 0x9f); }
// Format characters that show nothing and join nothing a name needs.
bool isInvisible(uint c) {
  return c == 0xad || c == 0x180e || c == 0x200b || (c >= 0x2060 && c <= 0x2064) ||
         (c >= 0x206a && c <= 0x206f) || c == 0xfeff || (c >= 0xfff9 && c <= 0xfffb);
}
bool isEmoji(uint c) {
  return (c >= 0x1f000 && c <= 0x1faff) || (c >= 0x2600 && c <= 0x27bf) ||
         (c >= 0x2b00 && c <= 0x2bff) || (c >= 0x2300 && c <= 0x23ff) || c == 0xfe0f || c == 0x20e3;
}
// Scripts whose letters a joiner or non-joiner shapes: Arabic, Syriac and
// their neighbours, the Indic scripts, Mongolian, Arabic presentation forms.
bool joinsLetters(uint c) {
  return (c >= 0x0600 && c <= 0x08ff) || (c >= 0x0900 && c <= 0x0dff) ||
         (c >= 0x1800 && c <= 0x18af) || (c >= 0xfb50 && c <= 0xfdff) ||
         (c >= 0xfe70 && c <= 0xfefc);
}
bool isTag(uint c) { return c >= 0xe0000 && c <= 0xe007f; }
bool isRightToLeft(uint c) {
  return (c >= 0x0590 && c <= 0x08ff) || (c >= 0xfb1d && c <= 0xfdff) ||
         (c >= 0xfe70 && c <= 0xfefe) || (c >= 0x10800 && c <= 0x10fff) ||
         (c >= 0x1e800 && c <= 0x1efff);
}

}  // namespace

QString isolatedName(const QString& text) {
  const QVector<uint> points = text.toUcs4();
  bool hadControls = false;
  // Line breaks as one space, controls gone.
  QVector<uint> plain;
  plain.reserve(points.size());
  for (int i = 0; i < points.size(); ++i) {
    const uint c = points[i];
    if (isLineBreak(c)) {
      if (i == 0 || !isLineBreak(points[i - 1])) plain.push_back(' ');
      continue;
    }
    hadControls = hadControls || isBidiControl(c);
    if (!isControl(c) && !isBidiControl(c)) plain.push_back(c);
  }
  QVector<uint> kept;
  kept.reserve(plain.size());
  bool rightToLeft = false;
  for (int i = 0; i < plain.size(); ++i) {
    const uint c = plain[i];
    const uint before = kept.isEmpty() ? 0 : kept.back();
    const uint after = i + 1 < plain.size() ? plain[i + 1] : 0;
    bool drop = isInvisible(c);
    if (c == 0x200d)
      drop = !(isEmoji(before) && isEmoji(after)) && !(joinsLetters(before) && joinsLetters(after));
    else if (c == 0x200c)
      drop = !(joinsLetters(before) && joinsLetters(after));
    else if (isTag(c))
      drop = !isEmoji(before) && !isTag(before);
    if (drop) continue;
    kept.push_back(c);
    rightToLeft = rightToLeft || isRightToLeft(c);
  }
  if (kept.isEmpty()) return {};
  const QString name = QString::fromUcs4(kept.constData(), kept.size());
  return hadControls || rightToLeft ? QChar(0x2068) + name + QChar(0x2069) : name;
}

}  // namespace Velkor
