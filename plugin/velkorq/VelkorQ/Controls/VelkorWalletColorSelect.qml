import QtQuick 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

Item {
    id: root

    property string selectedColor
    property string label: qsTr("Account color")
    property var model: []

    implicitWidth: 480
    implicitHeight: column.implicitHeight

    function isSelected(color) {
        if (String(color).toUpperCase() === String(selectedColor).toUpperCase())
            return true
        var themed = Utils.getThemeAccountColor(String(selectedColor).toUpperCase(),
                                                Theme.palette.userCustomizationColors)
        return themed !== false && themed === String(color).toUpperCase()
    }

    Column {
    id: column
    spacing: 8

    Text {
        font.preferShaping: !Utils.contextualFormsChange(text)
        text: root.label
        textFormat: Text.PlainText
        font.family: Theme.palette.baseFont.name
        font.pixelSize: Theme.primaryTextFontSize
        color: Theme.palette.directColor1
    }

    Row {
        spacing: 6

        Repeater {
            model: root.model
            delegate: VelkorWalletColorButton {
                enabled: root.enabled
                icon.color: modelData
                selected: root.isSelected(modelData)
                onClicked: root.selectedColor = String(modelData).toUpperCase()
            }
        }
    }
    }
}
