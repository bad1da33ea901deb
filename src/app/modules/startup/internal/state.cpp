#include "app/modules/startup/internal/state.h"

#include <array>
#include <utility>

#include "app/modules/startup/internal/state_factory.h"

namespace velkor::startup {
namespace {

constexpr std::array<std::string_view, kStartupFlowTypeCount> kFlowNames{
    "General",
    "FirstRunNewUserNewKeys",
    "FirstRunNewUserNewMondrelKeys",
    "FirstRunNewUserImportSeedPhrase",
    "FirstRunNewUserImportSeedPhraseIntoMondrel",
    "FirstRunOldUserSyncCode",
    "FirstRunOldUserMondrelImport",
    "FirstRunOldUserImportSeedPhrase",
    "AppLogin",
    "LostMondrelReplacement",
    "LostMondrelConvertToRegularAccount",
};

constexpr std::array<std::string_view, kStartupStateTypeCount> kStateNames{
    "NoState",
    "AllowNotifications",
    "Welcome",
    "WelcomeNewVelkorUser",
    "WelcomeOldVelkorUser",
    "RecoverOldUser",
    "UserProfileCreate",
    "UserProfileCreateSameChatKey",
    "UserProfileChatKey",
    "UserProfileCreatePassword",
    "UserProfileConfirmPassword",
    "UserProfileImportSeedPhrase",
    "UserProfileEnterSeedPhrase",
    "UserProfileWrongSeedPhrase",
    "Biometrics",
    "MondrelNoPCSCService",
    "MondrelPluginReader",
    "MondrelInsertMondrel",
    "MondrelInsertedMondrel",
    "MondrelReadingMondrel",
    "MondrelRecognizedMondrel",
    "MondrelWrongMondrel",
    "MondrelCreatePin",
    "MondrelRepeatPin",
    "MondrelPinSet",
    "MondrelEnterPin",
    "MondrelWrongPin",
    "MondrelEnterPuk",
    "MondrelWrongPuk",
    "MondrelDisplaySeedPhrase",
    "MondrelEnterSeedPhraseWords",
    "MondrelNotEmpty",
    "MondrelEmpty",
    "MondrelNotMondrel",
    "MondrelLocked",
    "MondrelRecover",
    "MondrelMaxPairingSlotsReached",
    "MondrelMaxPinRetriesReached",
    "MondrelMaxPukRetriesReached",
    "Login",
    "LoginNoPCSCService",
    "LoginPlugin",
    "LoginMondrelInsertMondrel",
    "LoginMondrelInsertedMondrel",
    "LoginMondrelReadingMondrel",
    "LoginMondrelRecognizedMondrel",
    "LoginMondrelEnterPin",
    "LoginMondrelEnterPassword",
    "LoginMondrelPinVerified",
    "LoginMondrelWrongMondrel",
    "LoginMondrelWrongPin",
    "LoginMondrelMaxPinRetriesReached",
    "LoginMondrelMaxPukRetriesReached",
    "LoginMondrelMaxPairingSlotsReached",
    "LoginMondrelEmpty",
    "LoginNotMondrel",
    "LoginMondrelConvertedToRegularAccount",
    "ProfileFetching",
    "ProfileFetchingSuccess",
    "ProfileFetchingTimeout",
    "ProfileFetchingAnnouncement",
    "LostMondrelOptions",
    "SyncDeviceWithSyncCode",
    "SyncDeviceResult",
};

}  // namespace

std::string_view toString(StartupFlowType flow) {
  const auto index = static_cast<std::size_t>(flow);
  return index < kFlowNames.size() ? kFlowNames[index] : std::string_view{};
}

std::string_view toString(StartupStateType state) {
  const auto index = static_cast<std::size_t>(state);
  return index < kStateNames.size() ? kStateNames[index] : std::string_view{};
}

StatePtr StartupFlowState::make(StartupStateType state, StartupFlowType flow, StatePtr backState) {
  return createState(state, flow, std::move(backState));
}

}  // namespace velkor::startup
