import QtQuick 2.15
import QtGraphicalEffects 1.15

// The mask of a message image: all corners at `radius` but the bottom-left
// (left-rounded) or bottom-right (right-rounded) one.
OpacityMask {
    id: root

    property int radius: 16
    property int smallCornerRadius: 4
    property int shapeType: -1

    maskSource: Item {
        width: root.width
        height: root.height
        Rectangle {
            anchors.fill: parent
            radius: root.radius
        }
        Rectangle {
            visible: root.shapeType === 1 || root.shapeType === 2
            x: root.shapeType === 1 ? 0 : parent.width - width
            y: parent.height - height
            width: root.radius
            height: root.radius
            radius: root.smallCornerRadius
        }
    }
}
