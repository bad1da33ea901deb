import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// "Pinned by …" above a pinned message's header.
Rectangle {
    id: line

    property Item message

    objectName: "pinnedLine"
    width: pinnedRow.width + 16
    height: 24
    radius: 12
    color: Theme.palette.pinColor2
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.radius
        height: parent.radius
        color: parent.color
    }
    Row {
        id: pinnedRow
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        VelkorIcon { width: 16; height: 16; icon: "tiny/pin"; color: Theme.palette.pinColor1; anchors.verticalCenter: parent.verticalCenter }
        VelkorBaseText {
            anchors.verticalCenter: parent.verticalCenter
            text: line.message.pinnedMsgInfoText
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.directColor1
        }
        VelkorBaseText {
            anchors.verticalCenter: parent.verticalCenter
            text: line.message.pinnedBy
            font.pixelSize: Theme.secondaryTextFontSize
            font.weight: Font.Medium
            color: Theme.palette.directColor1
        }
    }
}
