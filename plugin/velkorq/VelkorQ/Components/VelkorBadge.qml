import QtQuick 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// A count in a pill ("99+" above 99), or a dot without one.
Rectangle {
    id: root

    property int value

    implicitHeight: (value > 0 ? 18 : 10) + border.width
    implicitWidth: (value > 99 ? 28 : value > 9 ? 26 : value > 0 ? 18 : 10) + border.width
    radius: height / 2
    color: Theme.palette.primaryColor1
    border.width: 0

    Text {
        font.preferShaping: !Utils.contextualFormsChange(text)
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: root.border.width / 4
        anchors.verticalCenterOffset: root.border.width / 4
        visible: root.value > 0
        text: root.value > 99 ? qsTr("99+") : root.value
        font.family: Theme.palette.baseFont.name
        font.pixelSize: root.value > 99 ? Theme.asideTextFontSize : Theme.tertiaryTextFontSize
        font.weight: Font.Medium
        color: Theme.palette.velkorBadge.foregroundColor
    }
}
