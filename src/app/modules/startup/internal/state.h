#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "app/modules/shared/state_machine/flow_state.h"
#include "app/modules/shared/state_machine/rows.h"
#include "app_service/service/mondrel/dto/mondrel_event.h"

namespace velkor::startup {

class StartupController;

// Which onboarding or login path a screen belongs to. The enumerator names
// are the texts QML receives.
enum class StartupFlowType : std::uint8_t {
  General = 0,
  FirstRunNewUserNewKeys,
  FirstRunNewUserNewMondrelKeys,
  FirstRunNewUserImportSeedPhrase,
  FirstRunNewUserImportSeedPhraseIntoMondrel,
  FirstRunOldUserSyncCode,
  FirstRunOldUserMondrelImport,
  FirstRunOldUserImportSeedPhrase,
  AppLogin,
  LostMondrelReplacement,
  LostMondrelConvertToRegularAccount,
};

// Which screen a state is. NoState stands for no state and has no class.
enum class StartupStateType : std::uint8_t {
  NoState = 0,
  AllowNotifications,
  Welcome,
  WelcomeNewVelkorUser,
  WelcomeOldVelkorUser,
  RecoverOldUser,
  UserProfileCreate,
  UserProfileCreateSameChatKey,
  UserProfileChatKey,
  UserProfileCreatePassword,
  UserProfileConfirmPassword,
  UserProfileImportSeedPhrase,
  UserProfileEnterSeedPhrase,
  UserProfileWrongSeedPhrase,
  Biometrics,
  MondrelNoPCSCService,
  MondrelPluginReader,
  MondrelInsertMondrel,
  MondrelInsertedMondrel,
  MondrelReadingMondrel,
  MondrelRecognizedMondrel,
  MondrelWrongMondrel,
  MondrelCreatePin,
  MondrelRepeatPin,
  MondrelPinSet,
  MondrelEnterPin,
  MondrelWrongPin,
  MondrelEnterPuk,
  MondrelWrongPuk,
  MondrelDisplaySeedPhrase,
  MondrelEnterSeedPhraseWords,
  MondrelNotEmpty,
  MondrelEmpty,
  MondrelNotMondrel,
  MondrelLocked,
  MondrelRecover,
  MondrelMaxPairingSlotsReached,
  MondrelMaxPinRetriesReached,
  MondrelMaxPukRetriesReached,
  Login,
  LoginNoPCSCService,
  LoginPlugin,
  LoginMondrelInsertMondrel,
  LoginMondrelInsertedMondrel,
  LoginMondrelReadingMondrel,
  LoginMondrelRecognizedMondrel,
  LoginMondrelEnterPin,
  LoginMondrelEnterPassword,
  LoginMondrelPinVerified,
  LoginMondrelWrongMondrel,
  LoginMondrelWrongPin,
  LoginMondrelMaxPinRetriesReached,
  LoginMondrelMaxPukRetriesReached,
  LoginMondrelMaxPairingSlotsReached,
  LoginMondrelEmpty,
  LoginNotMondrel,
  LoginMondrelConvertedToRegularAccount,
  ProfileFetching,
  ProfileFetchingSuccess,
  ProfileFetchingTimeout,
  ProfileFetchingAnnouncement,
  LostMondrelOptions,
  SyncDeviceWithSyncCode,
  SyncDeviceResult,
};

inline constexpr std::size_t kStartupFlowTypeCount = 11;
inline constexpr std::size_t kStartupStateTypeCount = 64;

// The names QML sees; out-of-range values give an empty text.
[[nodiscard]] std::string_view toString(StartupFlowType flow);
[[nodiscard]] std::string_view toString(StartupStateType state);

class StartupFlowState;
using StatePtr = std::shared_ptr<StartupFlowState>;

// One screen of the onboarding and login sequence. A state names the state
// its back button returns to and never the one that follows it. Actions run
// a command with the controller and then ask the same state for the next
// state; none keeps the screen. A state answers actions and card responses
// with its rows; the base has none, so it does nothing and gives none.
// Created by the state factory or by other states; the state wrapper holds
// the current one. GUI thread only.
class StartupFlowState
    : public state_machine::FlowState<StartupFlowState, StartupStateType, StartupFlowType> {
 public:
  using Controller = StartupController;
  using Event = mondrel::MondrelEvent;
  // What an action row answers: a button's command, then its next state.
  enum class Action : std::uint8_t {
    Back,
    PrimaryCommand,
    Primary,
    SecondaryCommand,
    Secondary,
    TertiaryCommand,
    Tertiary,
    QuaternaryCommand,
    Quaternary,
    QuinaryCommand,
    Quinary,
  };
  using ActionRow = state_machine::ActionRow<StartupFlowState>;
  using CardRow = state_machine::CardRow<StartupFlowState>;
  using ActionRows = std::span<const ActionRow>;
  using CardRows = std::span<const CardRow>;

  // What the rows' next types are made with (the state factory).
  [[nodiscard]] static StatePtr make(StartupStateType state, StartupFlowType flow,
                                     StatePtr backState);

  void setFlowType(StartupFlowType flow) { changeFlow(flow); }

  [[nodiscard]] virtual StatePtr getNextPrimaryState(StartupController& controller) {
    return answer(Action::Primary, controller);
  }
  [[nodiscard]] virtual StatePtr getNextSecondaryState(StartupController& controller) {
    return answer(Action::Secondary, controller);
  }
  [[nodiscard]] virtual StatePtr getNextTertiaryState(StartupController& controller) {
    return answer(Action::Tertiary, controller);
  }
  [[nodiscard]] virtual StatePtr getNextQuaternaryState(StartupController& controller) {
    return answer(Action::Quaternary, controller);
  }
  [[nodiscard]] virtual StatePtr getNextQuinaryState(StartupController& controller) {
    return answer(Action::Quinary, controller);
  }
  virtual void executeBackCommand(StartupController& controller) {
    (void)answer(Action::Back, controller);
  }
  virtual void executePrimaryCommand(StartupController& controller) {
    (void)answer(Action::PrimaryCommand, controller);
  }
  virtual void executeSecondaryCommand(StartupController& controller) {
    (void)answer(Action::SecondaryCommand, controller);
  }
  virtual void executeTertiaryCommand(StartupController& controller) {
    (void)answer(Action::TertiaryCommand, controller);
  }
  virtual void executeQuaternaryCommand(StartupController& controller) {
    (void)answer(Action::QuaternaryCommand, controller);
  }
  virtual void executeQuinaryCommand(StartupController& controller) {
    (void)answer(Action::QuinaryCommand, controller);
  }
  // A smart-card response (its type, e.g. "mondrel.flow-result", and event).
  [[nodiscard]] virtual StatePtr resolveMondrelNextState(const std::string& responseType,
                                                         const mondrel::MondrelEvent& event,
                                                         StartupController& controller) {
    return state_machine::answer(cardRows(), responseType, event, *this, controller);
  }

 protected:
  StartupFlowState(StartupFlowType flow, StartupStateType state, StatePtr backState)
      : FlowState(flow, state, std::move(backState)) {}

  [[nodiscard]] virtual ActionRows actionRows() const { return {}; }
  [[nodiscard]] virtual CardRows cardRows() const { return {}; }

 private:
  [[nodiscard]] StatePtr answer(Action action, StartupController& controller) {
    return state_machine::answer(actionRows(), action, *this, controller);
  }
};

}  // namespace velkor::startup
