import QtQuick 2.15

import VelkorQ.Components 0.1

// The images of an album message; the ones not yet arrived show as
// loading placeholders.
Row {
    id: root

    property var album: []
    property int albumCount: 0
    property int imageWidth: 144
    property int shapeType: -1
    property int loadingComponentHeight: 194

    signal imageClicked(var image, var mouse, string imageSource)

    spacing: 9

    Repeater {
        model: root.albumCount
        Loader {
            readonly property bool arrived: !!root.album && index < root.album.length
            sourceComponent: arrived ? imageComponent : loadingComponent
            property string imageSource: arrived ? root.album[index] : ""
        }
    }

    Component {
        id: imageComponent
        VelkorImageMessage {
            objectName: "albumImage"
            source: parent.imageSource
            // A GIF plays while the window is in front.
            isAppWindowActive: Qt.application.state === Qt.ApplicationActive
            imageWidth: root.imageWidth
            shapeType: root.shapeType
            onClicked: root.imageClicked(image, mouse, imageSource)
        }
    }
    Component {
        id: loadingComponent
        LoadingComponent {
            objectName: "albumLoading"
            radius: 4
            width: root.imageWidth
            height: root.loadingComponentHeight
        }
    }
}
