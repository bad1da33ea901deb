import QtQuick 2.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

import "MessageContentTypes.js" as ContentTypes
import "Pictures.js" as Pictures
import "Reactions.js" as Reactions
import "../common/LinkPreviewSites.js" as Sites
import "../common"
import "../communities"

// One message of the open chat, drawn by the kit's message from a row of the
// messages model. The actions it offers (quick actions on hover, the
// reaction row, the reply preview, resend) are passed on as requests; the
// chat screen carries them out.
VelkorMessage {
    id: root

    // A row of the messages model (the delegate's `model`, or a plain object).
    property var row: ({})
    // The row while it lasts: a delegate's row object goes before the
    // delegate does.
    readonly property var r: row || ({})
    property string myKey: ""
    // The message the list last jumped to: marked until another chat opens.
    property bool landed: false
    // Chosen with the arrow keys, or being edited in the composer.
    property bool chosen: false
    // A known name for a chat key, or "" (the screen knows the chat's people).
    property var nameOf: null
    // The six reaction pictures, by emoji id − 1.
    property var reactionPictures: []
    // The views a community invitation in the message acts on.
    property QtObject communities: null
    property QtObject main: null
    // What a money request in the message answers through (none: it only reads).
    property QtObject payments: null
    // The chat's messages view, which looks link previews up, and the sites
    // they may come from ({host: true}).
    property QtObject messages: null
    property var previewSites: ({})
    readonly property int appType: r.contentType !== undefined ? r.contentType : 0
    // A money request's row says whose wallet pays, not who wrote it: the
    // header and the actions are the writer's.
    readonly property bool own: appType === ContentTypes.app.Transaction ? myKey !== "" && r.senderId === myKey
                                                                         : !!r.amISender
    // A GIF from the picker: a message that is only its address, drawn as
    // the GIF.
    readonly property string gif: appType === ContentTypes.app.Message ? Pictures.gifOf(r.unparsedText) : ""

    signal replyRequested()
    signal editRequested()
    signal pinRequested()
    signal deleteRequested()
    signal reactRequested(int emojiId)
    signal reactionPickerRequested(var mouse)
    signal jumpRequested(string messageId)
    signal resendRequested()
    signal imageRequested(string url)

    // Who pinned it, in words: the key only when the name is unknown here.
    function pinnerName() {
        var by = r.pinnedBy || ""
        if (by === "" || by === myKey)
            return qsTr("you")
        if (by === r.senderId)
            return Utils.isolatedName(r.senderDisplayName)
        var known = nameOf ? nameOf(by) : ""
        if (known)
            return Utils.isolatedName(known)
        return Utils.elideText(by, 5, 3)
    }
    // A face's colour is its key's colour id, as everywhere it is drawn.
    function colorIdOf(key) {
        return AppGlobals.utils && key ? AppGlobals.utils.getColorId(key) : 0
    }
    // Consecutive messages of one sender within five minutes share a header.
    function followsSameSender() {
        var prev = r.prevMsgContentType
        return r.prevMsgSenderId !== undefined && r.prevMsgSenderId !== "" && r.prevMsgSenderId === r.senderId
                && prev > 0 && prev !== ContentTypes.app.Gap && !ContentTypes.isSystem(prev)
                && r.timestamp - r.prevMsgTimestamp < 5 * 60 * 1000
                && !isAReply && !r.pinned
    }
    // Quoted kinds without a picture here read as words.
    function quotedText() {
        if (r.quotedMessageDeleted)
            return "<i>" + qsTr("Message deleted") + "</i>"
        var plain = r.quotedMessageText || ""
        if (r.quotedMessageContentType === ContentTypes.app.Message && Pictures.gifOf(plain) !== "")
            return qsTr("GIF")
        if (r.quotedMessageParsedText)
            return r.quotedMessageParsedText
        if (plain !== "")
            return ContentTypes.escapeHtml(plain)
        switch (r.quotedMessageContentType) {
        case ContentTypes.app.Sticker: return qsTr("Sticker")
        case ContentTypes.app.Image: return qsTr("Image")
        case ContentTypes.app.Audio: return qsTr("Audio message")
        default: return ""
        }
    }

    objectName: "message-" + (r.id || "")
    z: hovered ? 1 : 0
    topPadding: showHeader ? 8 : 2
    bottomPadding: 4
    showHeader: !followsSameSender()

    messageId: r.id || ""
    timestamp: r.timestamp || 0
    isEdited: !!r.isEdited
    isAReply: (r.responseToMessageWithId || "") !== ""
    hasMention: !!r.mentioned
    isPinned: !!r.pinned
    pinnedMsgInfoText: qsTr("Pinned by")
    pinnedBy: isPinned ? pinnerName() : ""
    hasExpired: r.outgoingDuduve === "expired"
    isSending: r.outgoingDuduve === "sending"
    resendError: r.resendError || ""
    messageAttachments: r.messageAttachments || ""
    reactionsModel: r.reactions
    reactionIcons: reactionPictures
    isActiveMessage: chosen
    overrideBackground: landed
    overrideBackgroundColor: Theme.palette.primaryColor3
    transcationComponent: transactionBody
    invitationComponent: invitationBody
    hasLinks: messages !== null && Sites.previewable(r.links, previewSites).length > 0
    linksComponent: linkPreviewsBody
    // The delivery state's corner: the message's words end before it or
    // leave it a line of its own.
    bottomCorner: sendState.visible ? Qt.size(sendState.anchors.rightMargin + sendState.implicitWidth,
                                              sendState.implicitHeight)
                                    : Qt.size(0, 0)

    messageDetails: VelkorMessageDetails {
        amISender: root.own
        isEdited: !!root.r.isEdited
        contentType: root.gif !== "" ? ContentTypes.kit.Image : ContentTypes.toKit(root.appType)
        messageText: root.gif !== "" ? "" : root.r.messageText || ""
        messageContent: root.gif !== "" ? root.gif
                      : root.appType === ContentTypes.app.Sticker ? (root.r.sticker || "")
                      : root.appType === ContentTypes.app.Image ? (root.r.messageImage || "") : ""
        album: (root.r.albumMessageImages || "").split(" ").filter(function (u) { return u !== "" })
        albumCount: root.r.albumImagesCount || 0
        sender.id: root.r.senderId || ""
        sender.displayName: root.r.senderDisplayName || ""
        sender.secondaryName: root.r.senderOptionalName || ""
        sender.isEnsVerified: !!root.r.senderEnsVerified
        sender.isContact: !!root.r.senderIsAdded
        sender.trustIndicator: root.r.senderTrustDuduve || 0
        sender.profileImage.name: root.r.senderIcon || ""
        sender.profileImage.colorHash: ContentTypes.ringSpec(root.r.senderColorHash)
        sender.profileImage.colorId: root.colorIdOf(root.r.senderId)
        // An imported bot's answer says it is a bot's, as the server did.
        messageOriginInfo: root.appType === ContentTypes.app.DiscordMessage && !!root.r.senderIsBot
                           ? qsTr("Bot") : ""
    }
    replyDetails: isAReply ? quoted : null
    VelkorMessageDetails {
        id: quoted
        // An imported message is stored as ours but is its Discord author's.
        amISender: root.myKey !== "" && root.r.quotedMessageFrom === root.myKey
                   && root.r.quotedMessageContentType !== ContentTypes.app.DiscordMessage
        contentType: ContentTypes.toKit(root.r.quotedMessageContentType) === ContentTypes.kit.Emoji
                     ? ContentTypes.kit.Emoji : ContentTypes.kit.Text
        messageText: root.isAReply ? root.quotedText() : ""
        sender.id: root.r.quotedMessageFrom || ""
        sender.displayName: root.r.quotedMessageAuthorDisplayName || ""
        sender.profileImage.name: root.r.quotedMessageAuthorThumbnailImage || ""
        sender.profileImage.colorId: root.colorIdOf(root.r.quotedMessageFrom)
    }

    onReplyMessageClicked: root.jumpRequested(root.r.responseToMessageWithId)
    onToggleReactionClicked: root.reactRequested(emojiId)
    // The picker opens at the click: the point comes in the sender's
    // coordinates and goes on in this message's.
    onAddReactionClicked: root.reactionPickerRequested(mouse && sender ? sender.mapToItem(root, mouse.x, mouse.y) : mouse)
    onResendClicked: root.resendRequested()
    onImageClicked: root.imageRequested(imageSource)
    // Web links open in the browser; mentions ("//key") and tags ("#name")
    // are no web addresses.
    onLinkActivated: if (/^https?:\/\//i.test(link)) Qt.openUrlExternally(link)

    // The buttons are made only while the pointer is over the message.
    quickActions: [
        Loader {
            objectName: "messageActionsLoader"
            active: root.hovered
            sourceComponent: Row {
                objectName: "messageActions"
                spacing: 2
                Repeater {
                    model: 6
                    delegate: ActionButton {
                        objectName: "quickReact-" + (index + 1)
                        icon.name: Reactions.icons[index]
                        tooltip.text: Reactions.names()[index + 1]
                        onClicked: root.reactRequested(index + 1)
                    }
                }
                ActionButton {
                    objectName: "quickReply"
                    icon.name: "reply"
                    tooltip.text: qsTr("Reply")
                    onClicked: root.replyRequested()
                }
                ActionButton {
                    objectName: "quickEdit"
                    visible: root.own && root.appType === ContentTypes.app.Message && root.gif === ""
                    icon.name: "edit"
                    tooltip.text: qsTr("Edit")
                    onClicked: root.editRequested()
                }
                ActionButton {
                    objectName: "quickPin"
                    icon.name: root.isPinned ? "unpin" : "pin"
                    tooltip.text: root.isPinned ? qsTr("Unpin") : qsTr("Pin")
                    onClicked: root.pinRequested()
                }
                ActionButton {
                    objectName: "quickDelete"
                    visible: root.own
                    icon.name: "delete"
                    tooltip.text: qsTr("Delete")
                    onClicked: root.deleteRequested()
                }
            }
        }
    ]

    // Whether an own message reached the other side; sending and failed
    // states are the header's.
    VelkorBaseText {
        id: sendState
        objectName: "sendState"
        readonly property string outgoing: root.own ? (root.r.outgoingDuduve || "") : ""
        visible: outgoing === "sent" || outgoing === "delivered"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.bottomPadding
        text: outgoing === "delivered" ? qsTr("Delivered") : qsTr("Sent")
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }

    // Small enough that the bar beside a header line stays within the line
    // and the padding between messages.
    component ActionButton: VelkorFlatRoundButton {
        width: 24
        height: 24
        type: VelkorFlatRoundButton.Type.Tertiary
        icon.width: 18
        icon.height: 18
    }

    Component {
        id: linkPreviewsBody
        LinkPreviews {
            messages: root.messages
            links: root.r.links || ""
            messageId: root.r.id || ""
            sites: root.previewSites
            onLinkClicked: Qt.openUrlExternally(link)
        }
    }

    Component {
        id: invitationBody
        CommunityInvitationCard {
            communityId: root.r.communityId || ""
            communities: root.communities
            main: root.main
        }
    }

    Component {
        id: transactionBody
        TransactionCommandCard {
            row: root.r
            myKey: root.myKey
            payments: root.payments
        }
    }
}
