import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1

TabBar {
    padding: 1

    background: Rectangle {
        implicitHeight: 36
        radius: 8
        color: Theme.palette.velkorSwitchTab.barBackgroundColor
    }
}
