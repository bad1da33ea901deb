/*
 * Paints a coloured disc with centred letters, leaving text, colour and size to the avatar_letters
 * functions. Setters ignore equal values, otherwise store the new one, schedule a repaint with
 * update() and then notify; letters and textColor are worked out on each read, so they need no
 * refreshing.
 */
#include "native/letter_avatar.h"

#include <QFont>
#include <QPainter>

#include "native/avatar_letters.h"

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
  // Shares the name's signal because the letters property depends on both values and notifies
  // through it.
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

QString LetterAvatar::letters() const { return avatarLetters(name_, charactersLen_); }

QColor LetterAvatar::textColor() const { return avatarLetterColor(color_); }

void LetterAvatar::paint(QPainter* painter) {
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::TextAntialiasing);
  const QRectF disc(0, 0, width(), height());
  painter->setPen(Qt::NoPen);
  painter->setBrush(color_);
  painter->drawEllipse(disc);
  const QString shown = letters();
  QFont font(fontFamily_);
  font.setBold(true);
  // The shorter side bounds the letters when the item is not square. Family and bold match those
  // used for measuring, so the fit holds.
  font.setPixelSize(
      avatarLetterPixelSize(shown, fontFamily_, letterSize_, qMin(width(), height())));
  painter->setFont(font);
  // Text is drawn with the pen, which was switched off above to leave the disc without an outline.
  painter->setPen(textColor());
  painter->drawText(disc, Qt::AlignCenter, shown);
}
