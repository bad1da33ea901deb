// Flat functions of the single-instance guard.
#include "desktop/flat_handle.h"
#include "desktop/flat_text.h"
#include "desktop/single_instance.h"
#include "qml_bridge/desktop/qb_desktop.h"

extern "C" {

// The constructor makes the whole decision, waiting briefly for a running instance to answer. No
// parent is passed, so the caller must release the handle with qb_singleinstance_delete.
QbObject* qb_singleinstance_create(const char* uniqueName, const char* eventStr) {
  return Velkor::toHandle(
      new SingleInstance(Velkor::fromFlatText(uniqueName), Velkor::fromFlatText(eventStr)));
}

bool qb_singleinstance_isfirst(QbObject* handle) {
  const auto* guard = Velkor::fromHandle<SingleInstance>(handle);
  // False also covers a failed setup; a non-empty qb_singleinstance_failure tells that apart from
  // a second instance.
  return guard != nullptr && guard->isFirstInstance();
}

char* qb_singleinstance_failure(QbObject* handle) {
  const auto* guard = Velkor::fromHandle<SingleInstance>(handle);
  return Velkor::newFlatText(guard == nullptr ? QString() : guard->failure());
}

void qb_singleinstance_delete(QbObject* handle) {
  // The destructor closes a listening server, ending this process's claim to be first.
  delete Velkor::fromHandle<SingleInstance>(handle);
}

}  // extern "C"
