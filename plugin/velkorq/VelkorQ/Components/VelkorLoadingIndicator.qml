import QtQuick 2.15
import QtQuick.Window 2.15

import VelkorQ.Core 0.1

VelkorIcon {
    id: root

    width: 17
    height: 17
    icon: "loading"

    RotationAnimator on rotation {
        objectName: "loadingSpin"
        from: 0
        to: 360
        duration: 1200
        loops: Animation.Infinite
        // Not while the window is hidden: it would wake the app for nothing.
        running: root.visible && root.Window.visibility !== Window.Hidden
                 && root.Window.visibility !== Window.Minimized
    }
}
