import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

Rectangle {
    id: root

    enum SelectorType {
        RadioButton,
        CheckBox
    }

    property VelkorAssetSettings asset: VelkorAssetSettings {
        width: 24
        height: 24
    }
    property string name
    property int namePixelSize: Theme.primaryTextFontSize
    property string shortName
    property int selectorType: VelkorItemPicker.SelectorType.RadioButton
    property bool selected: false
    property ButtonGroup radioGroup
    property int radioButtonSize: VelkorRadioButton.Size.Large

    signal checkedChanged(bool checked)

    implicitWidth: 448
    implicitHeight: 48
    color: "transparent"

    // The room of the name and the short name together; the short name keeps
    // at least 50 of it.
    readonly property real textRoom: width - iconLoader.width - 8 - 10 - selector.width - 18 - 24
    readonly property real shortNameMinimum: shortName !== "" ? 50 : 0
    readonly property real nameRoom: textRoom - shortNameMinimum

    Row {
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        VelkorSmartIdenticon {
            id: iconLoader
            anchors.verticalCenter: parent.verticalCenter
            name: root.name
            asset: root.asset
        }
        Text {
            font.preferShaping: !Utils.contextualFormsChange(text)
            anchors.verticalCenter: parent.verticalCenter
            id: nameText
            objectName: "itemPickerName"
            width: Math.min(implicitWidth, Math.max(0, root.nameRoom))
            text: root.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.palette.baseFont.name
            font.pixelSize: root.namePixelSize
            color: Theme.palette.directColor1
        }
    }

    Text {
        font.preferShaping: !Utils.contextualFormsChange(text)
        anchors.right: selector.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        objectName: "itemPickerShortName"
        width: Math.max(root.shortNameMinimum, root.textRoom - nameText.width)
        horizontalAlignment: Text.AlignRight
        text: root.shortName
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.palette.baseFont.name
        font.pixelSize: Theme.primaryTextFontSize
        color: Theme.palette.baseColor1
    }

    Loader {
        id: selector
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.selectorType === VelkorItemPicker.SelectorType.CheckBox ? checkBox : radioButton
    }

    Component {
        id: radioButton
        VelkorRadioButton {
            size: root.radioButtonSize
            checked: root.selected
            ButtonGroup.group: root.radioGroup
            onToggled: {
                root.selected = checked
                root.checkedChanged(checked)
            }
        }
    }

    Component {
        id: checkBox
        VelkorCheckBox {
            checked: root.selected
            onToggled: {
                root.selected = checked
                root.checkedChanged(checked)
            }
        }
    }
}
