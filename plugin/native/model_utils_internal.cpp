/*
 * Answers questions about an item model from the role names it reports. Name lookup is a linear
 * walk in roleByName(), which the single-value get() builds on; the other get() gathers the named
 * roles of one row into a map.
 */
#include "native/model_utils_internal.h"

#include <QAbstractItemModel>

int ModelUtilsInternal::roleByName(QAbstractItemModel* model, const QString& roleName) const {
  if (model == nullptr) {
    return -1;
  }
  // The model gives its names as bytes, so the wanted name is converted once and compared as
  // UTF-8, case included.
  const QByteArray wanted = roleName.toUtf8();
  const QHash<int, QByteArray> names = model->roleNames();
  for (auto it = names.cbegin(); it != names.cend(); ++it) {
    if (it.value() == wanted) {
      return it.key();
    }
  }
  return -1;
}

QStringList ModelUtilsInternal::roleNames(QAbstractItemModel* model) const {
  QStringList result;
  if (model == nullptr) {
    return result;
  }
  const QHash<int, QByteArray> names = model->roleNames();
  // The order is the hash's own, so callers can't rely on it.
  for (const QByteArray& name : names) {
    result.append(QString::fromUtf8(name));
  }
  return result;
}

QVariantMap ModelUtilsInternal::get(QAbstractItemModel* model, int row) const {
  QVariantMap result;
  if (model == nullptr) {
    return result;
  }
  // Values come from column 0 at the top level; other columns and child rows are not reached.
  const QModelIndex index = model->index(row, 0);
  const QHash<int, QByteArray> names = model->roleNames();
  for (auto it = names.cbegin(); it != names.cend(); ++it) {
    result.insert(QString::fromUtf8(it.value()), model->data(index, it.key()));
  }
  return result;
}

QVariant ModelUtilsInternal::get(QAbstractItemModel* model, int row,
                                 const QString& roleName) const {
  const int role = roleByName(model, roleName);
  // An unknown role reads as undefined without asking the model: QML's
  // ListModel crashes on role -1.
  if (model == nullptr || role < 0) {
    return {};
  }
  return model->data(model->index(row, 0), role);
}
