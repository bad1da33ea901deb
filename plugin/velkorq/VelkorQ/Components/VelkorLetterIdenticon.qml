import QtQuick 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

import "private/velkorMessage/parts.js" as Parts

// A coloured disc with the first letters of a name (after a leading "#" or
// "@"), or an emoji; the letters are dark on light colours, light on dark.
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
    // identicons (every message's avatar) show letters.
    readonly property bool emojiShown: emoji !== ""
    property Item emojiPicture: null
    onEmojiShownChanged: emojiPicture = Parts.update(emojiPicture, emojiShown,
                                                     Qt.resolvedUrl("private/VelkorIdenticonEmoji.qml"), root, null,
                                                     { identicon: root })

    Text {
        font.preferShaping: text.indexOf("0x") < 0  // "0x4…", not Inter's "0×4…"
        id: identiconText
        anchors.centerIn: parent
        visible: root.emoji === ""
        // The first letters as the characters they are (an emoji or any
        // other pair of surrogates counts as one), after a "#" or "@".
        text: {
            var name = root.name
            var from = name.startsWith("#") || name.startsWith("@") ? 1 : 0
            var to = from
            for (var n = 0; n < root.charactersLen && to < name.length; ++n)
                to += name.codePointAt(to) > 0xFFFF ? 2 : 1
            return name.substring(from, to).toUpperCase()
        }
        textFormat: Text.PlainText
        font.family: Theme.palette.baseFont.name
        font.bold: true
        font.pixelSize: root.letterSize
        // Dark on light colours, light on dark, by relative luminance. Made
        // for every avatar: worked out here rather than in a helper object.
        color: {
            var c = root.color
            var luminance = 0.2126 * Math.pow(c.r, 2.2) + 0.7151 * Math.pow(c.g, 2.2) + 0.0721 * Math.pow(c.b, 2.2)
            return luminance > 0.5 ? Qt.rgba(0, 0, 0, 0.5) : Qt.rgba(1, 1, 1, 0.7)
        }
    }
}
