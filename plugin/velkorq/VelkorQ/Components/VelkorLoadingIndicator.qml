import QtQuick 2.15

import VelkorQ.Core 0.1

VelkorIcon {
    id: root

    width: 17
    height: 17
    icon: "loading"

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 1200
        loops: Animation.Infinite
        running: root.visible
    }
}
