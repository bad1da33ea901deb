#include "native/avatar_letters.h"

#include <QtMath>

QString avatarLetters(const QString& name, int count) {
  const int from = name.startsWith(QLatin1Char('#')) || name.startsWith(QLatin1Char('@')) ? 1 : 0;
  int to = from;
  for (int n = 0; n < count && to < name.size(); ++n) {
    const bool pair =
        name.at(to).isHighSurrogate() && to + 1 < name.size() && name.at(to + 1).isLowSurrogate();
    to += pair ? 2 : 1;
  }
  return name.mid(from, to - from).toUpper();
}

QColor avatarLetterColor(const QColor& background) {
  const qreal luminance = 0.2126 * qPow(background.redF(), 2.2) +
                          0.7151 * qPow(background.greenF(), 2.2) +
                          0.0721 * qPow(background.blueF(), 2.2);
  return luminance > 0.5 ? QColor::fromRgbF(0, 0, 0, 0.5) : QColor::fromRgbF(1, 1, 1, 0.7);
}
