#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>

// A message's avatar as letters, drawn as one item (type `LetterAvatar` of
// module VelkorQ.Internal): a disc in `color` with the letters of `name`
// (see avatarLetters), bold, at `letterSize` pixels or less where they would
// not fit the disc (avatarLetterPixelSize). Every message has one,
// and as a rectangle with a text it costs a message more. GUI thread only.
class LetterAvatar : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
  Q_PROPERTY(int charactersLen READ charactersLen WRITE setCharactersLen NOTIFY nameChanged)
  Q_PROPERTY(int letterSize READ letterSize WRITE setLetterSize NOTIFY letterSizeChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
  // What is drawn: the letters and their colour.
  Q_PROPERTY(QString letters READ letters NOTIFY nameChanged)
  Q_PROPERTY(QColor textColor READ textColor NOTIFY colorChanged)

 public:
  explicit LetterAvatar(QQuickItem* parent = nullptr);

  [[nodiscard]] const QString& name() const { return name_; }
  void setName(const QString& name);
  [[nodiscard]] int charactersLen() const { return charactersLen_; }
  void setCharactersLen(int charactersLen);
  [[nodiscard]] int letterSize() const { return letterSize_; }
  void setLetterSize(int letterSize);
  [[nodiscard]] const QColor& color() const { return color_; }
  void setColor(const QColor& color);
  [[nodiscard]] const QString& fontFamily() const { return fontFamily_; }
  void setFontFamily(const QString& fontFamily);
  [[nodiscard]] QString letters() const;
  [[nodiscard]] QColor textColor() const;

  void paint(QPainter* painter) override;

 signals:
  void nameChanged();
  void letterSizeChanged();
  void colorChanged();
  void fontFamilyChanged();

 private:
  QString name_;
  int charactersLen_ = 1;
  int letterSize_ = 21;
  QColor color_;
  QString fontFamily_;
};
