/*
 * Builds the communities page, reports its loading to the settings root and takes it down once.
 */
#include "app/modules/main/profile_section/communities/module.h"

namespace velkor::profile_section {

// The controller and the view receive a module still under construction, so their constructors may
// only store the reference. viewVariant_ wraps *view_ and must be initialised after it.
CommunitiesSettingsModule::CommunitiesSettingsModule(ProfileSectionInterface& delegate,
                                                     community::CommunityService& communityService)
    : delegate_(delegate),
      controller_(std::make_unique<CommunitiesSettingsController>(*this, communityService)),
      view_(CommunitiesSettingsView::newView(*this)),
      viewVariant_(*view_) {}

CommunitiesSettingsModule::~CommunitiesSettingsModule() { dispose(); }

void CommunitiesSettingsModule::dispose() {
  // The destructor calls this again after an owner's own call.
  if (disposed_) return;
  disposed_ = true;
  view_->dispose();
  viewVariant_.dispose();
}

void CommunitiesSettingsModule::viewDidLoad() {
  moduleLoaded_ = true;
  delegate_.communitiesModuleDidLoad();
}

}  // namespace velkor::profile_section
