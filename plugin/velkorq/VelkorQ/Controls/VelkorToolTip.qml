import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1

ToolTip {
    id: root

    enum Orientation {
        Top,
        Bottom,
        Left,
        Right
    }

    // Whether the pointer is on what the tooltip explains; the tooltip shows
    // then, unless a click answered it (`dismiss`): it stays away until the
    // pointer leaves and comes back, so it never covers what the click opened.
    property bool shown: false
    property bool dismissed: false
    function dismiss() { dismissed = true }
    onShownChanged: if (!shown) dismissed = false

    property int maxWidth: 800
    property int orientation: VelkorToolTip.Orientation.Top
    property int offset: 0
    readonly property alias arrow: arrow

    visible: shown && text !== "" && !dismissed
    padding: 8
    delay: 200
    width: Math.min(maxWidth, implicitContentWidth + 16)

    x: {
        switch (orientation) {
        case VelkorToolTip.Orientation.Left:
            return -width - 12
        case VelkorToolTip.Orientation.Right:
            return parent ? parent.width + 12 : 0
        default:
            return parent ? (parent.width - width) / 2 : 0
        }
    }
    y: {
        switch (orientation) {
        case VelkorToolTip.Orientation.Bottom:
            return parent ? parent.height + 12 : 0
        case VelkorToolTip.Orientation.Left:
        case VelkorToolTip.Orientation.Right:
            return parent ? (parent.height - height) / 2 : 0
        default:
            return -height - 12
        }
    }

    background: Item {
        Rectangle {
            id: arrow
            width: 20
            height: 20
            rotation: 45
            radius: 1
            color: Theme.palette.black
            x: {
                switch (root.orientation) {
                case VelkorToolTip.Orientation.Left:
                    return parent.width - width / 2 - 4
                case VelkorToolTip.Orientation.Right:
                    return -width / 2 + 4
                default:
                    return parent.width / 2 - width / 2 + root.offset
                }
            }
            y: {
                switch (root.orientation) {
                case VelkorToolTip.Orientation.Bottom:
                    return -height / 2 + 4
                case VelkorToolTip.Orientation.Left:
                case VelkorToolTip.Orientation.Right:
                    return parent.height / 2 - height / 2
                default:
                    return parent.height - height / 2 - 4
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.palette.black
            radius: 8
        }
    }

    contentItem: Text {
        text: root.text
        color: Theme.palette.white
        font.family: Theme.palette.baseFont.name
        font.pixelSize: Theme.additionalTextFontSize
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        // Names of peers show here: as written.
        textFormat: Text.PlainText
    }
}
