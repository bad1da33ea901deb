#pragma once

#include <memory>
#include <string>

#include "app/modules/main/profile_section/io_interface.h"
#include "app/modules/main/profile_section/language/controller.h"
#include "app/modules/main/profile_section/language/io_interface.h"
#include "app/modules/main/profile_section/language/view.h"

namespace velkor::profile_section {

// The language page: lists the installed translations the locale table
// knows and switches language through the language service. Owned by the
// settings root; GUI thread only.
class LanguageModule final : public LanguageInterface {
 public:
  LanguageModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                 language::LanguageService& languageService);
  ~LanguageModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  [[nodiscard]] qml::QVariant getModuleAsVariant() const override { return viewVariant_; }
  void changeLanguage(const std::string& language) override;
  void onCurrentLanguageChanged(const std::string& language) override;
  void viewDidLoad() override;

  [[nodiscard]] LanguageView& view() const { return *view_; }

 private:
  void populateLanguageModel();

  ProfileSectionInterface& delegate_;
  std::unique_ptr<LanguageController> controller_;
  std::shared_ptr<LanguageView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section
