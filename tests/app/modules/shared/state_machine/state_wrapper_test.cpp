/*
 * Pins the names and the order of the methods and properties that three dialogs' state wrappers
 * expose through Qt's meta-object system. layoutOf reads them from a live wrapper into string
 * lists, and the test compares these with lists written out by hand. Adding, renaming or moving a
 * member of one of these wrappers means changing its list here too.
 */
#include "app/modules/shared/state_machine/state_wrapper.h"

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QStringList>

#include "app/modules/main/wallet_section/add_account/internal/state_wrapper.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_wrapper.h"
#include "app/modules/startup/internal/state_wrapper.h"

namespace velkor::state_machine::test {
namespace {

struct Layout {
  QStringList methods;
  QStringList properties;
};

Layout layoutOf(const qml::QObject& wrapper) {
  // The wrapper holds its Qt object behind a pointer, and metaObject is virtual, so this gives the
  // description of the object's actual class. The names are copied into strings, so the layout
  // stays valid after the wrapper is gone.
  const QMetaObject* meta = reinterpret_cast<QObject*>(wrapper.vptr())->metaObject();
  Layout layout;
  // Starting at the offset leaves out inherited members, such as QObject's destroyed and
  // deleteLater. The property loop leaves out objectName in the same way.
  for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
    layout.methods << QString::fromLatin1(meta->method(i).methodSignature());
  }
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    layout.properties << QString::fromLatin1(meta->property(i).name());
  }
  return layout;
}

// QML and the views find the wrapper's members by name, and the screens'
// tests by position: each wrapper keeps its own order.
TEST(StateWrapperTest, EachDialogsWrapperListsItsMembersInItsOrder) {
  const auto startup = qml::makeBridged<startup::StartupStateWrapper>();
  const auto popup = mondrel_popup::MondrelPopupStateWrapper::newStateWrapper();
  const auto addAccount = add_account::AddAccountStateWrapper::newStateWrapper();
  struct Case {
    const char* name;
    Layout layout;
    Layout expected;
  };
  // The lists are not variants of one pattern: startup has backAction() where the others have
  // doBackAction(), and add account has no flow, neither as getter nor as property.
  const Case cases[] = {
      {"startup",
       layoutOf(*startup),
       {{"stateWrapperChanged()", "backActionClicked()", "primaryActionClicked()",
         "secondaryActionClicked()", "tertiaryActionClicked()", "quaternaryActionClicked()",
         "quinaryActionClicked()", "getFlowType()", "getStateType()", "getDisplayBackButton()",
         "backAction()", "doPrimaryAction()", "doSecondaryAction()", "doTertiaryAction()",
         "doQuaternaryAction()", "doQuinaryAction()"},
        {"flowType", "stateType", "displayBackButton"}}},
      {"smart-card popup",
       layoutOf(*popup),
       {{"stateWrapperChanged()", "backActionClicked()", "cancelActionClicked()",
         "primaryActionClicked()", "secondaryActionClicked()", "getFlowType()", "getStateType()",
         "getDisplayBackButton()", "doBackAction()", "doCancelAction()", "doPrimaryAction()",
         "doSecondaryAction()"},
        {"flowType", "stateType", "displayBackButton"}}},
      {"add account",
       layoutOf(*addAccount),
       {{"stateWrapperChanged()", "backActionClicked()", "cancelActionClicked()",
         "primaryActionClicked()", "secondaryActionClicked()", "tertiaryActionClicked()",
         "quaternaryActionClicked()", "getStateType()", "getDisplayBackButton()", "doBackAction()",
         "doCancelAction()", "doPrimaryAction()", "doSecondaryAction()", "doTertiaryAction()",
         "doQuaternaryAction()"},
        {"stateType", "displayBackButton"}}},
  };
  for (const auto& c : cases) {
    // List equality covers order as well as content, so two swapped members fail the test.
    EXPECT_EQ(c.layout.methods, c.expected.methods) << c.name;
    EXPECT_EQ(c.layout.properties, c.expected.properties) << c.name;
  }
  addAccount->dispose();
}

}  // namespace
}  // namespace velkor::state_machine::test
