/*
 * Funnels six item model signals into one. Setting a model drops the old connections before making
 * new ones, so only the current model is heard.
 */
#include "native/model_change_watcher.h"

QObject* ModelChangeWatcher::model() const { return model_.data(); }

void ModelChangeWatcher::setModel(QObject* model) {
  auto* itemModel = qobject_cast<QAbstractItemModel*>(model);
  // The cast result is compared, so going from no model to an object of another kind changes
  // nothing and emits nothing.
  if (itemModel == model_) {
    return;
  }
  if (model_ != nullptr) {
    disconnect(model_, nullptr, this, nullptr);
  }
  model_ = itemModel;
  if (itemModel != nullptr) {
    // Signals connect straight to changed(), which takes no arguments, so the row details are
    // dropped.
    connect(itemModel, &QAbstractItemModel::rowsInserted, this, &ModelChangeWatcher::changed);
    connect(itemModel, &QAbstractItemModel::rowsRemoved, this, &ModelChangeWatcher::changed);
    connect(itemModel, &QAbstractItemModel::rowsMoved, this, &ModelChangeWatcher::changed);
    connect(itemModel, &QAbstractItemModel::modelReset, this, &ModelChangeWatcher::changed);
    connect(itemModel, &QAbstractItemModel::layoutChanged, this, &ModelChangeWatcher::changed);
    connect(itemModel, &QAbstractItemModel::dataChanged, this, &ModelChangeWatcher::changed);
  }
  emit modelChanged();
}
