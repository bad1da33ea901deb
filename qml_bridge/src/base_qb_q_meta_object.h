#pragma once

#include <memory>

#include "qb_iq_meta_object.h"

namespace QB {

// A bridge meta-object over one Qt meta-object that it owns (the builder's
// single malloc'd block). It has no name tables: every lookup misses.
class BaseQbQMetaObject : public QbIQMetaObject {
 public:
  explicit BaseQbQMetaObject(QMetaObject* metaObject) : metaObject_(metaObject) {}

  [[nodiscard]] const QMetaObject* metaObject() const override { return metaObject_.get(); }
  [[nodiscard]] QMetaMethod signal(const QString&) const override { return {}; }
  [[nodiscard]] QMetaMethod readSlot(const char*) const override { return {}; }
  [[nodiscard]] QMetaMethod writeSlot(const char*) const override { return {}; }
  [[nodiscard]] const QbIQMetaObject* superClassQbMetaObject() const override { return nullptr; }
  [[nodiscard]] QMetaMethod signalByUtf8(const QByteArray&) const override { return {}; }
  [[nodiscard]] const MethodInfo* methodInfo(int) const override { return nullptr; }
  [[nodiscard]] const MethodInfo* readMethodInfo(int) const override { return nullptr; }
  [[nodiscard]] const MethodInfo* writeMethodInfo(int) const override { return nullptr; }
  [[nodiscard]] int notifySignalIndex(int) const override { return -1; }

 protected:
  BaseQbQMetaObject() = default;
  void setMetaObject(QMetaObject* metaObject) { metaObject_.reset(metaObject); }

 private:
  struct Free {
    void operator()(QMetaObject* m) const noexcept;
  };
  std::unique_ptr<QMetaObject, Free> metaObject_;
};

// A meta-object with only a class name and a superclass (the base
// meta-objects of plain objects and of the three model kinds).
QMetaObject* buildEmptyMetaObject(const char* className, const QMetaObject* superClass);

}  // namespace QB
