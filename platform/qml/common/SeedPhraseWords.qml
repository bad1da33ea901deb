import QtQuick 2.15
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A seed phrase to write down: its words numbered, row by row, in as many
// columns as the width takes, each box as wide as the widest word at the
// text size chosen.
Grid {
    id: grid

    property var words: []

    readonly property real cellWidth: {
        var widest = 0
        for (var i = 0; i < words.length; ++i)
            widest = Math.max(widest, metrics.advanceWidth((i + 1) + ".  " + words[i]))
        return Math.max(120, Math.ceil(widest) + 2 * 12)
    }

    columns: Math.max(1, Math.min(4, Math.floor((width + columnSpacing) / (cellWidth + columnSpacing))))
    columnSpacing: 12
    rowSpacing: 8

    FontMetrics {
        id: metrics
        font.family: Theme.palette.baseFont.name
        font.pixelSize: Theme.secondaryTextFontSize
    }

    Repeater {
        model: grid.words
        delegate: Rectangle {
            width: grid.cellWidth
            height: word.implicitHeight + 14
            radius: 8
            color: Theme.palette.baseColor4
            border.width: 1
            border.color: Theme.palette.baseColor2
            VelkorBaseText {
                id: word
                objectName: "seedPhraseWord" + index
                anchors.verticalCenter: parent.verticalCenter
                x: 12
                text: (index + 1) + ".  " + modelData
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.directColor1
            }
        }
    }
}
