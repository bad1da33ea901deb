#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QVariantList>

#include "native/model_change_watcher.h"
#include "native/reaction_pill_style.h"

class QQuickItem;
class ReactionPill;

// The reaction pills of one message, kept in step with its reactions (type
// `ReactionPills` of module VelkorQ.Internal): one `ReactionPill` per row of
// `model` (an item model or a list of rows with the roles "emojiId",
// "numberOfReactions", "didIReactWithThisEmoji" and
// "jsonArrayOfUsersReactedWithThisEmoji"), in the model's order, as
// children of `container` placed before `before`. Pills are made here, not
// by QML: making an object from QML costs a message more than drawing it.
// Pills are reused by position; a pill's part changes only when its value
// does. GUI thread only.
class ReactionPills : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QVariant model READ model WRITE setModel NOTIFY modelChanged)
  // The emoji pictures by emoji id, from 1.
  Q_PROPERTY(QVariantList icons READ icons WRITE setIcons NOTIFY iconsChanged)
  Q_PROPERTY(QQuickItem* container READ container WRITE setContainer NOTIFY containerChanged)
  Q_PROPERTY(QQuickItem* before READ before WRITE setBefore NOTIFY beforeChanged)
  // The pills' colours and font: one style given to many rows spares each
  // row its own bindings to the palette; the row's own while none is given.
  Q_PROPERTY(ReactionPillStyle* style READ style WRITE setStyle NOTIFY styleChanged)
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  explicit ReactionPills(QObject* parent = nullptr);
  ~ReactionPills() override;

  [[nodiscard]] const QVariant& model() const { return model_; }
  void setModel(const QVariant& model);
  [[nodiscard]] const QVariantList& icons() const { return icons_; }
  void setIcons(const QVariantList& icons);
  [[nodiscard]] QQuickItem* container() const { return container_; }
  void setContainer(QQuickItem* container);
  [[nodiscard]] QQuickItem* before() const { return before_; }
  void setBefore(QQuickItem* before);
  [[nodiscard]] ReactionPillStyle* style() {
    return givenStyle_ != nullptr ? givenStyle_.data() : &ownStyle_;
  }
  void setStyle(ReactionPillStyle* style);
  [[nodiscard]] int count() const { return static_cast<int>(pills_.size()); }

  void classBegin() override {}
  void componentComplete() override;

  // Reads the model again.
  Q_INVOKABLE void sync();

 signals:
  void modelChanged();
  void iconsChanged();
  void containerChanged();
  void beforeChanged();
  void styleChanged();
  void countChanged();
  void pillHoveredChanged(ReactionPill* pill, bool hovered);
  void toggleReaction(int emojiId);

 private:
  struct Row {
    int emojiId = 0;
    bool mine = false;
    int count = 0;
    QString names;
  };

  [[nodiscard]] QList<Row> rows() const;
  [[nodiscard]] QUrl iconFor(int emojiId) const;
  ReactionPill* makePill();
  void dropPill(ReactionPill* pill);
  void dropAll();
  // Gives every pill the style in use now.
  void restyle();

  QVariant model_;
  QVariantList icons_;
  QPointer<QQuickItem> container_;
  QPointer<QQuickItem> before_;
  ReactionPillStyle ownStyle_;
  QPointer<ReactionPillStyle> givenStyle_;
  QMetaObject::Connection givenStyleGone_;
  ModelChangeWatcher watcher_;
  QList<QPointer<ReactionPill>> pills_;
  bool complete_ = false;
};
