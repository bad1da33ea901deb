import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/startup"

// A press that makes and opens the profile ("Yes, keep it", "No, thanks")
// shows the wait at once and takes no second press; the next screen or an
// error ends it.
TestCase {
    id: testCase
    name: "StartupWait"
    when: windowShown
    visible: true
    width: 800
    height: 700

    // The state of the startup view: its type and the actions it takes.
    QtObject {
        id: startupState
        property string stateType: "Biometrics"
        property var done: []
        function doPrimaryAction() { done = done.concat(["primary"]) }
        function doSecondaryAction() { done = done.concat(["secondary"]) }
        function backAction() { done = done.concat(["back"]) }
    }
    FakeView {
        id: startupView
        of: "startup"
        property var currentStartupState: startupState
        property var selectedLoginAccount: null
        property var loginAccountsModel: null
        property var generatedAccountsModel: null
        property string importedAccountAlias: ""
        property string importedAccountPubKey: ""
        function getPassword() { return "" }
        signal startupError(string error, int errType)
    }
    Component {
        id: pageComponent
        StartupPage { width: 800; height: 700; startup: startupView }
    }
    function init() {
        startupState.stateType = "Biometrics"
        startupState.done = []
    }

    function test_aPressThatOpensTheProfileShowsTheWait_data() {
        return [ { tag: "No, thanks", button: "secondaryButton", action: "secondary" },
                 { tag: "Yes, keep it", button: "primaryButton", action: "primary" } ]
    }
    function test_aPressThatOpensTheProfileShowsTheWait(data) {
        var page = createTemporaryObject(pageComponent, testCase)
        var working = findChild(page, "startupWorking")
        var button = findChild(page, data.button)
        verify(!working.visible)
        mouseClick(button)
        // The sign first, then the action, once.
        verify(working.visible)
        verify(!button.enabled)
        tryCompare(startupState, "done", [data.action])
        // A second press while it waits is not taken.
        page.actShowingTheWait(data.action)
        verify(!findChild(page, "startupWorkStart").running)
        compare(startupState.done, [data.action])
        // The next screen ends the wait.
        startupState.stateType = "Login"
        verify(!working.visible)
    }

    function test_anErrorEndsTheWait() {
        var page = createTemporaryObject(pageComponent, testCase)
        mouseClick(findChild(page, "secondaryButton"))
        tryCompare(startupState, "done", ["secondary"])
        verify(findChild(page, "startupWorking").visible)
        startupView.startupError("the profile could not be made", 1)
        verify(!findChild(page, "startupWorking").visible)
        verify(findChild(page, "secondaryButton").enabled)
    }
}
