#pragma once

#include "base_qb_q_meta_object.h"

namespace QB {

// The base meta-object of plain bridged objects: "QbQObject" under Qt's QObject.
class QbQObjectMetaObject : public BaseQbQMetaObject {
 public:
  QbQObjectMetaObject();
};

}  // namespace QB
