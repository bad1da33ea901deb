#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// What an avatar of letters shows, one rule for every avatar of a person:
// after a leading "#" or "@", the initials of the first `count` words of a
// name of several words ("Ann Lee" gives "AL"), else the first `count`
// characters of its one word (an emoji or other surrogate pair counting as
// one), upper-cased; the colour of those letters on `background`, dark or
// light, whichever stands out more from it (by contrast ratio of relative
// luminances); and the pixel size at which they fit inside the disc.
QString avatarLetters(const QString& name, int count);
QColor avatarLetterColor(const QColor& background);
// At most `letterSize`: smaller when the letters, bold in `family`, would
// not fit the square inside a disc of `diameter`.
int avatarLetterPixelSize(const QString& letters, const QString& family, int letterSize,
                          qreal diameter);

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
  Q_INVOKABLE int pixelSize(const QString& letters, const QString& family, int letterSize,
                            qreal diameter) const {
    return avatarLetterPixelSize(letters, family, letterSize, diameter);
  }
};
