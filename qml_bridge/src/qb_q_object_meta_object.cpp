/*
 * Hands the base class an empty meta-object parented to QObject's.
 */
#include "qb_q_object_meta_object.h"

#include <QObject>

namespace QB {

QbQObjectMetaObject::QbQObjectMetaObject()
    : BaseQbQMetaObject(buildEmptyMetaObject("QbQObject", &QObject::staticMetaObject)) {}

}  // namespace QB
