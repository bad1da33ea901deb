import QtQuick 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// A slider over a list of choices, with a mark and a label per choice.
VelkorSlider {
    id: root

    property var model: []
    property string textRole
    property string valueRole: ""
    property int fontSize: Theme.tertiaryTextFontSize
    property int labelMargin: 2

    readonly property int count: Array.isArray(model) ? model.length : (model && model.count !== undefined ? model.count : 0)
    readonly property var currentText: d.element(value, textRole)
    readonly property var currentValue: d.element(value, valueRole)

    readonly property QtObject d: QtObject {
        function element(index, role) {
            var i = Math.round(index)
            if (Array.isArray(root.model)) {
                var e = root.model[i]
                return role !== "" && e !== undefined && e !== null && typeof e === "object" ? e[role] : e
            }
            if (root.model && root.model.get !== undefined) {
                var row = root.model.get(i)
                return row && role !== "" ? row[role] : row
            }
            return undefined
        }
    }

    from: 0
    to: Math.max(0, count - 1)
    stepSize: 1
    snapMode: VelkorSlider.SnapAlways
    fillColor: bgColor
    handleSize: 14
    handleColor: Theme.palette.primaryColor1
    implicitHeight: handleSize + labelMargin + fontSize + 8

    decoration: Item {
        Repeater {
            model: root.count
            delegate: Item {
                objectName: "choice" + index
                x: root.count > 1 ? (root.availableWidth - mark.width / 2) / (root.count - 1) * index : 0
                anchors.verticalCenter: parent.verticalCenter

                Rectangle {
                    id: mark
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10
                    height: 10
                    radius: 5
                    color: root.bgColor
                    border.width: 2
                    border.color: Theme.palette.velkorAppLayout.backgroundColor
                }
                Text {
                    font.preferShaping: !Utils.contextualFormsChange(text)
                    anchors.top: mark.bottom
                    anchors.topMargin: root.labelMargin + (root.handleSize - mark.height) / 2
                    anchors.horizontalCenter: mark.horizontalCenter
                    text: {
                        var e = root.d.element(index, root.textRole)
                        return e === undefined ? "" : String(e)
                    }
                    textFormat: Text.PlainText
                    font.family: Theme.palette.baseFont.name
                    font.pixelSize: root.fontSize
                    color: Theme.palette.baseColor1
                }
            }
        }
    }
}
