/*
 * Owns the handle of a single-instance guard made through the flat functions. newSingleInstance()
 * builds the object and calls setup(), which stores the handle; dispose() or the destructor
 * releases it.
 */
#include "qml_bridge/desktop/single_instance.h"

#include <string>

#include "qml_bridge/desktop/qb_desktop.h"

namespace velkor::qml {

SingleInstance::~SingleInstance() { dispose(); }

std::shared_ptr<SingleInstance> SingleInstance::newSingleInstance(std::string_view uniqueName,
                                                                  std::string_view eventStr) {
  auto guard = std::make_shared<SingleInstance>();
  guard->setup(uniqueName, eventStr);
  return guard;
}

void SingleInstance::setup(std::string_view uniqueName, std::string_view eventStr) {
  // An object that already has a guard keeps it, and the new arguments are ignored.
  if (vptr() != nullptr) {
    return;
  }
  // A string_view need not end in a terminator, so std::string copies supply one.
  adoptQtObject(
      qb_singleinstance_create(std::string(uniqueName).c_str(), std::string(eventStr).c_str()));
}

bool SingleInstance::secondInstance() const { return !qb_singleinstance_isfirst(vptr()); }

std::string SingleInstance::failure() const {
  if (vptr() == nullptr) return {};
  char* text = qb_singleinstance_failure(vptr());
  std::string failure = text == nullptr ? std::string() : std::string(text);
  // Freed only after the copy above has been taken.
  qb_chararray_delete(text);
  return failure;
}

void SingleInstance::dispose() noexcept {
  if (vptr() != nullptr) {
    qb_singleinstance_delete(vptr());
    adoptQtObject(nullptr);
  }
}

}  // namespace velkor::qml
