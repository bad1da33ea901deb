import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A title over a row of step bars, the done ones coloured.
Item {
    id: root

    property string title
    property int titleFontSize: Theme.tertiaryTextFontSize
    property color titleColor: Theme.palette.baseColor1
    property int totalSteps: 1
    property int completedSteps: 1
    property color completedStepColor: Theme.palette.primaryColor1
    property color uncompletedStepColor: Theme.palette.baseColor2
    property int leftPadding: 24
    property int rightPadding: 24

    implicitHeight: 52

    Column {
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        spacing: 8
        VelkorBaseText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            font.pixelSize: root.titleFontSize
            color: root.titleColor
        }
        Row {
            id: bars
            width: parent.width
            spacing: 2
            Repeater {
                model: Math.max(0, root.totalSteps)
                Rectangle {
                    objectName: "stepBar" + index
                    width: (bars.width - bars.spacing * (root.totalSteps - 1)) / root.totalSteps
                    height: 4
                    radius: 4
                    color: index < root.completedSteps ? root.completedStepColor : root.uncompletedStepColor
                }
            }
        }
    }
}
