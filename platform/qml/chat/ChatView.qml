import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

import "MessageContentTypes.js" as ContentTypes
import "ChatTypes.js" as ChatTypes
import "Reactions.js" as Reactions
import "../common"
import "../stickers"

// One open chat: its messages (newest at the bottom, older pages loaded as
// the list is scrolled up), the pinned messages, and the composer with reply
// and edit. Every action has a button and a key: Enter sends or saves,
// Shift+Enter starts a new line, Escape cancels a reply or an edit, Up in an
// empty composer edits the last own message. Names and quotes written by
// others are shown as plain text; only the message body is rendered.
Item {
    id: chat
    objectName: "chatView"

    // The views of the other sections that a chat's parts use: stickers,
    // the message search, the wallet to pay with.
    required property Modules modules
    // The chat content view of the open chat.
    required property QtObject content
    readonly property var details: content ? content.chatDetails : null
    readonly property var messages: content ? content.messagesModule : null
    readonly property var composer: content ? content.inputAreaModule : null
    readonly property var messageModel: messages ? messages.model : null
    readonly property var pinnedModel: content ? content.pinnedMessagesModel : null
    readonly property string myKey: AppGlobals.userProfile ? AppGlobals.userProfile.pubKey : ""
    // The chat section view the chat belongs to: its header's menu acts
    // through it (none: no menu).
    required property QtObject section
    // What the header says under the name ("Online", "Group chat"), and
    // for a one-to-one chat whether the peer is online.
    property string status: ""
    property var online: undefined
    readonly property bool isGroup: details ? details.type === ChatTypes.PrivateGroupChat : false
    readonly property bool isChannel: details ? details.type === ChatTypes.CommunityChat : false

    property string replyToId: ""
    property string replyToText: ""
    property string replyToAuthor: ""
    property string editingId: ""
    property string errorText: ""
    property bool showPinned: false
    // The message the list last jumped to (a search result, a notification),
    // shown marked until the list moves to another; the chat's view keeps it.
    readonly property string landedMessageId: messages && messages.landedMessageId ? messages.landedMessageId : ""

    readonly property var reactionNames: Reactions.names()

    // ---- actions (the buttons and keys below use these) ----
    function send(text) {
        var body = text.trim()
        if (!composer || body === "")
            return false
        errorText = ""
        if (editingId !== "") {
            messages.editMessage(editingId, 1, body)
            messages.setEditModeOff(editingId)
            editingId = ""
        } else {
            composer.sendMessage(body, replyToId, 1)
            cancelReply()
        }
        composerBox.field.text = ""
        return true
    }
    function focusComposer() { composerBox.field.forceActiveFocus() }
    function startReply(messageId, text, author) {
        cancelEdit()
        replyToId = messageId
        replyToText = text
        replyToAuthor = author
        composerBox.field.forceActiveFocus()
    }
    function openStickerPicker() {
        stickerPickerPopup.active = true
        var picker = stickerPickerPopup.item
        picker.chatId = details ? details.id : ""
        picker.replyToId = replyToId
        picker.open()
    }
    function openStickerMarket() {
        stickerMarketPopup.active = true
        stickerMarketPopup.item.open()
    }
    // The message search of this header, made when it first opens.
    function openSearch() {
        appSearchPopup.active = true
        appSearchPopup.item.open()
        return appSearchPopup.item
    }
    function cancelReply() {
        replyToId = ""
        replyToText = ""
        replyToAuthor = ""
    }
    function startEdit(messageId, text) {
        cancelReply()
        if (editingId !== "")
            messages.setEditModeOff(editingId)
        editingId = messageId
        messages.setEditModeOn(messageId)
        composerBox.field.text = text
        composerBox.field.forceActiveFocus()
    }
    function cancelEdit() {
        if (editingId !== "" && messages)
            messages.setEditModeOff(editingId)
        editingId = ""
    }
    function editLastOwn() {
        var json = ""
        for (var i = 0; messageModel && i < messageModel.count; ++i) {
            json = messages.getMessageByIndexAsJson(i)
            if (json === "")
                continue
            var row = JSON.parse(json)
            if (row.amISender && row.contentType === ContentTypes.app.Message) {
                startEdit(row.id, row.unparsedText)
                return
            }
        }
    }
    function react(messageId, emojiId) { messages.toggleReaction(messageId, emojiId) }
    function pin(messageId, pinned) {
        if (pinned)
            messages.unpinMessage(messageId)
        else
            messages.pinMessage(messageId)
    }
    function remove(messageId) {
        if (editingId === messageId)
            cancelEdit()
        messages.deleteMessage(messageId)
    }
    // A deletion reaches the other side too: it is asked first.
    function askToDelete(messageId) {
        confirmation.ask(qsTr("Delete this message?"),
                         qsTr("It is deleted for everyone in this chat. This cannot be undone."),
                         qsTr("Delete"), function() { chat.remove(messageId) })
    }
    function jumpTo(messageId) { messages.jumpToMessage(messageId) }
    // The name of a chat key this screen knows: the other person of a
    // one-to-one chat; "" otherwise.
    function nameOf(key) {
        return details && details.id === key && details.name ? details.name : ""
    }
    function openReactionPicker(messageId, item, mouse) {
        var at = item.mapToItem(chat, mouse ? mouse.x : 0, mouse ? mouse.y : 0)
        reactionPicker.messageId = messageId
        reactionPicker.x = Math.max(0, Math.min(at.x, chat.width - reactionPicker.implicitWidth))
        reactionPicker.y = Math.max(0, at.y - reactionPicker.implicitHeight - 8)
        reactionPicker.open()
    }
    // Shown at its newest end in the window in front, the chat is read: its
    // badge and the section's go, the notifications that name it too, and
    // once the mark is in, its marker.
    readonly property bool readingTheEnd: chat.visible && Qt.application.state === Qt.ApplicationActive
                                          && messageArea.list.count > 0 && messageArea.list.atYEnd
                                          && chat.messages !== null && !chat.messages.loading
    // The new-messages marker is drawn: the read mark decides when it goes.
    function markerShown() { readMark.markerShown() }
    ChatReadMark {
        id: readMark
        content: chat.content
        details: chat.details
        opened: chat.visible
        seen: chat.readingTheEnd
        onReadWhileShown: {
            if (chat.messages)
                chat.messages.removeNewMessagesMarker()
        }
        onUnseenWhileShown: {
            if (chat.messages)
                chat.messages.addNewMessagesMarker()
        }
    }

    onContentChanged: {
        cancelReply()
        cancelEdit()
        errorText = ""
        composerBox.mentioned = []
        composerBox.field.text = composer && composer.preservedProperties ? composer.preservedProperties.text : ""
    }

    Connections {
        target: chat.messages
        ignoreUnknownSignals: true
        function onSendingMessageFailed() { chat.errorText = qsTr("The message could not be sent. Check your connection and try again.") }
        function onMessageSuccessfullySent() { chat.errorText = ""; messageArea.list.positionViewAtBeginning() }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        // Header: the name, what the chat is, search, pinned messages, menu.
        ChatHeader { id: header; chat: chat; Layout.fillWidth: true }

        PinnedMessagesPanel {
            chat: chat
            visible: chat.showPinned
            Layout.fillWidth: true
        }

        // The messages.
        ChatMessageList {
            id: messageArea
            chat: chat
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        VelkorBaseText {
            objectName: "chatError"
            visible: chat.errorText !== ""
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: chat.errorText
            color: Theme.palette.dangerColor1
            font.pixelSize: Theme.secondaryTextFontSize
        }

        ChatComposer {
            id: composerBox
            view: chat
            Layout.fillWidth: true
        }
    }

    Loader {
        id: stickerPickerPopup
        // The popup sizes and places itself by its parent: the page.
        anchors.fill: parent
        active: false
        sourceComponent: StickerPicker {
            stickers: chat.modules.stickers
            x: Math.max(0, chat.width - width - 8)
            y: Math.max(0, chat.height - height - 60)
            onStickerSent: chat.cancelReply()
            onMarketRequested: chat.openStickerMarket()
        }
    }
    Loader {
        id: stickerMarketPopup
        anchors.fill: parent
        active: false
        sourceComponent: StickerMarket { modules: chat.modules }
    }

    // The six reactions as pictures, for the messages' reaction rows.
    readonly property var reactionPictures: reactionPicker.pictures

    ReactionPicker {
        id: reactionPicker
        names: chat.reactionNames
        onChosen: chat.react(messageId, emojiId)
    }

    ConfirmationDialog {
        id: confirmation
    }

    // The message search, from the search button in the header.
    Loader {
        id: appSearchPopup
        anchors.fill: parent
        active: false
        sourceComponent: AppSearchPopup { search: chat.modules.main ? chat.modules.main.appSearchModule : null }
    }
}
