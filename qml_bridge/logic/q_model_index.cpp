/*
 * Wraps a Qt model index handle that a QModelIndex either owns or views. Copies create a new
 * handle through the bridge, while moves go through take(), which steals an owned handle and
 * copies a viewed one.
 */
#include "qml_bridge/logic/q_model_index.h"

#include <utility>

namespace velkor::qml {

// owner_ is computed from vptr_, so vptr_ must be declared before it in the class.
QModelIndex::QModelIndex(const QModelIndex& other)
    : vptr_(other.vptr_ == nullptr ? nullptr : qb_qmodelindex_create_qmodelindex(other.vptr_)),
      position_(other.position_),
      owner_(vptr_ != nullptr),
      positioned_(other.positioned_) {}

QModelIndex::QModelIndex(QModelIndex&& other) noexcept { take(other); }

QModelIndex& QModelIndex::operator=(const QModelIndex& other) {
  if (this != &other) {
    // The copy is complete before *this gives up its old handle.
    QModelIndex copy(other);
    *this = std::move(copy);
  }
  return *this;
}

QModelIndex& QModelIndex::operator=(QModelIndex&& other) noexcept {
  if (this != &other) {
    dispose();
    take(other);
  }
  return *this;
}

// Overwrites vptr_ without releasing it, which is why operator= calls dispose() first.
void QModelIndex::take(QModelIndex& other) noexcept {
  position_ = other.position_;
  positioned_ = other.positioned_;
  if (other.owner_) {
    vptr_ = std::exchange(other.vptr_, nullptr);
    owner_ = std::exchange(other.owner_, false);
    other.position_ = kNowhere;
    other.positioned_ = true;
  } else if (other.vptr_ != nullptr) {
    // A view must not outlive the call that lent it: keep a copy instead.
    vptr_ = qb_qmodelindex_create_qmodelindex(other.vptr_);
    owner_ = true;
  }
}

QModelIndex newQModelIndex() { return QModelIndex::adopt(qb_qmodelindex_create()); }

}  // namespace velkor::qml
