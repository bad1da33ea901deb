import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1

Control {
    id: root

    property real dotsDiameter: 4.5
    property int duration: 1500
    property color dotsColor: Theme.palette.baseColor1

    spacing: 2

    contentItem: Row {
        spacing: root.spacing

        Repeater {
            model: [1, 0.6, 0.2]
            delegate: Rectangle {
                id: dot
                width: root.dotsDiameter
                height: width
                radius: width / 2
                color: root.dotsColor

                SequentialAnimation on opacity {
                    objectName: "dotsAnimation"
                    loops: Animation.Infinite
                    // Not while the window is hidden: it would wake the app for nothing.
                    running: root.visible && root.Window.visibility !== Window.Hidden
                             && root.Window.visibility !== Window.Minimized
                    NumberAnimation { to: 0; duration: root.duration }
                    NumberAnimation { to: modelData; duration: root.duration }
                }
            }
        }
    }
}
