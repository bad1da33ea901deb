#pragma once

#include <QtQml/qqml.h>

#include <QAbstractItemModel>
#include <QQmlEngine>

#include "qml_register_type.h"
#include "wrapped_object.h"

namespace QB {

class QbIQAbstractItemModelImpl;

namespace DQAIMW {
// The one instance of the singleton model type in slot N; the engine owns it.
template <int N>
QObject* singletontype_provider(QQmlEngine*, QJSEngine*);
}  // namespace DQAIMW

// What every model wrapper does, whatever its slot: adopt the logic's bridged
// model, answer every model question through it (its indexes mapped to the
// wrapper's own), and turn its change notifications into the wrapper's.
class QbQAbstractItemModelWrapperBase : public QAbstractItemModel {
 public:
  int qt_metacall(QMetaObject::Call call, int index, void** arguments) override;

  using QObject::parent;
  [[nodiscard]] QModelIndex index(int row, int column,
                                  const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QModelIndex parent(const QModelIndex& child) const override;
  [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                    int role = Qt::DisplayRole) const override;
  [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
  [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
  [[nodiscard]] bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 protected:
  QbQAbstractItemModelWrapperBase() = default;
  void adopt(const QmlRegisterType& record, int typeId);
  void release() noexcept { wrapped_.release(); }

 private:
  [[nodiscard]] QAbstractItemModel* source() const;
  [[nodiscard]] QModelIndex toInner(const QModelIndex& outer) const;
  [[nodiscard]] QModelIndex toOuter(const QModelIndex& inner) const;
  void relayChanges(QAbstractItemModel* model);

  WrappedObject wrapped_;
  QbIQAbstractItemModelImpl* impl_ = nullptr;  // valid while source() is not null
  bool rowMoveAccepted_ = false;
  bool columnMoveAccepted_ = false;
};

// One of the fixed pool of model wrapper classes: slot N (0..35) of plain
// registration (Singleton 0) or of singletons (Singleton 1), as for plain
// objects.
template <int N, int Singleton>
class QbQAbstractItemModelWrapper : public QbQAbstractItemModelWrapperBase {
 public:
  QbQAbstractItemModelWrapper() { adopt(record(), typeId()); }
  ~QbQAbstractItemModelWrapper() override { release(); }

  [[nodiscard]] const QMetaObject* metaObject() const override { return &staticMetaObject; }

  static int registerSlot(QmlRegisterType type) {
    record() = std::move(type);
    staticMetaObject = *record().staticMetaObject->metaObject();
    const QmlRegisterType& r = record();
    if constexpr (Singleton == 0) {
      typeId() = qmlRegisterType<QbQAbstractItemModelWrapper>(r.uri.constData(), r.major, r.minor,
                                                              r.qml.constData());
    } else {
      typeId() = qmlRegisterSingletonType<QbQAbstractItemModelWrapper>(
          r.uri.constData(), r.major, r.minor, r.qml.constData(),
          &DQAIMW::singletontype_provider<N>);
    }
    return typeId();
  }

  static QMetaObject staticMetaObject;

 private:
  static QmlRegisterType& record() {
    static QmlRegisterType value;
    return value;
  }
  static int& typeId() {
    static int value = -1;
    return value;
  }
};

template <int N, int Singleton>
QMetaObject QbQAbstractItemModelWrapper<N, Singleton>::staticMetaObject{};

template <int N>
QObject* DQAIMW::singletontype_provider(QQmlEngine*, QJSEngine*) {
  return new QbQAbstractItemModelWrapper<N, 1>();
}

}  // namespace QB
