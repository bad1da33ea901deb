#include "native/letter_avatar.h"

#include <QFont>
#include <QPainter>
#include <QtMath>

LetterAvatar::LetterAvatar(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
}

void LetterAvatar::setName(const QString& name) {
  if (name_ == name) return;
  name_ = name;
  update();
  emit nameChanged();
}

void LetterAvatar::setCharactersLen(int charactersLen) {
  if (charactersLen_ == charactersLen) return;
  charactersLen_ = charactersLen;
  update();
  emit nameChanged();
}

void LetterAvatar::setLetterSize(int letterSize) {
  if (letterSize_ == letterSize) return;
  letterSize_ = letterSize;
  update();
  emit letterSizeChanged();
}

void LetterAvatar::setColor(const QColor& color) {
  if (color_ == color) return;
  color_ = color;
  update();
  emit colorChanged();
}

void LetterAvatar::setFontFamily(const QString& fontFamily) {
  if (fontFamily_ == fontFamily) return;
  fontFamily_ = fontFamily;
  update();
  emit fontFamilyChanged();
}

QString LetterAvatar::letters() const {
  const int from = name_.startsWith(QLatin1Char('#')) || name_.startsWith(QLatin1Char('@')) ? 1 : 0;
  int to = from;
  for (int n = 0; n < charactersLen_ && to < name_.size(); ++n) {
    const bool pair = name_.at(to).isHighSurrogate() && to + 1 < name_.size() &&
                      name_.at(to + 1).isLowSurrogate();
    to += pair ? 2 : 1;
  }
  return name_.mid(from, to - from).toUpper();
}

QColor LetterAvatar::textColor() const {
  // By relative luminance.
  const qreal luminance = 0.2126 * qPow(color_.redF(), 2.2) + 0.7151 * qPow(color_.greenF(), 2.2) +
                          0.0721 * qPow(color_.blueF(), 2.2);
  return luminance > 0.5 ? QColor::fromRgbF(0, 0, 0, 0.5) : QColor::fromRgbF(1, 1, 1, 0.7);
}

void LetterAvatar::paint(QPainter* painter) {
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::TextAntialiasing);
  const QRectF disc(0, 0, width(), height());
  painter->setPen(Qt::NoPen);
  painter->setBrush(color_);
  painter->drawEllipse(disc);
  QFont font(fontFamily_);
  font.setBold(true);
  font.setPixelSize(qMax(1, letterSize_));
  painter->setFont(font);
  painter->setPen(textColor());
  painter->drawText(disc, Qt::AlignCenter, letters());
}
