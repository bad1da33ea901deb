import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

Rectangle {
    id: root

    required property bool cursorVisible

    width: 2
    height: 22
    radius: 1
    color: Theme.palette.primaryColor1
    visible: cursorVisible

    SequentialAnimation on opacity {
        running: root.cursorVisible
        loops: Animation.Infinite
        PropertyAction { value: 1 }
        PauseAnimation { duration: Qt.styleHints.cursorFlashTime / 2 }
        PropertyAction { value: 0 }
        PauseAnimation { duration: Qt.styleHints.cursorFlashTime / 2 }
    }
}
