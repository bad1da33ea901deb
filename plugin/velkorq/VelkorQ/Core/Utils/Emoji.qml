pragma Singleton

import QtQuick 2.15

import "../../../assets/twemoji/twemoji.js" as Twemoji
import "emojiList.js" as EmojiJSON

// Text with emoji to rich text with image tags on the emoji images, and back.
QtObject {
    id: root

    readonly property var size: ({
        "veryBig": "86x86",
        "big": "72x72",
        "middle": "32x32",
        "small": "18x18",
        "verySmall": "16x16"
    })
    readonly property var format: ({
        "png": "png",
        "svg": "svg"
    })
    readonly property string base: Qt.resolvedUrl("../../../assets/twemoji/")
    property var emojiJSON: EmojiJSON
    // An image tag on an emoji image; group 1 is its alt text.
    readonly property var emojiRegexp: /<img(?=[^>]*\balt="([^"]*)")(?=[^>]*\bsrc="[^>]*\/assets\/twemoji\/[^>]*")[^>]*>/g

    readonly property QtObject d: QtObject {
        // A catalogue record as one picture and a space.
        function pictureOf(record, renderSize) {
            var text = root.fromCodePoint(record.unicode.split(".")[0])
            // A lone ©, ® and the like is plain text unless asked for as a picture.
            if (text.length === 1 && text.codePointAt(0) < 0x2000)
                text += "\ufe0f"
            // The space keeps neighbouring emoji from fusing.
            return root.parse(text, renderSize) + " "
        }

        // `base` and a folder joined with exactly one "/".
        function join(folder, name) {
            var head = root.base.replace(/\/+$/, "")
            return head + "/" + folder.replace(/^\/+|\/+$/g, "") + "/" + (name || "")
        }
    }

    function parse(text, renderSize = size.small, renderFormat = format.svg) {
        var parts = String(renderSize).split("x")
        if (String(renderSize).indexOf("x") < 0 || parts.length !== 2)
            throw new Error("Invalid value for 'renderSize' parameter: " + renderSize)
        if (!Twemoji.hasCatalogue())
            Twemoji.setCatalogue(EmojiJSON.emoji_json)
        return Twemoji.parse(text, {
            base: d.join(renderFormat === format.svg ? "svg" : "72x72"),
            ext: "." + renderFormat,
            attributes: { "width": parts[0], "height": parts[1], "style": "vertical-align: top" }
        })
    }

    // The picture of the first emoji of `text`. Only its start is read: a
    // peer's text may be of any length.
    function iconSource(text) {
        var first = parse(String(text).substring(0, 256)).match(/src="[^"]*\.svg"/)
        return first ? first[0].slice(5, -1) : undefined
    }

    function svgImage(unicode) {
        return d.join("svg", unicode + ".svg")
    }

    function iconId(text) {
        var sources = parse(text).match(/src="[^"]*"/g)
        if (!sources)
            return undefined
        var last = sources[sources.length - 1]
        var file = last.substring(last.lastIndexOf("/") + 1, last.length - 1)
        return file.replace(/\.svg$/, "")
    }

    function iconHex(text) {
        return String(text).codePointAt(0).toString(16)
    }

    function fromCodePoint(value) {
        return Twemoji.fromCodePoint(value)
    }

    // The characters -> "1f1e9-1f1ea", as the pictures are named.
    function toCodePoint(text) {
        return Twemoji.toCodePoint(String(text))
    }

    function deparse(value) {
        return String(value).replace(emojiRegexp, "$1")
    }

    function hasEmoji(value) {
        return getEmojis(value).length > 0
    }

    function nbEmojis(value) {
        return getEmojis(value).length
    }

    function getEmojis(value) {
        return String(value).match(emojiRegexp) || []
    }

    function getEmojiUnicode(shortname) {
        var records = EmojiJSON.emoji_json
        for (var i = 0; i < records.length; ++i) {
            if (records[i].shortname === shortname)
                return records[i].unicode
        }
        return undefined
    }

    function getEmojiCodepoint(iconCodePoint) {
        return Twemoji.fromCodePoint(iconCodePoint)
    }

    // The six message reactions.
    function getShortcodeFromId(emojiId) {
        switch (emojiId) {
        case 1: return ":heart:"
        case 2: return ":thumbsup:"
        case 3: return ":thumbsdown:"
        case 4: return ":laughing:"
        case 5: return ":cry:"
        case 6: return ":angry:"
        default: return undefined
        }
    }

    function getEmojiFromId(emojiId) {
        var shortcode = getShortcodeFromId(emojiId)
        if (shortcode === undefined)
            return undefined
        var unicode = getEmojiUnicode(shortcode)
        return unicode === undefined ? undefined : getEmojiCodepoint(unicode)
    }

    function getRandomEmoji(renderSize = size.small) {
        var records = EmojiJSON.emoji_json
        return d.pictureOf(records[Math.floor(Math.random() * records.length)], renderSize)
    }
}
