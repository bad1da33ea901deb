/*
 * Builds bare meta-objects with Qt's private builder, whose result is a malloc'd block and
 * therefore goes to std::free, not delete.
 */
#include "base_qb_q_meta_object.h"

#include <private/qmetaobjectbuilder_p.h>

#include <cstdlib>

namespace QB {

void BaseQbQMetaObject::Free::operator()(QMetaObject* m) const noexcept { std::free(m); }

QMetaObject* buildEmptyMetaObject(const char* className, const QMetaObject* superClass) {
  QMetaObjectBuilder builder;
  builder.setClassName(className);
  builder.setSuperClass(superClass);
  return builder.toMetaObject();
}

}  // namespace QB
