#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>

// One signal for any change of an item model's rows or their data, for QML
// that reads the rows itself (type `ModelChangeWatcher` of module
// VelkorQ.Internal): a Connections object would need a handler, made per
// instance, for each of the model's six signals. A model that is not an item
// model is watched as none. GUI thread only.
class ModelChangeWatcher : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* model READ model WRITE setModel NOTIFY modelChanged)

 public:
  using QObject::QObject;

  [[nodiscard]] QObject* model() const;
  void setModel(QObject* model);

 signals:
  void modelChanged();
  // Rows were inserted, removed or moved, the model was reset or laid out
  // anew, or data changed.
  void changed();

 private:
  QPointer<QAbstractItemModel> model_;
};
