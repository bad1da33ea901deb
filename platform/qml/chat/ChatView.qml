import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

import "MessageContentTypes.js" as ContentTypes

// One open chat: its messages (newest at the bottom, older pages loaded as
// the list is scrolled up), the pinned messages, and the composer with reply
// and edit. Every action has a button and a key: Enter sends or saves,
// Shift+Enter starts a new line, Escape cancels a reply or an edit, Up in an
// empty composer edits the last own message. Names and quotes written by
// others are shown as plain text; only the message body is rendered.
Item {
    id: chat
    objectName: "chatView"

    // The chat content view of the open chat.
    property var content: null
    readonly property var details: content ? content.chatDetails : null
    readonly property var messages: content ? content.messagesModule : null
    readonly property var composer: content ? content.inputAreaModule : null
    readonly property var messageModel: messages ? messages.model : null
    readonly property var pinnedModel: content ? content.pinnedMessagesModel : null
    readonly property string myKey: typeof userProfile !== "undefined" && userProfile ? userProfile.pubKey : ""

    property string replyToId: ""
    property alias stickerPicker: stickerPicker
    property alias stickerMarket: stickerMarket
    property string replyToText: ""
    property string replyToAuthor: ""
    property string editingId: ""
    property string errorText: ""
    property bool showPinned: false
    // The message the list last jumped to (a search result, a notification),
    // shown marked until another chat opens.
    property string landedMessageId: ""
    // The message search of this header (the test driver opens it).
    readonly property var searchPopup: appSearchPopup

    readonly property var reactionNames: ["", "Love", "Thumbs up", "Thumbs down", "Laugh", "Sad", "Angry"]

    // ---- actions (the buttons and keys below, and the test driver, use these) ----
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
        composerField.text = ""
        return true
    }
    function startReply(messageId, text, author) {
        cancelEdit()
        replyToId = messageId
        replyToText = text
        replyToAuthor = author
        composerField.forceActiveFocus()
    }
    function openStickerPicker() {
        stickerPicker.chatId = details ? details.id : ""
        stickerPicker.replyToId = replyToId
        stickerPicker.open()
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
        composerField.text = text
        composerField.forceActiveFocus()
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
        composerField.text = composer && composer.preservedProperties ? composer.preservedProperties.text : ""
    }

    Connections {
        target: chat.messages
        ignoreUnknownSignals: true
        function onSendingMessageFailed() { chat.errorText = "The message could not be sent. Check your connection and try again." }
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

        // Header: name, kind, pinned messages.
        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "chatViewName"
                Layout.fillWidth: true
                text: chat.details ? chat.details.name : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.palette.baseFont.name
                font.pixelSize: 20
                font.bold: true
                color: Theme.palette.directColor1
            }
            VelkorButton {
                objectName: "searchButton"
                Layout.minimumWidth: implicitWidth
                text: "Search"
                onClicked: appSearchPopup.open()
            }
            VelkorButton {
                objectName: "pinnedButton"
                // The chat's name gives way first; the button keeps its text.
                Layout.minimumWidth: implicitWidth
                text: "Pinned (" + (chat.pinnedModel ? chat.pinnedModel.count : 0) + ")"
                onClicked: chat.showPinned = !chat.showPinned
            }
        }

        // Pinned messages, newest first; a click jumps to the message.
        Rectangle {
            objectName: "pinnedPanel"
            visible: chat.showPinned
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(160, pinnedList.contentHeight + 16)
            radius: 6
            color: Theme.palette.baseColor4
            ListView {
                id: pinnedList
                anchors.fill: parent
                anchors.margins: 8
                clip: true
                model: chat.pinnedModel
                delegate: RowLayout {
                    width: pinnedList.width
                    Text {
                        font.preferShaping: text.indexOf("0x") < 0  // "0x4…", not Inter's "0×4…"
                        Layout.fillWidth: true
                        text: model.senderDisplayName + ": " + model.unparsedText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 13
                        color: Theme.palette.directColor1
                    }
                    VelkorButton { text: "Show"; Layout.minimumWidth: implicitWidth; onClicked: chat.jumpTo(model.id) }
                    VelkorButton { text: "Unpin"; Layout.minimumWidth: implicitWidth; onClicked: chat.content.unpinMessage(model.id) }
                }
                Text {
                    visible: pinnedList.count === 0
                    text: "No pinned messages in this chat."
                    font.pixelSize: 13
                    color: Theme.palette.baseColor1
                }
            }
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
                        chat.startReply(row.id, row.unparsedText, row.amISender ? "you" : row.senderDisplayName)
                    else if (event.key === Qt.Key_E && row.amISender)
                        chat.startEdit(row.id, row.unparsedText)
                    else if (event.key === Qt.Key_P)
                        chat.pin(row.id, row.pinned)
                    else if (event.key === Qt.Key_Delete && row.amISender)
                        chat.remove(row.id)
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
                    sourceComponent: model.contentType === -1 ? identifierRow
                                   : model.contentType === -2 ? fetchMoreRow
                                   : model.contentType === -3 ? markerRow
                                   : model.contentType === 10 ? gapRow
                                   : ContentTypes.isSystem(model.contentType) ? systemRow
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
                            onReplyRequested: chat.startReply(r.id, r.unparsedText, own ? "you" : r.senderDisplayName)
                            onEditRequested: chat.startEdit(r.id, r.unparsedText)
                            onPinRequested: chat.pin(r.id, r.pinned)
                            onDeleteRequested: chat.remove(r.id)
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
            Text {
                anchors.top: parent.top
                anchors.topMargin: 48
                anchors.horizontalCenter: parent.horizontalCenter
                visible: chat.messages ? chat.messages.loading : false
                text: chat.messages && chat.messages.messageSearchOngoing ? "Finding the message…" : "Loading messages…"
                font.pixelSize: 12
                color: Theme.palette.baseColor1
            }
        }

        Text {
            font.preferShaping: text.indexOf("0x") < 0  // "0x4…", not Inter's "0×4…"
            objectName: "chatError"
            visible: chat.errorText !== ""
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: chat.errorText
            color: Theme.palette.dangerColor1
            font.pixelSize: 13
        }

        // Reply or edit in progress.
        RowLayout {
            objectName: "composerContext"
            visible: chat.replyToId !== "" || chat.editingId !== ""
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: chat.editingId !== "" ? "Editing your message (Escape to cancel)"
                                            : "Replying to " + chat.replyToAuthor + ": " + chat.replyToText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12
                color: Theme.palette.baseColor1
            }
            VelkorButton {
                objectName: "cancelContextButton"
                Layout.minimumWidth: implicitWidth
                text: "Cancel"
                onClicked: { chat.cancelReply(); chat.cancelEdit(); composerField.text = "" }
            }
        }

        // The composer.
        RowLayout {
            Layout.fillWidth: true
            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(120, Math.max(40, composerField.implicitHeight))
                TextArea {
                    font.preferShaping: text.indexOf("0x") < 0  // "0x4…", not Inter's "0×4…"
                    id: composerField
                    objectName: "composerField"
                    placeholderText: chat.editingId !== "" ? "Edit your message" : "Write a message"
                    // The palette's colours, readable on the dark one too.
                    color: Theme.palette.directColor1
                    placeholderTextColor: Theme.palette.baseColor1
                    font.family: Theme.palette.baseFont.name
                    wrapMode: TextArea.Wrap
                    selectByMouse: true
                    Accessible.name: "Message"
                    onTextChanged: {
                        if (chat.composer && chat.composer.preservedProperties && chat.editingId === "")
                            chat.composer.preservedProperties.text = text
                    }
                    Keys.onPressed: {
                        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                                && !(event.modifiers & Qt.ShiftModifier)) {
                            chat.send(text)
                            event.accepted = true
                        } else if (event.key === Qt.Key_Escape) {
                            chat.cancelReply()
                            if (chat.editingId !== "") {
                                chat.cancelEdit()
                                text = ""
                            }
                            event.accepted = true
                        } else if (event.key === Qt.Key_Up && text === "") {
                            chat.editLastOwn()
                            event.accepted = true
                        }
                    }
                }
            }
            VelkorButton {
                objectName: "stickerButton"
                Layout.minimumWidth: implicitWidth
                text: "Sticker"
                enabled: chat.editingId === "" && chat.details !== null
                onClicked: chat.openStickerPicker()
            }
            VelkorButton {
                objectName: "sendButton"
                Layout.minimumWidth: implicitWidth
                text: chat.editingId !== "" ? "Save" : "Send"
                enabled: composerField.text.trim() !== ""
                onClicked: chat.send(composerField.text)
            }
        }
    }

    StickerPicker {
        id: stickerPicker
        x: Math.max(0, chat.width - width - 8)
        y: Math.max(0, chat.height - height - 60)
        onStickerSent: chat.cancelReply()
        onMarketRequested: stickerMarket.open()
    }
    StickerMarket {
        id: stickerMarket
    }

    // ---- row kinds ----
    Component {
        id: identifierRow
        Text {
            font.preferShaping: text.indexOf("0x") < 0  // "0x4…", not Inter's "0×4…"
            readonly property var row: parent ? parent.row : null
            text: row ? "This is the beginning of your chat with " + row.senderDisplayName + "." : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: Theme.palette.baseColor1
        }
    }
    // Buttons in rows keep their own width: a row sized by the list would
    // make the button's layout chase it.
    Component {
        id: fetchMoreRow
        Item {
            readonly property var row: parent ? parent.row : null
            implicitHeight: fetchButton.implicitHeight
            VelkorButton {
                id: fetchButton
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Fetch older messages from the history nodes"
                onClicked: chat.messages.requestMoreMessages()
            }
        }
    }
    Component {
        id: markerRow
        Text {
            readonly property var row: parent ? parent.row : null
            objectName: "newMessagesMarker"
            text: "New messages"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 12
            font.bold: true
            color: Theme.palette.primaryColor1
        }
    }
    Component {
        id: gapRow
        Item {
            id: gap
            readonly property var row: parent ? parent.row : null
            implicitHeight: gapButton.implicitHeight
            VelkorButton {
                id: gapButton
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Some messages are missing here. Fetch them"
                onClicked: chat.messages.fillGaps(gap.row.id)
            }
        }
    }
    // Centred lines the chat writes itself (group changes, pins): plain text.
    Component {
        id: systemRow
        Text {
            font.preferShaping: text.indexOf("0x") < 0  // "0x4…", not Inter's "0×4…"
            readonly property var row: parent ? parent.row : null
            objectName: row ? "message-" + row.id : ""
            topPadding: 4
            bottomPadding: 4
            text: !row ? "" : row.unparsedText !== "" ? row.unparsedText
                : row.contentType === 14 ? row.senderDisplayName + " pinned a message" : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: Theme.palette.baseFont.name
            font.pixelSize: 12
            color: Theme.palette.baseColor1
        }
    }
    // The six reactions as pictures in the palette's colours, for the
    // messages' reaction rows: filled shapes read on the plain and on the
    // blue (own reaction) pill alike.
    readonly property var reactionPictures: [heartIcon.source, upIcon.source, downIcon.source,
                                             laughIcon.source, sadIcon.source, angryIcon.source]
    Item {
        visible: false
        VelkorIcon { id: heartIcon; icon: "reaction-heart"; color: Theme.palette.dangerColor1 }
        VelkorIcon { id: upIcon; icon: "reaction-thumbs-up"; color: Theme.palette.miscColor7 }
        VelkorIcon { id: downIcon; icon: "reaction-thumbs-down"; color: Theme.palette.miscColor7 }
        VelkorIcon { id: laughIcon; icon: "reaction-laugh"; color: Theme.palette.miscColor7 }
        VelkorIcon { id: sadIcon; icon: "reaction-sad"; color: Theme.palette.miscColor7 }
        VelkorIcon { id: angryIcon; icon: "reaction-angry"; color: Theme.palette.miscColor7 }
    }

    // Reactions to choose from, from a message's "add reaction" button.
    Popup {
        id: reactionPicker
        objectName: "reactionPicker"
        property string messageId: ""
        padding: 4
        background: Rectangle {
            radius: 8
            color: Theme.palette.velkorSelect.menuItemBackgroundColor
            border.color: Theme.palette.baseColor2
        }
        contentItem: Row {
            spacing: 2
            Repeater {
                model: 6
                delegate: VelkorFlatRoundButton {
                    width: 32
                    height: 32
                    type: VelkorFlatRoundButton.Type.Tertiary
                    icon.source: chat.reactionPictures[index]
                    icon.width: 18
                    icon.height: 18
                    tooltip.text: chat.reactionNames[index + 1]
                    Accessible.name: "React with " + chat.reactionNames[index + 1]
                    onClicked: {
                        chat.react(reactionPicker.messageId, index + 1)
                        reactionPicker.close()
                    }
                }
            }
        }
    }

    // The message search, from the search button in the header.
    AppSearchPopup {
        id: appSearchPopup
    }
}
