import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

Button {
    id: root

    property color gradientColor: Theme.palette.velkorAppLayout.backgroundColor
    property bool navigateForward: false

    width: height * 2
    padding: 0
    hoverEnabled: true

    background: Rectangle {
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.navigateForward ? "transparent" : root.gradientColor }
            GradientStop { position: 0.5; color: root.gradientColor }
            GradientStop { position: 1; color: root.navigateForward ? root.gradientColor : "transparent" }
        }
    }

    contentItem: Item {
        VelkorIcon {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: root.navigateForward ? parent.right : undefined
            anchors.left: root.navigateForward ? undefined : parent.left
            width: Math.min(parent.height, 24)
            height: width
            icon: root.navigateForward ? "next" : "previous"
            color: Theme.palette.primaryColor1
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: Qt.NoButton
    }

    VelkorFocusRing {}
}
