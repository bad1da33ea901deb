import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

// A divider line with room above and below (the column's own paddings).
Column {
    width: 480
    Rectangle { width: parent.width; height: 1; color: Theme.palette.baseColor2 }
}
