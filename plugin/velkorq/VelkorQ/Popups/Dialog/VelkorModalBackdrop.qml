import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

// What lies behind a modal popup: dimmed, and under the mouse for hover too,
// since Qt's overlay stops only presses, so no row below lights up or shows
// its tooltip while the popup is open.
Rectangle {
    color: Theme.palette.backdropColor

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
}
