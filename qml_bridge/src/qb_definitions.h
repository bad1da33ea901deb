#pragma once

#include <QString>
#include <QVector>

#include "qml_bridge/qb.h"

namespace QB {

// The Qt side's copies of the flat definition records; a meta-object under
// construction owns them.
struct ParameterDefinition {
  QString name;
  int metaType = 0;
};

struct SignalDefinition {
  QString name;
  QVector<ParameterDefinition> parameters;
};

struct SlotDefinition {
  QString name;
  int returnMetaType = 0;
  QVector<ParameterDefinition> parameters;
};

struct PropertyDefinition {
  QString name;
  int propertyMetaType = 0;
  QString readSlot;
  QString writeSlot;
  QString notifySignal;
};

// Each answers the records in list order; a null list pointer is an empty list.
QVector<SignalDefinition> toVector(const QbSignalDefinitions* definitions);
QVector<SlotDefinition> toVector(const QbSlotDefinitions* definitions);
QVector<PropertyDefinition> toVector(const QbPropertyDefinitions* definitions);

}  // namespace QB
