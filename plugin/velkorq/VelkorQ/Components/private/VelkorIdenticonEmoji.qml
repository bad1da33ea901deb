import QtQuick 2.15

import VelkorQ.Core.Utils 0.1

// The emoji a letter identicon shows instead of letters.
Image {
    property Item identicon

    objectName: "identiconEmoji"
    anchors.centerIn: parent
    width: identicon.width / 2
    height: identicon.height / 2
    sourceSize.width: width
    sourceSize.height: height
    source: Emoji.iconSource(identicon.emoji) || ""
    fillMode: Image.PreserveAspectFit
}
