import QtQuick 2.15

// Clips its content to its own rectangle grown by the four margins: a
// positive margin lets the content draw that far outside. The content is not
// moved.
Item {
    id: root

    default property alias data: content.data

    property real clipTopMargin: 0
    property real clipBottomMargin: 0
    property real clipLeftMargin: 0
    property real clipRightMargin: 0

    readonly property Item d: Item {
        parent: root
        x: -root.clipLeftMargin
        y: -root.clipTopMargin
        width: root.width + root.clipLeftMargin + root.clipRightMargin
        height: root.height + root.clipTopMargin + root.clipBottomMargin
        clip: true

        Item {
            id: content
            x: root.clipLeftMargin
            y: root.clipTopMargin
            width: root.width
            height: root.height
        }
    }
}
