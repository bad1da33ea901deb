import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "../../platform/qml/wallet"

// Receiving into an account: its full address as written, copied whole,
// and as a QR code; a watch-only account says it cannot spend.
TestCase {
    id: testCase
    name: "ReceiveDialog"
    when: windowShown
    visible: true
    width: 800
    height: 700

    readonly property string address: "0xE6aB46823B893bf02f325695FF02171Fa59C4ab6"
    FakeView {
        id: fakeUtils
        of: "global/utils"
        notOnView: ["copies", "qrFor"]
        property var copies: []
        property string qrFor: ""
        function qrCode(text) {
            qrFor = text
            return "data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'><rect width='2' height='2'/></svg>"
        }
        function copyToClipboard(text) { copies.push(text) }
    }
    Component {
        id: dialogComponent
        ReceiveDialog { utils: fakeUtils }
    }

    function init() {
        fakeUtils.copies = []
        fakeUtils.qrFor = ""
    }
    function shown(watchOnly) {
        var dialog = createTemporaryObject(dialogComponent, testCase)
        dialog.show("Savings", address, watchOnly)
        tryVerify(function() { return dialog.opened })
        return dialog
    }

    function test_theAddressIsShownWholeCopiedWholeAndEncoded() {
        var dialog = shown(false)
        compare(dialog.headerSettings.title, "Receive into Savings")
        var field = findChild(dialog.contentItem, "receiveAddress")
        compare(findChild(field, "copyableValue").text, address)
        mouseClick(findChild(field, "copyButton"))
        compare(fakeUtils.copies, [address])
        compare(fakeUtils.qrFor, address)
        verify(!findChild(dialog.contentItem, "receiveWatchOnlyNote").visible)
    }

    function test_aWatchOnlyAccountSaysItCannotSpend() {
        var dialog = shown(true)
        verify(findChild(dialog.contentItem, "receiveWatchOnlyNote").visible)
    }

    function test_closeEndsIt() {
        var dialog = shown(false)
        mouseClick(findChild(dialog.footer, "receiveCloseButton"))
        tryVerify(function() { return !dialog.opened })
    }
}
