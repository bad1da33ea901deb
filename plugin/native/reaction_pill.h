#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QUrl>

#include "native/painted_button.h"
#include "native/reaction_pill_style.h"

// One reaction under a message, drawn as one item (made by `ReactionPills`):
// the rounded pill with its square top-left corner, the emoji picture and
// the count. A message has a few of them, and as separate QML items they
// cost more than the rest of its row. Sizes itself to its count; `clicked`
// on a left click, `containsMouse` while hovered. GUI thread only.
class ReactionPill : public PaintedButton {
  Q_OBJECT
  Q_PROPERTY(int emojiId READ emojiId WRITE setEmojiId NOTIFY emojiIdChanged)
  Q_PROPERTY(bool mine READ mine WRITE setMine NOTIFY mineChanged)
  Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
  // Who reacted, as the JSON list the model gives; for the tool tip.
  Q_PROPERTY(QString names READ names WRITE setNames NOTIFY namesChanged)
  // The emoji picture; none drawn when empty or unreadable.
  Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(ReactionPillStyle* style READ style WRITE setStyle NOTIFY styleChanged)
  // What is drawn: the background for mine and hover, and the count's text.
  Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
  Q_PROPERTY(QString text READ text NOTIFY countChanged)

 public:
  static constexpr qreal kHeight = 22;
  static constexpr qreal kRadius = 10;
  static constexpr qreal kPictureX = 6;
  static constexpr qreal kPictureY = 3.5;
  static constexpr qreal kPictureSize = 15;
  static constexpr int kFontPixelSize = 12;

  explicit ReactionPill(QQuickItem* parent = nullptr);

  [[nodiscard]] int emojiId() const { return emojiId_; }
  void setEmojiId(int emojiId);
  [[nodiscard]] bool mine() const { return mine_; }
  void setMine(bool mine);
  [[nodiscard]] int count() const { return count_; }
  void setCount(int count);
  [[nodiscard]] const QString& names() const { return names_; }
  void setNames(const QString& names);
  [[nodiscard]] const QUrl& source() const { return source_; }
  void setSource(const QUrl& source);
  [[nodiscard]] ReactionPillStyle* style() const { return style_; }
  void setStyle(ReactionPillStyle* style);
  [[nodiscard]] QColor color() const;
  [[nodiscard]] QString text() const { return QString::number(count_); }

  void paint(QPainter* painter) override;

 signals:
  void emojiIdChanged();
  void mineChanged();
  void countChanged();
  void namesChanged();
  void sourceChanged();
  void styleChanged();
  void colorChanged();
  void clicked();

 protected:
  void componentComplete() override;
  void leftClicked(const QPointF& point) override;

 private:
  [[nodiscard]] QFont countFont() const;
  [[nodiscard]] qreal textX() const;
  void styleChangedByPalette();
  // Width from the count and the picture, then a repaint.
  void relayout();

  int emojiId_ = 0;
  bool mine_ = false;
  int count_ = 0;
  QString names_;
  QUrl source_;
  QPointer<ReactionPillStyle> style_;
  QMetaObject::Connection styleConnection_;
};
