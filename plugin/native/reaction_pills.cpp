/*
 * Keeps one ReactionPill in the container for each row of the model. Changes of model, icons or
 * container, and the watcher's signal, end in sync(), which reads the rows afresh and matches them
 * to pills by position, reusing, making or dropping pills as needed. Nothing is built before
 * componentComplete(). Clicks and hovers of the pills are passed on as this object's own signals.
 */
#include "native/reaction_pills.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
#include <QJSValue>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

#include "native/item_order.h"
#include "native/reaction_pill.h"

namespace {

// A list given from QML arrives as a list or as the script value itself.
QVariantList listOf(const QVariant& value) {
  if (value.userType() == qMetaTypeId<QJSValue>())
    return value.value<QJSValue>().toVariant().toList();
  return value.toList();
}

}  // namespace

ReactionPills::ReactionPills(QObject* parent) : QObject(parent) {
  connect(&watcher_, &ModelChangeWatcher::changed, this, &ReactionPills::sync);
}

ReactionPills::~ReactionPills() = default;

void ReactionPills::setModel(const QVariant& model) {
  model_ = model;
  // A plain list holds no QObject, so the watcher then gets null.
  watcher_.setModel(model.value<QObject*>());
  sync();
  emit modelChanged();
}

void ReactionPills::setIcons(const QVariantList& icons) {
  icons_ = icons;
  sync();
  emit iconsChanged();
}

void ReactionPills::setContainer(QQuickItem* container) {
  if (container_ == container) return;
  // Pills belong to the item they sit in.
  dropAll();
  container_ = container;
  // sync() never moves a pill it reuses, so the list must be empty by now for the pills to be made
  // in the new container.
  sync();
  emit containerChanged();
}

void ReactionPills::setBefore(QQuickItem* before) {
  if (before_ == before) return;
  before_ = before;
  for (const QPointer<ReactionPill>& pill : pills_) ItemOrder::place(pill, before);
  emit beforeChanged();
}

void ReactionPills::setStyle(ReactionPillStyle* style) {
  if (givenStyle_ == style) return;
  disconnect(givenStyleGone_);
  givenStyle_ = style;
  // A shared style may go before its rows (the engine's end): they fall back
  // to their own rather than draw with none.
  if (style != nullptr)
    givenStyleGone_ = connect(style, &QObject::destroyed, this, [this] {
      givenStyle_ = nullptr;
      restyle();
    });
  restyle();
}

void ReactionPills::restyle() {
  for (const QPointer<ReactionPill>& pill : pills_) {
    if (pill != nullptr) pill->setStyle(style());
  }
  emit styleChanged();
}

void ReactionPills::componentComplete() {
  complete_ = true;
  sync();
}

void ReactionPills::sync() {
  // Setters called before completion just store their value; building then would work from
  // half-set properties.
  if (!complete_) return;
  const QList<Row> wanted = container_ != nullptr ? rows() : QList<Row>();
  const int before = count();
  while (pills_.size() > wanted.size()) dropPill(pills_.takeLast());
  for (int i = 0; i < wanted.size(); ++i) {
    const Row& row = wanted[i];
    // A pill can be deleted along with its container, which leaves a null pointer in its slot; a
    // new pill then takes that same slot.
    ReactionPill* pill = i < pills_.size() ? pills_[i].data() : nullptr;
    if (pill == nullptr) {
      pill = makePill();
      if (i < pills_.size()) {
        pills_[i] = pill;
      } else {
        pills_.append(pill);
      }
    }
    // These setters ignore equal values, so a reused pill whose row did not change costs no
    // layout, repaint or signal.
    pill->setEmojiId(row.emojiId);
    pill->setSource(iconFor(row.emojiId));
    pill->setMine(row.mine);
    pill->setCount(row.count);
    pill->setNames(row.names);
  }
  if (count() != before) emit countChanged();
}

QList<ReactionPills::Row> ReactionPills::rows() const {
  QList<Row> result;
  if (auto* model = qobject_cast<QAbstractItemModel*>(model_.value<QObject*>())) {
    const QHash<int, QByteArray> names = model->roleNames();
    const int emojiId = names.key("emojiId", -1);
    const int mine = names.key("didIReactWithThisEmoji", -1);
    const int count = names.key("numberOfReactions", -1);
    const int who = names.key("jsonArrayOfUsersReactedWithThisEmoji", -1);
    const int rowCount = model->rowCount();
    for (int r = 0; r < rowCount; ++r) {
      const QModelIndex index = model->index(r, 0);
      result.append({model->data(index, emojiId).toInt(), model->data(index, mine).toBool(),
                     model->data(index, count).toInt(), model->data(index, who).toString()});
    }
    return result;
  }
  // Entries are maps keyed by the same names as the model's roles. A missing key, or an entry that
  // is no map, reads as 0, false or empty text.
  for (const QVariant& entry : listOf(model_)) {
    const QVariantMap row = entry.toMap();
    result.append({row.value(QStringLiteral("emojiId")).toInt(),
                   row.value(QStringLiteral("didIReactWithThisEmoji")).toBool(),
                   row.value(QStringLiteral("numberOfReactions")).toInt(),
                   row.value(QStringLiteral("jsonArrayOfUsersReactedWithThisEmoji")).toString()});
  }
  return result;
}

QUrl ReactionPills::iconFor(int emojiId) const {
  // Ids start at 1: with 6 icons, id 1 reads index 0 and id 6 index 5, while 0 or 7 gives an empty
  // URL, for which the pill draws no picture.
  if (emojiId < 1 || emojiId > icons_.size()) return {};
  const QVariant& icon = icons_[emojiId - 1];
  return icon.userType() == QMetaType::QUrl ? icon.toUrl() : QUrl(icon.toString());
}

ReactionPill* ReactionPills::makePill() {
  auto* pill = new ReactionPill(container_);
  pill->setParentItem(container_);
  ItemOrder::place(pill, before_);
  pill->setStyle(style());
  // The id is read at the click, not captured here, because sync() may have given this pill
  // another row since.
  connect(pill, &ReactionPill::clicked, this,
          [this, pill] { emit toggleReaction(pill->emojiId()); });
  connect(pill, &ReactionPill::containsMouseChanged, this,
          [this, pill] { emit pillHoveredChanged(pill, pill->containsMouse()); });
  return pill;
}

void ReactionPills::dropPill(ReactionPill* pill) {
  if (pill == nullptr) return;
  // Out of the row at once (a hovered pill says so first); the object goes
  // at the next turn of the event loop.
  pill->setVisible(false);
  pill->setParentItem(nullptr);
  // A click on this very pill can lead here, through toggleReaction() and the model change it
  // causes; deleting at once would destroy the pill inside its own event handler.
  pill->deleteLater();
}

void ReactionPills::dropAll() {
  // Taken first, since the loop empties the list and the signal must tell of a real change.
  const int before = count();
  while (!pills_.isEmpty()) dropPill(pills_.takeLast());
  if (before != 0) emit countChanged();
}
