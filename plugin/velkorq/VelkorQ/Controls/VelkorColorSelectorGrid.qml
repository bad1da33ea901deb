import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

Column {
    id: root

    property alias titleText: title
    property alias title: title.text
    property int columns: 6
    property int diameter: 48
    property int selectorDiameter: 20
    property int selectedColorIndex: 0
    property string selectedColor: ""
    property var model: Theme.palette.customisationColorsArray

    signal colorSelected(color color)

    spacing: 16

    Text {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text !== ""
        textFormat: Text.PlainText
        font.family: Theme.palette.baseFont.name
        font.pixelSize: Theme.additionalTextFontSize
        color: Theme.palette.baseColor1
    }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: root.columns
        rowSpacing: 16
        columnSpacing: 32

        Repeater {
            objectName: "velkorColorRepeater"
            model: root.model
            delegate: VelkorColorRadioButton {
                diameter: root.diameter
                selectorDiameter: root.selectorDiameter
                implicitWidth: root.diameter
                implicitHeight: root.diameter
                radioButtonColor: modelData !== undefined && modelData !== null ? String(modelData) : "transparent"
                checked: index === root.selectedColorIndex
                onToggled: {
                    if (!checked)
                        return
                    root.selectedColorIndex = index
                    root.selectedColor = radioButtonColor
                    root.colorSelected(radioButtonColor)
                }
            }
        }
    }
}
