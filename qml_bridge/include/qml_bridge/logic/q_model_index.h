#pragma once

#include <cstdint>

#include "qml_bridge/qb.h"

namespace velkor::qml {

// A Qt model index as the logic sees it. A default-made index holds no Qt
// index and reads as the invalid one (the bridge takes a null index handle as
// the invalid index). Inside a model callback the bridge lends its indexes
// as views; copying a view makes an owned copy. An index whose position the
// bridge passed with the call (the cell of data, setData and flags) answers
// row, column and validity itself; others ask the bridge.
class QModelIndex {
 public:
  QModelIndex() noexcept = default;
  [[nodiscard]] static QModelIndex borrow(const QbModelIndex* handle) noexcept {
    return QModelIndex(handle, false);
  }
  [[nodiscard]] static QModelIndex borrow(const QbModelIndex* handle,
                                          QbModelIndexPosition position) noexcept {
    QModelIndex view(handle, false);
    view.position_ = position;
    view.positioned_ = true;
    return view;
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

  [[nodiscard]] int row() const { return positioned_ ? position_.row : qb_qmodelindex_row(vptr_); }
  [[nodiscard]] int column() const {
    return positioned_ ? position_.column : qb_qmodelindex_column(vptr_);
  }
  [[nodiscard]] bool isValid() const {
    return positioned_ ? position_.valid != 0 : qb_qmodelindex_isValid(vptr_);
  }
  [[nodiscard]] void* internalPointer() const { return qb_qmodelindex_internalPointer(vptr_); }

  // Frees an owned index; a second call does nothing. Stands for `delete`.
  void dispose() noexcept {
    if (vptr_ != nullptr && owner_) qb_qmodelindex_delete(const_cast<QbModelIndex*>(vptr_));
    vptr_ = nullptr;
    owner_ = false;
    position_ = kNowhere;
    positioned_ = true;
  }
  [[nodiscard]] const QbModelIndex* vptr() const noexcept { return vptr_; }
  [[nodiscard]] bool isNil() const noexcept { return vptr_ == nullptr; }

 private:
  // Where the invalid index points; a nil index is known to point there.
  static constexpr QbModelIndexPosition kNowhere{-1, -1, 0};

  QModelIndex(const QbModelIndex* handle, bool owner) noexcept
      : vptr_(handle), owner_(owner), positioned_(handle == nullptr) {}
  // Takes the other's handle (or a copy of a view's) and its known position.
  void take(QModelIndex& other) noexcept;

  const QbModelIndex* vptr_ = nullptr;
  QbModelIndexPosition position_ = kNowhere;
  bool owner_ = false;
  bool positioned_ = true;  // position_ is this index's own
};

// A handle owning a new invalid Qt index.
[[nodiscard]] QModelIndex newQModelIndex();

}  // namespace velkor::qml
