import QtQuick 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Internal 0.1 as Internal

import "private/velkorMessage/parts.js" as Parts

// A coloured disc with the initials of a name (after a leading "#" or "@"),
// or an emoji; the letters are dark or light, whichever stands out from the
// colour, and shrink where they would not fit the disc (the rules are
// AvatarLetters', which message avatars draw with too).
Rectangle {
    id: root

    property alias identiconText: identiconText
    property string name
    property string emoji
    property string emojiSize: Emoji.size.small
    property int letterSize: 21
    property int charactersLen: 1

    width: 40
    height: 40
    radius: width / 2
    color: Theme.palette.miscColor5

    // The emoji's picture is made only when there is an emoji: most
    // identicons show letters.
    readonly property bool emojiShown: emoji !== ""
    property Item emojiPicture: null
    onEmojiShownChanged: emojiPicture = Parts.update(emojiPicture, emojiShown,
                                                     Qt.resolvedUrl("private/VelkorIdenticonEmoji.qml"), root, null,
                                                     { identicon: root })

    Text {
        font.preferShaping: !Utils.contextualFormsChange(text)
        id: identiconText
        anchors.centerIn: parent
        visible: root.emoji === ""
        text: Internal.AvatarLetters.of(root.name, root.charactersLen)
        textFormat: Text.PlainText
        font.family: Theme.palette.baseFont.name
        font.bold: true
        font.pixelSize: Internal.AvatarLetters.pixelSize(text, Theme.palette.baseFont.name, root.letterSize,
                                                         Math.min(root.width, root.height))
        color: Internal.AvatarLetters.colorOn(root.color)
    }
}
