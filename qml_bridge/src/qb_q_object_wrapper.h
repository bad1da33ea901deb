#pragma once

#include <QtQml/qqml.h>

#include <QObject>
#include <QQmlEngine>

#include "qml_register_type.h"
#include "wrapped_object.h"

namespace QB {

namespace DQOW {
// The one instance of the singleton object type in slot N; the engine owns it.
template <int N>
QObject* singletontype_provider(QQmlEngine*, QJSEngine*);
}  // namespace DQOW

// What every plain-object wrapper does, whatever its slot: adopt the logic's
// bridged object and route the type's members to it.
class QbQObjectWrapperBase : public QObject {
 public:
  int qt_metacall(QMetaObject::Call call, int index, void** arguments) override;

 protected:
  QbQObjectWrapperBase() = default;
  void adopt(const QmlRegisterType& record, int typeId);
  void release() noexcept { wrapped_.release(); }

 private:
  WrappedObject wrapped_;
};

// One of the fixed pool of plain-object wrapper classes: slot N (0..35) of
// plain registration (Singleton 0) or of singletons (Singleton 1). A
// registered slot keeps its record and QML type id in statics, and its
// static meta-object is a copy of the type's, which is what QML sees.
template <int N, int Singleton>
class QbQObjectWrapper : public QbQObjectWrapperBase {
 public:
  QbQObjectWrapper() { adopt(record(), typeId()); }
  ~QbQObjectWrapper() override { release(); }

  [[nodiscard]] const QMetaObject* metaObject() const override { return &staticMetaObject; }

  static int registerSlot(QmlRegisterType type) {
    record() = std::move(type);
    staticMetaObject = *record().staticMetaObject->metaObject();
    const QmlRegisterType& r = record();
    if constexpr (Singleton == 0) {
      typeId() =
          qmlRegisterType<QbQObjectWrapper>(r.uri.constData(), r.major, r.minor, r.qml.constData());
    } else {
      typeId() = qmlRegisterSingletonType<QbQObjectWrapper>(
          r.uri.constData(), r.major, r.minor, r.qml.constData(), &DQOW::singletontype_provider<N>);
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
QMetaObject QbQObjectWrapper<N, Singleton>::staticMetaObject{};

template <int N>
QObject* DQOW::singletontype_provider(QQmlEngine*, QJSEngine*) {
  return new QbQObjectWrapper<N, 1>();
}

}  // namespace QB
