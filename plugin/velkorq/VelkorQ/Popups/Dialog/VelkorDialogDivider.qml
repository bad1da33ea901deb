import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

Rectangle {
    implicitHeight: 1
    color: Theme.palette.baseColor2
}
