import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "../../platform/qml/common"

// One's own chat key, its short form, the profile link and its QR code, each
// copied whole by its button and selectable by the mouse.
TestCase {
    id: testCase
    name: "ShareProfilePanel"
    when: windowShown
    visible: true
    width: 900
    height: 600

    readonly property string fullKey: "0x04" + "ab".repeat(64)
    FakeView {
        id: fakeUtils
        of: "global/utils"
        notOnView: ["copies", "qrFor"]
        property var copies: []
        property string qrFor: ""
        function getCompressedPk(key) { return key === testCase.fullKey ? "zQ3shShortForm" : "" }
        function qrCode(text) {
            qrFor = text
            return "data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'><rect width='2' height='2'/></svg>"
        }
        function copyToClipboard(text) { copies.push(text) }
    }
    Component {
        id: panelComponent
        ShareProfilePanel { width: 800; utils: fakeUtils }
    }

    function init() {
        fakeUtils.copies = []
        fakeUtils.qrFor = ""
    }
    function make(key) {
        var panel = createTemporaryObject(panelComponent, testCase, { publicKey: key })
        waitForRendering(panel)
        return panel
    }
    function copyButton(panel, name) { return findChild(findChild(panel, name), "copyButton") }

    function test_eachButtonCopiesItsWholeText_data() {
        return [
            { tag: "short key", name: "compressedKey", text: "zQ3shShortForm" },
            { tag: "full key", name: "fullKey", text: testCase.fullKey },
            { tag: "link", name: "profileLink", text: "https://velkor.app/u/zQ3shShortForm" }
        ]
    }
    function test_eachButtonCopiesItsWholeText(data) {
        var panel = make(fullKey)
        compare(findChild(findChild(panel, data.name), "copyableValue").text, data.text)
        var button = copyButton(panel, data.name)
        verify(button.enabled)
        var value = findChild(findChild(panel, data.name), "copyableValue")
        var before = { buttonWidth: button.width, valueWidth: value.width, lines: value.lineCount }
        mouseClick(button)
        compare(fakeUtils.copies, [data.text])
        compare(button.text, "Copied")
        // Saying so moves nothing: the text keeps its width and its lines.
        tryVerify(function () { return button.width >= button.implicitWidth }, 1000, "the row is laid out again")
        compare({ buttonWidth: button.width, valueWidth: value.width, lines: value.lineCount }, before)
    }

    function test_theQrCodeHoldsTheLink() {
        var panel = make(fullKey)
        compare(fakeUtils.qrFor, "https://velkor.app/u/zQ3shShortForm")
        tryVerify(function() { return findChild(panel, "profileQrCode").ready })
    }

    function test_withoutAKeyThereIsNothingToCopyOrScan() {
        var panel = make("")
        for (var name of ["compressedKey", "fullKey", "profileLink"])
            verify(!copyButton(panel, name).enabled, name)
        compare(fakeUtils.qrFor, "")
        compare(findChild(panel, "profileQrCode").source, "")
    }

    function test_theMouseSelectsPartOfAKey() {
        var panel = make(fullKey)
        var value = findChild(findChild(panel, "fullKey"), "copyableValue")
        mouseDrag(value, 2, 6, 120, 0)
        verify(value.selectedText.length > 0)
        verify(fullKey.indexOf(value.selectedText) === 0, value.selectedText)
    }

    function test_copyWithNothingSelectedCopiesTheWholeKey() {
        var panel = make(fullKey)
        var value = findChild(findChild(panel, "compressedKey"), "copyableValue")
        value.forceActiveFocus()
        keySequence(StandardKey.Copy)
        compare(fakeUtils.copies, ["zQ3shShortForm"])
    }
}
