import QtQuick 2.15
import QtQuick.Controls 2.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Internal 0.1 as Internal

// A message's picture opened larger: as large as the window lets it, never
// larger than it is; a click, Escape or the close button closes it.
Popup {
    id: viewer
    objectName: "imageViewer"
    property string source: ""
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 24
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    function show(url) {
        source = url
        open()
    }
    onClosed: source = ""

    background: Rectangle { color: Qt.rgba(0, 0, 0, 0.8) }

    contentItem: Item {
        Image {
            id: picture
            objectName: "viewedImage"
            // The size the file announces: a picture is decoded at the size
            // it is drawn at, never larger than it is, so a large one is not
            // held whole and a small one is not blown up.
            readonly property size natural: Internal.ImageSize.announced(viewer.source)
            anchors.centerIn: parent
            width: Math.min(parent.width, implicitWidth > 0 ? implicitWidth : parent.width)
            height: Math.min(parent.height, implicitHeight > 0 ? implicitHeight : parent.height)
            sourceSize: natural.width > 0 && natural.height > 0
                        ? Qt.size(Math.min(natural.width, Math.max(1, parent.width)),
                                  Math.min(natural.height, Math.max(1, parent.height)))
                        : Qt.size(Math.max(1, parent.width), Math.max(1, parent.height))
            fillMode: Image.PreserveAspectFit
            source: viewer.source
            asynchronous: true
            cache: false
        }
        VelkorBaseText {
            anchors.centerIn: parent
            visible: picture.status === Image.Error
            text: qsTr("The picture cannot be shown.")
            color: Theme.palette.white
            font.pixelSize: Theme.primaryTextFontSize
        }
        MouseArea {
            anchors.fill: parent
            onClicked: viewer.close()
        }
        VelkorRoundButton {
            objectName: "closeImageViewer"
            anchors.top: parent.top
            anchors.right: parent.right
            icon.name: "close"
            Accessible.name: qsTr("Close")
            onClicked: viewer.close()
        }
    }
}
