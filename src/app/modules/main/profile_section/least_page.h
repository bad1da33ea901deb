#pragma once

#include <memory>
#include <string_view>

#include "app/modules/main/profile_section/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section {

// The empty view of a settings page that has no screen of its own yet.
class LeastPageView : public qml::Bridged<LeastPageView> {
 public:
  [[nodiscard]] static const qml::BridgedType<LeastPageView>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return ""; }
};

// A settings page as far as it goes today (devices, history and
// messaging nodes, notification exemptions, ENS usernames, communities,
// smart card, wallet): its load marks it loaded and reports to the root; it
// shows QML an empty view (the wallet page two, one per sub-page). Each
// page's module proper replaces it. Owned by the root; GUI thread only.
class LeastPage {
 public:
  using Report = void (ProfileSectionInterface::*)();

  LeastPage(ProfileSectionInterface& delegate, Report report, bool twoViews = false);
  ~LeastPage();
  LeastPage(const LeastPage&) = delete;
  LeastPage& operator=(const LeastPage&) = delete;

  void load();
  [[nodiscard]] bool isLoaded() const { return loaded_; }
  [[nodiscard]] qml::QVariant getModuleAsVariant() const { return firstVariant_; }
  [[nodiscard]] qml::QVariant getSecondModuleAsVariant() const { return secondVariant_; }
  void dispose() noexcept;

 private:
  ProfileSectionInterface& delegate_;
  Report report_;
  std::shared_ptr<LeastPageView> first_;
  qml::QVariant firstVariant_;
  std::shared_ptr<LeastPageView> second_;
  qml::QVariant secondVariant_;
  bool loaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section
