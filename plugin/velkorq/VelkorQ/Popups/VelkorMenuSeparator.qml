import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1

MenuSeparator {
    id: root

    implicitHeight: visible && enabled ? topPadding + bottomPadding + 1 : 0
    height: implicitHeight
    topPadding: 4
    bottomPadding: 4
    contentItem: Rectangle {
        implicitWidth: 176
        implicitHeight: root.visible && root.enabled ? 1 : 0
        color: Theme.palette.velkorMenu.separatorColor
    }
}
