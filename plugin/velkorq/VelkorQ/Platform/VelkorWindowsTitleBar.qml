import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A Windows-style title bar for the frameless window.
Rectangle {
    id: root

    property string title: qsTr("Velkor")

    signal close()
    signal minimised()
    signal maximized()

    implicitHeight: 32
    color: Theme.palette.baseColor5

    Row {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        VelkorIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            icon: "windows_titlebar/velkor"
        }
        VelkorBaseText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            font.pixelSize: Theme.additionalTextFontSize
            color: Theme.palette.directColor1
        }
    }

    Row {
        anchors.right: parent.right
        height: parent.height
        Repeater {
            model: [
                { name: "minimise", glyphHeight: 1 },
                { name: "maximize", glyphHeight: 10 },
                { name: "close", glyphHeight: 10 }
            ]
            Rectangle {
                readonly property bool isClose: modelData.name === "close"
                objectName: "windowsTitleBar_" + modelData.name
                width: 48
                height: parent.height
                color: !mouse.containsMouse ? "transparent"
                     : isClose ? (mouse.pressed ? "#DB1518" : "#ED4245")
                     : (mouse.pressed ? Theme.palette.directColor9 : Theme.palette.directColor8)
                VelkorIcon {
                    anchors.centerIn: parent
                    width: 10
                    height: modelData.glyphHeight
                    fillMode: Image.Stretch
                    icon: "windows_titlebar/" + modelData.name
                    color: parent.isClose && mouse.containsMouse ? Theme.palette.white : Theme.palette.directColor1
                }
                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: parent.isClose ? root.close()
                             : modelData.name === "minimise" ? root.minimised() : root.maximized()
                }
            }
        }
    }
}
