/*
 * Turns application events into calls on the smart-card page and forwards the page's queries to
 * the wallet service. init() registers the handlers, which hand their news straight to the
 * delegate, some after a test that drops what does not concern the page. Small changes travel with
 * the fields they touch, while a synchronization or a saved or deleted account makes the page
 * rebuild its list. The handlers capture this, so the subscriptions must be gone before the
 * controller is.
 */
#include "app/modules/main/profile_section/mondrel/controller.h"

#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/contacts/dto/contacts_args.h"
#include "app_service/service/wallet_account/service.h"

namespace velkor::profile_section::mondrel_settings {

namespace {

using core::ArgsPtr;
using wallet_account::MondrelArgs;

}  // namespace

MondrelSettingsController::MondrelSettingsController(
    MondrelSettingsInterface& delegate, core::EventEmitter& events,
    wallet_account::WalletAccountService& walletAccountService)
    : delegate_(delegate), events_(events), walletAccountService_(walletAccountService) {}

void MondrelSettingsController::init() {
  events_.on(mondrel_popup::kSharedMondreModuleFlowTerminated,
             [this](const mondrel_popup::SharedMondreModuleFlowTerminatedArgs& a) {
               // Without this test, the end of another host's popup would make this page release
               // its own.
               if (a.uniqueIdentifier != kMondrelSettingsIdentifier) return;
               delegate_.onSharedMondreModuleFlowTerminated(a.lastStepInTheCurrentFlow);
             });
  events_.on(mondrel_popup::kSharedMondreModuleDisplayPopup,
             [this](const mondrel_popup::SharedMondreModuleBaseArgs& a) {
               // Another host's popup must not make this page's view show one.
               if (a.uniqueIdentifier != kMondrelSettingsIdentifier) return;
               delegate_.onDisplayMondrelSharedModuleFlow();
             });
  events_.on(contacts::kEventLoggedInUserImageChanged,
             [this] { delegate_.onLoggedInUserImageChanged(); });
  events_.on(wallet_account::kEventNewMondrelSet, [this](const MondrelArgs& a) {
    // A failed attempt leaves the list as it is.
    if (!a.success) return;
    delegate_.onNewMondrelSet(a.mondrel);
  });
  events_.on(wallet_account::kEventMondrelsSynchronized, [this](const MondrelArgs& a) {
    if (!a.success) return;
    delegate_.rebuildMondrelsList();
  });
  events_.on(wallet_account::kEventMondrelLocked, [this](const MondrelArgs& a) {
    // Key pair first, card second: both are strings, so swapped arguments would still compile.
    delegate_.onMondrelLocked(a.mondrel.keyUid, a.mondrel.mondrelUid);
  });
  events_.on(wallet_account::kEventMondrelUnlocked, [this](const MondrelArgs& a) {
    delegate_.onMondrelUnlocked(a.mondrel.keyUid, a.mondrel.mondrelUid);
  });
  events_.on(wallet_account::kEventMondrelNameChanged, [this](const MondrelArgs& a) {
    delegate_.onMondrelNameChanged(a.mondrel.mondrelUid, a.mondrel.mondrelName);
  });
  events_.on(wallet_account::kEventMondrelUidUpdated, [this](const MondrelArgs& a) {
    // a.mondrel already carries the new uid, so the old one travels in a field of its own. A
    // change from "A" to "B" arrives as onMondrelUidUpdated("A", "B").
    delegate_.onMondrelUidUpdated(a.oldMondrelUid, a.mondrel.mondrelUid);
  });
  events_.on(wallet_account::kEventMondrelAccountsRemoved, [this](const MondrelArgs& a) {
    if (!a.success) return;
    delegate_.onMondrelAccountsRemoved(a.mondrel.keyUid, a.mondrel.mondrelUid,
                                       a.mondrel.accountsAddresses);
  });
  events_.on(wallet_account::kEventWalletAccountUpdated,
             [this](const wallet_account::AccountArgs& a) {
               // The account is dereferenced below, so a null pointer has to stop here.
               if (a.account == nullptr) return;
               delegate_.onWalletAccountUpdated(*a.account);
             });
  // These two handlers take no payload, so there is nothing to patch a single entry with and the
  // whole list is rebuilt.
  events_.on(wallet_account::kEventAccountSaved, [this] { delegate_.rebuildMondrelsList(); });
  events_.on(wallet_account::kEventAccountDeleted, [this] { delegate_.rebuildMondrelsList(); });
}

std::vector<wallet_account::KeypairDtoPtr> MondrelSettingsController::getKeypairs() const {
  return walletAccountService_.getKeypairs();
}

// Asked afresh at each call, so a rebuild triggered by an event reads what the service returns at
// that moment.
std::vector<wallet_account::MondrelDto>
MondrelSettingsController::getAllKnownMondrelsGroupedByKeyUid() const {
  return walletAccountService_.getAllKnownMondrelsGroupedByKeyUid();
}

std::vector<wallet_account::MondrelDto> MondrelSettingsController::getAllKnownMondrels() const {
  return walletAccountService_.getAllKnownMondrels();
}

}  // namespace velkor::profile_section::mondrel_settings
