import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1

// A placeholder with a light band sweeping over it while content loads.
Control {
    id: root

    property int radius: 4

    background: Rectangle {
        radius: root.radius
        color: Theme.palette.velkorLoadingHighlight
        clip: true

        Rectangle {
            id: band
            width: 100
            height: parent.height * 2
            y: -parent.height / 2
            rotation: 20
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: Theme.palette.velkorLoadingHighlight2 }
                GradientStop { position: 1; color: "transparent" }
            }

            NumberAnimation on x {
                id: sweep
                objectName: "loadingSweep"
                from: -band.width
                to: root.width
                duration: 800
                loops: Animation.Infinite
                // Not while the window is hidden: it would wake the app for nothing.
                running: root.visible && root.Window.visibility !== Window.Hidden
                         && root.Window.visibility !== Window.Minimized
            }
        }
    }

    onWidthChanged: sweep.restart()
}
