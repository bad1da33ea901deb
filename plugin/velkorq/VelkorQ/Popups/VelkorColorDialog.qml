import QtQuick 2.15

import VelkorQ.Components 0.0 as Space
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// Picks a colour on the colour space, by hex text or from the standard set.
VelkorModal {
    id: root

    property color color: Theme.palette.primaryColor1
    property var standardColors: ["#4360df", "#887af9", "#d37ef4", "#51d0f0", "#26a69a", "#7cda00", "#eab700", "#fa6565"]
    property string acceptText: qsTr("Select Colour")
    property string previewText: qsTr("Preview")

    signal accepted()

    readonly property QtObject d: QtObject {
        property bool fromHex: false
        readonly property real hue: {
            var full = Qt.hsva(Math.max(0, root.color.hsvHue), 1, 1, 1)
            return Math.max(full.g + 0.4 * full.b, full.g + 0.6 * full.r)
        }
    }

    width: 680
    headerSettings.title: qsTr("Colour")

    onColorChanged: {
        if (!d.fromHex)
            hexInput.text = root.color.toString()
        if (grid.selectedColor !== "" && !Qt.colorEqual(grid.selectedColor, root.color)) {
            grid.selectedColorIndex = -1
            grid.selectedColor = ""
        }
    }

    rightButtons: [
        VelkorButton {
            text: root.acceptText
            onClicked: {
                root.accepted()
                root.close()
            }
        }
    ]

    VelkorScrollView {
        anchors.fill: parent
        padding: 20
        contentWidth: availableWidth
        Column {
            width: root.width - 40
            spacing: 16

            Space.VelkorColorSpace {
                id: colorSpace
                anchors.horizontalCenter: parent.horizontalCenter
                minSaturate: Math.max(0.4, 0.55 * root.d.hue)
                maxSaturate: 1
                minValue: 0.4
                maxValue: Math.min(1, 1.65 - 0.5 * root.d.hue)
                onColorChanged: root.color = colorSpace.color
                Component.onCompleted: color = root.color
            }

            VelkorInput {
                id: hexInput
                objectName: "colorDialogHexInput"
                width: 256
                validationMode: VelkorInput.ValidationMode.Always
                validators: [
                    VelkorRegularExpressionValidator {
                        regularExpression: /^#(?:[0-9a-fA-F]{3}){1,2}$/
                        errorMessage: qsTr("This is not a valid colour")
                    }
                ]
                text: root.color.toString()
                onTextChanged: {
                    validate(true)
                    if (!valid)
                        return
                    root.d.fromHex = true
                    root.color = text
                    colorSpace.color = root.color
                    root.d.fromHex = false
                }
            }

            VelkorBaseText {
                text: qsTr("Preview")
                font.pixelSize: Theme.primaryTextFontSize
                color: Theme.palette.directColor1
            }
            Rectangle {
                width: parent.width
                height: 48
                radius: 10
                color: root.color
                VelkorBaseText {
                    anchors.centerIn: parent
                    text: root.previewText
                    font.pixelSize: Theme.primaryTextFontSize
                    color: Theme.palette.white
                }
            }

            VelkorColorSelectorGrid {
                id: grid
                title: qsTr("Standard colours")
                columns: 8
                model: root.standardColors
                selectedColorIndex: -1
                onColorSelected: {
                    root.color = color
                    colorSpace.color = color
                }
            }
        }
    }
}
