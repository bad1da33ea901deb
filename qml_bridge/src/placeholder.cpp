// Replaced by the bridge sources.
#include <QtGlobal>
extern "C" const char* qb_qt_version() { return qVersion(); }
