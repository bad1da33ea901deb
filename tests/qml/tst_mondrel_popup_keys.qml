import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1
import VelkorQ.Core.Theme 0.1

import "qrc:/mondrel"

// The password and PIN popup is ready to type: its field (the password, the
// PIN, a PUK or a pairing code) has the keyboard once it opens, Enter sends what was typed and Escape cancels the flow; its
// fields follow the text size.
TestCase {
    id: testCase
    name: "MondrelPopupKeys"
    when: windowShown
    visible: true
    width: 1000
    height: 700

    Component {
        id: flowComponent
        FakeView {
            of: "shared_modules/mondrel_popup"
            notOnView: ["password", "pin", "primaries", "secondaries", "cancels", "shownState"]
            property string password: ""
            property string pin: ""
            property int primaries: 0
            property int secondaries: 0
            property int cancels: 0
            property string mondrelData: ""
            property bool disablePopup: false
            property int remainingAttempts: -1
            property var keyPairForProcessing: null
            property var keyPairModel: null
            property string shownState: "EnterPassword"
            readonly property var currentState: QtObject {
                readonly property string stateType: shownState
                readonly property string flowType: "Authentication"
                readonly property bool displayBackButton: false
                function doPrimaryAction() { ++primaries }
                function doSecondaryAction() { ++secondaries }
                function doCancelAction() { ++cancels }
                function doBackAction() {}
            }
            function setPassword(value) { password = value }
            function setPin(value) { pin = value }
            function setPuk(value) {}
            function setPairingCode(value) {}
            function getNameFromMondrel() { return "" }
            function migratingProfileKeyPair() { return false }
            function getSigningPhrase() { return "lamp moss tide" }
        }
    }
    Component {
        id: popupComponent
        MondrelPopup {}
    }

    // Whether `item` or an item inside it has the keyboard (the PIN's circles
    // hand it to the field under them).
    function hasKeyboard(item) {
        for (var focused = item.Window.activeFocusItem; focused; focused = focused.parent) {
            if (focused === item)
                return true
        }
        return false
    }

    function opened(state) {
        var flow = createTemporaryObject(flowComponent, testCase, { shownState: state })
        var popup = createTemporaryObject(popupComponent, testCase, { flow: flow })
        popup.open()
        tryVerify(function() { return popup.opened })
        return popup
    }

    function test_theStepsFieldHasTheKeyboardOnOpen_data() {
        return [
            { tag: "password", state: "EnterPassword", field: "mondrelPopupPassword" },
            { tag: "wrong password", state: "WrongPassword", field: "mondrelPopupPassword" },
            { tag: "PIN", state: "EnterPin", field: "mondrelPopupPin" },
            { tag: "PUK", state: "EnterPuk", field: "mondrelPopupPuk" },
            { tag: "new PUK", state: "CreatePuk", field: "mondrelPopupPuk" },
            { tag: "pairing code", state: "CreatePairingCode", field: "mondrelPopupPairingCode" }
        ]
    }

    function test_theStepsFieldHasTheKeyboardOnOpen(data) {
        var popup = opened(data.state)
        var field = findChild(popup.contentItem, data.field)
        tryVerify(function() { return hasKeyboard(field) }, 2000, data.field + " has no focus")
    }

    function test_enterSendsTheTypedPassword() {
        var popup = opened("EnterPassword")
        var field = findChild(popup.contentItem, "mondrelPopupPassword")
        tryVerify(function() { return field.activeFocus })
        keyClick("s")
        keyClick("e")
        keyClick("c")
        keyClick(Qt.Key_Return)
        // The popup says it is checking before the check holds the app, and
        // a second Enter meanwhile sends nothing more.
        var words = findChild(popup.contentItem, "mondrelPopupText")
        compare(words.text, "Checking the password…")
        verify(!findChild(popup.footer, "mondrelPopupPrimary").enabled)
        keyClick(Qt.Key_Return)
        tryCompare(popup.flow, "primaries", 1)
        compare(popup.flow.password, "sec")
        compare(popup.flow.cancels, 0)
        tryCompare(words, "text", "Enter your password.")
        compare(popup.flow.primaries, 1)
    }

    // The password is asked under the profile's signing phrase, which says
    // what it is and stays out of the field; a PIN step shows no phrase.
    function test_thePasswordIsAskedUnderTheSigningPhrase() {
        var popup = opened("EnterPassword")
        var field = findChild(popup.contentItem, "mondrelPopupPassword")
        var phrase = findChild(popup.contentItem, "mondrelPopupSigningPhrase")
        compare(phrase.text, "Your three words: lamp moss tide")
        verify(phrase.visible)
        compare(field.signingPhrase, "")
        compare(field.text, "")
        popup.flow.shownState = "EnterPin"
        verify(!phrase.visible)
    }

    function test_escapeCancels_data() {
        return [ { tag: "password", state: "EnterPassword" }, { tag: "PIN", state: "EnterPin" } ]
    }

    function test_escapeCancels(data) {
        var popup = opened(data.state)
        tryVerify(function() { return popup.activeFocus || popup.contentItem.activeFocus
                                      || findChild(popup.contentItem, "mondrelPopupPassword").activeFocus
                                      || hasKeyboard(findChild(popup.contentItem, "mondrelPopupPin")) })
        keyClick(Qt.Key_Escape)
        compare(popup.flow.cancels, 1)
        compare(popup.flow.primaries, 0)
    }

    // A later step that asks for a field gets the keyboard as well.
    function test_aNewStepsFieldTakesTheKeyboard() {
        var popup = opened("EnterPassword")
        tryVerify(function() { return findChild(popup.contentItem, "mondrelPopupPassword").activeFocus })
        popup.flow.shownState = "EnterPin"
        var pin = findChild(popup.contentItem, "mondrelPopupPin")
        tryVerify(function() { return hasKeyboard(pin) })
    }

    // The PIN takes digits only, and Enter sends it on.
    function test_enterSendsTheTypedPin() {
        var popup = opened("EnterPin")
        tryVerify(function() { return hasKeyboard(findChild(popup.contentItem, "mondrelPopupPin")) })
        keyClick("a")
        compare(popup.flow.pin, "")
        for (var digit = 1; digit <= 6; ++digit)
            keyClick(String(digit))
        compare(popup.flow.pin, "123456")
        keyClick(Qt.Key_Return)
        compare(popup.flow.primaries + popup.flow.secondaries, 1)
        compare(popup.flow.cancels, 0)
    }

    function cleanup() {
        Theme.updateFontSize(Theme.FontSizeM)
    }

    // The card's name is typed in the kit's field: it takes the keyboard,
    // Enter renames, and its text grows with the text size.
    function test_theCardNameFieldIsTheKits() {
        var flow = createTemporaryObject(flowComponent, testCase,
                                         { shownState: "EnterMondrelName", keyPairForProcessing: { name: "Card" } })
        var popup = createTemporaryObject(popupComponent, testCase, { flow: flow })
        popup.open()
        tryVerify(function() { return popup.opened })
        var field = findChild(popup.contentItem, "mondrelPopupName")
        compare(field.text, "Card")
        tryVerify(function() { return hasKeyboard(field) }, 2000, "the name field has no focus")
        keyClick(Qt.Key_End)
        keyClick("x")
        keyClick(Qt.Key_Return)
        compare(flow.keyPairForProcessing.name, "Cardx")
        compare(flow.primaries, 1)

        var medium = field.font.pixelSize
        Theme.updateFontSize(Theme.FontSizeXXL)
        compare(field.font.pixelSize, medium + 3)
    }
}
