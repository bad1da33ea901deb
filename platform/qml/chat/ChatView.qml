import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

import "MessageContentTypes.js" as ContentTypes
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
    readonly property bool isGroup: details ? details.type === 3 : false
    readonly property bool isChannel: details ? details.type === 6 : false

    property string replyToId: ""
    property string replyToText: ""
    property string replyToAuthor: ""
    property string editingId: ""
    property string errorText: ""
    property bool showPinned: false
    // The message the list last jumped to (a search result, a notification),
    // shown marked until another chat opens.
    property string landedMessageId: ""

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
            if (row.amISender && row.contentType === 1) {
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
                                          && messageList.count > 0 && messageList.atYEnd
                                          && chat.messages !== null && !chat.messages.loading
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
    }

    // Older history as the top of the list comes near.
    function loadOlderIfNear() {
        if (messages && !messages.loading && messageList.count > 0
                && messageList.contentY - messageList.originY < messageList.height)
            messages.loadMoreMessages()
    }

    onContentChanged: {
        cancelReply()
        cancelEdit()
        errorText = ""
        landedMessageId = ""
        composerBox.field.text = composer && composer.preservedProperties ? composer.preservedProperties.text : ""
    }

    Connections {
        target: chat.messages
        ignoreUnknownSignals: true
        function onSendingMessageFailed() { chat.errorText = qsTr("The message could not be sent. Check your connection and try again.") }
        function onMessageSuccessfullySent() { chat.errorText = ""; messageList.positionViewAtBeginning() }
        function onScrollToMessage(messageIndex) {
            var json = chat.messages.getMessageByIndexAsJson(messageIndex)
            chat.landedMessageId = json !== "" ? JSON.parse(json).id : ""
            messageList.positionViewAtIndex(messageIndex, ListView.Center)
            var holder = messageList.itemAtIndex(messageIndex)
            if (holder && holder.item && holder.item.startMessageFoundAnimation)
                holder.item.startMessageFoundAnimation()
        }
        function onLoadingChanged() { if (!chat.messages.loading) Qt.callLater(chat.loadOlderIfNear) }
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
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 8
            color: Theme.palette.baseColor4

            ListView {
                id: messageList
                objectName: "messageList"
                anchors.fill: parent
                anchors.margins: 8
                clip: true
                spacing: 0
                verticalLayoutDirection: ListView.BottomToTop
                model: chat.messageModel
                keyNavigationEnabled: true
                activeFocusOnTab: true
                ScrollBar.vertical: ScrollBar {}
                onContentYChanged: chat.loadOlderIfNear()
                onCountChanged: Qt.callLater(chat.loadOlderIfNear)
                // Up and Down choose a message; R replies, E edits, P pins,
                // Delete deletes, 1 to 6 react.
                Keys.onPressed: {
                    if (event.key === Qt.Key_PageUp) {
                        messageList.flick(0, 2000)
                        event.accepted = true
                        return
                    }
                    var json = chat.messages && currentIndex >= 0 ? chat.messages.getMessageByIndexAsJson(currentIndex) : ""
                    if (json === "")
                        return
                    var row = JSON.parse(json)
                    if (row.contentType < 0)
                        return
                    event.accepted = true
                    if (event.key === Qt.Key_R)
                        chat.startReply(row.id, row.unparsedText, row.amISender ? "" : row.senderDisplayName)
                    else if (event.key === Qt.Key_E && row.amISender)
                        chat.startEdit(row.id, row.unparsedText)
                    else if (event.key === Qt.Key_P)
                        chat.pin(row.id, row.pinned)
                    else if (event.key === Qt.Key_Delete && row.amISender)
                        chat.askToDelete(row.id)
                    else if (event.key >= Qt.Key_1 && event.key <= Qt.Key_6)
                        chat.react(row.id, event.key - Qt.Key_0)
                    else
                        event.accepted = false
                }
                delegate: Loader {
                    id: holder
                    width: messageList.width
                    height: item ? item.implicitHeight : 0
                    readonly property var row: model
                    // The hovered message's quick actions reach over its neighbour.
                    z: item && item.hovered ? 1 : 0
                    sourceComponent: model.contentType === -1 ? rowKinds.identifier
                                   : model.contentType === -2 ? rowKinds.fetchMore
                                   : model.contentType === -3 ? rowKinds.marker
                                   : model.contentType === 10 ? rowKinds.gap
                                   : ContentTypes.isSystem(model.contentType) ? rowKinds.system
                                   : messageRow
                    // Made here, the message reads its row from the delegate
                    // itself rather than through its parent.
                    Component {
                        id: messageRow
                        ChatMessage {
                            id: message
                            row: model
                            myKey: chat.myKey
                            landed: r.id === chat.landedMessageId
                            chosen: r.id === chat.editingId || (messageList.activeFocus && holder.ListView.isCurrentItem)
                            reactionPictures: chat.reactionPictures
                            nameOf: chat.nameOf
                            communities: chat.modules.communities
                            main: chat.modules.main
                            // The reply bar shows the words as the message reads, not its markdown.
                            onReplyRequested: chat.startReply(r.id, Utils.plainText(r.messageText || r.unparsedText || ""),
                                                              own ? "" : r.senderDisplayName)
                            onEditRequested: chat.startEdit(r.id, r.unparsedText)
                            onPinRequested: chat.pin(r.id, r.pinned)
                            onDeleteRequested: chat.askToDelete(r.id)
                            onReactRequested: chat.react(r.id, emojiId)
                            onReactionPickerRequested: chat.openReactionPicker(r.id, message, mouse)
                            onJumpRequested: chat.jumpTo(messageId)
                            onResendRequested: chat.messages.resendMessage(r.id)
                        }
                    }
                }
            }

            BusyIndicator {
                objectName: "loadingIndicator"
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                running: chat.messages ? chat.messages.loading : false
                visible: running
            }
            VelkorBaseText {
                anchors.top: parent.top
                anchors.topMargin: 48
                anchors.horizontalCenter: parent.horizontalCenter
                visible: chat.messages ? chat.messages.loading : false
                text: chat.messages && chat.messages.messageSearchOngoing ? qsTr("Finding the message…") : qsTr("Loading messages…")
                font.pixelSize: Theme.tertiaryTextFontSize
                color: Theme.palette.baseColor1
            }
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

    ChatRowKinds {
        id: rowKinds
        chat: chat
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
