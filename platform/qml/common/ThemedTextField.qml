import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1

// A one-line field in the theme's colours, light or dark, for the forms that
// need TextField's own signals and validators.
TextField {
    id: root

    implicitHeight: 40
    leftPadding: 12
    rightPadding: 12
    selectByMouse: true
    font.family: Theme.palette.baseFont.name
    font.pixelSize: 14
    // An address reads "0x…", not "0×…" (Inter's contextual forms).
    font.preferShaping: text.indexOf("0x") < 0 && placeholderText.indexOf("0x") < 0
    color: Theme.palette.directColor1
    placeholderTextColor: Theme.palette.baseColor1
    selectionColor: Theme.palette.primaryColor2
    selectedTextColor: Theme.palette.directColor1

    background: Rectangle {
        implicitWidth: 200
        radius: 8
        color: Theme.palette.baseColor2
        border.width: root.activeFocus ? 1 : 0
        border.color: Theme.palette.primaryColor1
    }
}
