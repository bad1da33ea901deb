import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1

RadioButton {
    id: root

    enum Size {
        Small,
        Large
    }

    property int size: VelkorRadioButton.Size.Large

    readonly property bool large: size === VelkorRadioButton.Size.Large

    font.family: Theme.palette.baseFont.name
    font.pixelSize: Theme.primaryTextFontSize

    // The arrows choose the next or the previous enabled choice of its group,
    // as a click on it would.
    function chooseBeside(step) {
        var group = ButtonGroup.group
        if (!group)
            return false
        var buttons = group.buttons
        var at = -1
        for (var i = 0; i < buttons.length; ++i) {
            if (buttons[i] === root)
                at = i
        }
        for (var n = 1; at >= 0 && n < buttons.length; ++n) {
            var next = buttons[(at + step * n + buttons.length * n) % buttons.length]
            if (next.enabled && next.visible) {
                next.forceActiveFocus(Qt.TabFocusReason)
                if (!next.checked)
                    next.toggle()
                next.clicked()
                return true
            }
        }
        return false
    }
    Keys.onRightPressed: event.accepted = chooseBeside(1)
    Keys.onDownPressed: event.accepted = chooseBeside(1)
    Keys.onLeftPressed: event.accepted = chooseBeside(-1)
    Keys.onUpPressed: event.accepted = chooseBeside(-1)

    indicator: Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: root.text === "" ? (root.width - width) / 2 : root.leftPadding
        implicitWidth: root.large ? 20 : 14
        implicitHeight: implicitWidth
        radius: width / 2
        color: root.checked ? Theme.palette.primaryColor1 : Theme.palette.directColor8

        Rectangle {
            anchors.centerIn: parent
            visible: root.checked
            width: root.large ? 12 : 8
            height: width
            radius: width / 2
            color: Theme.palette.white
        }
        VelkorFocusRing {
            control: root
            controlRadius: root.indicator.width / 2
        }
    }

    contentItem: Text {
        leftPadding: root.indicator.width + root.spacing
        visible: root.text !== ""
        text: root.text
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        font: root.font
        color: Theme.palette.directColor1
    }

    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }
}
