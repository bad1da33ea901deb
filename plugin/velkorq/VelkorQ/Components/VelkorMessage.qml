import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1
import "private/velkorMessage"
import "private/velkorMessage/parts.js" as Parts

// One chat message: reply preview, avatar, header, the body by content
// type, editing, reactions and quick actions on hover.
Control {
    id: root

    enum ContentType {
        Unknown = 0,
        Text = 1,
        Emoji = 2,
        Image = 3,
        Sticker = 4,
        Audio = 5,
        Transaction = 6,
        Invitation = 7,
        DiscordMessage = 8,
        SystemMessagePinnedMessage = 14,
        SystemMessageMutualStateUpdate = 15,
        // A group's own line (who created, renamed, added): only a chat
        // list's newest message is of it; a message draws no body for it.
        SystemMessageGroup = 16
    }

    property list<Item> quickActions
    property Component velkorChatInput
    property Component linksComponent
    property Component transcationComponent
    property Component invitationComponent
    readonly property alias mouseArea: mouse
    property string pinnedMsgInfoText
    property string messageAttachments
    property var reactionIcons: []
    property string messageId
    property bool editMode: false
    property bool isAReply: false
    property bool isEdited: false
    property bool hasMention: false
    property bool isPinned: false
    property string pinnedBy
    property bool hasExpired: false
    property bool isSending: false
    property string resendError
    property double timestamp
    property var reactionsModel
    property bool hasLinks: false
    property bool showHeader: true
    property bool isActiveMessage: false
    property bool disableHover: false
    property bool disableEmojis: false
    property color overrideBackgroundColor: "transparent"
    property bool overrideBackground: false
    property bool profileClickable: true
    property bool hideMessage: false
    property bool isInPinnedPopup: false
    // Nearly every message is given its details: a default one made here
    // would be thrown away, so it is made at completion only when none came.
    property VelkorMessageDetails messageDetails: null
    // Only replies need one; the preview shows nothing without it.
    property VelkorMessageDetails replyDetails: null
    // Room the screen keeps at the message's bottom right for words of its
    // own there (an own message's delivery state), measured from the right
    // edge: the message's last part ends before it, or the message grows
    // by the corner's height under its last part. None by default.
    property size bottomCorner: Qt.size(0, 0)

    signal clicked(var sender, var mouse)
    signal profilePictureClicked(var sender, var mouse)
    signal senderNameClicked(var sender, var mouse)
    signal replyProfileClicked(var sender, var mouse)
    signal replyMessageClicked(var mouse)
    signal addReactionClicked(var sender, var mouse)
    signal toggleReactionClicked(int emojiId)
    signal imageClicked(var image, var mouse, string imageSource)
    signal stickerClicked()
    signal resendClicked()
    signal editCompleted(string newMsgText)
    signal editCancelled()
    signal stickerLoaded()
    signal linkActivated(string link)
    signal hoverChanged(string messageId, bool hovered)
    signal activeChanged(string messageId, bool active)

    function startMessageFoundAnimation() {
        if (!d.foundHighlight)
            d.foundHighlight = Parts.make("VelkorMessageFoundHighlight.qml", root.background)
        d.foundHighlight.animation.restart()
    }

    // Content types are compared as numbers (ContentType above): a lookup of
    // the enumeration costs every message a few of its bindings again.
    readonly property QtObject d: QtObject {
        readonly property int type: root.messageDetails ? root.messageDetails.contentType : 0
        // The quick-action panel is made the first time it shows, then kept.
        property Item quickActionsPanel: null
        // The header line, beside whose words the panel may sit.
        readonly property Item headerItem: header
        function makeQuickActions() {
            if (root.hovered && !quickActionsPanel && root.quickActions.length > 0)
                quickActionsPanel = Parts.make("VelkorMessageQuickActions.qml", root, { message: root })
        }
        readonly property bool own: root.messageDetails ? root.messageDetails.amISender : false
        // The part of the message's kind, by content type: album (3), sticker
        // (4), audio (5), or the screens' transaction (6) and invitation (7)
        // parts, which give way to the editor; 0 for none.
        readonly property int kindPart: {
            switch (type) {
            case 3: case 4: case 5: return type
            case 6: return !root.editMode && !!root.transcationComponent ? 6 : 0
            case 7: return !root.editMode && !!root.invitationComponent ? 7 : 0
            default: return 0
            }
        }
        readonly property bool showsLinks: root.hasLinks && !root.editMode && !!root.linksComponent
        readonly property bool hasReactions: !!root.reactionsModel
                                             && (root.reactionsModel.count !== undefined ? root.reactionsModel.count > 0
                                                                                         : root.reactionsModel.length > 0)
        // Made the first time a search finds this message.
        property Item foundHighlight: null
        // Where a part of the body ends on the right, in the message: its
        // words and pictures, not the room it is given. A rich text's own
        // width is its room; its natural width is the words' (a text of
        // several lines counts as reaching the end of its room). A row of
        // parts (the header, the reactions, the extras) reaches as far as
        // its own size says, a part of fixed size (the pinned line) as its
        // width: not its childrenRect, which is worked out and announced the
        // first time it is read, so cornerLine, reading it, would see its
        // own reading change it (the text's natural width is asked for
        // first where the corner comes, below, for the same reason).
        function partEnd(part) {
            var used = part === textMessage
                     ? part.textField.x + Math.min(part.textField.implicitWidth, part.textField.width)
                     : part.implicitWidth > 0 ? part.implicitWidth : part.width
            return mainRow.x + body.x + part.x + used
        }
        // What the message shows where, in its own frame: each part's words
        // and pictures (a text as wide as its widest line), the reply's
        // preview, and the screen's corner.
        function boxes() {
            var found = []
            var parts = body.children
            for (var i = 0; i < parts.length; ++i) {
                if (!parts[i].visible || parts[i].height <= 0)
                    continue
                var at = parts[i].mapToItem(root, 0, 0)
                found.push(Qt.rect(at.x, at.y, partEnd(parts[i]) - (mainRow.x + body.x + parts[i].x), parts[i].height))
            }
            var reply = content.reply
            if (reply && reply.visible) {
                var from = reply.mapToItem(root, 0, 0)
                found.push(Qt.rect(from.x, from.y, reply.wordsEnd(), reply.height))
            }
            if (root.bottomCorner.width > 0)
                found.push(Qt.rect(root.width - root.bottomCorner.width,
                                   root.height - root.bottomPadding - root.bottomCorner.height,
                                   root.bottomCorner.width, root.bottomCorner.height))
            return found
        }
        function lastPartEnd() {
            for (var i = body.children.length - 1; i >= 0; --i) {
                if (body.children[i].visible)
                    return partEnd(body.children[i])
            }
            return 0
        }
        // The last part reaches into the corner: the corner gets a line of
        // its own under it, tall enough that a hover bar of 24-pixel buttons
        // fits there beside the corner.
        readonly property bool cornerLine: root.bottomCorner.width > 0
                                           && lastPartEnd() + 8 > root.width - root.bottomCorner.width
        readonly property real cornerLineHeight: Math.max(root.bottomCorner.height, 28)
        readonly property color background: root.overrideBackground ? root.overrideBackgroundColor
            : root.editMode ? Theme.palette.baseColor2
            : root.hovered || root.isActiveMessage
              ? (root.hasMention ? Theme.palette.mentionColor3 : root.isPinned ? Theme.palette.pinColor2 : Theme.palette.baseColor2)
            : (root.hasMention ? Theme.palette.mentionColor4 : root.isPinned ? Theme.palette.pinColor3 : "transparent")
    }

    Component.onCompleted: {
        if (!messageDetails)
            messageDetails = Qt.createComponent("VelkorMessageDetails.qml").createObject(root)
    }
    // A text works its natural width out the first time it is asked, and
    // announces it then: asked here, before cornerLine reads it, so that
    // cornerLine never sees its own reading change it. Only messages with a
    // corner pay for it.
    onBottomCornerChanged: if (bottomCorner.width > 0) void textMessage.textField.implicitWidth

    hoverEnabled: !isActiveMessage && !disableHover
    padding: 0
    topPadding: 8
    bottomPadding: 8

    onHoveredChanged: {
        d.makeQuickActions()
        if (hovered)
            textMessage.makeSelectable()
        root.hoverChanged(messageId, hovered)
    }
    onQuickActionsChanged: d.makeQuickActions()
    onIsActiveMessageChanged: root.activeChanged(messageId, isActiveMessage)

    // The parts few messages show are made when they do, by the item they
    // go in (see parts.js): the background and content are made after the
    // message's own bindings have run.
    background: Rectangle {
        id: messageBackground
        // The bar beside a message that mentions me or is pinned.
        readonly property bool sideBarShown: root.hasMention || root.isPinned
        property Item sideBar: null
        onSideBarShownChanged: sideBar = Parts.update(sideBar, sideBarShown, "VelkorMessageSideBar.qml", messageBackground, null,
                                                           { message: root })

        objectName: "messageBackground"
        color: root.d.background
        MouseArea {
            id: mouse
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: root.clicked(root, mouse)
        }
    }

    contentItem: Column {
        id: content
        // Not for the two system types, 14 and 15.
        readonly property bool replyShown: root.isAReply && root.d.type !== 14 && root.d.type !== 15
        property Item reply: null
        onReplyShownChanged: reply = Parts.update(reply, replyShown, "VelkorMessageReplyPart.qml", content, mainRow,
                                                         { message: root })

        spacing: 2
        bottomPadding: root.d.cornerLine ? root.d.cornerLineHeight : 0

        // The reply's preview goes here, first.

        Row {
            id: mainRow
            x: 16
            width: parent.width - 32
            spacing: 8

            // The avatar's room stays when the header is hidden, indenting the
            // body. The slot takes the avatar's clicks itself: a mouse area
            // of its own would be one more object in every message.
            MouseArea {
                id: avatarSlot
                readonly property var profileImage: root.messageDetails ? root.messageDetails.sender.profileImage : null
                width: profileImage ? profileImage.width : 40
                height: root.showHeader && profileImage ? profileImage.height : 1
                // What the avatar shows: letters, or the picture (and letters
                // again when it cannot be read); nothing while the header is
                // hidden. Made here, under the ring, rather than by a loader,
                // whose incubation costs a message more than its avatar does.
                // The look's part file; "" for none.
                readonly property string look: !root.showHeader || !profileImage ? ""
                                               : profileImage.assetSettings.name === "" ? "VelkorMessageLetterAvatar.qml"
                                                                                        : "VelkorMessageImageAvatar.qml"
                property Item avatar: null
                onLookChanged: {
                    avatar = Parts.drop(avatar)
                    if (look !== "")
                        avatar = Parts.make(look, avatarSlot, { objectName: "messageAvatar", z: -1, slot: avatarSlot,
                                                                message: root })
                }
                // The colour-hash ring, over the avatar, only for senders that
                // have one; made as the avatar is.
                readonly property bool ringShown: root.showHeader && !!profileImage && profileImage.showRing
                                                  && !!profileImage.colorHash
                property Item ring: null
                onRingShownChanged: ring = Parts.update(ring, ringShown, "VelkorMessageAvatarRing.qml", avatarSlot, null,
                                                        { objectName: "messageAvatarRing", slot: avatarSlot })
                enabled: root.profileClickable && root.showHeader
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                cursorShape: Qt.PointingHandCursor
                onClicked: root.profilePictureClicked(root.messageDetails.sender, mouse)
            }

            Column {
                id: body
                readonly property bool pinnedShown: root.isPinned && !root.editMode
                property Item pinned: null
                onPinnedShownChanged: pinned = Parts.update(pinned, pinnedShown, "VelkorMessagePinnedLine.qml", body, header,
                                                              { message: root })
                // What only some messages carry: the part of their kind,
                // attached images, link previews, the editor.
                readonly property bool extrasShown: root.d.kindPart !== 0 || root.messageAttachments !== ""
                                                    || root.d.showsLinks || root.editMode
                property Item extras: null
                onExtrasShownChanged: extras = Parts.update(extras, extrasShown, "VelkorMessageExtras.qml", body, reactions,
                                                              { message: root })
                // Made when the first reaction comes, then kept: reactions
                // come and go one by one.
                readonly property bool reactionsShown: root.d.hasReactions
                property Item reactions: null
                onReactionsShownChanged: if (reactionsShown && !reactions)
                    reactions = Parts.make("VelkorMessageReactionsPart.qml", body, { message: root })

                width: parent.width - avatarSlot.width - 8
                spacing: 4

                // The pinned line goes here.

                VelkorMessageHeader {
                    id: header
                    objectName: "messageHeader"
                    width: parent.width
                    visible: root.showHeader && !root.editMode
                    sender: root.messageDetails ? root.messageDetails.sender : null
                    amISender: root.d.own
                    timestamp: root.timestamp
                    messageOriginInfo: root.messageDetails ? root.messageDetails.messageOriginInfo : ""
                    showResendButton: root.d.own && root.hasExpired && !root.isInPinnedPopup && !root.editMode
                    showSendingLoader: root.d.own && root.isSending
                    resendError: root.d.own ? root.resendError : ""
                    onClicked: root.senderNameClicked(sender, mouse)
                    onResendClicked: root.resendClicked()
                }

                VelkorTextMessage {
                    id: textMessage
                    objectName: "messageText"
                    width: parent.width - 16
                    // Text, Emoji, Image, Invitation, DiscordMessage.
                    visible: !root.editMode && !root.hideMessage
                             && (root.d.type === 1 || root.d.type === 2 || root.d.type === 3 || root.d.type === 7
                                 || root.d.type === 8)
                             && root.messageDetails.messageText !== ""
                    messageDetails: root.messageDetails
                    isEdited: root.isEdited
                    cacheKey: root.messageId
                    onLinkActivated: root.linkActivated(link)
                }

                // Then the extras and the reactions.
            }
        }
    }
}
