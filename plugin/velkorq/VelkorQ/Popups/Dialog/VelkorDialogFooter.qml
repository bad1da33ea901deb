import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQml.Models 2.15

import VelkorQ.Core.Theme 0.1

Rectangle {
    id: root

    property ObjectModel leftButtons
    property ObjectModel rightButtons
    property int spacing: 5

    implicitHeight: layout.implicitHeight + 32
    implicitWidth: layout.implicitWidth + 32
    radius: 8
    color: Theme.palette.velkorModal.backgroundColor

    VelkorDialogDivider {
        width: parent.width
    }

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 16
        spacing: root.spacing
        Repeater { model: root.leftButtons }
        Item { Layout.fillWidth: true }
        Repeater { model: root.rightButtons }
    }
}
