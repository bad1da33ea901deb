// When the add-account view announces a change: texts only when they change,
// flags and the suggested path on every call, stored values never, and item
// signals only once the item holds its new values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/modules/main/wallet_section/add_account/io_interface.h"
#include "app/modules/main/wallet_section/add_account/view.h"
#include "app/modules/shared_models/signal_recorder.h"

namespace velkor::add_account::test {
namespace {

using shared_models::test::SignalRecorder;
using Lines = std::vector<std::string>;

// Runs a check when the signal it is connected to is emitted.
class OnSignal : public qml::Bridged<OnSignal> {
 public:
  // A function-local static, so the type is built once, on the first call. Its slot list has to
  // name "run", since the connection below finds the slot by its text signature "run()".
  static const qml::BridgedType<OnSignal>& bridgedType() {
    using B = qml::BridgedType<OnSignal>;
    static const B type{
        "OnSignal", qml::QObject::staticMetaObject(), {}, {B::slot("run", &OnSignal::run)}, {}};
    return type;
  }
  // Calls check without testing it. An empty std::function throws, so check must be set before a
  // signal can arrive.
  void run() { check(); }
  std::function<void()> check;
};

class AddAccountViewTest : public ::testing::Test {
 protected:
  // Runs after each test body, while module_ is still alive, so the view is disposed before the
  // interface it was built with goes away.
  void TearDown() override { view_->dispose(); }

  std::shared_ptr<SignalRecorder> watch(const std::string& signal) {
    return SignalRecorder::watch(*view_, {signal});
  }

  // Declared before view_ because the initializer of view_ takes module_. Members are destroyed in
  // reverse order, so module_ also outlives the fixture's hold on the view.
  AddAccountInterface module_;
  std::shared_ptr<AddAccountView> view_ = AddAccountView::newView(module_);
};

TEST_F(AddAccountViewTest, ATextIsAnnouncedOnlyWhenItChanges) {
  using Setter = void (AddAccountView::*)(const std::string&);
  const struct {
    const char* signal;
    Setter set;
  } cases[] = {
      {"accountNameChanged", &AddAccountView::setAccountName},
      {"newKeyPairNameChanged", &AddAccountView::setNewKeyPairName},
      {"selectedEmojiChanged", &AddAccountView::setSelectedEmoji},
      {"selectedColorIdChanged", &AddAccountView::setSelectedColorId},
      {"derivationPathChanged", &AddAccountView::setDerivationPath},
  };
  // All cases share one view, but each sets a different text, so each field is still empty when
  // its turn comes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signal);
    const auto recorder = watch(c.signal);
    (view_.get()->*c.set)("");
    // take() also empties the recorder, so each expectation covers only the call just before it.
    EXPECT_EQ(recorder->take(), Lines{}) << "empty over empty";
    (view_.get()->*c.set)("a");
    EXPECT_EQ(recorder->take(), Lines{c.signal});
    (view_.get()->*c.set)("a");
    EXPECT_EQ(recorder->take(), Lines{}) << "the same text";
    (view_.get()->*c.set)("A");
    // "a" to "A" counts as a change: the comparison is case-sensitive.
    EXPECT_EQ(recorder->take(), Lines{c.signal});
  }
}

TEST_F(AddAccountViewTest, FlagsAndTheSuggestedPathAreAnnouncedOnEveryCall) {
  // Lambdas rather than member pointers, because the setters take different argument types: bool
  // for four, text for the path.
  const struct {
    const char* signal;
    std::function<void()> set;
  } cases[] = {
      {"actionAuthenticatedChanged", [&] { view_->setActionAuthenticated(true); }},
      {"scanningForActivityChanged", [&] { view_->setScanningForActivityIsOngoing(true); }},
      {"editModeChanged", [&] { view_->setEditMode(true); }},
      {"disablePopupChanged", [&] { view_->setDisablePopup(true); }},
      {"suggestedDerivationPathChanged", [&] { view_->setSuggestedDerivationPath("m/44'"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signal);
    const auto recorder = watch(c.signal);
    c.set();
    c.set();
    // Two identical calls give two entries, so the second is announced although nothing changed.
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(recorder->take(), (Lines{c.signal, c.signal}));
  }
}

TEST_F(AddAccountViewTest, StoredValuesChangeSilently) {
  // Watches the signals of the visible counterparts, which would fire if a stored setter also
  // wrote to the current value.
  const auto recorder = SignalRecorder::watch(
      *view_, {"accountNameChanged", "selectedEmojiChanged", "selectedColorIdChanged"});
  view_->setStoredAccountName("kept");
  view_->setStoredSelectedEmoji("x");
  view_->setStoredSelectedColorId("blue");
  EXPECT_EQ(view_->getStoredAccountName(), "kept");
  EXPECT_EQ(view_->getStoredSelectedEmoji(), "x");
  EXPECT_EQ(view_->getStoredSelectedColorId(), "blue");
  // "kept" went only to the stored name; the current name is still the initial empty text.
  EXPECT_EQ(view_->getAccountName(), "");
  EXPECT_EQ(recorder->take(), Lines{});
}

TEST_F(AddAccountViewTest, AnItemSignalComesWithTheItemsNewValues) {
  using Setter = void (AddAccountView::*)(const DerivedAddressItem&);
  using Getter = DerivedAddressItem& (AddAccountView::*)() const;
  const struct {
    const char* signal;
    Setter set;
    Getter get;
  } cases[] = {
      {"selectedDerivedAddressChanged", &AddAccountView::setSelectedDerivedAddress,
       &AddAccountView::getSelectedDerivedAddress},
      {"watchOnlyAccAddressChanged", &AddAccountView::setWatchOnlyAccAddress,
       &AddAccountView::getWatchOnlyAccAddress},
      {"privateKeyAccAddressChanged", &AddAccountView::setPrivateKeyAccAddress,
       &AddAccountView::getPrivateKeyAccAddress},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signal);
    auto listener = qml::makeBridged<OnSignal>();
    std::vector<std::string> seen;
    // Reads the address back through the view's getter while the signal is being delivered. A
    // setter that emitted before updating its item would put the old address into seen.
    listener->check = [&] { seen.push_back((view_.get()->*c.get)().getAddress()); };
    // Direct delivery runs the slot inside the emit. A queued one would run after the setter had
    // returned and could no longer show which came first.
    qml::signalConnect(*view_, std::string(c.signal) + "()", *listener, "run()",
                       qml::ConnectionType::Direct);
    const auto item = DerivedAddressItem::newDerivedAddressItem(1, "0xabc");
    (view_.get()->*c.set)(*item);
    // Exactly one entry, so the signal came once for the call, with the new address already in
    // place.
    EXPECT_EQ(seen, Lines{"0xabc"});
    item->dispose();
    // The check refers to seen and c, which end with this iteration, so the listener goes before
    // they do.
    listener->dispose();
  }
}

}  // namespace
}  // namespace velkor::add_account::test
