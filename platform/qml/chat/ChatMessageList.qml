import QtQuick 2.15
import QtQuick.Controls 2.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

import "MessageContentTypes.js" as ContentTypes

// A chat's messages, newest at the bottom, older pages loaded as the list
// is scrolled up; the keys act on the chosen message. The rows that are no
// message (the beginning, markers, gaps, system lines) are the chat's own.
// Over the list, buttons go to the first message that mentions one and one
// has not seen, and, once scrolled up, back to the latest.
Rectangle {
    id: area
    // The ChatView whose messages these are; its actions answer the rows.
    required property Item chat
    readonly property alias list: messageList
    radius: 8
    color: Theme.palette.baseColor4

    // Older history as the top of the list comes near.
    function loadOlderIfNear() {
        var messages = area.chat.messages
        if (messages && !messages.loading && messageList.count > 0
                && messageList.contentY - messageList.originY < messageList.height)
            messages.loadMoreMessages()
    }

    // The message the chat's view holds for the list to show (a search
    // result, a notification, a quote, the first unseen one): read when the
    // list is made or shown, when the chat changes and when rows come, so
    // a list made late or rows that come late still land on it.
    function showJumpTarget() {
        var messages = area.chat.messages
        if (!messages || !area.visible || messageList.height <= 0 || messages.jumpTargetId === "")
            return
        var target = messages.jumpTargetId
        var index = messages.jumpTargetIndex()
        if (index < 0 || index >= messageList.count)
            return
        messageList.positionViewAtIndex(index, ListView.Center)
        var holder = messageList.itemAtIndex(index)
        if (holder && holder.item && holder.item.startMessageFoundAnimation)
            holder.item.startMessageFoundAnimation()
        messages.jumpTargetShown(target)
    }
    // The first unseen message that names one: asked again as rows come,
    // change (are seen) or go; "" when there is none, or once landed on.
    property string unseenMention: ""
    function findUnseenMention() {
        var messages = area.chat.messages
        unseenMention = messages ? messages.firstUnseenMentionMessageId() : ""
    }
    ModelChangeTracker {
        model: area.chat.messageModel
        onRevisionChanged: Qt.callLater(area.findUnseenMention)
    }
    Component.onCompleted: {
        Qt.callLater(area.showJumpTarget)
        Qt.callLater(area.findUnseenMention)
    }
    onVisibleChanged: Qt.callLater(area.showJumpTarget)
    Connections {
        target: area.chat
        function onMessagesChanged() {
            Qt.callLater(area.showJumpTarget)
            Qt.callLater(area.findUnseenMention)
        }
    }

    Connections {
        target: area.chat.messages
        ignoreUnknownSignals: true
        function onJumpTargetChanged() { Qt.callLater(area.showJumpTarget) }
        function onLoadingChanged() { if (!area.chat.messages.loading) Qt.callLater(area.loadOlderIfNear) }
    }

    ListView {
        id: messageList
        objectName: "messageList"
        anchors.fill: parent
        anchors.margins: 8
        clip: true
        spacing: 0
        verticalLayoutDirection: ListView.BottomToTop
        model: area.chat.messageModel
        keyNavigationEnabled: true
        activeFocusOnTab: true
        ScrollBar.vertical: ScrollBar {}
        onContentYChanged: area.loadOlderIfNear()
        onCountChanged: {
            Qt.callLater(area.loadOlderIfNear)
            Qt.callLater(area.showJumpTarget)
        }
        onHeightChanged: Qt.callLater(area.showJumpTarget)
        // Up and Down choose a message; R replies, E edits, P pins,
        // Delete deletes, 1 to 6 react.
        Keys.onPressed: {
            if (event.key === Qt.Key_PageUp) {
                messageList.flick(0, 2000)
                event.accepted = true
                return
            }
            var json = area.chat.messages && currentIndex >= 0 ? area.chat.messages.getMessageByIndexAsJson(currentIndex) : ""
            if (json === "")
                return
            var row = JSON.parse(json)
            if (row.contentType < ContentTypes.app.Unknown)
                return
            event.accepted = true
            if (event.key === Qt.Key_R)
                area.chat.startReply(row.id, row.unparsedText, row.amISender ? "" : row.senderDisplayName)
            else if (event.key === Qt.Key_E && row.amISender)
                area.chat.startEdit(row.id, row.unparsedText)
            else if (event.key === Qt.Key_P)
                area.chat.pin(row.id, row.pinned)
            else if (event.key === Qt.Key_Delete && row.amISender)
                area.chat.askToDelete(row.id)
            else if (event.key >= Qt.Key_1 && event.key <= Qt.Key_6)
                area.chat.react(row.id, event.key - Qt.Key_0)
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
            sourceComponent: model.contentType === ContentTypes.app.ChatIdentifier ? rowKinds.identifier
                           : model.contentType === ContentTypes.app.FetchMoreMessagesButton ? rowKinds.fetchMore
                           : model.contentType === ContentTypes.app.NewMessagesMarker ? rowKinds.marker
                           : model.contentType === ContentTypes.app.Gap ? rowKinds.gap
                           : ContentTypes.isSystem(model.contentType) ? rowKinds.system
                           : messageRow
            // Made here, the message reads its row from the delegate
            // itself rather than through its parent.
            Component {
                id: messageRow
                ChatMessage {
                    id: message
                    row: model
                    myKey: area.chat.myKey
                    landed: r.id === area.chat.landedMessageId
                    chosen: r.id === area.chat.editingId || (messageList.activeFocus && holder.ListView.isCurrentItem)
                    reactionPictures: area.chat.reactionPictures
                    nameOf: area.chat.nameOf
                    communities: area.chat.modules.communities
                    main: area.chat.modules.main
                    payments: area.chat.payments
                    messages: area.chat.messages
                    previewSites: area.chat.previewSites
                    // The reply bar shows the words as the message reads, not its markdown.
                    onReplyRequested: area.chat.startReply(r.id, gif !== "" ? qsTr("GIF")
                                                                 : Utils.plainText(r.messageText || r.unparsedText || ""),
                                                      own ? "" : r.senderDisplayName)
                    onEditRequested: area.chat.startEdit(r.id, r.unparsedText)
                    onPinRequested: area.chat.pin(r.id, r.pinned)
                    onDeleteRequested: area.chat.askToDelete(r.id)
                    onReactRequested: area.chat.react(r.id, emojiId)
                    onReactionPickerRequested: area.chat.openReactionPicker(r.id, message, mouse)
                    onJumpRequested: area.chat.jumpTo(messageId)
                    onResendRequested: area.chat.messages.resendMessage(r.id)
                    onImageRequested: area.chat.viewImage(url)
                }
            }
        }
    }

    BusyIndicator {
        objectName: "loadingIndicator"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        running: area.chat.messages ? area.chat.messages.loading : false
        visible: running
    }
    VelkorBaseText {
        anchors.top: parent.top
        anchors.topMargin: 48
        anchors.horizontalCenter: parent.horizontalCenter
        visible: area.chat.messages ? area.chat.messages.loading : false
        text: area.chat.messages && area.chat.messages.messageSearchOngoing ? qsTr("Finding the message…") : qsTr("Loading messages…")
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }

    // A message asked for that the chat's history does not hold, said over
    // the top of the list until a click or the next jump.
    Rectangle {
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: missingWords.implicitWidth + 32
        height: missingWords.implicitHeight + 16
        radius: height / 2
        color: Theme.palette.dangerColor3
        visible: area.chat.messages ? area.chat.messages.jumpTargetMissing : false
        VelkorBaseText {
            id: missingWords
            objectName: "jumpTargetMissing"
            anchors.centerIn: parent
            text: qsTr("The message could not be found in this chat.")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.dangerColor1
        }
        MouseArea {
            anchors.fill: parent
            onClicked: area.chat.messages.forgetJumpTarget()
        }
    }

    Column {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 8
        VelkorButton {
            objectName: "jumpToMentionButton"
            anchors.right: parent.right
            visible: area.unseenMention !== "" && area.unseenMention !== area.chat.landedMessageId
            text: qsTr("@ Mention")
            type: VelkorBaseButton.Type.Primary
            size: VelkorBaseButton.Size.Small
            Accessible.name: qsTr("Go to the first message that mentions you")
            onClicked: area.chat.jumpTo(area.unseenMention)
        }
        VelkorButton {
            objectName: "jumpToLatestButton"
            anchors.right: parent.right
            visible: messageList.count > 0 && !messageList.atYEnd
            text: qsTr("Latest")
            asset.name: "arrow-down"
            size: VelkorBaseButton.Size.Small
            Accessible.name: qsTr("Go to the latest message")
            onClicked: messageList.positionViewAtBeginning()
        }
    }

    ChatRowKinds {
        id: rowKinds
        chat: area.chat
    }
}
