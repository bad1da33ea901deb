import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Core.Utils 0.1

TestCase {
    name: "Emoji"

    function test_roundTrip_data() {
        return [
            { tag: "one", text: "hi 😀" },
            { tag: "with selector", text: "love ❤️ it" },
            { tag: "without selector", text: "love ❤ it" },
            { tag: "skin tone", text: "👍🏽 ok" },
            { tag: "joined family", text: "👨‍👩‍👧" },
            { tag: "flag", text: "🇩🇪!" },
            { tag: "keycap", text: "#️⃣ 1️⃣" },
            { tag: "plain digits stay", text: "call 911 or #1 ©" },
            { tag: "no emoji", text: "<b>plain</b> & text" }
        ]
    }

    function test_roundTrip(data) {
        compare(Emoji.deparse(Emoji.parse(data.text)), data.text)
    }

    function test_parseMakesImageTagsOnExistingIds() {
        var parsed = Emoji.parse("a 😀 b")
        compare(Emoji.nbEmojis(parsed), 1)
        verify(Emoji.hasEmoji(parsed))
        verify(!Emoji.hasEmoji("a b"))
        verify(parsed.indexOf("src=\"qrc:/assets/twemoji/svg/1f600.svg\"") > 0, parsed)
        verify(parsed.indexOf("width=\"18\" height=\"18\" style=\"vertical-align: top\"") > 0, parsed)
        compare(Emoji.nbEmojis(Emoji.parse("1️⃣ and 2")), 1)
        compare(Emoji.nbEmojis(Emoji.parse("42")), 0)
    }

    function test_everyCatalogueIdNamesAnImage() {
        var records = Emoji.emojiJSON.emoji_json
        verify(records.length > 1500)
        var missing = []
        for (var i = 0; i < records.length; ++i) {
            // Lone text characters (©, ®) count as emoji only with a selector.
            var text = Emoji.fromCodePoint(records[i].unicode)
            if (text.length === 1 && text.charCodeAt(0) < 0x2000)
                text += "\ufe0f"
            var id = Emoji.iconId(text)
            if (id !== records[i].unicode)
                missing.push(records[i].unicode + " -> " + id)
        }
        compare(missing, [])
    }

    Image { id: probe }

    function test_imagesExist_data() {
        return [
            { tag: "svg", url: Emoji.svgImage("1f600") },
            { tag: "png 72", url: Emoji.iconSource(Emoji.parse("😀", "72x72", "png")) },
            { tag: "png 26", url: "qrc:/assets/twemoji/26x26/1f600.png" }
        ]
    }

    function test_imagesExist(data) {
        probe.source = data.url
        tryCompare(probe, "status", Image.Ready)
    }

    // Plain text for a styled row: its emoji as pictures, its markup as
    // typed (a peer's "<b>" stays letters).
    function test_emojiTextDrawsPicturesAndReadsNoMarkup() {
        var styled = Utils.emojiText("<b>hi</b> & 🌵")
        compare(Emoji.nbEmojis(styled), 1)
        verify(styled.indexOf("/svg/1f335.svg") > 0, styled)
        verify(styled.indexOf("width=\"16\"") > 0, styled)
        compare(Emoji.deparse(styled), "&lt;b&gt;hi&lt;/b&gt; &amp; 🌵")
        compare(Utils.emojiText("no emoji"), "no emoji")
    }

    function test_pngFormatUsesThe72Folder() {
        var parsed = Emoji.parse("😀", Emoji.size.big, Emoji.format.png)
        verify(parsed.indexOf("/assets/twemoji/72x72/1f600.png") > 0, parsed)
        verify(parsed.indexOf("width=\"72\" height=\"72\"") > 0)
    }

    function test_renderSizeMustHaveTwoParts_data() {
        return [{ tag: "one part", size: "18" }, { tag: "three parts", size: "1x2x3" }]
    }

    function test_renderSizeMustHaveTwoParts(data) {
        var message = ""
        try {
            Emoji.parse("😀", data.size)
        } catch (e) {
            message = e.message
        }
        compare(message, "Invalid value for 'renderSize' parameter: " + data.size)
    }

    function test_pathsHaveOneSlash() {
        compare(Emoji.svgImage("1f600"), "qrc:/assets/twemoji/svg/1f600.svg")
        compare(Emoji.iconSource("😀"), "qrc:/assets/twemoji/svg/1f600.svg")
        verify(Emoji.parse("😀").indexOf("//svg") < 0)
    }

    // A channel's emoji is a peer's text of any length, with any number of
    // emoji: its picture is its first emoji's, found in its start alone, so
    // a megabyte of emoji neither makes an address of all of them nor takes
    // the screen's time.
    function test_iconSourceIsTheFirstEmojiOfTheStart_data() {
        return [
            { tag: "two emoji", text: "😀🎉", expected: "qrc:/assets/twemoji/svg/1f600.svg" },
            { tag: "words around", text: "ab 🎉 cd 😀", expected: "qrc:/assets/twemoji/svg/1f389.svg" },
            { tag: "a megabyte of emoji", text: "😀".repeat(250000) + "🎉", expected: "qrc:/assets/twemoji/svg/1f600.svg" },
            { tag: "an emoji only past the start", text: "a".repeat(100000) + "😀", expected: undefined }
        ]
    }

    function test_iconSourceIsTheFirstEmojiOfTheStart(data) {
        compare(Emoji.iconSource(data.text), data.expected)
    }

    function test_ids() {
        compare(Emoji.iconId("x 😀 y 🎉"), "1f389")
        compare(Emoji.iconId("no emoji"), undefined)
        compare(Emoji.iconSource("none"), undefined)
        compare(Emoji.iconHex("😀"), "1f600")
        compare(Emoji.fromCodePoint("1f468-200d-1f469"), "👨‍👩")
        compare(Emoji.getEmojiCodepoint("1f600"), "😀")
        compare(Emoji.getEmojiUnicode(":grinning:"), "1f600")
        compare(Emoji.getEmojiUnicode(":no-such-emoji:"), undefined)
    }

    function test_reactions_data() {
        return [
            { tag: "heart", id: 1, shortcode: ":heart:", emoji: "❤" },
            { tag: "thumbs up", id: 2, shortcode: ":thumbsup:", emoji: "👍" },
            { tag: "thumbs down", id: 3, shortcode: ":thumbsdown:", emoji: "👎" },
            { tag: "laughing", id: 4, shortcode: ":laughing:", emoji: "😆" },
            { tag: "cry", id: 5, shortcode: ":cry:", emoji: "😢" },
            { tag: "angry", id: 6, shortcode: ":angry:", emoji: "😠" },
            { tag: "unknown", id: 7, shortcode: undefined, emoji: undefined },
            { tag: "zero", id: 0, shortcode: undefined, emoji: undefined }
        ]
    }

    function test_reactions(data) {
        compare(Emoji.getShortcodeFromId(data.id), data.shortcode)
        compare(Emoji.getEmojiFromId(data.id), data.emoji)
    }

    // Whichever record the draw lands on, including those (©, ®) that are
    // plain text without a presentation selector.
    function test_randomEmoji() {
        var random = Emoji.getRandomEmoji(Emoji.size.verySmall)
        compare(Emoji.nbEmojis(random), 1)
        var records = Emoji.emojiJSON.emoji_json
        for (var i = 0; i < records.length; ++i) {
            var picture = Emoji.d.pictureOf(records[i], Emoji.size.verySmall)
            verify(picture.endsWith(" "), records[i].unicode)
            compare(Emoji.nbEmojis(picture), 1, records[i].unicode)
            verify(picture.indexOf("width=\"16\"") > 0, records[i].unicode)
        }
    }

    function test_catalogue() {
        compare(emojiCategories.length, 9)
        var record = Emoji.emojiJSON.emoji_json[0]
        compare(record.emoji_order, "1")
        compare(record.unicode, "1f600")
        var keys = ["unicode", "unicode_alternates", "name", "shortname", "category", "emoji_order",
                    "aliases", "aliases_ascii"]
        compare(Object.keys(record).sort(), keys.sort())
        verify(!Emoji.emojiJSON.emoji_json.some(function(r) { return r.category === "extras" }))
    }

    readonly property var emojiCategories: Emoji.emojiJSON.emojiCategories
}
