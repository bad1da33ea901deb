import QtQuick 2.15
import QtQuick.Layouts 1.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

ColumnLayout {
    id: root

    property string title
    property string subtitle

    spacing: 4

    VelkorBaseText {
        Layout.fillWidth: true
        text: root.title
        font.pixelSize: Theme.headingFontSize
        font.bold: true
        elide: Text.ElideMiddle
        color: Theme.palette.directColor1
    }
    VelkorBaseText {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.subtitle
        font.pixelSize: Theme.primaryTextFontSize
        elide: Text.ElideRight
        color: Theme.palette.baseColor1
    }
}
