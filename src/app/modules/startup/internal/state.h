#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
// its back button returns to (shared, so a back chain stays alive while a
// later state of it is current) and never the one that follows it. Actions
// run a command with the controller and then ask the same state for the
// next state; none keeps the screen. The base does nothing and gives none.
// Created by the state factory or by other states; the state wrapper holds
// the current one. GUI thread only.
class StartupFlowState : public std::enable_shared_from_this<StartupFlowState> {
 public:
  StartupFlowState(const StartupFlowState&) = delete;
  StartupFlowState& operator=(const StartupFlowState&) = delete;
  virtual ~StartupFlowState() = default;

  void setFlowType(StartupFlowType flow) { flowType_ = flow; }
  [[nodiscard]] StartupFlowType flowType() const { return flowType_; }
  [[nodiscard]] StartupStateType stateType() const { return stateType_; }
  [[nodiscard]] StatePtr getBackState() const { return backState_; }
  [[nodiscard]] bool displayBackButton() const { return backState_ != nullptr; }

  [[nodiscard]] virtual StatePtr getNextPrimaryState(StartupController& controller);
  [[nodiscard]] virtual StatePtr getNextSecondaryState(StartupController& controller);
  [[nodiscard]] virtual StatePtr getNextTertiaryState(StartupController& controller);
  [[nodiscard]] virtual StatePtr getNextQuaternaryState(StartupController& controller);
  [[nodiscard]] virtual StatePtr getNextQuinaryState(StartupController& controller);
  virtual void executeBackCommand(StartupController& controller);
  virtual void executePrimaryCommand(StartupController& controller);
  virtual void executeSecondaryCommand(StartupController& controller);
  virtual void executeTertiaryCommand(StartupController& controller);
  virtual void executeQuaternaryCommand(StartupController& controller);
  virtual void executeQuinaryCommand(StartupController& controller);
  // A smart-card response (its type, e.g. "mondrel.flow-result", and event).
  [[nodiscard]] virtual StatePtr resolveMondrelNextState(const std::string& responseType,
                                                         const mondrel::MondrelEvent& event,
                                                         StartupController& controller);

 protected:
  StartupFlowState(StartupFlowType flow, StartupStateType state, StatePtr backState)
      : flowType_(flow), stateType_(state), backState_(std::move(backState)) {}

  // This state as a shared reference, to become the back state of the next.
  [[nodiscard]] StatePtr self() { return shared_from_this(); }

 private:
  StartupFlowType flowType_;
  const StartupStateType stateType_;
  const StatePtr backState_;
};

}  // namespace velkor::startup
