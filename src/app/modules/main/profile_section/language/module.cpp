/*
 * Runs the language page between the language service and QML. Loading goes from load through the
 * view back to viewDidLoad, which fills the list, sets the current language and reports to the
 * root. A change requested in QML goes to the service, and the view is updated only when the
 * resulting event returns.
 */
#include "app/modules/main/profile_section/language/module.h"

#include "app/modules/main/profile_section/language/locale_table.h"
#include "logging/logger.h"

namespace velkor::profile_section {

namespace {
const logging::Logger kLog{""};
}  // namespace

LanguageModule::LanguageModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                               language::LanguageService& languageService)
    : delegate_(delegate),
      controller_(std::make_unique<LanguageController>(*this, events, languageService)),
      view_(LanguageView::newView(*this)),
      viewVariant_(*view_) {}

LanguageModule::~LanguageModule() { dispose(); }

void LanguageModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // The controller goes first, so no language event can reach a disposed view.
  controller_->dispose();
  view_->dispose();
  viewVariant_.dispose();
}

void LanguageModule::load() {
  controller_->init();
  view_->load();
}

void LanguageModule::viewDidLoad() {
  populateLanguageModel();
  view_->setLanguage(controller_->getCurrentLanguage());
  // Set before the report, so the root already finds this page loaded when it checks.
  moduleLoaded_ = true;
  delegate_.languageModuleDidLoad();
}

void LanguageModule::populateLanguageModel() {
  std::vector<LanguageItem> items;
  for (const std::string& code : controller_->getLanguages()) {
    const LocaleDetails* details = findLocaleDetails(code);
    if (details == nullptr) {
      kLog.warn("missing locale details", {{"locale", code}});
      // With codes "en", "xx" and "de", the page lists "en" and "de".
      continue;
    }
    items.push_back(initItem(code, std::string(details->name), std::string(details->native),
                             std::string(details->flag), details->state));
  }
  view_->model().setItems(std::move(items));
}

void LanguageModule::changeLanguage(const std::string& language) {
  controller_->changeLanguage(language);
}

void LanguageModule::onCurrentLanguageChanged(const std::string& language) {
  view_->setLanguage(language);
}

}  // namespace velkor::profile_section
