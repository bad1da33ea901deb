import QtQuick 2.15

// What only some messages carry, under the text: the part of their kind,
// attached images, link previews, the editor.
Column {
    id: extras

    property Item message

    readonly property QtObject d: message.d
    readonly property var details: message.messageDetails

    width: parent ? parent.width : 0
    spacing: parent ? parent.spacing : 0

    // The part of the message's kind.
    Loader {
        // Nothing is made without a component; "active" bound to it would
        // loop, as the Loader touches both.
        visible: item !== null
        // The screens' parts (a transaction, an invitation) wrap within the
        // message rather than reach past its edge, where the list cuts them.
        width: !item ? 0 : extras.d.kindPart >= 6 ? Math.min(item.implicitWidth, extras.width) : item.implicitWidth
        sourceComponent: {
            switch (extras.d.kindPart) {
            case 3: return albumComponent
            case 4: return stickerComponent
            case 5: return audioComponent
            case 6: return extras.message.transcationComponent
            case 7: return extras.message.invitationComponent
            default: return null
            }
        }
    }
    Component {
        id: albumComponent
        VelkorMessageImageAlbum {
            readonly property int shownCount: extras.details.albumCount > 0 ? extras.details.albumCount : 1
            objectName: "messageAlbum"
            album: extras.details.albumCount > 0 ? extras.details.album : [extras.details.messageContent]
            albumCount: shownCount
            imageWidth: Math.min(extras.width / shownCount - 9 * (shownCount - 1), 144)
            shapeType: extras.d.own ? VelkorImageMessage.ShapeType.RIGHT_ROUNDED : VelkorImageMessage.ShapeType.LEFT_ROUNDED
            onImageClicked: extras.message.imageClicked(image, mouse, imageSource)
        }
    }
    Component {
        id: stickerComponent
        VelkorSticker {
            objectName: "messageSticker"
            asset.name: extras.details.messageContent
            onClicked: extras.message.stickerClicked()
            onStickerLoaded: extras.message.stickerLoaded()
        }
    }
    // By its file: the media module loads with the first voice message, not
    // with the message type.
    Component {
        id: audioComponent
        Loader {
            source: "VelkorAudioMessage.qml"
            onLoaded: {
                item.audioSource = Qt.binding(function () { return extras.details.messageContent })
                item.hovered = Qt.binding(function () { return extras.message.hovered })
            }
        }
    }

    Loader {
        active: extras.message.messageAttachments !== ""
        visible: active
        sourceComponent: Column {
            spacing: 4
            Repeater {
                model: extras.message.messageAttachments.split(" ").filter(function (u) { return u !== "" })
                VelkorImageMessage {
                    source: modelData
                    imageWidth: 144
                    onClicked: extras.message.imageClicked(image, mouse, imageSource)
                }
            }
        }
    }

    Loader {
        active: extras.d.showsLinks
        visible: active
        sourceComponent: extras.message.linksComponent
    }

    Loader {
        objectName: "messageEditor"
        active: extras.message.editMode
        visible: active
        width: parent.width - 16
        sourceComponent: VelkorEditMessage {
            active: extras.message.editMode
            messageText: extras.details ? extras.details.messageText : ""
            Component.onCompleted: if (extras.message.velkorChatInput) inputComponent = extras.message.velkorChatInput
            onEditCancelled: extras.message.editCancelled()
            onEditCompleted: extras.message.editCompleted(newMsgText)
        }
    }
}
