import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A column title that cycles through its sort orders when clicked.
ItemDelegate {
    id: root

    enum Sorting {
        NoSorting,
        Descending,
        Ascending
    }

    property int sorting: VelkorSortableColumnHeader.Sorting.NoSorting
    property var traversalOrder: [VelkorSortableColumnHeader.Sorting.NoSorting,
                                  VelkorSortableColumnHeader.Sorting.Descending,
                                  VelkorSortableColumnHeader.Sorting.Ascending]

    function reset() {
        sorting = traversalOrder[0]
    }

    background: null
    horizontalPadding: 0
    onClicked: {
        var i = traversalOrder.indexOf(sorting)
        sorting = traversalOrder[(i + 1) % traversalOrder.length]
    }

    contentItem: Row {
        spacing: 4
        VelkorBaseText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font.pixelSize: Theme.additionalTextFontSize
            font.weight: Font.Medium
            color: root.sorting === VelkorSortableColumnHeader.Sorting.NoSorting ? Theme.palette.baseColor1
                                                                                 : Theme.palette.directColor1
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            VelkorIcon {
                width: 8; height: 5
                icon: "tiny/tick-up"
                color: root.sorting === VelkorSortableColumnHeader.Sorting.Ascending ? Theme.palette.miscColor1
                                                                                     : Theme.palette.baseColor1
            }
            VelkorIcon {
                width: 8; height: 5
                icon: "tiny/tick-down"
                color: root.sorting === VelkorSortableColumnHeader.Sorting.Descending ? Theme.palette.miscColor1
                                                                                      : Theme.palette.baseColor1
            }
        }
    }
}
