import QtQuick 2.15
import QtQuick.Window 2.15

import VelkorQ.Core.Theme 0.1

Rectangle {
    id: root

    required property bool cursorVisible

    width: 2
    height: 22
    radius: 1
    color: Theme.palette.primaryColor1
    visible: cursorVisible

    // With targets of its own: as a value source ("on opacity") it kept
    // blinking while its running binding was false.
    SequentialAnimation {
        objectName: "cursorBlink"
        // Not while the window is hidden, nor while the app lets cursors rest
        // (a flash time of zero): it would wake the app for nothing.
        running: root.cursorVisible && Qt.styleHints.cursorFlashTime > 0
                 && root.Window.visibility !== Window.Hidden
                 && root.Window.visibility !== Window.Minimized
        loops: Animation.Infinite
        PropertyAction { target: root; property: "opacity"; value: 1 }
        PauseAnimation { duration: Qt.styleHints.cursorFlashTime / 2 }
        PropertyAction { target: root; property: "opacity"; value: 0 }
        PauseAnimation { duration: Qt.styleHints.cursorFlashTime / 2 }
        onStopped: root.opacity = 1
    }
}
