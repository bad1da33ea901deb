import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

MenuSeparator {
    id: root

    property string text

    implicitHeight: 16
    padding: 0
    contentItem: VelkorBaseText {
        leftPadding: 12
        text: root.text
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
        verticalAlignment: Text.AlignVCenter
    }
}
