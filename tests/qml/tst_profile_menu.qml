import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "../../platform/qml/shell"
import "../../platform/qml/shell/OwnStatus.js" as OwnStatus

// The profile button's menu: the name, the status in words, the chat key to
// share, and the online choice passed to the main module.
TestCase {
    id: testCase
    name: "ProfileMenu"
    when: windowShown
    visible: true
    width: 600
    height: 900

    readonly property string fullKey: "0x04" + "cd".repeat(64)
    FakeView {
        id: fakeMain
        of: "main"
        notOnView: ["chosen"]
        property var chosen: []
        function setCurrentUserDuduve(duduve) { chosen.push(duduve) }
    }
    FakeView {
        id: fakeUtils
        of: "global/utils"
        function getCompressedPk(key) { return "zQ3shMenuKey" }
        function qrCode(text) { return "" }
        function copyToClipboard(text) {}
    }
    Component {
        id: menuComponent
        ProfileMenu {
            main: fakeMain
            profileName: "Ann"
            publicKey: testCase.fullKey
        }
    }

    function openMenu(connected, duduve) {
        var menu = createTemporaryObject(menuComponent, testCase, { status: OwnStatus.of(connected, duduve) })
        menu.sharePanel.utils = fakeUtils
        menu.open()
        tryVerify(function() { return menu.opened })
        return menu
    }

    function test_theStatusSaysWhetherTheMessengerIsConnected() {
        var menu = openMenu(false, 3)
        var line = findChild(menu.contentItem, "profileMenuStatusText")
        verify(line.text.indexOf("Offline") === 0, line.text)
        menu.status = OwnStatus.of(true, 3)
        verify(line.text.indexOf("Online") === 0, line.text)
    }

    function test_theMenuSharesTheKeyInBothForms() {
        var menu = openMenu(true, 1)
        compare(findChild(findChild(menu.sharePanel, "compressedKey"), "copyableValue").text, "zQ3shMenuKey")
        compare(findChild(findChild(menu.sharePanel, "fullKey"), "copyableValue").text, fullKey)
        compare(menu.sharePanel.profileLink, "https://velkor.app/u/zQ3shMenuKey")
    }

    function test_theChoiceGoesToTheMainModule() {
        var menu = openMenu(true, 1)
        var inactive = null
        for (var i = 0; i < menu.count; ++i)
            if (menu.itemAt(i).text === "Inactive")
                inactive = menu.itemAt(i)
        verify(inactive !== null)
        mouseClick(inactive)
        compare(fakeMain.chosen, [4])
    }
}
