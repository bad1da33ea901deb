import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

TextArea {
    id: root

    property bool valid: true

    implicitWidth: 448
    implicitHeight: 108
    leftPadding: 16
    rightPadding: 16
    topPadding: 10
    bottomPadding: 10
    wrapMode: TextEdit.Wrap
    persistentSelection: true
    selectByMouse: true
    activeFocusOnTab: enabled
    textFormat: TextEdit.PlainText
    font.family: Theme.palette.baseFont.name
    font.pixelSize: Theme.primaryTextFontSize
    // Addresses pasted one per line read "0x…", not "0×…", and a typed
    // "->" stays as typed (Inter's forms).
    font.preferShaping: !Utils.contextualFormsChange(text)
    color: enabled ? Theme.palette.directColor1 : Theme.palette.baseColor1
    selectionColor: Theme.palette.primaryColor2
    placeholderTextColor: enabled ? Theme.palette.baseColor1 : Theme.palette.directColor9

    background: Rectangle {
        radius: 8
        color: root.enabled ? Theme.palette.baseColor2 : Theme.palette.baseColor4
        border.width: 1
        border.color: !root.valid ? Theme.palette.dangerColor1
                    : root.activeFocus ? Theme.palette.primaryColor1
                    : root.hovered ? Theme.palette.primaryColor2
                    : "transparent"
    }
}
