/*
 * Turns a name into a few upper-case letters, picks their colour against a background and finds a
 * pixel size that fits a disc. The three functions keep no state between them; a caller passes the
 * letters from the first into the last, so that what is measured is what gets drawn.
 */
#include "native/avatar_letters.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStringList>
#include <QtMath>

namespace {

// The length of the character at `at`: 2 for a surrogate pair.
int characterLength(const QString& text, int at) {
  // `at` must lie inside the text. A lone half of a pair, even at the very end, counts as one
  // unit.
  const bool pair =
      text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
  return pair ? 2 : 1;
}

// WCAG's relative luminance of an opaque colour.
qreal luminance(const QColor& color) {
  // Undoes the sRGB curve, as light adds up linearly: 0.5 becomes about 0.214. The weights below
  // sum to 1, so white gives 1 and black 0.
  const auto channel = [](qreal c) {
    return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
         0.0722 * channel(color.blueF());
}

// `over` with its alpha laid on the opaque `under`.
QColor blended(const QColor& over, const QColor& under) {
  const qreal a = over.alphaF();
  return QColor::fromRgbF(over.redF() * a + under.redF() * (1 - a),
                          over.greenF() * a + under.greenF() * (1 - a),
                          over.blueF() * a + under.blueF() * (1 - a));
}

// The order of the arguments does not matter. The result runs from 1 for equal luminance to 21 for
// black on white, 1.05 / 0.05.
qreal contrast(const QColor& a, const QColor& b) {
  const qreal la = luminance(a);
  const qreal lb = luminance(b);
  return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The side of the square inside a disc, less a little room at its edge.
constexpr qreal kLettersBox = 0.68;

}  // namespace

QString avatarLetters(const QString& name, int count) {
  const int from = name.startsWith(QLatin1Char('#')) || name.startsWith(QLatin1Char('@')) ? 1 : 0;
  // Trimmed after the sign is cut, so "# general" gives "general".
  const QString body = name.mid(from).trimmed();
  if (count > 1) {
    QString initials;
    int taken = 0;
    static const QRegularExpression spaces(QStringLiteral("\\s+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    const QStringList words = body.split(spaces, Qt::SkipEmptyParts);
    for (const QString& word : words) {
      if (taken == count) break;
      // Skips words such as a lone dash, so "Ann - Lee" still gives "AL". A high surrogate is let
      // through because half a pair cannot be classified by itself.
      if (!word.at(0).isLetterOrNumber() && !word.at(0).isHighSurrogate()) continue;
      initials += word.left(characterLength(word, 0));
      ++taken;
    }
    // A single usable word falls through to the plain rule: "Ann -" with a count of 2 gives "AN",
    // not "A".
    if (taken > 1) return initials.toUpper();
  }
  int to = 0;
  // Advances by whole characters, so a pair is never split; a count of zero or less leaves the
  // text empty.
  for (int n = 0; n < count && to < body.size(); ++n) to += characterLength(body, to);
  return body.left(to).toUpper();
}

QColor avatarLetterColor(const QColor& background) {
  const QColor dark = QColor::fromRgbF(0, 0, 0, 0.8);
  const QColor light = QColor::fromRgbF(1, 1, 1, 1);
  // Drops the background's alpha, as the contrast formula expects opaque colours.
  const QColor under = QColor::fromRgbF(background.redF(), background.greenF(), background.blueF());
  // The dark colour is judged as it will look once blended: on white it becomes a 20% grey with a
  // contrast near 12.6, against 1 for white. Ties go to dark, which is returned with its alpha
  // intact.
  return contrast(blended(dark, under), under) >= contrast(light, under) ? dark : light;
}

int avatarLetterPixelSize(const QString& letters, const QString& family, int letterSize,
                          qreal diameter) {
  const int wanted = qMax(1, letterSize);
  if (letters.isEmpty() || diameter <= 0) return wanted;
  QFont font(family);
  font.setBold(true);
  font.setPixelSize(wanted);
  const QFontMetricsF metrics(font);
  const qreal box = diameter * kLettersBox;
  const qreal width = metrics.horizontalAdvance(letters);
  // The letters' own height: capitals and digits, no descenders.
  const qreal height = metrics.capHeight() > 0 ? metrics.capHeight() : metrics.ascent();
  // Only shrinks, never enlarges. For a diameter of 40 the box is 27.2; letters 34 wide at 21
  // pixels and low enough give 0.8, so 16.8 is floored to 16. The inner qMax calls prevent a
  // division by zero.
  const qreal scale =
      qMin<qreal>(1.0, qMin(box / qMax<qreal>(width, 1), box / qMax<qreal>(height, 1)));
  return qMax(1, qFloor(wanted * scale));
}
