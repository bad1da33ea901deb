import QtQuick 2.15

import VelkorQ.Internal 0.1 as Internal

// A picture in a circle. Without shaders to mask with (the software scene
// graph) a disc drawn by a painter shows the loaded picture round instead;
// a picture it cannot read itself (one from the web) stays square.
VelkorRoundedComponent {
    id: root

    readonly property alias image: image

    isLoading: image.isLoading
    isError: image.isError

    VelkorImage {
        id: image
        anchors.fill: parent
        anchors.margins: root.border.width
        opacity: disc.visible ? 0 : 1
    }
    Internal.RoundPicture {
        id: disc
        objectName: "roundPicture"
        readonly property bool wanted: root.GraphicsInfo.api === GraphicsInfo.Software
        anchors.fill: image
        visible: wanted && ready
        source: wanted && image.status === Image.Ready ? image.source : ""
    }
}
