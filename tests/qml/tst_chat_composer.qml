import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/chat"
import "qrc:/chat/Pictures.js" as Pictures

// The line above the composer says what is being answered or edited in
// whole sentences a catalogue can translate, one's own message included.
TestCase {
    id: testCase
    name: "ChatComposer"
    when: windowShown
    visible: true
    width: 800
    height: 400

    QtObject {
        id: fakeView
        property string replyToId: ""
        property string replyToAuthor: ""
        property string replyToText: ""
        property string editingId: ""
        property var details: null
        property var composer: null
        property string errorText: ""
        property var sentTexts: []
        function cancelReply() { replyToId = "" }
        function send(text) { sentTexts.push(text); return true }
    }
    // A chat's input area: its kept input, and sendImages answering `answer`.
    Component {
        id: inputAreaComponent
        FakeView {
            of: "main/chat_section/chat_content/input_area"
            property var preservedProperties: QtObject {
                property string text: ""
                property string replyMessageId: ""
                property string fileUrlsAndSourcesJson: ""
            }
            property string answer: ""
            property var sent: []
            notOnView: ["answer", "sent"]
            function sendImages(imagePathsAndDataJson, msg, replyTo) {
                sent.push({ pictures: JSON.parse(imagePathsAndDataJson), msg: msg, replyTo: replyTo })
                return answer
            }
        }
    }
    // A composer of a chat with nothing being answered or edited.
    function composerOfAChat() {
        fakeView.replyToId = ""
        fakeView.editingId = ""
        fakeView.errorText = ""
        fakeView.sentTexts = []
        fakeView.details = { type: 1, id: "0x04peer", name: "Peer" }
        fakeView.composer = createTemporaryObject(inputAreaComponent, testCase)
        return createTemporaryObject(composerComponent, testCase, { y: 200 })
    }
    function attached(composer) {
        return composer.attachments.pictures.slice()
    }
    function cleanup() {
        fakeView.details = null
        fakeView.composer = null
    }
    Component {
        id: composerComponent
        ChatComposer { width: 700; view: fakeView }
    }

    function test_theContextLineIsASentence_data() {
        return [
            { tag: "a reply to oneself", replyTo: "m1", author: "", editing: "",
              said: "Replying to your message: see you" },
            { tag: "a reply to a peer", replyTo: "m1", author: "Bob", editing: "",
              said: "Replying to Bob: see you" },
            { tag: "an edit", replyTo: "", author: "", editing: "m2",
              said: "Editing your message (Escape to cancel)" }
        ]
    }
    function test_theContextLineIsASentence(data) {
        fakeView.replyToId = data.replyTo
        fakeView.replyToAuthor = data.author
        fakeView.replyToText = "see you"
        fakeView.editingId = data.editing
        var composer = createTemporaryObject(composerComponent, testCase)
        verify(findChild(composer, "composerContext").visible)
        compare(findChild(composer, "composerContextText").text, data.said)
    }

    // The kit's emoji picker puts the chosen emoji where the cursor is; a
    // word narrows it, and Enter takes the first one found.
    function test_theEmojiPickerWritesWhereTheCursorIs() {
        fakeView.replyToId = ""
        fakeView.editingId = ""
        var composer = createTemporaryObject(composerComponent, testCase, { y: 380 })
        var field = findChild(composer, "composerField")
        field.text = "ab"
        field.cursorPosition = 1
        mouseClick(findChild(composer, "emojiButton"))
        var popup = findChild(composer, "emojiPopup")
        tryCompare(popup, "opened", true)
        var grid = findChild(popup.contentItem, "emojiGrid")
        tryVerify(function () { return grid.count > 1000 })
        var first = findChild(grid, "emoji-1f600")
        mouseClick(first)
        compare(field.text, "a\u{1F600}b")
        keyClick("r")
        keyClick("o")
        keyClick("c")
        keyClick("k")
        keyClick("e")
        keyClick("t")
        tryVerify(function () { return grid.count >= 1 && grid.count < 10 })
        keyClick(Qt.Key_Return)
        compare(field.text, "a\u{1F600}\u{1F680}b")
        keyClick(Qt.Key_Escape)
        tryCompare(popup, "opened", false)
    }

    // Tab and Shift+Tab leave the composer, with a ring where they land,
    // and write no tab into the message.
    function test_tabLeavesTheComposer() {
        fakeView.replyToId = ""
        fakeView.editingId = ""
        var composer = createTemporaryObject(composerComponent, testCase, { y: 100 })
        var field = findChild(composer, "composerField")
        var emoji = findChild(composer, "emojiButton")
        field.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(emoji.activeFocus, "Tab goes on to the emoji button")
        verify(emoji.visualFocus)
        compare(field.text, "")
        keyClick(Qt.Key_Backtab)
        verify(field.activeFocus, "Shift+Tab comes back")
        keyClick(Qt.Key_Backtab)
        verify(!field.activeFocus, "Shift+Tab leaves it backwards")
        compare(field.text, "")
    }

    // Pictures show before they are sent, in the order they came, each with
    // a button that takes it off again; the chat keeps them while another
    // is open, and a chat shows only its own.
    function test_attachedPicturesShowInOrderAndEachCanBeRemoved() {
        var composer = composerOfAChat()
        var first = fakeView.composer
        var a = pictures.blackPng(40, 30), b = pictures.canvasGif(20, 20), c = pictures.blackPng(30, 40)
        verify(composer.attachments.add([a, b]))
        verify(composer.attachments.add([c, a]))
        compare(attached(composer), [a, b, c])
        verify(findChild(composer, "attachedPictures").visible)
        verify(findChild(composer, "sendButton").enabled, "pictures are sent without words too")
        // Once the strip has laid the pictures out.
        waitForRendering(composer)
        mouseClick(findChild(composer, "removePicture-1"))
        compare(attached(composer), [a, c])
        compare(JSON.parse(first.preservedProperties.fileUrlsAndSourcesJson), [a, c])

        fakeView.composer = createTemporaryObject(inputAreaComponent, testCase)
        compare(attached(composer), [])
        verify(!findChild(composer, "attachedPictures").visible)
        fakeView.composer = first
        compare(attached(composer), [a, c])
    }

    // What cannot be sent is refused before anything goes out, in words
    // that name the file.
    function test_aFileThatCannotBeSentIsRefusedInWords_data() {
        return [
            { tag: "not a picture", file: function () { return pictures.textFile("notes.txt", "hello") },
              said: "notes.txt is not a picture: pictures are PNG, JPEG, WebP, BMP or GIF files." },
            { tag: "words named as a picture", file: function () { return pictures.textFile("fake.png", "hello") },
              said: "fake.png is not a picture." },
            { tag: "an empty file", file: function () { return pictures.textFile("empty.jpg", "") },
              said: "empty.jpg cannot be read." },
            { tag: "no such file", file: function () { return "file:///nowhere/gone.png" },
              said: "gone.png cannot be read." },
            { tag: "too many pixels", file: function () { return pictures.canvasGif(9000, 8000) },
              said: "canvas-9000x8000.gif is too large: a picture can have at most 64 megapixels." },
            { tag: "on the web", file: function () { return "https://example.org/a.png" },
              said: "a.png is not a file on this computer." },
        ]
    }
    function test_aFileThatCannotBeSentIsRefusedInWords(data) {
        var composer = composerOfAChat()
        var good = pictures.blackPng(10, 10)
        verify(!composer.attachments.add([data.file(), good]))
        compare(attached(composer), [good])
        var words = findChild(composer, "pictureRefusal")
        verify(words.visible)
        compare(words.text, data.said)
        // The next picture taken clears the words.
        verify(composer.attachments.add([pictures.blackPng(11, 11)]))
        verify(!words.visible)
    }

    // The size cap counts the bytes of a file and of a pasted picture.
    function test_aPictureOverTheByteCapIsTooLarge_data() {
        return [
            { tag: "a file of 33 MB", url: "file:///a/big.png", bytes: 33 * 1024 * 1024, size: Qt.size(10, 10),
              said: "big.png is too large: a picture can be at most 32 MB." },
            { tag: "a file of 32 MB", url: "file:///a/big.png", bytes: 32 * 1024 * 1024, size: Qt.size(10, 10), said: "" },
            { tag: "a pasted picture of 33 MB", url: "data:image/jpeg;base64,AAAA", bytes: 33 * 1024 * 1024,
              size: Qt.size(0, 0), said: "The pasted picture is too large: a picture can be at most 32 MB." },
        ]
    }
    function test_aPictureOverTheByteCapIsTooLarge(data) {
        compare(Pictures.refusal(data.url, data.bytes, data.size), data.said)
    }

    // A pasted picture, or pasted picture files, are attached; pasted
    // words are written.
    function test_aPasteAttachesPicturesAndWritesWords_data() {
        return [
            { tag: "a picture", clip: function () { pictures.clipPicture(30, 20) }, pictures: 1, data: true, text: "" },
            { tag: "picture files", clip: function () { pictures.clipFiles([pictures.blackPng(12, 12), pictures.blackPng(13, 13)]) },
              pictures: 2, data: false, text: "" },
            { tag: "words", clip: function () { pictures.clipText("just words") }, pictures: 0, data: false, text: "just words" },
        ]
    }
    function test_aPasteAttachesPicturesAndWritesWords(data) {
        var composer = composerOfAChat()
        data.clip()
        var field = findChild(composer, "composerField")
        field.forceActiveFocus()
        keySequence(StandardKey.Paste)
        compare(attached(composer).length, data.pictures)
        if (data.data)
            verify(attached(composer)[0].indexOf("data:image/jpeg;base64,") === 0)
        compare(field.text, data.text)
    }

    // Send hands the pictures in order to the input area, with the words as
    // their caption and the message answered; then the composer is empty.
    function test_picturesGoOutWithTheirCaption() {
        var composer = composerOfAChat()
        var a = pictures.blackPng(40, 30), b = pictures.blackPng(30, 40)
        composer.attachments.add([a, b])
        fakeView.replyToId = "m7"
        var field = findChild(composer, "composerField")
        field.text = "  Our trip  "
        mouseClick(findChild(composer, "sendButton"))
        compare(fakeView.composer.sent, [{ pictures: [a, b], msg: "Our trip", replyTo: "m7" }])
        compare(attached(composer), [])
        compare(field.text, "")
        compare(fakeView.replyToId, "")
        compare(fakeView.composer.preservedProperties.fileUrlsAndSourcesJson, "")
        compare(fakeView.sentTexts, [], "no text message besides")
    }

    // A send the input area refuses says why and keeps the pictures and words.
    function test_aRefusedSendSaysWhyAndKeepsThePictures() {
        var composer = composerOfAChat()
        var a = pictures.blackPng(40, 30)
        composer.attachments.add([a])
        fakeView.composer.answer = "Error sending images: no image could be read"
        var field = findChild(composer, "composerField")
        field.text = "caption"
        field.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(fakeView.errorText, "The pictures could not be sent (Error sending images: no image could be read).")
        compare(attached(composer), [a])
        compare(field.text, "caption")
    }
}
