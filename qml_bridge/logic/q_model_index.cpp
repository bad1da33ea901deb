#include "qml_bridge/logic/q_model_index.h"

#include <utility>

namespace velkor::qml {

QModelIndex::QModelIndex(const QModelIndex& other)
    : vptr_(other.vptr_ == nullptr ? nullptr : qb_qmodelindex_create_qmodelindex(other.vptr_)),
      owner_(vptr_ != nullptr) {}

QModelIndex::QModelIndex(QModelIndex&& other) noexcept {
  if (other.owner_) {
    vptr_ = std::exchange(other.vptr_, nullptr);
    owner_ = std::exchange(other.owner_, false);
  } else if (other.vptr_ != nullptr) {
    // A view must not outlive the call that lent it: keep a copy instead.
    vptr_ = qb_qmodelindex_create_qmodelindex(other.vptr_);
    owner_ = true;
  }
}

QModelIndex& QModelIndex::operator=(const QModelIndex& other) {
  if (this != &other) {
    QModelIndex copy(other);
    *this = std::move(copy);
  }
  return *this;
}

QModelIndex& QModelIndex::operator=(QModelIndex&& other) noexcept {
  if (this != &other) {
    dispose();
    if (other.owner_) {
      vptr_ = std::exchange(other.vptr_, nullptr);
      owner_ = std::exchange(other.owner_, false);
    } else if (other.vptr_ != nullptr) {
      vptr_ = qb_qmodelindex_create_qmodelindex(other.vptr_);
      owner_ = true;
    }
  }
  return *this;
}

QModelIndex newQModelIndex() { return QModelIndex::adopt(qb_qmodelindex_create()); }

}  // namespace velkor::qml
