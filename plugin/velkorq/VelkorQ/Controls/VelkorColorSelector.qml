import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1

VelkorComboBox {
    id: root

    label: qsTr("Color")
    control.contentItem: null
    control.background: Rectangle {
        implicitWidth: 448
        radius: 8
        color: root.control.currentValue !== undefined ? root.control.currentValue : "transparent"
    }
    control.popup.leftPadding: 0
    control.popup.rightPadding: 0
    control.delegate: ItemDelegate {
        width: root.control.width
        height: 52
        padding: 0
        background: Rectangle {
            color: modelData
        }
    }
}
