#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QAbstractItemModel;

// Reads rows and role names of any item model for QML (singleton `ModelUtils`
// of module VelkorQ.Internal). A missing model reads as empty, never as an
// error. One per engine, owned by the engine; GUI thread only.
class ModelUtilsInternal : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  Q_INVOKABLE int roleByName(QAbstractItemModel* model, const QString& roleName) const;
  Q_INVOKABLE QStringList roleNames(QAbstractItemModel* model) const;
  Q_INVOKABLE QVariantMap get(QAbstractItemModel* model, int row) const;
  Q_INVOKABLE QVariant get(QAbstractItemModel* model, int row, const QString& roleName) const;
};
