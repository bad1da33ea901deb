import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

// The modal's footer: left and right buttons with a divider above them.
Rectangle {
    id: root

    property list<Item> leftButtons
    property list<Item> rightButtons

    implicitHeight: Math.max(left.height, right.height) + 30
    radius: 8
    color: Theme.palette.velkorModal.backgroundColor

    // Square top corners.
    Rectangle {
        width: parent.width
        height: parent.radius
        color: parent.color
    }
    Rectangle {
        visible: root.leftButtons.length + root.rightButtons.length > 0
        width: parent.width
        height: 1
        color: Theme.palette.baseColor2
    }
    Row {
        id: left
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16
        children: root.leftButtons
    }
    Row {
        id: right
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16
        children: root.rightButtons
    }
}
