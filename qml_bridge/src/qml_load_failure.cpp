#include "qml_load_failure.h"

#include <QCoreApplication>

namespace QB {
namespace {

bool failed = false;  // GUI thread only

}  // namespace

void noteQmlLoadFailure() {
  failed = true;
  QCoreApplication::exit(1);
}

bool qmlLoadFailed() { return failed; }

void clearQmlLoadFailure() { failed = false; }

}  // namespace QB
