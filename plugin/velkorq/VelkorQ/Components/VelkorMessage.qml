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
    // Only replies need one; the preview shows nothing without it.
    property VelkorMessageDetails replyDetails: null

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
        foundHighlight.active = true
        foundHighlight.item.animation.restart()
    }

    readonly property QtObject d: QtObject {
        readonly property int type: root.messageDetails.contentType
        readonly property bool systemType: type === VelkorMessage.ContentType.SystemMessagePinnedMessage
                                           || type === VelkorMessage.ContentType.SystemMessageMutualStateUpdate
        // The quick-action panel is made the first time it shows, then kept.
        property Item quickActionsPanel: null
        function makeQuickActions() {
            if (root.hovered && !quickActionsPanel && root.quickActions.length > 0)
                quickActionsPanel = quickActionsComponent.createObject(root)
        }
        readonly property bool lit: root.hovered || root.isActiveMessage
        readonly property bool own: root.messageDetails.amISender
        readonly property bool textType: type === VelkorMessage.ContentType.Text || type === VelkorMessage.ContentType.Emoji
                                         || type === VelkorMessage.ContentType.DiscordMessage
                                         || type === VelkorMessage.ContentType.Invitation
        readonly property bool hasReactions: !!root.reactionsModel
                                             && (root.reactionsModel.count !== undefined ? root.reactionsModel.count > 0
                                                                                         : root.reactionsModel.length > 0)
        readonly property color background: root.overrideBackground ? root.overrideBackgroundColor
            : root.editMode ? Theme.palette.baseColor2
            : lit ? (root.hasMention ? Theme.palette.mentionColor3 : root.isPinned ? Theme.palette.pinColor2 : Theme.palette.baseColor2)
            : (root.hasMention ? Theme.palette.mentionColor4 : root.isPinned ? Theme.palette.pinColor3 : "transparent")
    }

    hoverEnabled: !isActiveMessage && !disableHover
    padding: 0
    topPadding: 8
    bottomPadding: 8

    onHoveredChanged: {
        d.makeQuickActions()
        root.hoverChanged(messageId, hovered)
    }
    onQuickActionsChanged: d.makeQuickActions()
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
        // Made the first time a search finds this message.
        Loader {
            id: foundHighlight
            objectName: "foundHighlight"
            anchors.fill: parent
            active: false
            sourceComponent: Rectangle {
                readonly property alias animation: foundAnimation
                opacity: 0
                color: Theme.palette.messageHighlightColor
                SequentialAnimation {
                    id: foundAnimation
                    PauseAnimation { duration: 600 }
                    NumberAnimation { target: foundHighlight.item; property: "opacity"; to: 1; duration: 1500 }
                    PauseAnimation { duration: 1000 }
                    NumberAnimation { target: foundHighlight.item; property: "opacity"; to: 0; duration: 1500 }
                }
            }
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
                readonly property var profileImage: root.messageDetails.sender.profileImage
                width: profileImage.width
                height: root.showHeader ? profileImage.height : 1
                Loader {
                    id: avatar
                    objectName: "messageAvatar"
                    active: root.showHeader
                    visible: active
                    width: parent.width
                    height: parent.height
                    sourceComponent: avatarSlot.profileImage.assetSettings.name === "" ? letterAvatar : imageAvatar
                }
                // The colour-hash ring only for senders that have one.
                Loader {
                    active: root.showHeader && avatarSlot.profileImage.showRing && !!avatarSlot.profileImage.colorHash
                    anchors.fill: parent
                    sourceComponent: VelkorIdenticonRing {
                        settings: avatarSlot.profileImage.ringSettings
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: root.profileClickable && root.showHeader
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.profilePictureClicked(root.messageDetails.sender, mouse)
                }
                Component {
                    id: letterAvatar
                    VelkorLetterIdenticon {
                        name: root.messageDetails.sender.displayName
                        charactersLen: 2
                        letterSize: avatarSlot.profileImage.assetSettings.letterSize
                        color: Theme.palette.miscColor5
                    }
                }
                Component {
                    id: imageAvatar
                    VelkorRoundedImage {
                        showLoadingIndicator: true
                        image.source: avatarSlot.profileImage.assetSettings.name
                        image.fillMode: Image.PreserveAspectCrop
                        // Letters again when the picture cannot be read.
                        VelkorLetterIdenticon {
                            anchors.fill: parent
                            visible: parent.isError
                            name: root.messageDetails.sender.displayName
                            charactersLen: 2
                            letterSize: avatarSlot.profileImage.assetSettings.letterSize
                            color: Theme.palette.miscColor5
                        }
                    }
                }
            }

            Column {
                id: body
                width: parent.width - avatarSlot.width - 8
                spacing: 4

                Loader {
                    active: root.isPinned && !root.editMode
                    visible: active
                    sourceComponent: Rectangle {
                        objectName: "pinnedLine"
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

                // What only some kinds of message carry, one component per kind.
                Loader {
                    id: kindContent
                    // Nothing is made without a component; "active" bound to it
                    // would loop, as the Loader touches both.
                    visible: item !== null
                    sourceComponent: {
                        if (root.editMode && (root.d.type === VelkorMessage.ContentType.Transaction
                                              || root.d.type === VelkorMessage.ContentType.Invitation))
                            return null
                        switch (root.d.type) {
                        case VelkorMessage.ContentType.Image: return albumComponent
                        case VelkorMessage.ContentType.Sticker: return stickerComponent
                        case VelkorMessage.ContentType.Audio: return audioComponent
                        case VelkorMessage.ContentType.Transaction: return root.transcationComponent
                        case VelkorMessage.ContentType.Invitation: return root.invitationComponent
                        default: return null
                        }
                    }
                }
                Component {
                    id: albumComponent
                    VelkorMessageImageAlbum {
                        readonly property int shownCount: root.messageDetails.albumCount > 0 ? root.messageDetails.albumCount : 1
                        objectName: "messageAlbum"
                        album: root.messageDetails.albumCount > 0 ? root.messageDetails.album : [root.messageDetails.messageContent]
                        albumCount: shownCount
                        imageWidth: Math.min(body.width / shownCount - 9 * (shownCount - 1), 144)
                        shapeType: root.d.own ? VelkorImageMessage.ShapeType.RIGHT_ROUNDED : VelkorImageMessage.ShapeType.LEFT_ROUNDED
                        onImageClicked: root.imageClicked(image, mouse, imageSource)
                    }
                }
                Component {
                    id: stickerComponent
                    VelkorSticker {
                        objectName: "messageSticker"
                        asset.name: root.messageDetails.messageContent
                        onClicked: root.stickerClicked()
                        onStickerLoaded: root.stickerLoaded()
                    }
                }
                Component {
                    id: audioComponent
                    VelkorAudioMessage {
                        audioSource: root.messageDetails.messageContent
                        hovered: root.hovered
                    }
                }

                Loader {
                    active: root.messageAttachments !== ""
                    visible: active
                    sourceComponent: Column {
                        spacing: 4
                        Repeater {
                            model: root.messageAttachments.split(" ").filter(function (u) { return u !== "" })
                            VelkorImageMessage {
                                source: modelData
                                imageWidth: 144
                                onClicked: root.imageClicked(image, mouse, imageSource)
                            }
                        }
                    }
                }

                Loader {
                    active: root.hasLinks && !root.editMode && !!root.linksComponent
                    visible: active
                    sourceComponent: root.linksComponent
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

    Component {
        id: quickActionsComponent
        Rectangle {
            objectName: "quickActions"
            visible: root.hovered && root.quickActions.length > 0
            anchors.right: parent.right
            anchors.rightMargin: 20
            y: -8
            z: 2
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
