import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import "private/velkorMessage"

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
        SystemMessageMutualStateUpdate = 15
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
    property VelkorMessageDetails messageDetails: VelkorMessageDetails {}
    property VelkorMessageDetails replyDetails: VelkorMessageDetails {}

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
        foundAnimation.restart()
    }

    readonly property QtObject d: QtObject {
        readonly property int type: root.messageDetails.contentType
        readonly property bool systemType: type === VelkorMessage.ContentType.SystemMessagePinnedMessage
                                           || type === VelkorMessage.ContentType.SystemMessageMutualStateUpdate
        readonly property bool lit: root.hovered || root.isActiveMessage
        readonly property bool own: root.messageDetails.amISender
        readonly property bool textType: type === VelkorMessage.ContentType.Text || type === VelkorMessage.ContentType.Emoji
                                         || type === VelkorMessage.ContentType.DiscordMessage
                                         || type === VelkorMessage.ContentType.Invitation
        readonly property var attachments: root.messageAttachments.split(" ").filter(function (u) { return u !== "" })
        readonly property bool hasReactions: !!root.reactionsModel
                                             && (root.reactionsModel.count !== undefined ? root.reactionsModel.count > 0
                                                                                         : root.reactionsModel.length > 0)
        readonly property int albumCount: root.messageDetails.albumCount > 0 ? root.messageDetails.albumCount : 1
        readonly property var album: root.messageDetails.albumCount > 0 ? root.messageDetails.album
                                                                        : [root.messageDetails.messageContent]
        readonly property color background: root.overrideBackground ? root.overrideBackgroundColor
            : root.editMode ? Theme.palette.baseColor2
            : lit ? (root.hasMention ? Theme.palette.mentionColor3 : root.isPinned ? Theme.palette.pinColor2 : Theme.palette.baseColor2)
            : (root.hasMention ? Theme.palette.mentionColor4 : root.isPinned ? Theme.palette.pinColor3 : "transparent")
    }

    hoverEnabled: !isActiveMessage && !disableHover
    padding: 0
    topPadding: 8
    bottomPadding: 8

    onHoveredChanged: root.hoverChanged(messageId, hovered)
    onIsActiveMessageChanged: root.activeChanged(messageId, isActiveMessage)

    background: Rectangle {
        objectName: "messageBackground"
        color: root.d.background
        Rectangle {
            objectName: "messageSideBar"
            visible: root.hasMention || root.isPinned
            width: 2
            height: parent.height
            color: root.hasMention ? Theme.palette.mentionColor1 : Theme.palette.pinColor1
        }
        Rectangle {
            id: foundHighlight
            anchors.fill: parent
            opacity: 0
            color: Theme.palette.messageHighlightColor
        }
        SequentialAnimation {
            id: foundAnimation
            PauseAnimation { duration: 600 }
            NumberAnimation { target: foundHighlight; property: "opacity"; to: 1; duration: 1500 }
            PauseAnimation { duration: 1000 }
            NumberAnimation { target: foundHighlight; property: "opacity"; to: 0; duration: 1500 }
        }
        MouseArea {
            id: mouse
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: root.clicked(root, mouse)
        }
    }

    contentItem: Column {
        spacing: 2

        // The parts most messages lack are made only when they show.
        Loader {
            objectName: "messageReply"
            width: parent.width
            active: root.isAReply && !root.d.systemType
            visible: active
            sourceComponent: VelkorMessageReply {
                replyDetails: root.replyDetails
                onReplyProfileClicked: root.replyProfileClicked(sender, mouse)
                onMessageClicked: root.replyMessageClicked(mouse)
            }
        }

        Row {
            x: 16
            width: parent.width - 32
            spacing: 8

            // The avatar's room stays when the header is hidden, indenting the body.
            Item {
                id: avatarSlot
                width: root.messageDetails.sender.profileImage.width
                height: root.showHeader ? avatar.height : 1
                VelkorSmartIdenticon {
                    id: avatar
                    objectName: "messageAvatar"
                    visible: root.showHeader
                    active: root.showHeader
                    name: root.messageDetails.sender.displayName
                    asset.width: root.messageDetails.sender.profileImage.width
                    asset.height: root.messageDetails.sender.profileImage.height
                    asset.name: root.messageDetails.sender.profileImage.assetSettings.name
                    asset.isImage: asset.name !== ""
                    asset.isLetterIdenticon: asset.name === ""
                    asset.color: Theme.palette.miscColor5
                    asset.charactersLen: 2
                    ringSettings.ringSpecModel: root.messageDetails.sender.profileImage.showRing
                                                ? root.messageDetails.sender.profileImage.colorHash : undefined
                    MouseArea {
                        anchors.fill: parent
                        enabled: root.profileClickable
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.profilePictureClicked(root.messageDetails.sender, mouse)
                    }
                }
            }

            Column {
                id: body
                width: parent.width - avatarSlot.width - 8
                spacing: 4

                Rectangle {
                    objectName: "pinnedLine"
                    visible: root.isPinned && !root.editMode
                    width: pinnedRow.width + 16
                    height: 24
                    radius: 12
                    color: Theme.palette.pinColor2
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.radius
                        height: parent.radius
                        color: parent.color
                    }
                    Row {
                        id: pinnedRow
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        VelkorIcon { width: 16; height: 16; icon: "tiny/pin"; color: Theme.palette.pinColor1; anchors.verticalCenter: parent.verticalCenter }
                        VelkorBaseText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.pinnedMsgInfoText
                            font.pixelSize: Theme.secondaryTextFontSize
                            color: Theme.palette.directColor1
                        }
                        VelkorBaseText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.pinnedBy
                            font.pixelSize: Theme.secondaryTextFontSize
                            font.weight: Font.Medium
                            color: Theme.palette.directColor1
                        }
                    }
                }

                VelkorMessageHeader {
                    objectName: "messageHeader"
                    width: parent.width
                    visible: root.showHeader && !root.editMode
                    sender: root.messageDetails.sender
                    amISender: root.d.own
                    timestamp: root.timestamp
                    messageOriginInfo: root.messageDetails.messageOriginInfo
                    showResendButton: root.d.own && root.hasExpired && !root.isInPinnedPopup && !root.editMode
                    showSendingLoader: root.d.own && root.isSending
                    resendError: root.d.own ? root.resendError : ""
                    onClicked: root.senderNameClicked(sender, mouse)
                    onResendClicked: root.resendClicked()
                }

                VelkorTextMessage {
                    objectName: "messageText"
                    width: parent.width - 16
                    visible: !root.editMode && root.messageDetails.messageText !== "" && !root.hideMessage
                             && (root.d.textType || root.d.type === VelkorMessage.ContentType.Image)
                    messageDetails: root.messageDetails
                    isEdited: root.isEdited
                    cacheKey: root.messageId
                    onLinkActivated: root.linkActivated(link)
                }

                VelkorMessageImageAlbum {
                    objectName: "messageAlbum"
                    visible: root.d.type === VelkorMessage.ContentType.Image
                    album: visible ? root.d.album : []
                    albumCount: visible ? root.d.albumCount : 0
                    imageWidth: Math.min(body.width / root.d.albumCount - 9 * (root.d.albumCount - 1), 144)
                    shapeType: root.d.own ? VelkorImageMessage.ShapeType.RIGHT_ROUNDED : VelkorImageMessage.ShapeType.LEFT_ROUNDED
                    onImageClicked: root.imageClicked(image, mouse, imageSource)
                }

                Column {
                    spacing: 4
                    visible: root.d.attachments.length > 0
                    Repeater {
                        model: root.d.attachments
                        VelkorImageMessage {
                            source: modelData
                            imageWidth: 144
                            onClicked: root.imageClicked(image, mouse, imageSource)
                        }
                    }
                }

                VelkorSticker {
                    objectName: "messageSticker"
                    active: root.d.type === VelkorMessage.ContentType.Sticker
                    visible: active
                    asset.name: root.messageDetails.messageContent
                    onClicked: root.stickerClicked()
                    onStickerLoaded: root.stickerLoaded()
                }

                Loader {
                    active: root.d.type === VelkorMessage.ContentType.Audio
                    visible: active
                    sourceComponent: VelkorAudioMessage {
                        audioSource: root.messageDetails.messageContent
                        hovered: root.hovered
                    }
                }

                Loader {
                    active: root.hasLinks && !root.editMode && !!root.linksComponent
                    visible: active
                    sourceComponent: root.linksComponent
                }
                Loader {
                    active: root.d.type === VelkorMessage.ContentType.Transaction && !root.editMode
                    visible: active
                    sourceComponent: root.transcationComponent
                }
                Loader {
                    active: root.d.type === VelkorMessage.ContentType.Invitation && !root.editMode
                    visible: active
                    sourceComponent: root.invitationComponent
                }

                Loader {
                    objectName: "messageEditor"
                    active: root.editMode
                    visible: active
                    width: parent.width - 16
                    sourceComponent: VelkorEditMessage {
                        active: root.editMode
                        messageText: root.messageDetails.messageText
                        Component.onCompleted: if (root.velkorChatInput) inputComponent = root.velkorChatInput
                        onEditCancelled: root.editCancelled()
                        onEditCompleted: root.editCompleted(newMsgText)
                    }
                }

                Loader {
                    objectName: "messageReactions"
                    active: root.d.hasReactions
                    visible: active
                    width: parent.width
                    sourceComponent: VelkorMessageEmojiReactions {
                        emojiReactionsModel: root.reactionsModel
                        icons: root.reactionIcons
                        isCurrentUser: root.d.own
                        onAddEmojiClicked: root.addReactionClicked(sender, mouse)
                        onToggleReaction: root.toggleReactionClicked(emojiID)
                    }
                }
            }
        }
    }

    Loader {
        active: root.hovered && root.quickActions.length > 0
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: -8
        z: 2
        sourceComponent: quickActionsPanel
    }

    Component {
        id: quickActionsPanel
    Rectangle {
        objectName: "quickActions"
        width: actionsRow.width + 4
        height: 36
        radius: 8
        color: Theme.palette.velkorSelect.menuItemBackgroundColor
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: DropShadow {
            radius: 8
            samples: 17
            color: Theme.palette.dropShadow
        }
        Row {
            id: actionsRow
            x: 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            children: root.quickActions
        }
    }
    }
}
