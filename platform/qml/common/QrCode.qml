import QtQuick 2.15
import VelkorQ.Core.Theme 0.1

// The QR code of a text, dark on a light square in both palettes so any
// camera reads it.
Rectangle {
    id: root

    property string text: ""
    // Makes the SVG data URL; the app's utilities unless a test hands in its own.
    property QtObject utils: AppGlobals.utils
    readonly property string source: root.utils && root.text !== "" ? root.utils.qrCode(root.text) : ""
    readonly property bool ready: image.status === Image.Ready

    implicitWidth: 180
    implicitHeight: implicitWidth
    radius: 8
    color: "#ffffff"
    border.width: 1
    border.color: Theme.palette.baseColor2

    Image {
        id: image
        objectName: "qrCodeImage"
        anchors.fill: parent
        anchors.margins: 8
        source: root.source
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        smooth: false
    }
}
