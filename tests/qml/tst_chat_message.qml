import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Core.Utils 0.1

import "../../platform/qml/chat"
import "../../platform/qml/chat/MessageContentTypes.js" as ContentTypes

// The open chat's message row: the kit's message fed from a row of the
// messages model.
TestCase {
    id: testCase
    name: "ChatMessage"
    when: windowShown
    visible: true
    width: 800
    height: 600

    readonly property string me: "0x04me"

    Component {
        id: rowComponent
        ChatMessage {
            width: 600
            myKey: testCase.me
        }
    }
    ListModel {
        id: reactions
        ListElement { emojiId: 2; numberOfReactions: 3; didIReactWithThisEmoji: true; jsonArrayOfUsersReactedWithThisEmoji: "[\"a\",\"b\",\"c\"]" }
        ListElement { emojiId: 5; numberOfReactions: 1; didIReactWithThisEmoji: false; jsonArrayOfUsersReactedWithThisEmoji: "[\"d\"]" }
    }

    // A model row as the messages model gives it; `extra` overrides.
    function modelRow(extra) {
        var r = {
            id: "m1", senderId: "0x04peer", senderDisplayName: "Peer", senderOptionalName: "", senderIcon: "",
            senderColorHash: "", senderIsAdded: false, senderEnsVerified: false, senderTrustDuduve: 0,
            amISender: false, outgoingDuduve: "", messageText: "<p>Hello</p>", unparsedText: "Hello",
            timestamp: 1700000000000, contentType: 1, sticker: "", messageImage: "", pinned: false, pinnedBy: "",
            reactions: null, isEdited: false, messageAttachments: "", resendError: "", mentioned: false,
            responseToMessageWithId: "", quotedMessageFrom: "", quotedMessageText: "", quotedMessageParsedText: "",
            quotedMessageContentType: 0, quotedMessageDeleted: false, quotedMessageAuthorDisplayName: "",
            quotedMessageAuthorThumbnailImage: "", albumMessageImages: "", albumImagesCount: 0, senderIsBot: false,
            prevMsgSenderId: "", prevMsgContentType: 0, prevMsgTimestamp: 0, transactionParameters: ""
        }
        for (var k in extra)
            r[k] = extra[k]
        return r
    }
    function make(extra) {
        return createTemporaryObject(rowComponent, testCase, { row: modelRow(extra) })
    }
    function textOf(item) {
        return item ? String(item.text) : ""
    }

    function test_contentTypeMapping_data() {
        return [
            { tag: "new messages marker", app: -3, kit: VelkorMessage.ContentType.Unknown },
            { tag: "fetch more", app: -2, kit: VelkorMessage.ContentType.Unknown },
            { tag: "chat identifier", app: -1, kit: VelkorMessage.ContentType.Unknown },
            { tag: "unknown", app: 0, kit: VelkorMessage.ContentType.Unknown },
            { tag: "message", app: 1, kit: VelkorMessage.ContentType.Text },
            { tag: "sticker", app: 2, kit: VelkorMessage.ContentType.Sticker },
            { tag: "velkor", app: 3, kit: VelkorMessage.ContentType.Text },
            { tag: "emoji", app: 4, kit: VelkorMessage.ContentType.Emoji },
            { tag: "transaction", app: 5, kit: VelkorMessage.ContentType.Transaction },
            { tag: "group system message", app: 6, kit: VelkorMessage.ContentType.SystemMessageGroup },
            { tag: "image", app: 7, kit: VelkorMessage.ContentType.Image },
            { tag: "audio", app: 8, kit: VelkorMessage.ContentType.Audio },
            { tag: "community", app: 9, kit: VelkorMessage.ContentType.Invitation },
            { tag: "gap", app: 10, kit: VelkorMessage.ContentType.Unknown },
            { tag: "contact request", app: 11, kit: VelkorMessage.ContentType.Text },
            { tag: "discord", app: 12, kit: VelkorMessage.ContentType.DiscordMessage },
            { tag: "identity verification", app: 13, kit: VelkorMessage.ContentType.Text },
            { tag: "pinned", app: 14, kit: VelkorMessage.ContentType.SystemMessagePinnedMessage },
            { tag: "mutual state", app: 15, kit: VelkorMessage.ContentType.SystemMessageMutualStateUpdate },
            { tag: "past the end", app: 16, kit: VelkorMessage.ContentType.Unknown },
            { tag: "before the start", app: -4, kit: VelkorMessage.ContentType.Unknown },
            { tag: "not a number", app: undefined, kit: VelkorMessage.ContentType.Unknown },
        ]
    }
    function test_contentTypeMapping(data) {
        compare(ContentTypes.toKit(data.app), data.kit)
    }

    function test_header_data() {
        return [
            { tag: "own", extra: { amISender: true, senderDisplayName: "Me" }, name: "You" },
            { tag: "peer", extra: {}, name: "Peer" },
            // A peer's name is shown as written, never as markup.
            { tag: "markup in a name", extra: { senderDisplayName: "<b>Eve</b>" }, name: "<b>Eve</b>", plain: true },
        ]
    }
    function test_header(data) {
        var m = make(data.extra)
        var name = findChild(m, "VelkorMessageHeader_DisplayName")
        compare(textOf(name), data.name)
        if (data.plain)
            compare(name.textFormat, Text.PlainText)
    }

    // An imported bot's answer says it is a bot's; a peer saying so in a
    // message of our own kind does not.
    function test_anImportedBotIsMarked_data() {
        return [
            { tag: "an imported bot", extra: { contentType: 12, senderIsBot: true }, origin: "Bot" },
            { tag: "an imported person", extra: { contentType: 12, senderIsBot: false }, origin: "" },
            { tag: "a message", extra: { contentType: 1, senderIsBot: true }, origin: "" },
        ]
    }
    function test_anImportedBotIsMarked(data) {
        var m = make(data.extra)
        compare(m.messageDetails.messageOriginInfo, data.origin)
        var origin = findChild(m, "messageOriginInfo")
        compare(origin !== null && origin.visible, data.origin !== "")
        if (data.origin !== "")
            compare(origin.text, data.origin)
    }

    function test_editedMark() {
        var body = findChild(make({ isEdited: true }), "messageText")
        verify(body.visible)
        verify(body.d.text.indexOf("(edited)") > 0, body.d.text)
        verify(findChild(make({}), "messageText").d.text.indexOf("(edited)") < 0)
    }

    function test_replyShowsItsQuote_data() {
        return [
            { tag: "peer's text", extra: { quotedMessageFrom: "0x04peer", quotedMessageAuthorDisplayName: "Peer",
                                           quotedMessageText: "a < b & c" },
              name: "Peer", text: "a < b & c" },
            { tag: "own text", extra: { quotedMessageFrom: "0x04me", quotedMessageAuthorDisplayName: "Me",
                                        quotedMessageText: "mine" },
              name: "You", text: "mine" },
            // Imported messages are stored as one's own; each is its Discord author's.
            { tag: "imported", extra: { quotedMessageFrom: "0x04me", quotedMessageContentType: 12,
                                        quotedMessageAuthorDisplayName: "ada", quotedMessageText: "hello" },
              name: "ada", text: "hello" },
            { tag: "deleted", extra: { quotedMessageDeleted: true, quotedMessageAuthorDisplayName: "Peer" },
              name: "Peer", text: "Message deleted" },
            { tag: "sticker", extra: { quotedMessageContentType: 2, quotedMessageAuthorDisplayName: "Peer" },
              name: "Peer", text: "Sticker" },
            // Its paragraphs and lines part their words in the one line.
            { tag: "paragraphs", extra: { quotedMessageAuthorDisplayName: "ada", quotedMessageContentType: 12,
                                          quotedMessageParsedText: "<p>https://example.org/lamp</p><p>Lamp build log starts today.<br/>Parts first.</p>" },
              name: "ada", text: "https://example.org/lamp Lamp build log starts today. Parts first." },
        ]
    }
    function test_replyShowsItsQuote(data) {
        var extra = data.extra
        extra.responseToMessageWithId = "q1"
        var m = make(extra)
        var reply = findChild(m, "messageReply")
        verify(reply.visible)
        compare(textOf(findChild(reply, "replySenderName")), data.name)
        var quote = findChild(reply, "replyText")
        verify(quote.visible)
        quote.makeSelectable()
        compare(quote.selection.getText(0, quote.selection.length), data.text)
        var jumped = ""
        m.jumpRequested.connect(function (id) { jumped = id })
        m.replyMessageClicked(null)
        compare(jumped, "q1")
    }

    function test_notAReplyHasNoQuote() {
        // The preview is made only for a reply.
        compare(findChild(make({}), "messageReply"), null)
    }

    function test_reactionsShowTheirCounts() {
        var m = make({ reactions: reactions })
        var row = findChild(m, "messageReactions")
        verify(row.visible)
        var counts = []
        function collect(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var c = item.children[i]
                if (c.text !== undefined && /^\d+$/.test(String(c.text)))
                    counts.push(Number(c.text))
                collect(c)
            }
        }
        collect(row)
        compare(counts.sort(), [1, 3])
        var toggled = 0
        m.reactRequested.connect(function (emojiId) { toggled = emojiId })
        m.toggleReactionClicked(5)
        compare(toggled, 5)
    }

    function test_stickerShowsTheSticker() {
        var m = make({ contentType: 2, sticker: "qrc:/assets/img/icons/ETH.png", messageText: "" })
        var sticker = findChild(m, "messageSticker")
        verify(sticker)
        compare(String(sticker.asset.name), "qrc:/assets/img/icons/ETH.png")
        compare(findChild(m, "messageText").visible, false)
    }

    // The parameters come from the peer who sent the request: each shows
    // as written, a marker in one never taking the other's place.
    function test_transactionCardShowsParametersAsWritten_data() {
        return [
            { tag: "plain", who: "Bob", value: "1.5", address: "0xab",
              text: "Bob asks you for 1.5 ETH, to be paid to 0xab." },
            { tag: "marker in the value", who: "Bob", value: "%2", address: "0xab",
              text: "Bob asks you for %2 ETH, to be paid to 0xab." },
            { tag: "marker in the address", who: "Bob", value: "1", address: "%1%2",
              text: "Bob asks you for 1 ETH, to be paid to %1%2." },
            { tag: "marker in the name", who: "%2%3", value: "1", address: undefined,
              text: "%2%3 asks you for 1 ETH, to be paid to ." },
        ]
    }
    function test_transactionCardShowsParametersAsWritten(data) {
        var m = make({ contentType: 5, messageText: "", senderId: "0x04bb", senderDisplayName: data.who,
                       transactionParameters: JSON.stringify({ commandState: 4, value: data.value, address: data.address,
                                                               contract: JSON.stringify({ symbol: "ETH", decimals: 18 }) }) })
        tryVerify(function () { return findChild(m, "transactionCardText") !== null })
        var line = findChild(m, "transactionCardText")
        // The name as every peer's name is drawn: isolated from the words around it.
        compare(textOf(line), data.text.replace(data.who, Utils.isolatedName(data.who)))
        compare(line.textFormat, Text.PlainText)
    }

    // A request's row counts as one's own when one's wallet pays it; its
    // header is still its writer's.
    function test_aMoneyRequestsHeaderIsItsWriters_data() {
        return [
            { tag: "the peer's answer to one's request", sender: "0x04peer", paying: true, own: false },
            { tag: "one's own request", sender: testCase.me, paying: false, own: true }
        ]
    }
    function test_aMoneyRequestsHeaderIsItsWriters(data) {
        var m = make({ contentType: 5, messageText: "", senderId: data.sender, amISender: data.paying,
                       transactionParameters: JSON.stringify({ commandState: 3, value: "1" }) })
        compare(m.own, data.own)
        compare(m.messageDetails.amISender, data.own)
    }

    function test_imageAlbumFromTheRow() {
        var m = make({ contentType: 7, messageText: "", albumImagesCount: 3,
                       albumMessageImages: "qrc:/assets/img/icons/ETH.png qrc:/assets/img/icons/VLK.png" })
        var album = findChild(m, "messageAlbum")
        verify(album && album.visible)
        compare(album.albumCount, 3)
        compare(album.album.length, 2)
    }

    function test_addReactionAndResendAreRequested() {
        var m = make({ amISender: true, outgoingDuduve: "expired", reactions: reactions })
        var picker = 0, resend = 0
        m.reactionPickerRequested.connect(function () { ++picker })
        m.resendRequested.connect(function () { ++resend })
        m.addReactionClicked(m, null)
        m.resendClicked()
        compare([picker, resend], [1, 1])
    }

    // The picker is asked for at the add button, in the message's
    // coordinates, wherever the button sits in the message.
    function test_reactionPickerIsAskedForAtTheAddButton() {
        var m = make({ reactions: reactions })
        var at = null
        m.reactionPickerRequested.connect(function (point) { at = point })
        var button
        tryVerify(function () { button = findChild(m, "reaction-b-icon"); return button && button.visible })
        mouseClick(button, 4, 5)
        verify(at !== null)
        var expected = button.mapToItem(m, 4, 5)
        fuzzyCompare(at.x, expected.x, 0.5)
        fuzzyCompare(at.y, expected.y, 0.5)
        verify(expected.y > 20, expected.y)
    }

    function test_ownStates_data() {
        return [
            { tag: "sending", own: true, state: "sending", sending: true, expired: false, shown: "" },
            { tag: "expired", own: true, state: "expired", sending: false, expired: true, shown: "" },
            { tag: "sent", own: true, state: "sent", sending: false, expired: false, shown: "Sent" },
            { tag: "delivered", own: true, state: "delivered", sending: false, expired: false, shown: "Delivered" },
            { tag: "a peer's", own: false, state: "delivered", sending: false, expired: false, shown: "" },
        ]
    }
    function test_ownStates(data) {
        var m = make({ amISender: data.own, outgoingDuduve: data.state })
        compare(m.isSending && m.own, data.sending)
        compare(m.hasExpired && m.own, data.expired)
        var state = findChild(m, "sendState")
        compare(state.visible ? String(state.text) : "", data.shown)
    }

    function test_pinnedByIsNamed_data() {
        return [
            { tag: "by me", pinnedBy: "0x04me", name: "you" },
            { tag: "by the sender", pinnedBy: "0x04peer", name: "Peer" },
            { tag: "by someone else", pinnedBy: "0x04abcdef123", name: "0x04a...123" },
            { tag: "by someone the screen knows", pinnedBy: "0x04friend", name: "Friend" },
        ]
    }
    function test_pinnedByIsNamed(data) {
        var m = createTemporaryObject(rowComponent, testCase, {
            row: modelRow({ pinned: true, pinnedBy: data.pinnedBy }),
            nameOf: function (key) { return key === "0x04friend" ? "Friend" : "" } })
        verify(m.isPinned)
        compare(m.pinnedBy, data.name)
    }

    function test_followingMessageOfTheSameSenderHasNoHeader_data() {
        return [
            { tag: "same sender soon after", prev: "0x04peer", gap: 60000, header: false },
            { tag: "same sender much later", prev: "0x04peer", gap: 10 * 60000, header: true },
            { tag: "other sender", prev: "0x04other", gap: 60000, header: true },
            { tag: "after the chat's beginning", prev: "", gap: 60000, header: true },
        ]
    }
    function test_followingMessageOfTheSameSenderHasNoHeader(data) {
        var m = make({ prevMsgSenderId: data.prev, prevMsgContentType: 1, prevMsgTimestamp: 1700000000000 - data.gap })
        compare(m.showHeader, data.header)
    }

    function test_quickActionsRequestTheirAction() {
        var m = make({ amISender: true })
        var asked = []
        m.replyRequested.connect(function () { asked.push("reply") })
        m.editRequested.connect(function () { asked.push("edit") })
        m.pinRequested.connect(function () { asked.push("pin") })
        m.deleteRequested.connect(function () { asked.push("delete") })
        m.reactRequested.connect(function (e) { asked.push("react " + e) })
        mouseMove(m, m.width / 2, m.height / 2)
        tryVerify(function () { return findChild(m, "messageActions") !== null })
        var names = ["quickReply", "quickEdit", "quickPin", "quickDelete", "quickReact-1"]
        for (var i = 0; i < names.length; ++i) {
            var b = findChild(m, names[i])
            verify(b && b.visible, names[i])
            b.clicked(null)
        }
        compare(asked, ["reply", "edit", "pin", "delete", "react 1"])
    }

    function test_peerMessageOffersNoEditOrDelete() {
        var m = make({})
        mouseMove(m, m.width / 2, m.height / 2)
        tryVerify(function () { return findChild(m, "messageActions") !== null })
        compare(findChild(m, "quickEdit").visible, false)
        compare(findChild(m, "quickDelete").visible, false)
    }

    // A message that is only a GIF's address is drawn as that GIF, for the
    // sender and the peer alike; any other address, or words beside it,
    // stay text. A GIF of one's own cannot be edited as text.
    function test_aGifMessageIsDrawnAsTheGif_data() {
        var gif = "qrc:/velkor-gifs/party-confetti.gif"
        return [
            { tag: "the app's own GIF", text: gif, own: false, drawn: gif },
            { tag: "one's own GIF", text: gif, own: true, drawn: gif },
            // On loopback: the test has no guard on the hosts it reaches.
            { tag: "an https GIF", text: "https://127.0.0.1:1/a.gif", own: false, drawn: "https://127.0.0.1:1/a.gif" },
            { tag: "spaces around it", text: "  " + gif + "\n", own: false, drawn: gif },
            { tag: "words beside it", text: "look " + gif, own: false, drawn: "" },
            { tag: "a local file", text: "file:///home/a/b.gif", own: false, drawn: "" },
            { tag: "plain http", text: "http://127.0.0.1:8080/a.gif", own: false, drawn: "" },
            { tag: "no GIF", text: "qrc:/velkor-gifs/catalogue.json", own: false, drawn: "" },
        ]
    }
    function test_aGifMessageIsDrawnAsTheGif(data) {
        var m = make({ unparsedText: data.text, messageText: "<p>" + data.text + "</p>", amISender: data.own })
        var album = findChild(m, "messageAlbum")
        if (data.drawn === "") {
            verify(!album || !album.visible)
            compare(m.messageDetails.messageText, "<p>" + data.text + "</p>")
            return
        }
        verify(album && album.visible)
        compare(album.album, [data.drawn])
        compare(m.messageDetails.messageText, "")
        if (data.own) {
            mouseMove(m, m.width / 2, m.height / 2)
            tryVerify(function () { return findChild(m, "messageActions") !== null })
            compare(findChild(m, "quickEdit").visible, false)
        }
    }

    // A click on a picture asks for it to be opened larger; on a GIF it
    // pauses it instead.
    function test_aClickOnAPictureAsksToOpenIt() {
        var picture = pictures.blackPng(300, 200)
        var m = make({ contentType: 7, messageText: "", messageImage: picture })
        var asked = []
        m.imageRequested.connect(function (url) { asked.push(url) })
        var image
        tryVerify(function () {
            image = findChild(m, "albumImage")
            return image && image.imageAlias && image.imageAlias.status === Image.Ready
        }, 10000)
        mouseClick(image)
        compare(asked, [picture])
    }

    // Opened, the picture shows as large as the window lets it and no
    // larger than it is; Escape closes it.
    function test_theViewerShowsThePictureLarger_data() {
        return [
            { tag: "smaller than the window", width: 300, height: 200, shown: [300, 200] },
            { tag: "larger than the window", width: 2000, height: 1000, shown: [752, 376] },
        ]
    }
    function test_theViewerShowsThePictureLarger(data) {
        var viewer = createTemporaryObject(viewerComponent, testCase)
        viewer.show(pictures.blackPng(data.width, data.height))
        tryCompare(viewer, "opened", true)
        var picture = findChild(viewer, "viewedImage")
        tryCompare(picture, "status", Image.Ready, 10000)
        compare([Math.round(picture.paintedWidth), Math.round(picture.paintedHeight)], data.shown)
        keyClick(Qt.Key_Escape)
        tryCompare(viewer, "opened", false)
    }
    Component {
        id: viewerComponent
        ImageViewer {}
    }
}
