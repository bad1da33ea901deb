import QtQuick 2.15
import QtQuick.Layouts 1.15

import VelkorQ.Core.Theme 0.1

Rectangle {
    id: root

    readonly property alias headline: headline
    readonly property alias actions: actions
    property Component leftComponent

    implicitHeight: layout.implicitHeight + 32
    radius: 8
    color: Theme.palette.velkorModal.backgroundColor

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        Loader {
            visible: !!root.leftComponent
            sourceComponent: root.leftComponent
        }
        VelkorTitleSubtitle {
            id: headline
            Layout.fillWidth: true
        }
        VelkorHeaderActions {
            id: actions
            Layout.alignment: Qt.AlignTop
        }
    }

    VelkorDialogDivider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
