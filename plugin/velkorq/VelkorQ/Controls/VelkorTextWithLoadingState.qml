import QtQuick 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

VelkorBaseText {
    id: root

    property bool loading: false
    property color customColor: Theme.palette.directColor1
    property int maximumLoadingStateWidth: 140

    color: loading ? "transparent" : customColor

    Loader {
        active: root.loading
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: LoadingComponent {
            width: Math.min(root.width, root.maximumLoadingStateWidth)
            height: root.font.pixelSize
            radius: root.font.pixelSize === 15 ? 4 : 8
        }
    }
}
