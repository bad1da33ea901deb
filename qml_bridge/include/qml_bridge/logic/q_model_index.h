#pragma once

#include <cstdint>

#include "qml_bridge/qb.h"

namespace velkor::qml {

// A Qt model index as the logic sees it. A default-made index holds no Qt
// index and reads as the invalid one (the bridge takes a null index handle as
// the invalid index). Inside a model callback the bridge lends its indexes
// as views; copying a view makes an owned copy.
class QModelIndex {
 public:
  QModelIndex() noexcept = default;
  [[nodiscard]] static QModelIndex borrow(const QbModelIndex* handle) noexcept {
    return QModelIndex(handle, false);
  }
  // Takes over a new index answered by a flat function.
  [[nodiscard]] static QModelIndex adopt(QbModelIndex* handle) noexcept {
    return QModelIndex(handle, handle != nullptr);
  }

  QModelIndex(const QModelIndex& other);
  QModelIndex(QModelIndex&& other) noexcept;
  QModelIndex& operator=(const QModelIndex& other);
  QModelIndex& operator=(QModelIndex&& other) noexcept;
  ~QModelIndex() { dispose(); }

  [[nodiscard]] int row() const { return qb_qmodelindex_row(vptr_); }
  [[nodiscard]] int column() const { return qb_qmodelindex_column(vptr_); }
  [[nodiscard]] bool isValid() const { return qb_qmodelindex_isValid(vptr_); }
  [[nodiscard]] void* internalPointer() const { return qb_qmodelindex_internalPointer(vptr_); }

  // Frees an owned index; a second call does nothing. Stands for `delete`.
  void dispose() noexcept {
    if (vptr_ != nullptr && owner_) qb_qmodelindex_delete(const_cast<QbModelIndex*>(vptr_));
    vptr_ = nullptr;
    owner_ = false;
  }
  [[nodiscard]] const QbModelIndex* vptr() const noexcept { return vptr_; }
  [[nodiscard]] bool isNil() const noexcept { return vptr_ == nullptr; }

 private:
  QModelIndex(const QbModelIndex* handle, bool owner) noexcept : vptr_(handle), owner_(owner) {}

  const QbModelIndex* vptr_ = nullptr;
  bool owner_ = false;
};

// A handle owning a new invalid Qt index.
[[nodiscard]] QModelIndex newQModelIndex();

}  // namespace velkor::qml
