import QtQuick 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Core.Theme 0.1

// A circle whose content is cut to its round shape, with a loading
// indicator while the content loads.
Rectangle {
    id: root

    property bool showLoadingIndicator: false
    property bool isLoading: false
    property bool isError: false

    implicitWidth: 40
    implicitHeight: 40
    radius: width / 2
    color: "transparent"

    // Without shaders (the software scene graph) the content stays square.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.effect: OpacityMask {
        maskSource: Rectangle {
            width: root.width
            height: root.height
            radius: root.radius
        }
    }

    VelkorLoadingIndicator {
        anchors.centerIn: parent
        z: 1
        color: Theme.palette.directColor6
        visible: root.isLoading && root.showLoadingIndicator && !root.isError
    }
}
