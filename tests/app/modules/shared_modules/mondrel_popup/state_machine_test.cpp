/*
 * Tests the parts that carry the popup from step to step: the factory that makes states, the
 * wrapper and view that show them to QML, and the module's back and cancel actions. The Qt objects
 * are reached by property, signal and slot names, the way QML reaches them. States are compared by
 * pointer where it matters that a step is kept and not made anew.
 */
#include <QObject>
#include <QSignalSpy>
#include <QVariant>

#include "app/modules/shared/value_error.h"
#include "app/modules/shared_modules/mondrel_popup/internal/enter_password_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_type.h"
#include "app/modules/shared_modules/mondrel_popup/internal/wrong_password_state.h"
#include "popup_fixture.h"

namespace velkor::mondrel_popup::test {
namespace {

class StateMachineTest : public PopupTest {};

TEST_F(StateMachineTest, EveryTypeWithAClassIsMadeWithItsFlowAndBackState) {
  const auto back = createState(T::ReadingMondrel, F::RenameMondrel, nullptr);
  // Goes through the whole enum, so a newly added type is tested without touching this loop. It
  // fails until the factory can make it or it is listed as an exception below.
  for (std::size_t i = 0; i < kMondrelPopupStateTypeCount; ++i) {
    const auto type = static_cast<T>(i);
    const auto state = createState(type, F::RenameMondrel, back);
    if (type == T::NoState || type == T::MondrelLocked) {
      EXPECT_EQ(state, nullptr);
      continue;
    }
    ASSERT_NE(state, nullptr) << toString(type);
    EXPECT_EQ(state->stateType(), type);
    EXPECT_EQ(state->flowType(), F::RenameMondrel);
    EXPECT_EQ(state->getBackState(), back);
    EXPECT_TRUE(state->displayBackButton());
  }
  const auto refused = logs_.withMessage("No implementation available for state");
  // One log line for each refused type, in enum order. A third line would mean that another type
  // has lost its class.
  ASSERT_EQ(refused.size(), 2U);
  EXPECT_EQ(refused[0].property("state"), "NoState");
  EXPECT_EQ(refused[1].property("state"), "MondrelLocked");
  // The same factory without a back state: the button depends on having a step to return to.
  const auto alone = createState(T::EnterPin, F::Authentication, nullptr);
  EXPECT_FALSE(alone->displayBackButton());
  EXPECT_EQ(toString(T::ImportingFromMondrelFailure), "ImportingFromMondrelFailure");
  EXPECT_EQ(toString(F::CreateCopyOfAMondrel), "CreateCopyOfAMondrel");
}

TEST_F(StateMachineTest, TheWrapperTellsQmlTheStepAndOnlyEmitsOnItsActionSlots) {
  auto wrapper = MondrelPopupStateWrapper::newStateWrapper();
  // vptr() gives the underlying Qt object, which is needed for the property, signal and slot
  // access below.
  auto* qt = reinterpret_cast<QObject*>(wrapper->vptr());
  EXPECT_EQ(qt->property("flowType").toString(), "General");
  EXPECT_EQ(qt->property("stateType").toString(), "NoState");
  EXPECT_FALSE(qt->property("displayBackButton").toBool());
  QSignalSpy changed(qt, SIGNAL(stateWrapperChanged()));
  QSignalSpy primary(qt, SIGNAL(primaryActionClicked()));
  const auto state = createState(T::EnterPin, F::Authentication,
                                 createState(T::ReadingMondrel, F::Authentication, nullptr));
  wrapper->setStateObj(state);
  wrapper->setStateObj(state);
  // Setting the same state again still emits; the wrapper does not compare old and new.
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(qt->property("flowType").toString(), "Authentication");
  EXPECT_EQ(qt->property("stateType").toString(), "EnterPin");
  EXPECT_TRUE(qt->property("displayBackButton").toBool());
  // The slot only emits the signal. The wrapper still holds the same state afterwards, so acting
  // on the click is left to whoever listens.
  ASSERT_TRUE(QMetaObject::invokeMethod(qt, "doPrimaryAction"));
  EXPECT_EQ(primary.count(), 1);
  EXPECT_EQ(wrapper->getStateObj(), state);
}

TEST_F(StateMachineTest, ANewViewAndItsSettersAsQmlSeesThem) {
  auto* qt = reinterpret_cast<QObject*>(view().vptr());
  // -1 is the starting value, distinct from 0, which is a real count of attempts.
  EXPECT_EQ(qt->property("remainingAttempts").toInt(), -1);
  EXPECT_FALSE(qt->property("disablePopup").toBool());
  EXPECT_EQ(qt->property("mondrelData").toString(), "");
  EXPECT_FALSE(qt->property("keyPairStoredOnMondrelIsKnown").toBool());
  EXPECT_FALSE(qt->property("keyPairModel").isValid());
  EXPECT_FALSE(qt->property("keyPairForProcessing").isValid());
  QSignalSpy data(qt, SIGNAL(mondrelDataChanged()));
  QSignalSpy attempts(qt, SIGNAL(remainingAttemptsChanged()));
  // SIGNAL names are matched as text at run time, so they must be spelled exactly as the view
  // declares them. A wrong name compiles but leaves the spy at 0.
  QSignalSpy disabled(qt, SIGNAL(diablePopupChanged()));
  qt->setProperty("mondrelData", "8");
  qt->setProperty("mondrelData", "8");
  // Setting equal card data a second time emits nothing. The attempts below behave alike: -1 is
  // already the value, so the count stays 0.
  EXPECT_EQ(data.count(), 1);
  view().setRemainingAttempts(-1);
  EXPECT_EQ(attempts.count(), 0);
  view().setDisablePopup(false);
  // This setter emits even for an unchanged value, and changing the current state emits it once
  // more, which makes 2.
  EXPECT_EQ(disabled.count(), 1);
  view().setCurrentState(createState(T::EnterPassword, F::Authentication, nullptr));
  EXPECT_EQ(disabled.count(), 2);
  QObject* wrapper = qt->property("currentState").value<QObject*>();
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->property("stateType").toString(), "EnterPassword");
  // Items shown to QML are made once and updated in place.
  view().setLockedPropForKeyPairForProcessing(true);
  // Locking without a key pair must neither crash nor create one.
  EXPECT_EQ(view().getKeyPairForProcessing(), nullptr);
  view().setKeyPairForProcessing(shared_models::KeyPairItem::newKeyPairItem("0xa", "", false, "A"));
  const auto first = view().getKeyPairForProcessing();
  const QVariant firstVariant = qt->property("keyPairForProcessing");
  view().setKeyPairForProcessing(shared_models::KeyPairItem::newKeyPairItem("0xb", "", false, "B"));
  // The second call copies its values into the first item, so the name becomes "B" while pointer
  // and QObject stay the same and QML bindings keep working.
  EXPECT_EQ(view().getKeyPairForProcessing(), first);
  EXPECT_EQ(first->getName(), "B");
  EXPECT_EQ(qt->property("keyPairForProcessing").value<QObject*>(), firstVariant.value<QObject*>());
}

TEST_F(StateMachineTest, BackReturnsTheVeryStateWithItsOwnFields) {
  popup_->init(true);
  const auto password =
      std::dynamic_pointer_cast<EnterPasswordState>(show(T::EnterPassword, F::Authentication));
  // A mark on this one object. A step made anew on the way back would have lost it.
  password->success = true;
  show(T::BiometricsPasswordFailed, F::Authentication, password);
  popup_->onBackActionClicked();
  EXPECT_EQ(view().currentStateObj(), password);
  EXPECT_TRUE(password->success);
  // Back on a step without one keeps it, and the step is disabled as before
  // any action.
  popup_->onBackActionClicked();
  EXPECT_EQ(view().currentStateObj(), password);
  EXPECT_TRUE(view().getDisablePopup());
  // Both clicks are logged, including the one that had no step to go back to.
  EXPECT_EQ(logs_.withMessage("sm_back_action").size(), 2U);
}

TEST_F(StateMachineTest, StepsThatDoNotCancelChangeNothingOnCancel) {
  popup_->init(true);
  for (const T type :
       {T::UnlockingMondrel, T::KeyPairMigrateSuccess, T::MigratingKeyPair, T::RenamingMondrel,
        T::ChangingMondrelPin, T::ChangingMondrelPuk, T::ChangingMondrelPairingCode,
        T::CopyingMondrel, T::CreatingAccountNewSeedPhrase, T::CreatingAccountOldSeedPhrase,
        T::ImportingFromMondrel}) {
    const auto state = show(type, F::RenameMondrel);
    popup_->onCancelActionClicked();
    // Pointer equality shows that the step was neither replaced nor made again.
    EXPECT_EQ(view().currentStateObj(), state) << toString(type);
  }
  // The reading step refuses with an error line; a recognised card is left
  // as any other step is (a Cancel that did nothing held the person there).
  show(T::ReadingMondrel, F::FactoryReset);
  popup_->onCancelActionClicked();
  // Also covers the loop above, as endings are collected over the whole test. It must stand before
  // the recognised card, whose cancel does end the flow.
  EXPECT_TRUE(terminated_.empty());
  EXPECT_EQ(logs_.withMessage("reading state must not be canceled").size(), 1U);
  show(T::RecognizedMondrel, F::FactoryReset);
  popup_->onCancelActionClicked();
  EXPECT_FALSE(terminated_.empty());
}

TEST_F(StateMachineTest, TheInterfaceItselfProvidesNothing) {
  // Overrides nothing and still compiles, so a method that an implementation leaves out shows up
  // only when it is called, as a ValueError.
  struct Bare : MondrelPopupInterface {};
  Bare bare;
  MondrelPopupInterface& popup = bare;
  EXPECT_THROW(popup.runFlow(F::FactoryReset, ""), shared::ValueError);
  EXPECT_THROW((void)popup.getMondrelData(), shared::ValueError);
  try {
    popup.onPrimaryActionClicked();
  } catch (const shared::ValueError& e) {
    EXPECT_STREQ(e.what(), "No implementation available");
  }
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
