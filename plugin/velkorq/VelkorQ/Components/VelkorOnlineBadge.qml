import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

VelkorBadge {
    property bool online: false

    implicitWidth: 11
    implicitHeight: 11
    radius: width / 2
    border.width: 2
    border.color: Theme.palette.baseColor4
    color: online ? Theme.palette.successColor1 : Theme.palette.baseColor1
}
