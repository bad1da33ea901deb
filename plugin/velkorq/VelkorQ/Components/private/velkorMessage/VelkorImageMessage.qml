import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// An image of a message: at most `imageWidth` wide, rounded with one
// smaller corner; a GIF plays while the window is active and not paused.
Item {
    id: root

    enum ShapeType {
        ROUNDED,
        LEFT_ROUNDED,
        RIGHT_ROUNDED
    }

    readonly property alias imageAlias: image
    property bool isAppWindowActive: false
    property string source
    property bool allCornersRounded: false
    property bool isLeftCorner: true
    property int imageWidth: 350
    property int shapeType: -1
    property string loadingImageText
    property string errorLoadingImageText: ""

    signal clicked(var image, var mouse, string imageSource)

    readonly property QtObject d: QtObject {
        readonly property bool gif: root.source.toLowerCase().endsWith(".gif")
        property bool paused: false
        readonly property bool ready: image.status === Image.Ready
    }

    implicitWidth: d.ready ? image.width : 144
    implicitHeight: d.ready ? image.height : 144

    AnimatedImage {
        id: image
        objectName: "messageImage"
        width: Math.min(root.imageWidth, sourceSize.width > 0 ? sourceSize.width : root.imageWidth)
        height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : width
        fillMode: Image.PreserveAspectFit
        cache: false
        source: root.source
        visible: root.d.ready
        playing: root.d.gif && root.isAppWindowActive && !root.d.paused
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: VelkorRoundedMask {
            radius: 16
            smallCornerRadius: 4
            shapeType: root.allCornersRounded ? VelkorImageMessage.ShapeType.ROUNDED : root.shapeType
        }
    }

    Rectangle {
        objectName: "imagePlaceholder"
        visible: !root.d.ready
        width: 144
        height: 144
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: Theme.palette.baseColor2
        VelkorBaseText {
            anchors.centerIn: parent
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: image.status === Image.Error ? root.errorLoadingImageText : root.loadingImageText
            font.pixelSize: Theme.additionalTextFontSize
            color: image.status === Image.Error ? Theme.palette.dangerColor1 : Theme.palette.baseColor1
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (root.d.gif)
                root.d.paused = !root.d.paused
            else
                root.clicked(image, mouse, root.source)
        }
    }
}
