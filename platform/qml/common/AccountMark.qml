import QtQuick 2.15
import VelkorQ.Core.Utils 0.1

// An account's mark: a disc in its colour with its emoji drawn as the kit's
// picture, which every machine can show.
Rectangle {
    id: mark

    property string emoji: ""

    width: 28
    height: 28
    radius: width / 2

    Image {
        objectName: "accountEmojiPicture"
        anchors.centerIn: parent
        width: Math.round(mark.width * 0.64)
        height: width
        sourceSize: Qt.size(width * 2, height * 2)
        source: mark.emoji !== "" ? (Emoji.iconSource(mark.emoji) || "") : ""
    }
}
