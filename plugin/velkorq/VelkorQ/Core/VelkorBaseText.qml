import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

Text {
    font.family: Theme.palette.baseFont.name
    color: Theme.palette.directColor1
    linkColor: hoveredLink ? Qt.lighter(Theme.palette.primaryColor1, 1.2) : Theme.palette.primaryColor1
}
