import QtQuick 2.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import "../common/Counts.js" as Counts
import "ChatTypes.js" as ChatTypes
import "GroupLines.js" as GroupLines
import "MessageContentTypes.js" as ContentTypes

// The rows of a chat's message list that are not messages: the chat's
// beginning, fetching older messages, the new-messages marker, a gap in the
// history and the lines the chat writes itself. Each reads its row from the
// loader it is made in.
QtObject {
    id: kinds
    // The chat view the rows belong to.
    property var chat: null

    // The words of a line the chat writes itself, its people named: "You"
    // for oneself, a peer by the name the mention carries (its link holds
    // the key), never by a key.
    function systemWords(row, myKey) {
        if (!row)
            return ""
        if (row.contentType === ContentTypes.app.SystemMessagePinnedMessage)
            return row.amISender ? qsTr("You pinned a message") : qsTr("%1 pinned a message").arg(Utils.isolatedName(row.senderDisplayName))
        var html = row.messageText || ""
        if (html === "")
            return row.unparsedText || ""
        // A group's own line, in the app's language.
        var said = row.contentType === ContentTypes.app.SystemMessageGroup ? GroupLines.fromHtml(html, myKey) : ""
        if (said !== "")
            return said
        var mention = /<a href="\/\/([^"]*)" class="mention">([^<]*)<\/a>/g
        var words = ""
        var from = 0
        for (var found = mention.exec(html); found !== null; found = mention.exec(html)) {
            words += Utils.plainText(html.slice(from, found.index))
            if (found[1] === myKey)
                words += words.trim() === "" ? qsTr("You") : qsTr("you")
            else
                words += Utils.isolatedName(Utils.plainText(found[2]).replace(/^@/, ""))
            from = mention.lastIndex
        }
        return (words + Utils.plainText(html.slice(from))).trim()
    }

    readonly property Component identifier: Component {
        VelkorBaseText {
            readonly property var row: parent ? parent.row : null
            readonly property int chatType: kinds.chat && kinds.chat.details ? kinds.chat.details.type : ChatTypes.OneToOne
            readonly property string chatName: kinds.chat && kinds.chat.details ? Utils.isolatedName(kinds.chat.details.name) : ""
            objectName: "chatIdentifier"
            text: !row ? ""
                  : chatType === ChatTypes.CommunityChat ? qsTr("This is the beginning of #%1.").arg(chatName)
                  : chatType === ChatTypes.PrivateGroupChat ? qsTr("This is the beginning of the group %1.").arg(chatName)
                  // The peer's name as the chat's details hold it now: the
                  // row keeps the one it was made with.
                  : qsTr("This is the beginning of your chat with %1.").arg(chatName)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.baseColor1
        }
    }
    // Buttons in rows keep their own width: a row sized by the list would
    // make the button's layout chase it. Fetching older messages says so on
    // its button, and under it what the last request came to.
    readonly property Component fetchMore: Component {
        Item {
            id: fetchRow
            readonly property var row: parent ? parent.row : null
            readonly property var messages: kinds.chat ? kinds.chat.messages : null
            readonly property bool fetching: !!messages && messages.fetchingOlderMessages
            readonly property string outcome: kinds.olderFetchWords(messages)
            implicitHeight: fetchColumn.implicitHeight
            Column {
                id: fetchColumn
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                VelkorButton {
                    objectName: "fetchOlderButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    enabled: !fetchRow.fetching
                    text: fetchRow.fetching ? qsTr("Fetching older messages…")
                                            : qsTr("Fetch older messages from the history nodes")
                    onClicked: fetchRow.messages.requestMoreMessages()
                }
                VelkorBaseText {
                    objectName: "fetchOlderOutcome"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, fetchRow.width)
                    visible: text !== ""
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: fetchRow.outcome
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.tertiaryTextFontSize
                    color: fetchRow.messages && fetchRow.messages.olderMessagesError !== ""
                           ? Theme.palette.dangerColor1 : Theme.palette.baseColor1
                }
            }
        }
    }
    // What the last request for older messages came to, in words; "" while
    // none was answered or one is on its way.
    function olderFetchWords(messages) {
        if (!messages || messages.fetchingOlderMessages)
            return ""
        if (messages.olderMessagesError !== "")
            return qsTr("Older messages could not be fetched (%1). Try again later.").arg(messages.olderMessagesError)
        if (messages.olderMessagesFound === 0)
            return qsTr("No older messages")
        return messages.olderMessagesFound > 0
                ? Counts.of(messages.olderMessagesFound, qsTr("%1 older message fetched"), qsTr("%1 older messages fetched"))
                : ""
    }
    readonly property Component marker: Component {
        VelkorBaseText {
            readonly property var row: parent ? parent.row : null
            objectName: "newMessagesMarker"
            Component.onCompleted: if (kinds.chat && kinds.chat.markerShown) kinds.chat.markerShown()
            text: qsTr("New messages")
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.tertiaryTextFontSize
            font.bold: true
            color: Theme.palette.primaryColor1
        }
    }
    readonly property Component gap: Component {
        Item {
            id: gapItem
            readonly property var row: parent ? parent.row : null
            implicitHeight: gapButton.implicitHeight
            VelkorButton {
                id: gapButton
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Some messages are missing here. Fetch them")
                onClicked: kinds.chat.messages.fillGaps(gapItem.row.id)
            }
        }
    }
    // Centred lines the chat writes itself (group changes, pins): plain text.
    readonly property Component system: Component {
        VelkorBaseText {
            readonly property var row: parent ? parent.row : null
            objectName: row ? "message-" + row.id : ""
            topPadding: 4
            bottomPadding: 4
            text: kinds.systemWords(row, kinds.chat ? kinds.chat.myKey : "")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: Theme.tertiaryTextFontSize
            color: Theme.palette.baseColor1
        }
    }
}
