import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

import "../common/LinkPreviewSites.js" as Sites
import "MessageContentTypes.js" as ContentTypes
import "ChatTypes.js" as ChatTypes
import "Pictures.js" as Pictures
import "Reactions.js" as Reactions
import "../common"
import "../stickers"

// One open chat: its messages (newest at the bottom, older pages loaded as
// the list is scrolled up), the pinned messages, and the composer with
// reply and edit, pictures and GIFs. Every action has a button and a key:
// Enter sends or saves, Shift+Enter starts a new line, Escape cancels a
// reply or an edit, Up in an empty composer edits the last own message.
// Names and quotes written by others are shown as plain text; only the
// message body is rendered. A picture in a message opens larger on a click.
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
    // Money asked for (one-to-one chats); a group one was added to and not joined.
    readonly property QtObject payments: chatPayments.usable ? chatPayments : null
    readonly property bool invited: invitationBar.invited
    // A one-to-one chat with someone one blocked: nothing is written until unblocked.
    readonly property bool blocked: details ? details.type === ChatTypes.OneToOne && details.blocked : false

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
    // The sites link previews may come from and are on for, read once and
    // again when the person turns one on or off in Settings › Privacy.
    readonly property QtObject privacy: modules.profileSection ? modules.profileSection.privacyModule : null
    readonly property var previewSites: Sites.allowed(
        privacy ? privacy.getLinkPreviewWhitelist() : "",
        AppGlobals.localAccountSensitiveSettings ? AppGlobals.localAccountSensitiveSettings.whitelistedUnfurlingSites : "")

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
    function openPaymentRequest() { return chatPayments.openRequest() }
    function openGifPicker() {
        gifPickerPopup.active = true
        gifPickerPopup.item.open()
        return gifPickerPopup.item
    }
    // A GIF from the picker goes out as its address, a message of its own.
    function sendGif(url) {
        if (!composer)
            return
        composer.sendMessage(url, replyToId, ContentTypes.app.Message)
        cancelReply()
        focusComposer()
    }
    function viewImage(url) { imageViewer.show(url) }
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
    // Up in an empty composer: one's newest message, scrolled to, goes into
    // the composer when it is words; else the newest one of words does.
    function editLastOwn() {
        if (!messages)
            return
        messages.setEditModeOnAndScrollToLastMessage(myKey)
        var newest = null
        var words = null
        for (var i = 0; messageModel && i < messageModel.count && !words; ++i) {
            var json = messages.getMessageByIndexAsJson(i)
            var row = json === "" ? null : JSON.parse(json)
            if (!row || !row.amISender)
                continue
            if (!newest)
                newest = row
            if (row.contentType === ContentTypes.app.Message && Pictures.gifOf(row.unparsedText) === "")
                words = row
        }
        if (newest && newest.editMode && newest !== words)
            messages.setEditModeOff(newest.id)
        if (words)
            startEdit(words.id, words.unparsedText)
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

        GroupInvitationBar {
            id: invitationBar
            Layout.fillWidth: true
            view: chat
            confirmation: confirmation
        }
        RowLayout {
            objectName: "blockedBar"
            visible: chat.blocked
            Layout.fillWidth: true
            spacing: 8
            VelkorBaseText {
                objectName: "blockedWords"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTr("You blocked %1: you do not get their messages. Unblock them to write to each other again.")
                      .arg(chat.details ? Utils.isolatedName(chat.details.name) : "")
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.baseColor1
            }
            VelkorButton {
                objectName: "unblockButton"
                Layout.minimumWidth: implicitWidth
                text: qsTr("Unblock")
                onClicked: chat.content.unblockChat()
            }
        }

        ChatComposer {
            id: composerBox
            visible: !chat.invited && !chat.blocked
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
    ChatPayments { id: chatPayments; anchors.fill: parent; view: chat }
    Loader {
        id: gifPickerPopup
        objectName: "gifPickerLoader"
        anchors.fill: parent
        active: false
        sourceComponent: GifPicker {
            inputArea: chat.composer
            width: Math.min(440, chat.width - 16)
            height: Math.min(420, chat.height - 120)
            x: Math.max(0, chat.width - width - 8)
            y: Math.max(0, chat.height - height - 60)
            onChosen: chat.sendGif(url)
        }
    }
    ImageViewer {
        id: imageViewer
    }
    // Pictures dropped on the chat are attached to the message being written.
    DropArea {
        id: pictureDrop
        anchors.fill: parent
        onEntered: drag.accepted = drag.hasUrls && chat.editingId === "" && chat.composer !== null
        onDropped: {
            if (drop.hasUrls) {
                composerBox.attachments.add(drop.urls)
                drop.acceptProposedAction()
            }
        }
        Rectangle {
            objectName: "pictureDropHint"
            anchors.fill: parent
            visible: pictureDrop.containsDrag
            color: Theme.palette.primaryColor3
            opacity: 0.9
            radius: 8
            border.width: 2
            border.color: Theme.palette.primaryColor1
            VelkorBaseText {
                anchors.centerIn: parent
                text: qsTr("Drop pictures here to attach them")
                font.pixelSize: Theme.primaryTextFontSize
                color: Theme.palette.primaryColor1
            }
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
