import QtQuick 2.15

import VelkorQ.Core.Utils 0.1

Image {
    property string emojiId: ""

    width: 14
    height: 14
    sourceSize.width: width
    sourceSize.height: height
    mipmap: true
    source: emojiId !== "" ? Emoji.base + "svg/" + emojiId + ".svg" : ""
}
