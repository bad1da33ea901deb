#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// What an avatar of letters shows: the first `count` characters of `name`
// after a leading "#" or "@" (an emoji or other surrogate pair counting as
// one), upper-cased; and their colour on `background`, dark on light
// colours and light on dark, by relative luminance.
QString avatarLetters(const QString& name, int count);
QColor avatarLetterColor(const QColor& background);

// The same for QML (singleton `AvatarLetters` of module VelkorQ.Internal).
class AvatarLetters : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  Q_INVOKABLE QString of(const QString& name, int count) const {
    return avatarLetters(name, count);
  }
  Q_INVOKABLE QColor colorOn(const QColor& background) const {
    return avatarLetterColor(background);
  }
};
