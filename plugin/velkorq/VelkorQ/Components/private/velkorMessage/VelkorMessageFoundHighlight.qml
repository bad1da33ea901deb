import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

// The glow over a message a search found: in, held, and out again.
Rectangle {
    id: highlight

    readonly property alias animation: foundAnimation

    objectName: "foundHighlight"
    anchors.fill: parent
    opacity: 0
    color: Theme.palette.messageHighlightColor
    SequentialAnimation {
        id: foundAnimation
        PauseAnimation { duration: 600 }
        NumberAnimation { target: highlight; property: "opacity"; to: 1; duration: 1500 }
        PauseAnimation { duration: 1000 }
        NumberAnimation { target: highlight; property: "opacity"; to: 0; duration: 1500 }
    }
}
