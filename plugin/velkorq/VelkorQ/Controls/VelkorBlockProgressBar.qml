import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1

Control {
    id: root

    property color blockColor: Theme.palette.blockProgressBarColor
    property color blockSetColor: Theme.palette.successColor1
    property color completedColor: Theme.palette.primaryColor1
    property color backgroundColor: "transparent"
    property int steps
    property int completedSteps
    property int blockSet: 0
    property bool error: false

    function blockColorAt(i) {
        if (error)
            return i === 0 ? Theme.palette.dangerColor1 : blockColor
        if (i < completedSteps && i < blockSet)
            return completedColor
        if (i < completedSteps)
            return blockSetColor
        return blockColor
    }

    implicitHeight: 12

    background: Rectangle {
        color: root.backgroundColor
    }

    contentItem: Row {
        spacing: 2

        Repeater {
            model: root.steps
            delegate: Rectangle {
                objectName: "block" + index
                width: root.steps > 0 ? (root.width - 2 * root.steps) / root.steps : 0
                height: root.height
                radius: 1
                color: root.blockColorAt(index)
            }
        }
    }
}
