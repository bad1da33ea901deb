import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

// The macOS window buttons, drawn: the system title bar is hidden. The
// app's top-level VelkorWindow is read as `rootWindow`, on macOS only.
MouseArea {
    id: root

    signal close()
    signal minimised()
    signal maximized()

    readonly property QtObject d: QtObject {
        readonly property bool mac: Qt.platform.os === "osx"
        readonly property bool windowActive: mac && typeof rootWindow !== "undefined" && !!rootWindow && rootWindow.active
        readonly property bool fullScreen: mac && typeof rootWindow !== "undefined" && !!rootWindow && rootWindow.isFullScreen
        readonly property bool lit: windowActive || root.containsMouse
        readonly property color inactive: Theme.palette.name === "dark" ? "#10FFFFFF" : "#10000000"
    }

    visible: d.mac && !d.fullScreen
    hoverEnabled: true
    implicitWidth: row.width
    implicitHeight: row.height

    Row {
        id: row
        spacing: 8
        Repeater {
            model: [
                { name: "close", pressed: "#B24F47", lit: "#E9685C", pressedBorder: "#943229", border: "#D14C40" },
                { name: "minimise", pressed: "#878E3B", lit: Qt.lighter("#EDB84C", 1.07), pressedBorder: "#986E29", border: "#D79F3D" },
                { name: "maximize", pressed: "#48943f", lit: Qt.lighter("#62C454", 1.06), pressedBorder: "#357225", border: "#53A73E" }
            ]
            Rectangle {
                objectName: "trafficLight_" + modelData.name
                width: 12
                height: 12
                radius: 6
                color: mouse.pressed ? modelData.pressed : root.d.lit ? modelData.lit : root.d.inactive
                border.width: Theme.palette.name === "dark" ? 0 : 0.5
                border.color: mouse.pressed ? modelData.pressedBorder
                            : root.d.windowActive ? modelData.border : root.d.inactive
                Image {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: modelData.name === "minimise" ? -0.25 : 0
                    visible: root.containsMouse
                    scale: modelData.name === "minimise" ? 0.27 : 0.25
                    source: "qrc:/assets/img/icons/traffic_lights/" + modelData.name + (mouse.pressed ? "_pressed" : "") + ".png"
                }
                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    onClicked: modelData.name === "close" ? root.close()
                             : modelData.name === "minimise" ? root.minimised() : root.maximized()
                }
            }
        }
    }
}
