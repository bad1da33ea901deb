/*
 * Joins the communities page's view and controller behind one interface. A QML request enters
 * through a view slot, lands in an override here and goes on through the controller to the
 * community service. Loading runs the other way: load() asks the view, which calls viewDidLoad(),
 * and that sets the loaded flag and informs the settings root.
 */
#pragma once

#include <memory>
#include <string>

#include "app/modules/main/profile_section/communities/controller.h"
#include "app/modules/main/profile_section/communities/io_interface.h"
#include "app/modules/main/profile_section/communities/view.h"
#include "app/modules/main/profile_section/io_interface.h"

namespace velkor::profile_section {

// The communities settings page: hands invite, leave and mute to the
// community service; keeps no community state. Owned by the settings root;
// GUI thread only.
class CommunitiesSettingsModule final : public CommunitiesSettingsInterface {
 public:
  CommunitiesSettingsModule(ProfileSectionInterface& delegate,
                            community::CommunityService& communityService);
  // Runs dispose(), so an owner may simply drop the module.
  ~CommunitiesSettingsModule() override;

  void dispose() override;
  // The view calls viewDidLoad() back within this call, so isLoaded() is already true when it
  // returns.
  void load() override { view_->load(); }
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  [[nodiscard]] qml::QVariant getModuleAsVariant() const override { return viewVariant_; }
  void viewDidLoad() override;
  [[nodiscard]] std::string inviteUsersToCommunity(const std::string& communityID,
                                                   const std::string& pubKeysJSON,
                                                   const std::string& inviteMessage) override {
    return controller_->inviteUsersToCommunity(communityID, pubKeysJSON, inviteMessage);
  }
  void leaveCommunity(const std::string& communityID) override {
    controller_->leaveCommunity(communityID);
  }
  void setCommunityMuted(const std::string& communityID, bool muted) override {
    controller_->setCommunityMuted(communityID, muted);
  }

  // The reference is valid only as long as the module holds the view.
  [[nodiscard]] CommunitiesSettingsView& view() const { return *view_; }

 private:
  ProfileSectionInterface& delegate_;
  std::unique_ptr<CommunitiesSettingsController> controller_;
  // Declared before viewVariant_, which is built from it; swapping the two would wrap a view that
  // does not exist yet.
  std::shared_ptr<CommunitiesSettingsView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  // Guards dispose() only; isLoaded() stays true after the page was disposed.
  bool disposed_ = false;
};

}  // namespace velkor::profile_section
