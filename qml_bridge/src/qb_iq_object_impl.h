#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <vector>

namespace QB {

// The interface of every bridged object and bridged model: the routing of
// Qt's meta-calls into the logic and the emission of signals by name.
class QbIQObjectImpl {
 public:
  virtual ~QbIQObjectImpl() = default;
  virtual bool emitSignal(QObject* emitter, const QString& name,
                          const std::vector<QVariant>& arguments) = 0;
  [[nodiscard]] virtual const QMetaObject* metaObject() const = 0;
  virtual int qt_metacall(QMetaObject::Call call, int index, void** arguments) = 0;

  // Emission by UTF-8 name over borrowed variants (the flat function's path).
  virtual bool emitSignalUtf8(QObject* emitter, const QByteArray& name,
                              const QVariant* const* arguments, int count) = 0;
  // Cuts the link to the logic object: later calls answer their defaults.
  virtual void detachFromLogic() = 0;
  // Drops the property values kept since their notify signals: the next
  // reads ask the logic again.
  virtual void forgetKeptValues() = 0;
  // Drops them and keeps none from now on: every read asks the logic.
  virtual void keepNoValues() = 0;
  // True while a call into the logic runs on this object (it must not be
  // deleted under that call).
  [[nodiscard]] virtual bool isInLogicCall() const = 0;
};

}  // namespace QB
