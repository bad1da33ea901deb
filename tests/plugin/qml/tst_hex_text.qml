import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// Inter's contextual forms turn the x between two digits into a
// multiplication sign. Hex ("0x4…"), keys and links ("…5x3…") must keep
// their x: their width is then the sum of their characters' own widths.
TestCase {
    id: testCase
    name: "HexText"
    when: windowShown
    visible: true
    width: 700
    height: 300

    Component { id: baseText; VelkorBaseText { font.pixelSize: 28 } }
    Component { id: shapedText; Text { font.family: Theme.palette.baseFont.name; font.pixelSize: 28 } }
    Component { id: input; VelkorInput { width: 600 } }
    Component { id: textArea; VelkorTextArea { width: 600 } }
    Component {
        id: message
        VelkorMessage {
            width: 600
            timestamp: 1700000000000
            messageDetails: VelkorMessageDetails {
                contentType: VelkorMessage.ContentType.Text
                messageText: "Hello"
                sender.id: "0x04abcdef0123456789"
                sender.displayName: "Alice"
            }
        }
    }

    // The width of `text` with each character laid out alone.
    function sumOfCharacters(text, font) {
        var sum = 0
        for (var i = 0; i < text.length; ++i) {
            var one = createTemporaryObject(shapedText, testCase, { text: text.charAt(i) })
            one.font = font
            sum += one.implicitWidth
        }
        return sum
    }

    function test_theFontWouldChangeTheX() {
        // What the kit guards against: the plain font draws "0x4" narrower or wider.
        var plain = createTemporaryObject(shapedText, testCase, { text: "0x4" })
        verify(Math.abs(plain.implicitWidth - sumOfCharacters("0x4", plain.font)) > 0.5)
    }

    function test_hexKeepsItsX_data() {
        return [
            { tag: "address", text: "0x430E85186EbF6" },
            { tag: "key", text: "0x04abcdef" },
            { tag: "in a sentence", text: "Sent to 0x4a1" },
            // An x between other digits, as in a chat key or a link to one.
            { tag: "chat key", text: "zQ3shX5x3pWq" },
            { tag: "link", text: "https://velkor.app/u#zQ3sh5x3" },
            { tag: "spaced", text: "5 x 3" },
            // Its arrows too: a typed "->" stays as typed.
            { tag: "arrow", text: "a -> b" },
            { tag: "back arrow", text: "b <- a" },
            { tag: "double arrow", text: "x => y" },
        ]
    }

    function test_hexKeepsItsX(data) {
        var t = createTemporaryObject(baseText, testCase, { text: data.text })
        fuzzyCompare(t.implicitWidth, sumOfCharacters(data.text, t.font), 0.5)
    }

    function test_textWithoutHexKeepsTheFontsForms() {
        var t = createTemporaryObject(baseText, testCase, { text: "AVAV box 10:30" })
        verify(t.font.preferShaping)
    }

    function test_anAddressTypedIntoAnInputKeepsItsX() {
        var i = createTemporaryObject(input, testCase)
        i.text = "0x430E"
        var edit = i.input.edit
        fuzzyCompare(edit.contentWidth, sumOfCharacters("0x430E", edit.font), 0.5)
    }

    function test_addressesPastedIntoATextAreaKeepTheirX() {
        var area = createTemporaryObject(textArea, testCase)
        area.text = "0x430E\n0x4a1"
        fuzzyCompare(area.contentWidth, sumOfCharacters("0x430E", area.font), 0.5)
        area.text = "AVAV box 10:30"
        verify(area.font.preferShaping)
    }

    function test_aPlaceholderWithAKeyKeepsItsX() {
        var i = createTemporaryObject(input, testCase, { placeholderText: "0x04…" })
        var p = i.input.placeholder
        fuzzyCompare(p.implicitWidth, sumOfCharacters("0x04…", p.font), 0.5)
    }

    function test_aMessageWithAnAddressKeepsItsX_data() {
        return [
            { tag: "address", text: "0x4a1", shown: "0x4a1" },
            // The body is markup: its arrow is "-&gt;" there.
            { tag: "arrow", text: "a-&gt;b", shown: "a->b" },
        ]
    }

    function test_aMessageWithAnAddressKeepsItsX(data) {
        var m = createTemporaryObject(message, testCase)
        m.messageDetails.messageText = data.text
        var body = findChild(m, "messageText")
        tryVerify(function () { return body.textField.text !== "" })
        fuzzyCompare(body.textField.implicitWidth, sumOfCharacters(data.shown, body.textField.font), 0.5)
    }

    function test_anArrowTypedIntoTheComposerStaysAsTyped() {
        var area = createTemporaryObject(textArea, testCase)
        area.text = "go -> there"
        fuzzyCompare(area.contentWidth, sumOfCharacters("go -> there", area.font), 0.5)
    }
}
