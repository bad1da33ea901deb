import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The date above the first message of each day.
VelkorBaseText {
    id: root

    property double previousMessageTimestamp
    property double messageTimestamp
    property double msInADay: 86400000

    readonly property QtObject d: QtObject {
        function day(ts) { return Math.floor(ts / root.msInADay) }
        readonly property bool shown: root.messageTimestamp !== 0
                                      && !(root.previousMessageTimestamp !== 0
                                           && day(root.messageTimestamp) <= day(root.previousMessageTimestamp))
    }

    text: d.shown ? LocaleUtils.formatDate(messageTimestamp) : ""
    font.pixelSize: Theme.additionalTextFontSize
    color: Theme.palette.baseColor1
    horizontalAlignment: Text.AlignHCenter
}
