import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Components.private 0.1 as Private
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

TestCase {
    id: testCase
    name: "Message"
    when: windowShown
    visible: true
    width: 800
    height: 800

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
    Component { id: album; Private.VelkorMessageImageAlbum {} }
    ListModel {
        id: reactions
        ListElement { emojiId: 1; numberOfReactions: 2; didIReactWithThisEmoji: true; jsonArrayOfUsersReactedWithThisEmoji: "[\"a\",\"b\"]" }
    }

    function names(n) {
        var out = []
        for (var i = 1; i <= n; ++i) out.push("n" + i)
        return out
    }

    function test_backgroundColours_data() {
        return [
            { tag: "plain", mention: false, pinned: false, lit: false, color: "transparent", bar: false },
            { tag: "mention", mention: true, pinned: false, lit: false, color: "mentionColor4", bar: "mentionColor1" },
            { tag: "pinned", mention: false, pinned: true, lit: false, color: "pinColor3", bar: "pinColor1" },
            { tag: "pinned with mention", mention: true, pinned: true, lit: false, color: "mentionColor4", bar: "mentionColor1" },
            { tag: "active pinned with mention", mention: true, pinned: true, lit: true, color: "mentionColor3", bar: "mentionColor1" },
            { tag: "active pinned", mention: false, pinned: true, lit: true, color: "pinColor2", bar: "pinColor1" },
        ]
    }

    function test_backgroundColours(data) {
        var m = createTemporaryObject(message, testCase, { hasMention: data.mention, isPinned: data.pinned,
                                                           isActiveMessage: data.lit })
        var expected = data.color === "transparent" ? Qt.rgba(0, 0, 0, 0) : Theme.palette[data.color]
        verify(Qt.colorEqual(findChild(m, "messageBackground").color, expected))
        // The bar is made only for a message that shows it.
        var bar = findChild(m, "messageSideBar")
        compare(bar !== null && bar.visible, data.bar !== false)
        if (data.bar)
            verify(Qt.colorEqual(bar.color, Theme.palette[data.bar]))
    }

    function test_editedMarkerNeverInsideMarkup_data() {
        return [
            { tag: "paragraph with code", text: "<p>run <code>make</code></p>",
              expected: "<p>run <code>make</code> <span class=\"isEdited\">(edited)</span></p>" },
            { tag: "ends in code", text: "<code>make</code>",
              expected: "<code>make</code> <span class=\"isEdited\">(edited)</span>" },
            { tag: "plain", text: "hello", expected: "hello <span class=\"isEdited\">(edited)</span>" },
        ]
    }

    function test_editedMarkerNeverInsideMarkup(data) {
        var m = createTemporaryObject(message, testCase, { isEdited: true })
        m.messageDetails.messageText = data.text
        var body = findChild(m, "messageText")
        compare(body.withEditedMarker(body.filteredText(body.d.source)), data.expected)
        verify(body.d.text.indexOf(data.expected) > 0)
    }

    // A message that is one quote keeps its lines, with the quote's bar.
    function test_aQuoteKeepsItsLines() {
        var one = createTemporaryObject(message, testCase)
        one.messageDetails.messageText = "<blockquote>Light is the first of painters</blockquote>"
        var m = createTemporaryObject(message, testCase)
        m.messageDetails.messageText = "<blockquote>Light<br/>is the first of painters</blockquote>"
        var body = findChild(m, "messageText")
        verify(body.d.isQuote)
        verify(/Light<br\s*\/>is/.test(body.d.text), body.d.text)
        var line = findChild(one, "messageText").textField
        tryVerify(function () { return line.contentHeight > 0 && body.textField.contentHeight > 1.5 * line.contentHeight })
    }

    function test_renderedBodyIsKeptPerMessageId() {
        var m = createTemporaryObject(message, testCase, { messageId: "cached-1" })
        var body = findChild(m, "messageText")
        var first = body.d.text
        verify(first.indexOf("Hello") >= 0)
        // The same id and text: the kept body; a changed text renders anew.
        var again = createTemporaryObject(message, testCase, { messageId: "cached-1" })
        compare(findChild(again, "messageText").d.text, first)
        again.messageDetails.messageText = "Changed"
        verify(findChild(again, "messageText").d.text.indexOf("Changed") >= 0)
        again.isEdited = true
        verify(findChild(again, "messageText").d.text.indexOf("(edited)") >= 0)
    }

    // Every input of the rendering counts: a body kept for one message id is
    // not shown once the text, the edited flag or the content type differ,
    // in the kept body nor in the text box itself.
    function test_keptBodyFollowsWhatItWasMadeFrom_data() {
        return [
            { tag: "text", change: function (m) { m.messageDetails.messageText = "<p>Changed</p>" },
              rendered: "Changed", shown: "Changed" },
            { tag: "edited", change: function (m) { m.isEdited = true }, rendered: "(edited)", shown: "(edited)" },
            { tag: "emoji type", change: function (m) { m.messageDetails.contentType = VelkorMessage.ContentType.Emoji },
              rendered: "width=\"32\"", shown: "hi" },
        ]
    }

    function test_keptBodyFollowsWhatItWasMadeFrom(data) {
        var id = "kept-" + data.tag
        var first = createTemporaryObject(message, testCase, { messageId: id })
        first.messageDetails.messageText = "<p>\u{1F600} hi</p>"
        var before = findChild(first, "messageText").d.text
        var again = createTemporaryObject(message, testCase, { messageId: id })
        again.messageDetails.messageText = "<p>\u{1F600} hi</p>"
        var body = findChild(again, "messageText")
        compare(body.d.text, before)
        data.change(again)
        verify(body.d.text.indexOf(data.rendered) >= 0, body.d.text)
        body.makeSelectable()
        verify(body.selection.getText(0, body.selection.length).indexOf(data.shown) >= 0)
        // The first inputs still find their own body.
        var third = createTemporaryObject(message, testCase, { messageId: id })
        third.messageDetails.messageText = "<p>\u{1F600} hi</p>"
        compare(findChild(third, "messageText").d.text, before)
    }

    // The text shows as a Text; the pointer on the message lays the editor
    // that selects over it, with the same text at the same place and size,
    // and keeps it.
    function test_thePointerOnAMessageMakesItsTextSelectable() {
        var m = createTemporaryObject(message, testCase)
        m.messageDetails.messageText = "<p>Select <b>these</b> words, and then some more words to wrap the line "
                                       + "once at least across the message's width</p>"
        var body = findChild(m, "messageText")
        compare(body.selection, null)
        verify(body.textField.visible)
        var height = body.implicitHeight
        mouseMove(m, m.width / 2, 4)
        tryVerify(function () { return body.selection !== null })
        var editor = body.selection
        verify(!body.textField.visible)
        compare(body.implicitHeight, height)
        compare(Qt.point(editor.x, editor.width), Qt.point(body.textField.x, body.textField.width))
        compare(editor.height, body.textField.height)
        fuzzyCompare(editor.contentHeight, body.textField.contentHeight, 1)
        compare(editor.font, body.textField.font)
        verify(editor.getText(0, editor.length).startsWith("Select these words"))
        mouseDrag(editor, 1, 8, 60, 0)
        verify(editor.selectedText.length > 0, editor.selectedText)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        tryVerify(function () { return !m.hovered })
        compare(body.selection, editor)
    }

    Component {
        id: bare
        VelkorMessage { width: 600; timestamp: 1700000000000 }
    }

    // Nearly every message is given its details; one that is not makes its
    // own at completion, and every part follows them from then on.
    function test_messageGivenNoDetailsMakesItsOwn() {
        var m = createTemporaryObject(bare, testCase)
        verify(m.messageDetails)
        m.messageDetails.sender.displayName = "Bob"
        m.messageDetails.contentType = VelkorMessage.ContentType.Text
        m.messageDetails.messageText = "Typed later"
        compare(findChild(m, "VelkorMessageHeader_DisplayName").text, "Bob")
        var body = findChild(m, "messageText")
        verify(body.visible)
        verify(body.d.text.indexOf("Typed later") >= 0)
        compare(findChild(m, "messageAvatar").letters, "BO")
        var given = createTemporaryObject(message, testCase)
        compare(given.messageDetails.messageText, "Hello")
    }

    // The avatar: the sender's letters, or their picture with the letters
    // again when it cannot be read; none while the header is hidden. It
    // follows the sender's picture and the header coming and going.
    function test_avatarFollowsTheSender() {
        function shown(m) {
            var avatar = findChild(m, "messageAvatar")
            if (!avatar || !avatar.visible)
                return "none"
            if (avatar.image !== undefined)
                return avatar.isError ? "letters after a failed picture" : "picture"
            return "letters " + avatar.letters
        }
        var m = createTemporaryObject(message, testCase)
        compare(shown(m), "letters AL")
        m.messageDetails.sender.profileImage.name = "qrc:/assets/img/icons/ETH.png"
        compare(shown(m), "picture")
        m.showHeader = false
        compare(shown(m), "none")
        m.showHeader = true
        compare(shown(m), "picture")
        m.messageDetails.sender.profileImage.name = ""
        compare(shown(m), "letters AL")
        ignoreWarning(/Cannot open/)
        m.messageDetails.sender.profileImage.name = "file:///velkor-test/no/such/picture.png"
        tryCompare(findChild(m, "messageAvatar"), "isError", true)
        compare(shown(m), "letters after a failed picture")
        var fallback = null
        var picture = findChild(m, "messageAvatar")
        for (var i = 0; i < picture.children.length; ++i) {
            if (picture.children[i].letters !== undefined)
                fallback = picture.children[i]
        }
        verify(fallback && fallback.visible)
        compare(fallback.letters, "AL")
    }

    // A click on the avatar, left or right, names the sender; while the
    // profile is not clickable or the header (and with it the avatar) is
    // hidden, it is a click on the message.
    function test_avatarClick_data() {
        return [
            { tag: "left", button: Qt.LeftButton, clicks: 1 },
            { tag: "right", button: Qt.RightButton, clicks: 1 },
            { tag: "not clickable", button: Qt.LeftButton, clickable: false, clicks: 0 },
            { tag: "header hidden", button: Qt.LeftButton, header: false, clicks: 0 }
        ]
    }
    function test_avatarClick(data) {
        var m = createTemporaryObject(message, testCase, { profileClickable: data.clickable !== false,
                                                            showHeader: data.header !== false })
        var clicked = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"profilePictureClicked\" }", testCase)
        clicked.target = m
        var background = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"clicked\" }", testCase)
        background.target = m
        // The avatar's place: left of the header, below the top padding.
        mouseClick(m, 16 + 10, m.topPadding + 10, data.button)
        compare(clicked.count, data.clicks)
        // A click the avatar does not take is the message's own.
        compare(background.count, data.clicks === 0 ? 1 : 0)
        if (data.clicks > 0)
            compare(clicked.signalArguments[0][0], m.messageDetails.sender)
    }

    // The colour-hash ring: for senders with a colour hash that are not
    // ENS-verified, while the header shows.
    function test_avatarRing() {
        function ringShown(m) {
            var ring = findChild(m, "messageAvatarRing")
            return !!ring && ring.visible
        }
        var m = createTemporaryObject(message, testCase)
        verify(!ringShown(m))
        m.messageDetails.sender.profileImage.colorHash = [{ segmentLength: 2, colorId: 1 }, { segmentLength: 3, colorId: 2 }]
        verify(ringShown(m))
        m.showHeader = false
        verify(!ringShown(m))
        m.showHeader = true
        verify(ringShown(m))
        m.messageDetails.sender.isEnsVerified = true
        verify(!ringShown(m))
    }

    // The resend and sending states of own messages come and go, always as
    // the last part of the header's line.
    function test_ownStatesComeAndGo() {
        function shown(header, name) {
            var item = findChild(header, name)
            return !!item && item.visible && item.parent.visible && item.parent.parent === header
        }
        var m = createTemporaryObject(message, testCase)
        var header = findChild(m, "messageHeader")
        m.messageDetails.amISender = true
        verify(!shown(header, "sendingText"))
        m.isSending = true
        verify(shown(header, "sendingText"))
        compare(header.children[header.children.length - 1], findChild(header, "sendingText").parent)
        m.isSending = false
        verify(!shown(header, "sendingText"))
        m.hasExpired = true
        verify(shown(header, "resendButton"))
        verify(!shown(header, "sendingText"))
        m.resendError = "offline"
        verify(shown(header, "resendError"))
        m.hasExpired = false
        m.resendError = ""
        verify(!shown(header, "resendButton"))
        verify(!shown(header, "resendError"))
    }

    // A message without a time shows no resend or sending state, and gets
    // it once its time is known.
    function test_ownStatesNeedATime() {
        var m = createTemporaryObject(message, testCase, { timestamp: 0 })
        var header = findChild(m, "messageHeader")
        m.messageDetails.amISender = true
        m.isSending = true
        m.hasExpired = true
        compare(findChild(header, "sendingText"), null)
        compare(findChild(header, "resendButton"), null)
        m.timestamp = 1700000000000
        verify(findChild(header, "sendingText").visible)
        verify(findChild(header, "resendButton").visible)
    }

    // The dot before the time: for own messages, or when the verification
    // marks take no width, a secondary name or the short key shows.
    function test_secondDot_data() {
        return [
            { tag: "peer", own: false, contact: false, secondary: "", origin: "", dot: true },
            { tag: "own", own: true, contact: true, secondary: "", origin: "", dot: true },
            { tag: "contact with the short key", own: false, contact: true, secondary: "", origin: "", dot: true },
            { tag: "contact with a secondary name", own: false, contact: true, secondary: "al", origin: "Discord", dot: true },
            { tag: "contact with origin only", own: false, contact: true, secondary: "", origin: "Discord", dot: false },
        ]
    }

    function test_secondDot(data) {
        var m = createTemporaryObject(message, testCase)
        m.messageDetails.amISender = data.own
        m.messageDetails.sender.isContact = data.contact
        m.messageDetails.sender.secondaryName = data.secondary
        m.messageDetails.messageOriginInfo = data.origin
        compare(findChild(findChild(m, "messageHeader"), "secondDot").visible, data.dot)
    }

    function test_reactionToolTips_data() {
        return [
            { tag: "one", count: 1, text: "n1" },
            { tag: "two", count: 2, text: "n1 and n2" },
            { tag: "three", count: 3, text: "n1, n2 and n3" },
            { tag: "thirteen", count: 13, text: names(12).join(", ") + " and n13" },
            { tag: "fifteen", count: 15, text: names(12).join(", ") + " and 3 more" },
        ]
    }

    function test_reactionToolTips(data) {
        var m = createTemporaryObject(message, testCase, { reactionsModel: reactions })
        var r = findChild(m, "messageReactions")
        verify(r.visible)
        var tip = r.tooltipText(JSON.stringify(names(data.count)), 1)
        verify(tip.startsWith(data.text + " reacted with "), tip)
        ignoreWarning(new RegExp("not JSON"))
        compare(r.tooltipText("[broken", 1), "")
    }

    // The pills follow their model: values change in place, rows come, go
    // and move, and the add button stays last.
    function test_pillsFollowTheirModel_data() {
        return [
            { tag: "as given", change: function (r) {}, pills: [[1, 2, true], [3, 1, false]] },
            { tag: "count and mine change", change: function (r) {
                r.setProperty(1, "numberOfReactions", 4); r.setProperty(1, "didIReactWithThisEmoji", true) },
              pills: [[1, 2, true], [3, 4, true]] },
            { tag: "row added", change: function (r) {
                r.append({ emojiId: 4, numberOfReactions: 7, didIReactWithThisEmoji: false,
                           jsonArrayOfUsersReactedWithThisEmoji: "[]" }) },
              pills: [[1, 2, true], [3, 1, false], [4, 7, false]] },
            { tag: "row inserted first", change: function (r) {
                r.insert(0, { emojiId: 6, numberOfReactions: 1, didIReactWithThisEmoji: false,
                              jsonArrayOfUsersReactedWithThisEmoji: "[]" }) },
              pills: [[6, 1, false], [1, 2, true], [3, 1, false]] },
            { tag: "row removed", change: function (r) { r.remove(0) }, pills: [[3, 1, false]] },
            { tag: "rows moved", change: function (r) { r.move(0, 1, 1) }, pills: [[3, 1, false], [1, 2, true]] },
        ]
    }

    function test_pillsFollowTheirModel(data) {
        var model = createTemporaryQmlObject("import QtQuick 2.15; ListModel {
            ListElement { emojiId: 1; numberOfReactions: 2; didIReactWithThisEmoji: true; jsonArrayOfUsersReactedWithThisEmoji: '[]' }
            ListElement { emojiId: 3; numberOfReactions: 1; didIReactWithThisEmoji: false; jsonArrayOfUsersReactedWithThisEmoji: '[]' } }",
            testCase)
        var m = createTemporaryObject(message, testCase, { reactionsModel: model })
        data.change(model)
        var row = findChild(m, "messageReactions")
        var shown = []
        for (var i = 0; i < row.children.length; ++i) {
            var pill = row.children[i]
            if (!pill.visible || pill.objectName.indexOf("emojiReaction_") !== 0)
                continue
            var active = Qt.colorEqual(pill.color, Theme.palette.velkorMessage.emojiReactionActiveBackground)
            shown.push([Number(pill.objectName.substr(14)), Number(pill.text), active])
        }
        compare(JSON.stringify(shown), JSON.stringify(data.pills))
        compare(row.children[row.children.length - 1].objectName, "reaction-b-icon")
    }

    // All messages' pills share one style: a palette switch reaches each.
    VelkorDarkTheme { id: darkPalette }
    ListModel {
        id: othersReaction
        ListElement { emojiId: 2; numberOfReactions: 1; didIReactWithThisEmoji: false; jsonArrayOfUsersReactedWithThisEmoji: "[\"a\"]" }
    }
    function test_pillsOfEveryMessageFollowThePalette() {
        var first = createTemporaryObject(message, testCase, { reactionsModel: othersReaction })
        var second = createTemporaryObject(message, testCase, { reactionsModel: othersReaction })
        var light = Theme.palette
        var pills = [findChild(first, "emojiReaction_2"), findChild(second, "emojiReaction_2")]
        for (var i = 0; i < pills.length; ++i)
            verify(Qt.colorEqual(pills[i].color, light.velkorMessage.emojiReactionBackground))
        Theme.setTheme(darkPalette)
        try {
            for (i = 0; i < pills.length; ++i)
                verify(Qt.colorEqual(pills[i].color, darkPalette.velkorMessage.emojiReactionBackground))
        } finally {
            Theme.setTheme(light)
        }
        verify(Qt.colorEqual(pills[0].color, light.velkorMessage.emojiReactionBackground))
    }

    function test_pillClickTogglesItsReaction() {
        var m = createTemporaryObject(message, testCase, { reactionsModel: reactions })
        var toggled = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"toggleReactionClicked\" }", testCase)
        toggled.target = m
        var pill = findChild(m, "emojiReaction_1")
        verify(Qt.colorEqual(pill.color, Theme.palette.velkorMessage.emojiReactionActiveBackground))
        mouseMove(pill, 4, 4)
        tryVerify(function () { return Qt.colorEqual(pill.color, Theme.palette.velkorMessage.emojiReactionActiveBackgroundHovered) })
        mouseClick(pill, 4, 4)
        compare(toggled.count, 1)
        compare(toggled.signalArguments[0][0], 1)
    }

    function test_noPillsWhenTheModelEmpties() {
        var model = createTemporaryQmlObject("import QtQuick 2.15; ListModel {
            ListElement { emojiId: 2; numberOfReactions: 1; didIReactWithThisEmoji: false; jsonArrayOfUsersReactedWithThisEmoji: '[]' } }",
            testCase)
        var m = createTemporaryObject(message, testCase, { reactionsModel: model })
        var reactionsRow = findChild(m, "messageReactions")
        verify(reactionsRow.visible)
        model.clear()
        verify(!reactionsRow.visible)
        model.append({ emojiId: 5, numberOfReactions: 3, didIReactWithThisEmoji: true, jsonArrayOfUsersReactedWithThisEmoji: "[]" })
        verify(reactionsRow.visible)
        verify(findChild(m, "emojiReaction_5"))
    }

    function test_albumOfThreeWithOneArrived() {
        var a = createTemporaryObject(album, testCase, { album: ["qrc:/assets/img/icons/ETH.png"], albumCount: 3 })
        var images = 0, loading = 0
        for (var i = 0; i < a.children.length; ++i) {
            var item = a.children[i].item
            if (!item) continue
            if (item.objectName === "albumImage") ++images
            if (item.objectName === "albumLoading") ++loading
        }
        compare(images, 1)
        compare(loading, 2)
    }

    // A GIF of a message plays while the window is in front, as a GIF
    // alone does.
    function test_aGifOfAnAlbumPlaysInTheWindowInFront() {
        var a = createTemporaryObject(album, testCase, { album: [pictures.canvasGif(120, 90)], albumCount: 1 })
        var image = a.children[0].item
        verify(image && image.objectName === "albumImage")
        var animation = findChild(image, "messageAnimation")
        tryCompare(animation, "status", Image.Ready, 10000)
        // The test's window is the one in front.
        compare(Qt.application.state, Qt.ApplicationActive)
        verify(animation.visible)
        verify(animation.playing)
    }

    function test_imageMessageShowsTheAlbum() {
        var m = createTemporaryObject(message, testCase)
        m.messageDetails.contentType = VelkorMessage.ContentType.Image
        m.messageDetails.albumCount = 3
        m.messageDetails.album = ["qrc:/assets/img/icons/ETH.png"]
        var a = findChild(m, "messageAlbum")
        verify(a.visible)
        compare(a.albumCount, 3)
        compare(a.shapeType, Private.VelkorImageMessage.ShapeType.LEFT_ROUNDED)
        m.messageDetails.amISender = true
        compare(a.shapeType, Private.VelkorImageMessage.ShapeType.RIGHT_ROUNDED)
    }

    function test_emojiTypeIsFilteredAndDrawnAsPng() {
        var m = createTemporaryObject(message, testCase)
        m.messageDetails.contentType = VelkorMessage.ContentType.Emoji
        m.messageDetails.messageText = "😀<img src=x onerror=alert(1)><script>alert(1)</script>"
        var body = findChild(m, "messageText")
        var text = body.d.text
        verify(/width="32"/.test(text), text)
        verify(/height="32"/.test(text), text)
        verify(/\.png"/.test(text), text)
        verify(text.indexOf("<script") < 0, text)
        verify(text.indexOf("onerror") < 0, text)
    }

    function test_stickerThatFailsCanBeReloaded() {
        var m = createTemporaryObject(message, testCase)
        m.messageDetails.contentType = VelkorMessage.ContentType.Sticker
        m.messageDetails.messageContent = "file:///nonexistent/sticker.png"
        var sticker = findChild(m, "messageSticker")
        var image
        tryVerify(function () { image = findChild(sticker.item, "stickerImage"); return image && image.status === Image.Error })
        var reload = findChild(sticker.item, "refresh-icon")
        verify(reload.visible)
        mouseClick(reload)
        compare(sticker.d.reloads, 1)
        verify(String(image.source).indexOf("reload=1") > 0)
        verify(!image.cache)
        tryCompare(image, "status", Image.Error)
    }

    function test_headerParts() {
        var m = createTemporaryObject(message, testCase)
        var header = findChild(m, "messageHeader")
        compare(findChild(header, "VelkorMessageHeader_DisplayName").text, "Alice")
        compare(findChild(header, "tertiaryDetail").text, "0x04a...789")
        m.messageDetails.amISender = true
        compare(findChild(header, "VelkorMessageHeader_DisplayName").text, "You")
        verify(!findChild(header, "tertiaryDetail").visible)
        m.hasExpired = true
        verify(findChild(header, "resendButton").visible)
        m.isSending = true
        verify(findChild(header, "sendingText").visible)
    }

    function test_editModeSavesTheNewText() {
        var m = createTemporaryObject(message, testCase, { editMode: true })
        var completed = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"editCompleted\" }", testCase)
        completed.target = m
        var editor = findChild(m, "messageEditor").item
        verify(editor)
        var save = findChild(editor, "editSaveButton")
        verify(save.enabled)
        editor.d.input.text = "   "
        verify(!save.enabled)
        editor.d.input.text = "Changed"
        mouseClick(save)
        compare(completed.count, 1)
        compare(completed.signalArguments[0][0], "Changed")
        verify(!findChild(m, "messageHeader").visible)
    }

    function test_foundAnimationMakesItsHighlightWhenFirstAsked() {
        var m = createTemporaryObject(message, testCase)
        compare(findChild(m, "foundHighlight"), null)
        m.startMessageFoundAnimation()
        var highlight = findChild(m, "foundHighlight")
        verify(highlight)
        tryVerify(function () { return highlight.opacity > 0 }, 3000)
    }

    Component {
        id: quickAction
        Rectangle { objectName: "quickAction"; width: 32; height: 32 }
    }

    Component {
        id: clippedList
        Item { width: 700; height: 400; clip: true }
    }

    // The quick actions cover none of the hovered message's words: beside
    // the words of its header line, else above its first line, or below its
    // last where the list would cut them off above.
    function test_quickActionsCoverNoTextOfTheirMessage_data() {
        return [
            { tag: "beside the header", y: 120, header: true, place: "header" },
            { tag: "above a line without header", y: 120, header: false, place: "above" },
            { tag: "at the list's top", y: 0, header: false, place: "below" }
        ]
    }
    function test_quickActionsCoverNoTextOfTheirMessage(data) {
        var list = createTemporaryObject(clippedList, testCase)
        var m = createTemporaryObject(message, list, { y: data.y, showHeader: data.header })
        m.messageDetails.messageText = "A line long enough to reach the right edge of the message, " +
                                       "and on to a second line below it"
        m.quickActions = [createTemporaryObject(quickAction, testCase), createTemporaryObject(quickAction, testCase)]
        var body = findChild(m, "messageText")
        // Laid out with its new text before the pointer comes.
        tryVerify(function () { return m.height >= body.textField.contentHeight + m.topPadding })
        waitForRendering(m)
        mouseMove(body, 4, 4)
        var q = null
        tryVerify(function () { q = findChild(m, "quickActions"); return q && q.visible })
        compare(q.place, data.place)
        var panel = q.mapToItem(m, 0, 0)
        var words = body.textField
        var text = words.mapToItem(m, 0, 0)
        // Clear of the body's lines, and of the header's words beside it.
        verify(panel.y + q.height <= text.y || panel.y >= text.y + words.contentHeight,
               panel.y + " / " + text.y + " + " + words.contentHeight)
        if (data.header) {
            var header = findChild(m, "messageHeader")
            var end = header.mapToItem(m, 0, 0).x + header.childrenRect.x + header.childrenRect.width
            verify(panel.x >= end, panel.x + " after " + end)
        }
        // Buttons made as it shows widen it: it moves off the header's words.
        if (data.header) {
            m.quickActions = [createTemporaryObject(quickAction, testCase, { width: 560 })]
            tryCompare(q, "place", "above")
        }
        // The pointer on the panel, between its buttons, keeps it.
        mouseMove(q, q.width - 2, q.height / 2)
        // What the move posts delivered, the pointer is still the message's.
        wait(0)
        verify(m.hovered)
        verify(q.visible)
        mouseMove(testCase, 790, 790)
    }

    // A message with the screen's words in its bottom right corner, as a
    // delivery state is drawn.
    Component {
        id: corneredMessage
        VelkorMessage {
            id: cornered
            property bool own: true
            width: 600
            topPadding: showHeader ? 8 : 2
            bottomPadding: 4
            timestamp: 1700000000000
            bottomCorner: own ? Qt.size(16 + corner.implicitWidth, corner.implicitHeight) : Qt.size(0, 0)
            messageDetails: VelkorMessageDetails {
                contentType: VelkorMessage.ContentType.Text
                messageText: "Hello"
                sender.id: "0x04abcdef0123456789"
                sender.displayName: "Alice"
            }
            Text {
                id: corner
                objectName: "corner"
                visible: cornered.own
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.bottom: parent.bottom
                anchors.bottomMargin: cornered.bottomPadding
                text: "Delivered"
                font.pixelSize: 15
            }
        }
    }
    Component {
        id: messageStack
        Item {
            width: 700
            height: 500
            clip: true
            property alias rows: rows
            Column { id: rows; y: 150; width: 600 }
        }
    }
    readonly property string wideText: "A line long enough to reach the right edge of the message and its corner, on and on"
    // Rectangles in `to`: a message's words (as wide as its widest line) and
    // its corner's words.
    function wordsBox(m, to) {
        var words = findChild(m, "messageText").textField
        var at = words.mapToItem(to, 0, 0)
        return Qt.rect(at.x, at.y, Math.min(words.implicitWidth, words.width), words.contentHeight)
    }
    function cornerBox(m, to) {
        var c = findChild(m, "corner")
        if (!c || !c.visible)
            return null
        var at = c.mapToItem(to, 0, 0)
        return Qt.rect(at.x, at.y, c.width, c.height)
    }
    function overlap(a, b) {
        return !!a && !!b && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
    }

    // The corner's words never lie over the message's: beside a last line
    // that leaves room, else on a line of their own under it.
    function test_theCornerKeepsClearOfTheWords_data() {
        return [
            { tag: "a short line", text: "Short one", grows: false },
            { tag: "a line into the corner", text: wideText, grows: true },
            { tag: "a short line, largest text", text: "Short one", grows: false, size: Theme.FontSizeXXL },
            { tag: "a line into the corner, largest text", text: wideText, grows: true, size: Theme.FontSizeXXL }
        ]
    }
    function test_theCornerKeepsClearOfTheWords(data) {
        Theme.updateFontSize(data.size !== undefined ? data.size : Theme.FontSizeM)
        try {
            var plain = createTemporaryObject(corneredMessage, testCase, { own: false })
            var m = createTemporaryObject(corneredMessage, testCase, { y: 200 })
            plain.messageDetails.messageText = data.text
            m.messageDetails.messageText = data.text
            tryVerify(function () { return findChild(m, "messageText").textField.contentWidth > 0 })
            waitForRendering(m)
            verify(!overlap(wordsBox(m, m), cornerBox(m, m)), JSON.stringify([wordsBox(m, m), cornerBox(m, m)]))
            compare(m.height > plain.height, data.grows)
            if (data.grows)
                verify(m.height >= plain.height + findChild(m, "corner").implicitHeight)
        } finally {
            Theme.updateFontSize(Theme.FontSizeM)
        }
    }

    // With its words gone the header is the message's last part: the corner
    // keeps clear of the header's words, beside them while they leave room.
    function test_theCornerKeepsClearOfAHeaderLeftLast() {
        var m = createTemporaryObject(corneredMessage, testCase, { y: 200 })
        tryVerify(function () { return findChild(m, "messageText").textField.contentWidth > 0 })
        m.messageDetails.messageText = ""
        waitForRendering(m)
        var header = findChild(m, "messageHeader")
        var at = header.mapToItem(m, 0, 0)
        verify(!overlap(Qt.rect(at.x, at.y, header.implicitWidth, header.height), cornerBox(m, m)))
        verify(!m.d.cornerLine)
        m.width = 200
        tryVerify(function () { return m.d.cornerLine })
    }

    // The hovered message's quick actions cover no words of any row and no
    // corner, whatever its neighbours hold.
    function test_quickActionsCoverNoNeighbour_data() {
        return [
            { tag: "a run of short own messages", rows: [[true, "One"], [true, "Two"], [true, "Three"]],
              place: "beside" },
            { tag: "a wide message under a short own one", rows: [[true, "Hi"], [false, wideText], [false, "Ok"]],
              place: "above", besideCorner: true },
            { tag: "a wide own message under a wide own one", rows: [[true, wideText], [true, wideText], [true, wideText]],
              place: "corner", besideCorner: true },
            { tag: "a wide message under a short one", rows: [[false, "Hi"], [false, wideText], [true, wideText]],
              place: "above" },
            { tag: "a wide message over a short one", rows: [[false, wideText], [false, wideText], [false, "Ok"]],
              place: "below" },
            { tag: "a short message between wide ones", rows: [[true, wideText], [false, "Ok"], [true, wideText]],
              place: "beside" }
        ]
    }
    function test_quickActionsCoverNoNeighbour(data) {
        var list = createTemporaryObject(messageStack, testCase)
        var made = []
        for (var i = 0; i < data.rows.length; ++i) {
            var m = corneredMessage.createObject(list.rows, { own: data.rows[i][0], showHeader: false })
            m.messageDetails.messageText = data.rows[i][1]
            made.push(m)
        }
        var hovered = made[1]
        hovered.quickActions = [createTemporaryObject(quickAction, testCase, { width: 24, height: 24 }),
                                createTemporaryObject(quickAction, testCase, { width: 24, height: 24 }),
                                createTemporaryObject(quickAction, testCase, { width: 24, height: 24 })]
        tryVerify(function () { return findChild(made[2], "messageText").textField.contentWidth > 0 })
        waitForRendering(list)
        mouseMove(findChild(hovered, "messageText"), 2, 4)
        var q = null
        tryVerify(function () { q = findChild(hovered, "quickActions"); return q && q.visible })
        compare(q.place, data.place)
        if (data.besideCorner)
            verify(q.x + q.width <= hovered.width - findChild(made[0], "corner").width - 16)
        var at = q.mapToItem(list, 0, 0)
        var panel = Qt.rect(at.x, at.y, q.width, q.height)
        for (i = 0; i < made.length; ++i) {
            verify(!overlap(panel, wordsBox(made[i], list)), "words of row " + i + ": " + JSON.stringify(panel))
            verify(!overlap(panel, cornerBox(made[i], list)), "corner of row " + i + ": " + JSON.stringify(panel))
        }
        mouseMove(testCase, 790, 790)
        for (i = 0; i < made.length; ++i)
            made[i].destroy()
    }

    // A reply whose header's words leave no room: the quick actions go over
    // the header, beside the reply's preview, covering no row's words.
    function test_quickActionsGoBesideTheReplyPreview() {
        var list = createTemporaryObject(messageStack, testCase)
        var over = corneredMessage.createObject(list.rows, { showHeader: false })
        over.messageDetails.messageText = wideText
        var answered = createTemporaryObject(detailsComponent, testCase,
                                             { contentType: VelkorMessage.ContentType.Text, messageText: "Short" })
        var reply = corneredMessage.createObject(list.rows, { own: false, isAReply: true, replyDetails: answered })
        reply.messageDetails.sender.displayName = "Alexandra Konstantinopoulou-Whitfield"
        var under = corneredMessage.createObject(list.rows, { own: false, showHeader: false })
        under.messageDetails.messageText = wideText
        var buttons = []
        for (var i = 0; i < 6; ++i)
            buttons.push(createTemporaryObject(quickAction, testCase, { width: 32, height: 24 }))
        reply.quickActions = buttons
        tryVerify(function () { return findChild(under, "messageText").textField.contentWidth > 0 })
        waitForRendering(list)
        mouseMove(findChild(reply, "messageText"), 2, 4)
        var q = null
        tryVerify(function () { q = findChild(reply, "quickActions"); return q && q.visible })
        compare(q.place, "overHeader")
        var at = q.mapToItem(list, 0, 0)
        var panel = Qt.rect(at.x, at.y, q.width, q.height)
        var header = findChild(reply, "messageHeader")
        var h = header.mapToItem(list, header.childrenRect.x, header.childrenRect.y)
        verify(!overlap(panel, Qt.rect(h.x, h.y, header.childrenRect.width, header.childrenRect.height)))
        var preview = findChild(reply, "replyText").textField
        var p = preview.mapToItem(list, 0, 0)
        verify(!overlap(panel, Qt.rect(p.x, p.y, preview.implicitWidth, preview.contentHeight)))
        var rows = [over, reply, under]
        for (i = 0; i < rows.length; ++i) {
            verify(!overlap(panel, wordsBox(rows[i], list)), "words of row " + i + ": " + JSON.stringify(panel))
            verify(!overlap(panel, cornerBox(rows[i], list)), "corner of row " + i + ": " + JSON.stringify(panel))
        }
        mouseMove(testCase, 790, 790)
        for (i = 0; i < rows.length; ++i)
            rows[i].destroy()
    }

    // A row that is no message, as the list's button for older messages: a
    // wide button centred in it.
    Component {
        id: buttonRow
        Item {
            width: 600
            height: 36
            Rectangle {
                objectName: "rowButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 420
                height: 36
                color: "lightsteelblue"
            }
        }
    }

    // Where every place touches something, the quick actions go where they
    // cover least: beside the first message's header, under a button row,
    // not over the button.
    function test_quickActionsCoverLeastWhereNothingIsFree() {
        var list = createTemporaryObject(messageStack, testCase)
        var top = buttonRow.createObject(list.rows)
        var first = corneredMessage.createObject(list.rows, { showHeader: true })
        first.messageDetails.messageText = "Hi"
        var next = corneredMessage.createObject(list.rows, { showHeader: false })
        next.messageDetails.messageText = wideText
        first.quickActions = [createTemporaryObject(quickAction, testCase, { width: 24, height: 24 }),
                              createTemporaryObject(quickAction, testCase, { width: 24, height: 24 }),
                              createTemporaryObject(quickAction, testCase, { width: 24, height: 24 })]
        tryVerify(function () { return findChild(next, "messageText").textField.contentWidth > 0 })
        waitForRendering(list)
        mouseMove(findChild(first, "messageText"), 2, 4)
        var q = null
        tryVerify(function () { q = findChild(first, "quickActions"); return q && q.visible })
        var at = q.mapToItem(list, 0, 0)
        var panel = Qt.rect(at.x, at.y, q.width, q.height)
        var button = findChild(top, "rowButton")
        var b = button.mapToItem(list, 0, 0)
        // A sliver of the button's edge at most, none of its middle.
        verify(panel.y >= b.y + button.height / 2, JSON.stringify([panel, b]))
        verify(!overlap(panel, wordsBox(first, list)))
        verify(!overlap(panel, wordsBox(next, list)))
        mouseMove(testCase, 790, 790)
        top.destroy()
        first.destroy()
        next.destroy()
    }

    // Tool tips, the quick actions and "show more" are made only when first
    // needed: they must still show then, and tool tips go with the mouse.
    function test_partsMadeWhenNeededShow() {
        var m = createTemporaryObject(message, testCase, { reactionsModel: reactions })
        m.quickActions = [createTemporaryObject(quickAction, testCase)]
        compare(findChild(m, "quickActions"), null)
        var time = findChild(m, "messageTimestamp")
        mouseMove(time, 2, 2)
        tryVerify(function () { var q = findChild(m, "quickActions"); return q && q.visible })
        var timeArea = time.children[0]
        tryVerify(function () { return timeArea.tip && timeArea.tip.visible })
        verify(timeArea.tip.text !== "")

        var row = findChild(m, "messageReactions")
        mouseMove(findChild(m, "emojiReaction_1"), 4, 4)
        verify(!timeArea.tip)
        tryVerify(function () { return row.pillTip && row.pillTip.visible })
        compare(row.pillTip.text, row.tooltipText(JSON.stringify(["a", "b"]), 1))

        var add = findChild(row, "reaction-b-icon")
        mouseMove(add, 4, 4)
        verify(!row.pillTip)
        var addArea = add
        tryVerify(function () { return addArea.tip && addArea.tip.visible })
        compare(addArea.tip.text, "Add reaction")
        // A click opens the picker: the tip goes, and stays gone while the
        // pointer rests there.
        mouseClick(add, 4, 4)
        verify(!addArea.tip)
        mouseMove(add, 5, 5)
        verify(!addArea.tip)

        mouseMove(testCase, 790, 790)
        verify(!addArea.tip)
        tryVerify(function () { return !findChild(m, "quickActions").visible })

        var tall = createTemporaryObject(message, testCase)
        tall.messageDetails.messageText = "<p>" + names(40).join("<br>") + "</p>"
        tryVerify(function () { var b = findChild(tall, "showMoreButton"); return b && b.visible })
        compare(findChild(tall, "messageText").height, 212)
    }

    // The text is as tall as its lines, up to the cut of a tall one: made
    // with its text, and with the text changed to it from another.
    function test_textHeightFollowsItsLines_data() {
        return [
            { tag: "one line", lines: 1 },
            { tag: "three lines", lines: 3 },
            { tag: "tall", lines: 40 },
            { tag: "one line after tall", lines: 1, before: 40 },
            { tag: "three lines after one", lines: 3, before: 1 }
        ]
    }
    function test_textHeightFollowsItsLines(data) {
        function text(lines) { return "<p>" + names(lines).join("<br>") + "</p>" }
        var made = createTemporaryObject(message, testCase)
        made.messageDetails.messageText = text(data.lines)
        var madeText = findChild(made, "messageText").textField
        verify(madeText.contentHeight > 0)
        compare(madeText.height, Math.min(madeText.contentHeight, 200))
        if (data.lines > 1)
            verify(madeText.height > madeText.font.pixelSize * 2, madeText.height)
        if (data.before === undefined)
            return
        var changed = createTemporaryObject(message, testCase)
        changed.messageDetails.messageText = text(data.before)
        var changedText = findChild(changed, "messageText").textField
        changed.messageDetails.messageText = text(data.lines)
        tryCompare(changedText, "height", madeText.height)
        compare(changedText.contentHeight, madeText.contentHeight)
    }

    // The voice player comes from its own file on first use: it must still
    // follow the message, and a reply to one shows the short preview.
    function test_voiceMessageAndItsReplyPreview() {
        var m = createTemporaryObject(message, testCase)
        m.messageDetails.contentType = VelkorMessage.ContentType.Audio
        m.messageDetails.messageContent = "file:///nonexistent/voice.ogg"
        var voice
        tryVerify(function () { voice = findChild(m, "voiceMessage"); return voice && voice.visible })
        verify(!voice.isPreview)
        compare(voice.audioSource, "file:///nonexistent/voice.ogg")
        m.messageDetails.messageContent = "file:///nonexistent/other.ogg"
        compare(voice.audioSource, "file:///nonexistent/other.ogg")
        verify(!voice.hovered)
        mouseMove(voice, 4, 4)
        tryVerify(function () { return voice.hovered })

        var answered = createTemporaryObject(detailsComponent, testCase,
                                             { contentType: VelkorMessage.ContentType.Audio })
        var r = createTemporaryObject(message, testCase, { isAReply: true, replyDetails: answered })
        var reply = findChild(r, "messageReply")
        var preview
        tryVerify(function () { preview = findChild(reply, "voiceMessage"); return preview && preview.visible })
        verify(preview.isPreview)
        compare(preview.width, 125)
        compare(preview.height, 22)
        answered.contentType = VelkorMessage.ContentType.Text
        tryVerify(function () { return !findChild(reply, "voiceMessage") })
    }
    Component { id: detailsComponent; VelkorMessageDetails {} }

    // A peer chooses the name's length: a long one wraps inside the message.
    function test_longSenderNameWrapsInsideTheHeader() {
        var m = createTemporaryObject(message, testCase)
        var header = findChild(m, "messageHeader")
        var name = findChild(header, "VelkorMessageHeader_DisplayName")
        var oneLine = name.height
        m.messageDetails.sender.displayName = names(30).join(" ")
        verify(header.width > 0)
        verify(name.width <= header.width, name.width + " > " + header.width)
        verify(name.height > oneLine, name.height)
        m.messageDetails.sender.displayName = "Alice"
        compare(name.width, name.implicitWidth)
    }

    function test_replyWithoutDetailsShowsAnEmptyPreview() {
        var m = createTemporaryObject(message, testCase, { isAReply: true })
        var reply = findChild(m, "messageReply")
        verify(reply)
        compare(findChild(reply, "replySenderName").text, "")
    }

    // The parts a message makes when they first show take their place in
    // its layout, not the end of it: reply above everything, the pinned
    // line above the header, the editor above the reactions, the secondary
    // name after the sender's name and before the short key.
    function test_partsMadeLaterKeepTheirPlace() {
        var m = createTemporaryObject(message, testCase, { reactionsModel: reactions })
        var header = findChild(m, "messageHeader")
        m.isPinned = true
        m.isAReply = true
        m.messageDetails.sender.secondaryName = "alice.eth"
        function top(name) { return findChild(m, name).mapToItem(m, 0, 0).y }
        tryVerify(function () { return top("messageReply") < top("pinnedLine") })
        verify(top("pinnedLine") < top("messageHeader"))
        verify(top("messageHeader") < top("messageText"))
        var second = findChild(header, "secondaryName").mapToItem(header, 0, 0)
        var key = findChild(header, "tertiaryDetail").mapToItem(header, 0, 0)
        verify(second.y < key.y || second.x < key.x, JSON.stringify([second, key]))
        verify(header.displayNameLabel.x < second.x || header.displayNameLabel.y < second.y)
        m.editMode = true
        tryVerify(function () { return top("messageEditor") < top("messageReactions") })
        m.editMode = false
        m.isPinned = false
        tryVerify(function () { var p = findChild(m, "pinnedLine"); return !p || !p.visible })
        verify(top("messageReply") < top("messageHeader"))
    }

    function test_headerMarksAndSecondaryNameOnlyWhenThereAreAny() {
        var m = createTemporaryObject(message, testCase)
        var header = findChild(m, "messageHeader")
        compare(findChild(header, "secondaryName"), null)
        m.messageDetails.sender.secondaryName = "alice.eth"
        m.messageDetails.sender.isContact = true
        compare(findChild(header, "secondaryName").text, "(alice.eth) •")
        verify(findChild(header, "secondaryName").visible)
        m.messageDetails.amISender = true
        tryVerify(function () { return findChild(header, "secondaryName") === null })
    }

    Component {
        id: icon
        VelkorIcon { icon: "tiny/pin" }
    }

    // Tinted icons are kept by name and colour: colours apart only in
    // alpha must not share a picture.
    function test_tintedIconsAreKeptPerColour() {
        var a = createTemporaryObject(icon, testCase, { color: Qt.rgba(1, 0, 0, 1) })
        var b = createTemporaryObject(icon, testCase, { color: Qt.rgba(1, 0, 0, 1) })
        var faint = createTemporaryObject(icon, testCase, { color: Qt.rgba(1, 0, 0, 0.5) })
        compare(String(a.source), String(b.source))
        verify(String(a.source).indexOf("data:image/svg+xml") === 0)
        verify(String(faint.source) !== String(a.source))
    }

    // A peer's one word of 64 KiB, the relay's cap: the message shows its
    // start with "show more" at once, and when expanded as much as a screen
    // holds (20,000 letters), laid out with breaks it may wrap at.
    function test_aWordOfTheCapShowsItsStartUntilExpanded() {
        var word = new Array(64 * 1024 + 1).join("a")
        var m = createTemporaryObject(message, testCase)
        m.messageDetails.messageText = "<p>" + word + "</p>"
        var body = findChild(m, "messageText")
        verify(body.d.cut)
        verify(body.d.tall)
        var shown = findChild(body, "velkorTextMessage")
        verify(shown.text.length < 4000, shown.text.length + " characters shown")
        verify(shown.text.indexOf("\u200b") > 0)
        compare(body.height, 212)
        var more = findChild(body, "showMoreButton")
        verify(more !== null)
        mouseClick(more)
        verify(shown.text.length > 20000, shown.text.length + " characters shown")
        verify(shown.text.length < 22000, shown.text.length + " characters shown")
        verify(shown.contentHeight > 1000)
        verify(shown.contentWidth <= shown.width)
        mouseClick(more)
        verify(shown.text.length < 4000)
    }
}
