#pragma once

#include "base_qb_q_meta_object.h"

namespace QB {

// The base meta-object of one model kind: "QbQAbstractListModel",
// "QbQAbstractTableModel" or "QbQAbstractItemModel" under the Qt base's own
// static meta-object, with nothing of its own.
template <class Base>
class QbQAbstractGenericModelMetaObject : public BaseQbQMetaObject {
 public:
  explicit QbQAbstractGenericModelMetaObject(const char* className)
      : BaseQbQMetaObject(buildEmptyMetaObject(className, &Base::staticMetaObject)) {}
};

}  // namespace QB
