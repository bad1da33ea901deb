import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

VelkorBaseText {
    id: root

    property color normalColor: Theme.palette.baseColor1
    readonly property alias containsMouse: mouse.containsMouse

    signal clicked()

    maximumLineCount: 1
    elide: Text.ElideRight
    textFormat: Text.PlainText
    font.pixelSize: Theme.additionalTextFontSize
    font.weight: Font.Medium
    linkColor: Theme.palette.primaryColor1
    color: containsMouse ? linkColor : normalColor
    font.underline: containsMouse

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
