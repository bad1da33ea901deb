#pragma once

#include <string>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/profile_section/language/io_interface.h"

namespace velkor::language {
class LanguageService;
}

namespace velkor::profile_section {

// The language page's road to the language service and its subscription to
// "languageUpdated", which `dispose` drops.
class LanguageController {
 public:
  LanguageController(LanguageInterface& delegate, core::EventEmitter& events,
                     language::LanguageService& languageService);

  void init();
  void dispose() { events_.disconnect(); }
  [[nodiscard]] std::vector<std::string> getLanguages() const;
  [[nodiscard]] std::string getCurrentLanguage() const;
  void changeLanguage(const std::string& language);

 private:
  LanguageInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  language::LanguageService& languageService_;
};

}  // namespace velkor::profile_section
