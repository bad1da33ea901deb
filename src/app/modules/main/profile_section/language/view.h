#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/profile_section/language/io_interface.h"
#include "app/modules/main/profile_section/language/model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section {

// The language page for QML: the installed languages and the current one,
// which follows the language service's announcements only. Created and
// owned by the page module; GUI thread only.
class LanguageView : public qml::Bridged<LanguageView> {
 public:
  static constexpr std::string_view kLanguageChanged = "languageChanged";

  [[nodiscard]] static const qml::BridgedType<LanguageView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] LanguageInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override { return ""; }
  [[nodiscard]] static std::shared_ptr<LanguageView> newView(LanguageInterface& delegate);

  explicit LanguageView(LanguageInterface& delegate);

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  [[nodiscard]] LanguageModel& model() { return *model_; }
  void setLanguage(const std::string& language);

  [[nodiscard]] qml::QVariant getModel() const { return modelVariant_; }
  [[nodiscard]] std::string getLanguage() const { return currentLanguage_; }

 private:
  LanguageInterface& delegate_;
  std::shared_ptr<LanguageModel> model_;
  qml::QVariant modelVariant_;
  std::string currentLanguage_;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section
