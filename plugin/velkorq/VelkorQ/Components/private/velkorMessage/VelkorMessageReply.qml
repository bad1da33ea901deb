import QtQuick 2.15
import QtQuick.Shapes 1.15

import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// The message a reply answers, above the reply: a curved connector, the
// sender and a one-line preview of the content.
Item {
    id: root

    property var replyDetails
    property real profileImageHeight: 40

    signal replyProfileClicked(var sender, var mouse)
    signal messageClicked(var mouse)

    readonly property QtObject d: QtObject {
        readonly property int type: root.replyDetails ? root.replyDetails.contentType : 0
        readonly property bool own: !!root.replyDetails && root.replyDetails.amISender
        readonly property var sender: root.replyDetails ? root.replyDetails.sender : null
    }

    implicitHeight: Math.max(column.height, 20)
    implicitWidth: 400

    // Where its words and pictures end on the right, not the room it has:
    // the sender's line, the one line of text as long as it is, a picture.
    function wordsEnd() {
        var end = senderLine.width
        for (var i = 0; i < content.children.length; ++i) {
            var part = content.children[i]
            if (!part.visible)
                continue
            end = Math.max(end, part !== replyText ? part.width
                               : part.textField.x + Math.min(part.textField.implicitWidth, part.textField.width))
        }
        return column.x + end
    }

    Shape {
        x: 35
        y: root.profileImageHeight / 2 - 20
        width: 30
        height: 20
        ShapePath {
            strokeColor: Qt.rgba(Theme.palette.baseColor1.r, Theme.palette.baseColor1.g, Theme.palette.baseColor1.b, 0.4)
            strokeWidth: 3
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 0
            startY: 20
            PathLine { x: 0; y: 13 }
            PathArc { x: 13; y: 0; radiusX: 13; radiusY: 13 }
            PathLine { x: 26; y: 0 }
        }
    }

    Column {
        id: column
        x: 64
        width: root.width - x
        spacing: 4
        Row {
            id: senderLine
            spacing: 4
            VelkorSmartIdenticon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.d.sender ? root.d.sender.displayName : ""
                asset.width: 20
                asset.height: 20
                asset.name: root.d.sender ? root.d.sender.profileImage.assetSettings.name : ""
                asset.isImage: asset.name !== ""
                asset.isLetterIdenticon: asset.name === ""
                asset.color: root.d.sender ? root.d.sender.profileImage.assetSettings.color : Theme.palette.miscColor5
                asset.charactersLen: 2
                asset.letterSize: 10
            }
            VelkorBaseText {
                objectName: "replySenderName"
                anchors.verticalCenter: parent.verticalCenter
                text: root.d.own ? qsTr("You") : (root.d.sender ? Utils.isolatedName(root.d.sender.displayName) : "")
                textFormat: Text.PlainText
                font.pixelSize: Theme.secondaryTextFontSize
                font.weight: Font.Medium
                font.underline: nameMouse.containsMouse
                color: Theme.palette.baseColor1
                MouseArea {
                    id: nameMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.replyProfileClicked(root.d.sender, mouse)
                }
            }
        }
        Item {
            width: parent.width
            height: content.height
            Column {
                id: content
                width: parent.width
                VelkorTextMessage {
                    id: replyText
                    objectName: "replyText"
                    width: parent.width
                    visible: root.d.type !== 4 && !!root.replyDetails && root.replyDetails.messageText !== ""
                    messageDetails: root.replyDetails
                    convertToSingleLine: true
                    stripHtmlTags: true
                    allowShowMore: false
                    textField.font.pixelSize: Theme.secondaryTextFontSize
                    textField.color: Theme.palette.baseColor1
                }
                VelkorMessageImageAlbum {
                    visible: root.d.type === 3
                    album: root.replyDetails && root.replyDetails.albumCount > 0 ? root.replyDetails.album
                                                                                 : (root.replyDetails ? [root.replyDetails.messageContent] : [])
                    albumCount: root.replyDetails && root.replyDetails.albumCount > 0 ? root.replyDetails.albumCount : 1
                    imageWidth: 56
                    loadingComponentHeight: 56
                    shapeType: VelkorImageMessage.ShapeType.ROUNDED
                }
                VelkorSticker {
                    active: root.d.type === 4
                    visible: active
                    asset.width: 48
                    asset.height: 48
                    asset.name: root.replyDetails ? root.replyDetails.messageContent : ""
                    noMouseArea: true
                }
                // By its file and only for a voice message: the media module
                // loads with the first one, not with every reply.
                Loader {
                    active: root.d.type === 5
                    visible: active
                    width: 125
                    height: active ? 22 : 0
                    source: "VelkorAudioMessage.qml"
                    onLoaded: item.isPreview = true
                }
            }
            MouseArea {
                anchors.fill: content
                cursorShape: Qt.PointingHandCursor
                onClicked: root.messageClicked(mouse)
            }
        }
    }
}
