/*
 * Lets the language page's controller and view call back into the module without knowing its
 * concrete type; an operation that is not overridden ends in unimplemented().
 */
#pragma once

#include <string>

#include "app/modules/shared/value_error.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::profile_section {

using shared::unimplemented;

// The language page's access interface. GUI thread only.
class LanguageInterface {
 public:
  LanguageInterface() = default;
  LanguageInterface(const LanguageInterface&) = delete;
  LanguageInterface& operator=(const LanguageInterface&) = delete;
  virtual ~LanguageInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const { unimplemented(); }
  // Only a request: the page shows the new language once onCurrentLanguageChanged brings it back.
  virtual void changeLanguage(const std::string& /*language*/) { unimplemented(); }
  virtual void onCurrentLanguageChanged(const std::string& /*language*/) { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
};

}  // namespace velkor::profile_section
