import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Internal 0.1 as Internal

// An image of a message: at most `imageWidth` wide, rounded with one
// smaller corner; a GIF plays while the window is active and not paused.
// A still image is decoded at most at twice the width it is shown at, so a
// peer's picture of many megapixels is not decoded whole. A GIF plays only
// when its canvas is no larger than that, as every frame played holds the
// whole canvas its header announces, whatever its few bytes; a larger one
// shows its first frame as a still, and one past kMaxStillGifPixels is not
// decoded at all: the GIF reader draws the first frame on the whole canvas
// before it is scaled, and for some files on a canvas it reports smaller.
Item {
    id: root

    enum ShapeType {
        ROUNDED,
        LEFT_ROUNDED,
        RIGHT_ROUNDED
    }

    readonly property Item imageAlias: root.image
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
        readonly property bool ready: root.image.status === Image.Ready
        readonly property int decodedSide: Math.ceil(root.imageWidth * 2)
        // The canvas the GIF's header announces, read before anything decodes.
        readonly property size gifSize: gif ? Internal.ImageSize.announced(root.source) : Qt.size(0, 0)
        readonly property bool plays: gif && gifSize.width > 0 && gifSize.height > 0
                                      && gifSize.width <= decodedSide && gifSize.height <= decodedSide
        readonly property bool tooLarge: gif && gifSize.width * gifSize.height > root.kMaxStillGifPixels
    }
    readonly property int kMaxStillGifPixels: 4000000

    readonly property Image image: d.plays ? animated : still

    implicitWidth: d.ready ? root.image.width : 144
    implicitHeight: d.ready ? root.image.height : 144

    Component {
        id: roundedMask
        VelkorRoundedMask {
            radius: 16
            smallCornerRadius: 4
            shapeType: root.allCornersRounded ? VelkorImageMessage.ShapeType.ROUNDED : root.shapeType
        }
    }

    // Its width keeps the picture's proportions: decoding it to fit (or
    // fill) a box would enlarge a small one to the box.
    Image {
        id: still
        objectName: "messageImage"
        width: Math.min(root.imageWidth, implicitWidth > 0 ? implicitWidth : root.imageWidth)
        height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : width
        sourceSize: Qt.size(root.d.decodedSide, root.d.decodedSide)
        cache: false
        // A GIF's first frame decodes off the GUI thread.
        asynchronous: root.d.gif
        source: root.d.plays || root.d.tooLarge ? "" : root.source
        visible: root.d.ready && !root.d.plays
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: roundedMask
    }

    AnimatedImage {
        id: animated
        objectName: "messageAnimation"
        width: Math.min(root.imageWidth, sourceSize.width > 0 ? sourceSize.width : root.imageWidth)
        height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : width
        fillMode: Image.PreserveAspectFit
        cache: false
        source: root.d.plays ? root.source : ""
        visible: root.d.ready && root.d.plays
        playing: root.d.plays && root.isAppWindowActive && !root.d.paused
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: roundedMask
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
            readonly property bool failed: root.image.status === Image.Error || root.d.tooLarge
            text: failed ? root.errorLoadingImageText : root.loadingImageText
            font.pixelSize: Theme.additionalTextFontSize
            color: failed ? Theme.palette.dangerColor1 : Theme.palette.baseColor1
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (root.d.plays)
                root.d.paused = !root.d.paused
            else
                root.clicked(root.image, mouse, root.source)
        }
    }
}
