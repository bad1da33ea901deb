#pragma once

// The opaque handles of the QML bridge's flat interface, apart from the
// functions so that the family headers need not include their umbrella qb.h.

#include <stdint.h>

// ---- handles -------------------------------------------------------------

// A bridged Qt object or model: the pointer to the Qt object itself.
typedef struct QbObject QbObject;
// A Qt QVariant on the heap (or, inside a callback, one the bridge lends).
typedef struct QbVariant QbVariant;
// A heap record holding one shared reference to a run-time meta-object.
typedef struct QbMetaObject QbMetaObject;
// A Qt QModelIndex on the heap. Wherever an index is read, null reads as the
// invalid index.
typedef struct QbModelIndex QbModelIndex;
// A Qt QHash<int, QByteArray> role-name table on the heap.
typedef struct QbRoleNames QbRoleNames;

// A list of new variants answered by qb_qvariant_toArray.
typedef struct QbQVariantArray {
  int32_t size;
  QbVariant** data;
} QbQVariantArray;
