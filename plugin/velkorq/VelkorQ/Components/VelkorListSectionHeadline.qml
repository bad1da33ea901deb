import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

Item {
    property alias text: label.text

    implicitWidth: 176
    implicitHeight: 34

    Text {
        id: label
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        textFormat: Text.PlainText
        font.family: Theme.palette.baseFont.name
        font.pixelSize: Theme.primaryTextFontSize
        color: Theme.palette.baseColor1
    }
}
