import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import "../common"
import "../communities"
import "ActivityWords.js" as ActivityWords
import "../chat/ChatTypes.js" as ChatTypes
import "../chat/GroupLines.js" as GroupLines
import "../chat/MessageContentTypes.js" as ContentTypes

// One notification of the activity centre: who did what where, in words,
// the message it is about, and the actions of its kind (answer a contact
// request or a request to join, join a community one is invited to, open
// the chat or the community). A click elsewhere opens what it is about.
Column {
    id: row

    // The model's row (a delegate's `model`) and the panel that acts on it.
    property var item: ({})
    property var host: null
    property bool showDay: false
    property string day: ""
    // The main, communities and activity centre views. Not required: a
    // delegate with a required property anywhere in it is given no `model`
    // and `index`.
    property QtObject main: null
    property QtObject communities: null
    property QtObject ac: null

    readonly property var r: item || ({})
    readonly property string notificationId: r.id || ""
    readonly property int type: r.notificationType || 0
    readonly property var message: r.message || null

    // The author's name: the message's sender, else the contact's name.
    readonly property string who: {
        if (row.message && row.message.senderDisplayName)
            return row.message.senderDisplayName
        var key = r.author || ""
        if (key === "" || !row.main)
            return ""
        try {
            var c = JSON.parse(row.main.getContactDetailsAsJson(key, false))
            return c.localNickname || c.displayName || c.name || c.alias || ""
        } catch (e) {
            return ""
        }
    }
    // The chat's name and type (ChatTypes).
    readonly property var chat: {
        var chatId = r.chatId || ""
        if (chatId === "" || !row.ac)
            return { name: "", type: ChatTypes.Unknown }
        var where = {}
        try { where = JSON.parse(row.ac.getDetails(r.sectionId || "", chatId) || "{}") } catch (e) {}
        if (where.sType === "community")
            return { name: where.cName || "", type: ChatTypes.CommunityChat }
        var section = row.main ? row.main.getChatSectionModule() : null
        var listed = {}
        try { listed = JSON.parse(section ? section.getItemAsJson(chatId) || "{}" : "{}") } catch (e) {}
        return { name: where.cName || listed.name || "", type: listed.type || ChatTypes.OneToOne }
    }
    readonly property alias invitation: invitation
    readonly property string words: ActivityWords.describe(r, {
        who: Utils.isolatedName(row.who),
        community: invitation.known ? Utils.isolatedName(invitation.name) : "",
        chat: { name: Utils.isolatedName(row.chat.name), type: row.chat.type }
    })
    readonly property var actions: ActivityWords.actionsOf(r, invitation.joined)

    CommunityInvitationState {
        id: invitation
        communityId: row.r.communityId || ""
        communities: row.communities
        main: row.main
    }

    VelkorBaseText {
        objectName: "daySeparator"
        visible: row.showDay
        x: 16
        height: visible ? 28 : 0
        verticalAlignment: Text.AlignVCenter
        text: row.day
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }

    // A control, so the wrapped message sizes the row without a loop. Tab
    // reaches it, with a ring, and Return or Enter opens what it is about.
    Control {
        id: body
        objectName: "notificationBody"
        width: row.width
        leftPadding: 16
        rightPadding: 16
        topPadding: 10
        bottomPadding: 10
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: row.words
        Keys.onReturnPressed: row.host.openNotification(row.notificationId)
        Keys.onEnterPressed: row.host.openNotification(row.notificationId)
        background: Rectangle {
            color: row.r.read ? "transparent" : Theme.palette.primaryColor3
            border.width: body.activeFocus ? 2 : 0
            border.color: Theme.palette.primaryColor1
            radius: 4
            MouseArea {
                objectName: "openNotificationArea"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: row.host.openNotification(row.notificationId)
            }
        }

        contentItem: ColumnLayout {
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                VelkorBaseText {
                    objectName: "notificationTitle"
                    Layout.fillWidth: true
                    text: row.words
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.weight: row.r.read ? Font.Normal : Font.Medium
                }
                VelkorBaseText {
                    text: row.r.timestamp ? new Date(row.r.timestamp).toLocaleTimeString(Qt.locale(), Locale.ShortFormat) : ""
                    font.pixelSize: Theme.tertiaryTextFontSize
                    color: Theme.palette.baseColor1
                }
            }
            VelkorBaseText {
                objectName: "notificationMessage"
                // A group's own line is words, its people named without "@".
                readonly property string groupLine: row.message && row.message.contentType === ContentTypes.app.SystemMessageGroup
                                                    ? GroupLines.fromHtml(row.message.messageText || "",
                                                                          AppGlobals.userProfile ? AppGlobals.userProfile.pubKey : "")
                                                    : ""
                visible: row.message !== null && row.message.messageText !== ""
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                // A message body: rich, but only as the sanitiser lets it through,
                // its links and mentions in the palette's colours as in the chat.
                // Three lines at most: the start of a long message is all it lays out.
                text: groupLine !== "" ? groupLine
                      : row.message ? Utils.getMessageWithStyle(Emoji.parse(Utils.richTextStart(Utils.filterXSS(row.message.messageText), 400),
                                                                            Emoji.size.verySmall)) : ""
                textFormat: groupLine !== "" ? Text.PlainText : Text.RichText
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.directColor1
            }
            VelkorBaseText {
                objectName: "repliedMessage"
                visible: row.r.repliedMessage !== null && row.r.repliedMessage !== undefined && row.type === ActivityWords.Type.Reply
                Layout.fillWidth: true
                // The words replied to as they read, not their markdown.
                text: row.r.repliedMessage ? Utils.emojiText("↪ " + Utils.textStart(Utils.plainText(row.r.repliedMessage.messageText
                                                                                                      || row.r.repliedMessage.unparsedText), 400)) : ""
                textFormat: Text.StyledText
                elide: Text.ElideRight
                font.pixelSize: Theme.tertiaryTextFontSize
                color: Theme.palette.baseColor1
            }
            // The buttons go on to a next line rather than cut their words
            // (long words in German, the largest text).
            Flow {
                Layout.fillWidth: true
                spacing: 8
                VelkorButton {
                    objectName: "acceptButton"
                    visible: row.actions.indexOf("answer") >= 0
                    text: qsTr("Accept")
                    size: VelkorBaseButton.Size.Small
                    onClicked: row.type === ActivityWords.Type.ContactRequest ? row.host.accept(row.r) : row.host.answerJoinRequest(row.r, true)
                }
                VelkorButton {
                    objectName: "declineButton"
                    visible: row.actions.indexOf("answer") >= 0
                    text: qsTr("Decline")
                    type: VelkorBaseButton.Type.Danger
                    size: VelkorBaseButton.Size.Small
                    onClicked: row.type === ActivityWords.Type.ContactRequest ? row.host.decline(row.r) : row.host.answerJoinRequest(row.r, false)
                }
                VelkorButton {
                    objectName: "joinButton"
                    visible: row.actions.indexOf("join") >= 0 && invitation.known && !invitation.pending
                    text: invitation.open ? qsTr("Join") : qsTr("Request to join")
                    type: VelkorBaseButton.Type.Primary
                    size: VelkorBaseButton.Size.Small
                    onClicked: {
                        var read = row.host.markingRead(row.r)
                        invitation.join()
                        read()
                    }
                }
                VelkorBaseText {
                    objectName: "requestState"
                    visible: text !== ""
                    text: row.type === ActivityWords.Type.CommunityInvitation && invitation.pending ? qsTr("Request sent")
                          : row.type === ActivityWords.Type.CommunityRequest
                             && row.r.membershipDuduve === ActivityWords.Membership.Pending ? qsTr("Waiting for an admin") : ""
                    font.pixelSize: Theme.tertiaryTextFontSize
                    color: Theme.palette.baseColor1
                }
                VelkorButton {
                    objectName: "openCommunityButton"
                    visible: row.actions.indexOf("openCommunity") >= 0
                    text: qsTr("Open the community")
                    size: VelkorBaseButton.Size.Small
                    onClicked: row.host.openCommunity(row.r.id, row.r.communityId, row.r.notificationType, row.r.read)
                }
                VelkorButton {
                    objectName: "openChatButton"
                    visible: row.actions.indexOf("openChat") >= 0
                    text: qsTr("Open the chat")
                    size: VelkorBaseButton.Size.Small
                    onClicked: row.host.openNotification(row.notificationId)
                }
                VelkorButton {
                    objectName: "readToggle"
                    text: row.r.read ? qsTr("Mark as unread") : qsTr("Mark as read")
                    size: VelkorBaseButton.Size.Small
                    type: VelkorBaseButton.Type.Normal
                    onClicked: row.host.toggleRead(row.r.id, row.r.communityId, row.r.chatId,
                                                    row.r.notificationType, row.r.read)
                }
            }
        }
    }
}
