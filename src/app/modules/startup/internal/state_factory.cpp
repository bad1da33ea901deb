#include "app/modules/startup/internal/state_factory.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/modules/shared/state_machine/class_table.h"
#include "app/modules/startup/internal/card/mondrel_create_pin_state.h"
#include "app/modules/startup/internal/card/mondrel_display_seed_phrase_state.h"
#include "app/modules/startup/internal/card/mondrel_empty_state.h"
#include "app/modules/startup/internal/card/mondrel_enter_pin_state.h"
#include "app/modules/startup/internal/card/mondrel_enter_puk_state.h"
#include "app/modules/startup/internal/card/mondrel_enter_seed_phrase_words_state.h"
#include "app/modules/startup/internal/card/mondrel_insert_mondrel_state.h"
#include "app/modules/startup/internal/card/mondrel_inserted_mondrel_state.h"
#include "app/modules/startup/internal/card/mondrel_locked_state.h"
#include "app/modules/startup/internal/card/mondrel_max_pairing_slots_reached_state.h"
#include "app/modules/startup/internal/card/mondrel_max_pin_retries_reached_state.h"
#include "app/modules/startup/internal/card/mondrel_max_puk_retries_reached_state.h"
#include "app/modules/startup/internal/card/mondrel_no_pcsc_service_state.h"
#include "app/modules/startup/internal/card/mondrel_not_empty_state.h"
#include "app/modules/startup/internal/card/mondrel_not_mondrel_state.h"
#include "app/modules/startup/internal/card/mondrel_pin_set_state.h"
#include "app/modules/startup/internal/card/mondrel_plugin_reader_state.h"
#include "app/modules/startup/internal/card/mondrel_reading_mondrel_state.h"
#include "app/modules/startup/internal/card/mondrel_recognized_mondrel_state.h"
#include "app/modules/startup/internal/card/mondrel_recover_state.h"
#include "app/modules/startup/internal/card/mondrel_repeat_pin_state.h"
#include "app/modules/startup/internal/card/mondrel_wrong_mondrel_state.h"
#include "app/modules/startup/internal/card/mondrel_wrong_pin_state.h"
#include "app/modules/startup/internal/card/mondrel_wrong_puk_state.h"
#include "app/modules/startup/internal/fetching/profile_fetching_announcement_state.h"
#include "app/modules/startup/internal/fetching/profile_fetching_state.h"
#include "app/modules/startup/internal/fetching/profile_fetching_success_state.h"
#include "app/modules/startup/internal/fetching/profile_fetching_timeout_state.h"
#include "app/modules/startup/internal/login/login_mondrel_converted_to_regular_account_state.h"
#include "app/modules/startup/internal/login/login_mondrel_empty_state.h"
#include "app/modules/startup/internal/login/login_mondrel_enter_password_state.h"
#include "app/modules/startup/internal/login/login_mondrel_enter_pin_state.h"
#include "app/modules/startup/internal/login/login_mondrel_insert_mondrel_state.h"
#include "app/modules/startup/internal/login/login_mondrel_inserted_mondrel_state.h"
#include "app/modules/startup/internal/login/login_mondrel_max_pairing_slots_reached_state.h"
#include "app/modules/startup/internal/login/login_mondrel_max_pin_retries_reached_state.h"
#include "app/modules/startup/internal/login/login_mondrel_max_puk_retries_reached_state.h"
#include "app/modules/startup/internal/login/login_mondrel_pin_verified_state.h"
#include "app/modules/startup/internal/login/login_mondrel_reading_mondrel_state.h"
#include "app/modules/startup/internal/login/login_mondrel_recognized_mondrel_state.h"
#include "app/modules/startup/internal/login/login_mondrel_wrong_mondrel_state.h"
#include "app/modules/startup/internal/login/login_mondrel_wrong_pin_state.h"
#include "app/modules/startup/internal/login/login_no_pcsc_service_state.h"
#include "app/modules/startup/internal/login/login_not_mondrel_state.h"
#include "app/modules/startup/internal/login/login_plugin_state.h"
#include "app/modules/startup/internal/login/login_state.h"
#include "app/modules/startup/internal/login/lost_mondrel_options_state.h"
#include "app/modules/startup/internal/onboarding/biometrics_state.h"
#include "app/modules/startup/internal/onboarding/notification_state.h"
#include "app/modules/startup/internal/onboarding/recover_old_user_state.h"
#include "app/modules/startup/internal/onboarding/sync_device_result_state.h"
#include "app/modules/startup/internal/onboarding/sync_device_with_sync_code_state.h"
#include "app/modules/startup/internal/onboarding/user_profile_chat_key_state.h"
#include "app/modules/startup/internal/onboarding/user_profile_confirm_password_state.h"
#include "app/modules/startup/internal/onboarding/user_profile_create_password_state.h"
#include "app/modules/startup/internal/onboarding/user_profile_create_same_chat_key_state.h"
#include "app/modules/startup/internal/onboarding/user_profile_create_state.h"
#include "app/modules/startup/internal/onboarding/user_profile_enter_seed_phrase_state.h"
#include "app/modules/startup/internal/onboarding/user_profile_import_seed_phrase_state.h"
#include "app/modules/startup/internal/onboarding/user_profile_wrong_seed_phrase_state.h"
#include "app/modules/startup/internal/onboarding/welcome_state.h"
#include "app/modules/startup/internal/onboarding/welcome_state_new_user.h"
#include "app/modules/startup/internal/onboarding/welcome_state_old_user.h"
#include "logging/logger.h"

namespace velkor::startup {
namespace {

using S = StartupStateType;
template <class Class>
constexpr auto make = &state_machine::construct<Class>;

// One class per state type; NoState has none.
constexpr std::array<state_machine::ClassRow<StartupFlowState>, kStartupStateTypeCount - 1>
    kClasses{{
        {S::AllowNotifications, make<NotificationState>},
        {S::Welcome, make<WelcomeState>},
        {S::WelcomeNewVelkorUser, make<WelcomeStateNewUser>},
        {S::WelcomeOldVelkorUser, make<WelcomeStateOldUser>},
        {S::UserProfileCreate, make<UserProfileCreateState>},
        {S::UserProfileCreateSameChatKey, make<UserProfileCreateSameChatKeyState>},
        {S::UserProfileChatKey, make<UserProfileChatKeyState>},
        {S::UserProfileCreatePassword, make<UserProfileCreatePasswordState>},
        {S::UserProfileConfirmPassword, make<UserProfileConfirmPasswordState>},
        {S::UserProfileImportSeedPhrase, make<UserProfileImportSeedPhraseState>},
        {S::UserProfileEnterSeedPhrase, make<UserProfileEnterSeedPhraseState>},
        {S::UserProfileWrongSeedPhrase, make<UserProfileWrongSeedPhraseState>},
        {S::Biometrics, make<BiometricsState>},
        {S::MondrelNoPCSCService, make<MondrelNoPCSCServiceState>},
        {S::MondrelPluginReader, make<MondrelPluginReaderState>},
        {S::MondrelInsertMondrel, make<MondrelInsertMondrelState>},
        {S::MondrelInsertedMondrel, make<MondrelInsertedMondrelState>},
        {S::MondrelReadingMondrel, make<MondrelReadingMondrelState>},
        {S::MondrelRecognizedMondrel, make<MondrelRecognizedMondrelState>},
        {S::MondrelWrongMondrel, make<MondrelWrongMondrelState>},
        {S::MondrelCreatePin, make<MondrelCreatePinState>},
        {S::MondrelRepeatPin, make<MondrelRepeatPinState>},
        {S::MondrelPinSet, make<MondrelPinSetState>},
        {S::MondrelEnterPin, make<MondrelEnterPinState>},
        {S::MondrelWrongPin, make<MondrelWrongPinState>},
        {S::MondrelEnterPuk, make<MondrelEnterPukState>},
        {S::MondrelWrongPuk, make<MondrelWrongPukState>},
        {S::MondrelDisplaySeedPhrase, make<MondrelDisplaySeedPhraseState>},
        {S::MondrelEnterSeedPhraseWords, make<MondrelEnterSeedPhraseWordsState>},
        {S::MondrelNotEmpty, make<MondrelNotEmptyState>},
        {S::MondrelEmpty, make<MondrelEmptyState>},
        {S::MondrelNotMondrel, make<MondrelNotMondrelState>},
        {S::MondrelLocked, make<MondrelLockedState>},
        {S::MondrelRecover, make<MondrelRecoverState>},
        {S::MondrelMaxPairingSlotsReached, make<MondrelMaxPairingSlotsReachedState>},
        {S::MondrelMaxPinRetriesReached, make<MondrelMaxPinRetriesReachedState>},
        {S::MondrelMaxPukRetriesReached, make<MondrelMaxPukRetriesReachedState>},
        {S::Login, make<LoginState>},
        {S::LoginNoPCSCService, make<LoginNoPCSCServiceState>},
        {S::LoginPlugin, make<LoginPluginState>},
        {S::LoginMondrelInsertMondrel, make<LoginMondrelInsertMondrelState>},
        {S::LoginMondrelInsertedMondrel, make<LoginMondrelInsertedMondrelState>},
        {S::LoginMondrelReadingMondrel, make<LoginMondrelReadingMondrelState>},
        {S::LoginMondrelRecognizedMondrel, make<LoginMondrelRecognizedMondrelState>},
        {S::LoginMondrelEnterPin, make<LoginMondrelEnterPinState>},
        {S::LoginMondrelEnterPassword, make<LoginMondrelEnterPasswordState>},
        {S::LoginMondrelPinVerified, make<LoginMondrelPinVerifiedState>},
        {S::LoginMondrelWrongMondrel, make<LoginMondrelWrongMondrelState>},
        {S::LoginMondrelWrongPin, make<LoginMondrelWrongPinState>},
        {S::LoginMondrelMaxPinRetriesReached, make<LoginMondrelMaxPinRetriesReachedState>},
        {S::LoginMondrelMaxPukRetriesReached, make<LoginMondrelMaxPukRetriesReachedState>},
        {S::LoginMondrelMaxPairingSlotsReached, make<LoginMondrelMaxPairingSlotsReachedState>},
        {S::LoginMondrelEmpty, make<LoginMondrelEmptyState>},
        {S::LoginNotMondrel, make<LoginNotMondrelState>},
        {S::LoginMondrelConvertedToRegularAccount,
         make<LoginMondrelConvertedToRegularAccountState>},
        {S::RecoverOldUser, make<RecoverOldUserState>},
        {S::ProfileFetching, make<ProfileFetchingState>},
        {S::ProfileFetchingSuccess, make<ProfileFetchingSuccessState>},
        {S::ProfileFetchingTimeout, make<ProfileFetchingTimeoutState>},
        {S::ProfileFetchingAnnouncement, make<ProfileFetchingAnnouncementState>},
        {S::LostMondrelOptions, make<LostMondrelOptionsState>},
        {S::SyncDeviceWithSyncCode, make<SyncDeviceWithSyncCodeState>},
        {S::SyncDeviceResult, make<SyncDeviceResultState>},
    }};

constexpr std::array<StartupStateType, 5> kOnboardingReadingStates{
    S::MondrelPluginReader, S::MondrelInsertMondrel, S::MondrelInsertedMondrel,
    S::MondrelReadingMondrel, S::MondrelRecognizedMondrel};
constexpr std::array<StartupStateType, 6> kLoginReadingStates{S::Login,
                                                              S::LoginPlugin,
                                                              S::LoginMondrelInsertMondrel,
                                                              S::LoginMondrelInsertedMondrel,
                                                              S::LoginMondrelReadingMondrel,
                                                              S::LoginMondrelRecognizedMondrel};

template <std::size_t N>
bool contains(const std::array<StartupStateType, N>& list, StartupStateType state) {
  return std::find(list.begin(), list.end(), state) != list.end();
}

}  // namespace

StatePtr createState(StartupStateType state, StartupFlowType flow, StatePtr backState) {
  if (auto made = state_machine::createFrom<StartupFlowState>(kClasses, state, flow,
                                                              std::move(backState))) {
    return made;
  }
  logging::Logger{"startup-module-state-factory"}.error("No implementation available for state ",
                                                        {{"state", std::string(toString(state))}});
  return nullptr;
}

StatePtr findBackStateWhichDoesNotBelongToAnyOfReadingStates(StatePtr state) {
  while (state != nullptr && (contains(kOnboardingReadingStates, state->stateType()) ||
                              contains(kLoginReadingStates, state->stateType()))) {
    state = state->getBackState();
  }
  return state;
}

StatePtr findBackStateWithTargetedStateType(StatePtr state, StartupStateType targeted) {
  while (state != nullptr && state->stateType() != targeted) state = state->getBackState();
  return state;
}

}  // namespace velkor::startup
