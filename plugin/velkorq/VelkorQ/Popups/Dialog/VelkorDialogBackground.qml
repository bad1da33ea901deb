import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

Rectangle {
    color: Theme.palette.velkorModal.backgroundColor
    radius: 8
}
