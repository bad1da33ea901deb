#include "app/modules/main/profile_section/language/controller.h"

#include "app_service/service/language/service.h"

namespace velkor::profile_section {

LanguageController::LanguageController(LanguageInterface& delegate, core::EventEmitter& events,
                                       language::LanguageService& languageService)
    : delegate_(delegate), events_(events), languageService_(languageService) {}

void LanguageController::init() {
  events_.on(language::kEventLanguageUpdated, [this](const language::LanguageUpdatedArgs& value) {
    delegate_.onCurrentLanguageChanged(value.language);
  });
}

std::vector<std::string> LanguageController::getLanguages() const {
  return languageService_.languages();
}

std::string LanguageController::getCurrentLanguage() const {
  return languageService_.currentLanguage();
}

// The service refuses a code without a shipped translation, so no other
// text is ever turned into a file name.
void LanguageController::changeLanguage(const std::string& language) {
  (void)languageService_.setLanguage(language);
}

}  // namespace velkor::profile_section
