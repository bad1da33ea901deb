import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1

// A horizontally scrolling row with back and forward buttons at its ends.
Item {
    id: root

    property Component content
    property color arrowsGradientColor: Theme.palette.velkorAppLayout.backgroundColor

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    function flickBy(distance) {
        var target = Math.max(0, Math.min(view.contentWidth - view.width, view.contentX + distance))
        scroll.to = target
        scroll.restart()
    }

    Flickable {
        id: view
        anchors.fill: parent
        contentWidth: loader.width
        contentHeight: loader.height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Loader {
            id: loader
            sourceComponent: root.content
        }

        NumberAnimation on contentX {
            id: scroll
            running: false
            duration: 250
            easing.type: Easing.OutQuad
        }
    }

    VelkorNavigationButton {
        anchors.left: parent.left
        height: parent.height
        gradientColor: root.arrowsGradientColor
        visible: view.contentX > 0
        onClicked: root.flickBy(-view.width)
    }

    VelkorNavigationButton {
        anchors.right: parent.right
        height: parent.height
        navigateForward: true
        gradientColor: root.arrowsGradientColor
        visible: view.contentX + view.width < view.contentWidth
        onClicked: root.flickBy(view.width)
    }
}
