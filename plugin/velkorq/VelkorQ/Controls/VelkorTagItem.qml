import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

Control {
    id: root

    property bool isReadonly
    property string text
    property string icon

    signal closed()

    implicitHeight: 30
    padding: 8

    background: Rectangle {
        radius: 8
        color: root.isReadonly ? Theme.palette.baseColor1
             : closeMouse.containsMouse ? Theme.palette.miscColor1 : Theme.palette.primaryColor1
    }

    contentItem: Row {
        spacing: 4

        VelkorIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon !== ""
            width: 20
            height: 20
            icon: root.icon
            color: Theme.palette.indirectColor1
        }
        Text {
            font.preferShaping: !Utils.contextualFormsChange(text)
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font.family: Theme.palette.baseFont.name
            font.pixelSize: Theme.primaryTextFontSize
            color: Theme.palette.indirectColor1
        }
        // The close icon sits 8 past the text: the row's 4 and 4 of its own.
        Item {
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.isReadonly
            width: 24
            height: 20

            VelkorIcon {
                x: 4
                width: 20
                height: 20
                icon: "close"
                color: Theme.palette.indirectColor1

                MouseArea {
                    id: closeMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.closed()
                }
            }
        }
    }
}
