#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/profile_section/profile/io_interface.h"
#include "app/modules/shared_models/social_links_model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section {

// The profile page for QML: the picture, the display name, the bio and the
// social links as a saved list and a working copy; dirty while they differ.
// Created and owned by the page module; GUI thread only.
class ProfileView : public qml::Bridged<ProfileView> {
 public:
  static constexpr std::string_view kSocialLinksDirtyChanged = "socialLinksDirtyChanged";
  static constexpr std::string_view kSocialLinksJsonChanged = "socialLinksJsonChanged";
  static constexpr std::string_view kTemporarySocialLinksJsonChanged =
      "temporarySocialLinksJsonChanged";
  static constexpr std::string_view kBioChanged = "bioChanged";
  static constexpr std::string_view kSocialLinksSaveFailed = "socialLinksSaveFailed";

  [[nodiscard]] static const qml::BridgedType<ProfileView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] ProfileInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override {
    return "profile-section-profile-module";
  }
  [[nodiscard]] static std::shared_ptr<ProfileView> newView(ProfileInterface& delegate);

  explicit ProfileView(ProfileInterface& delegate);

  // ---- for the module ----
  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  // Both lists become these rows; the dirty state changes only with an
  // outside update, which then says so.
  void socialLinksSaved(const std::vector<shared_models::SocialLinkItem>& items);
  void emitBioChangedSignal() { emitSignal(kBioChanged); }
  [[nodiscard]] shared_models::SocialLinksModel& temporarySocialLinksModel() {
    return *temporarySocialLinksModel_;
  }
  [[nodiscard]] shared_models::SocialLinksModel& socialLinksModel() { return *socialLinksModel_; }

  // ---- QML ----
  [[nodiscard]] qml::QVariant getSocialLinksModel() const { return socialLinksModelVariant_; }
  [[nodiscard]] qml::QVariant getTemporarySocialLinksModel() const {
    return temporarySocialLinksModelVariant_;
  }
  [[nodiscard]] bool areSocialLinksDirty() const;
  [[nodiscard]] std::string getSocialLinksJson() const;
  [[nodiscard]] std::string getTemporarySocialLinksJson() const;
  [[nodiscard]] bool containsSocialLink(const std::string& text, const std::string& url) const;
  void createLink(const std::string& text, const std::string& url, std::int64_t linkType,
                  const std::string& icon);
  void removeLink(const std::string& uuid);
  void updateLink(const std::string& uuid, const std::string& text, const std::string& url);
  void moveLink(std::int64_t fromRow, std::int64_t toRow);
  void resetSocialLinks();
  void saveSocialLinks(bool silent);

  // Compact JSON of the rows: uuid, text, url, the type's name, icon.
  [[nodiscard]] static std::string toJson(const std::vector<shared_models::SocialLinkItem>& items);

 private:
  void editDone();

  ProfileInterface& delegate_;
  std::shared_ptr<shared_models::SocialLinksModel> socialLinksModel_;
  qml::QVariant socialLinksModelVariant_;
  std::shared_ptr<shared_models::SocialLinksModel> temporarySocialLinksModel_;
  qml::QVariant temporarySocialLinksModelVariant_;
  bool saving_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section
