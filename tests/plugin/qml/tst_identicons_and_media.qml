import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Components.private 0.1 as Private
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

TestCase {
    id: testCase
    name: "IdenticonsAndMedia"
    when: windowShown
    visible: true
    width: 600
    height: 400

    Component { id: letters; VelkorLetterIdenticon {} }
    Component { id: smart; VelkorSmartIdenticon {} }
    Component { id: media; VelkorRoundedMedia {} }
    Component { id: icon; VelkorIcon {} }
    Component { id: roundedImage; VelkorRoundedImage { width: 40; height: 40 } }
    Component { id: imageMessage; Private.VelkorImageMessage { imageWidth: 350 } }
    Component { id: assetSettings; VelkorAssetSettings {} }
    Component { id: ringSettings; VelkorIdenticonRingSettings {} }
    Component { id: profileImageSettings; VelkorProfileImageSettings { width: 40; height: 40 } }
    Component {
        id: flow
        VelkorCenteredFlow {
            width: 200
            spacing: 10
            Rectangle { width: 40; height: 40 }
            Rectangle { width: 40; height: 40 }
        }
    }

    readonly property string broken: "file:///velkor-test/no/such/picture.png"
    readonly property string good: "qrc:/assets/img/icons/ETH.png"

    function test_letters_data() {
        return [
            { tag: "one letter", name: "alice", len: 1, text: "A" },
            { tag: "after hash", name: "#general", len: 2, text: "GE" },
            { tag: "after at", name: "@bob", len: 1, text: "B" },
            { tag: "markup as typed", name: "<b>x", len: 2, text: "<B" },
            { tag: "initials of words", name: "Ann Lee", len: 2, text: "AL" },
            { tag: "first of words", name: "Keen Amber Dolphin", len: 2, text: "KA" }
        ]
    }

    function test_letters(data) {
        var l = createTemporaryObject(letters, testCase, { name: data.name, charactersLen: data.len })
        compare(l.identiconText.text, data.text)
        compare(l.identiconText.textFormat, Text.PlainText)
    }

    // The emoji's picture is made when there is an emoji and goes with it;
    // the letters show otherwise.
    function test_emojiPictureOnlyForAnEmoji() {
        var l = createTemporaryObject(letters, testCase, { name: "alice" })
        compare(findChild(l, "identiconEmoji"), null)
        verify(l.identiconText.visible)
        l.emoji = "🙂"
        var picture = findChild(l, "identiconEmoji")
        verify(picture)
        verify(String(picture.source) !== "")
        verify(!l.identiconText.visible)
        l.emoji = ""
        // The picture goes at the next turn of the event loop; it shows no more.
        var gone = findChild(l, "identiconEmoji")
        verify(!gone || !gone.visible)
        verify(l.identiconText.visible)
    }

    function test_anIdenticonMadeWithAnEmojiShowsItAtOnce() {
        var l = createTemporaryObject(letters, testCase, { name: "alice", emoji: "🙂" })
        verify(findChild(l, "identiconEmoji"))
        verify(!l.identiconText.visible)
    }

    // The letters stand out from the disc: dark on pale colours (the red
    // and violet of the palettes among them), white on dark ones.
    function test_letterColourStandsOut_data() {
        return [
            { tag: "light background", color: "#FFFFB0", dark: true },
            { tag: "dark background", color: "#000086", dark: false },
            { tag: "pale red", color: "#FA6565", dark: true },
            { tag: "violet", color: "#D37EF4", dark: true },
            { tag: "dark blue", color: "#2946C4", dark: false }
        ]
    }

    function test_letterColourStandsOut(data) {
        var l = createTemporaryObject(letters, testCase, { name: "x", color: data.color })
        var c = l.identiconText.color
        compare(c.r, data.dark ? 0 : 1)
        fuzzyCompare(c.a, data.dark ? 0.8 : 1, 0.01)
    }

    // Whatever the disc's size and the letter size asked for, the letters
    // stay inside the disc; small enough ones keep their size.
    function test_lettersFitTheDisc_data() {
        var rows = []
        ;[16, 20, 24, 32, 40].forEach(function (side) {
            ;[11, 15, 21, 28].forEach(function (size) {
                rows.push({ tag: side + "px at " + size, side: side, size: size })
            })
        })
        return rows
    }

    function test_lettersFitTheDisc(data) {
        var l = createTemporaryObject(letters, testCase, { name: "Wide Mouse", charactersLen: 2,
                                                           width: data.side, height: data.side,
                                                           letterSize: data.size })
        compare(l.identiconText.text, "WM")
        verify(l.identiconText.font.pixelSize <= data.size)
        verify(l.identiconText.contentWidth <= data.side * 0.7,
               l.identiconText.contentWidth + " in " + data.side)
    }

    function test_smallLettersKeepTheirSize() {
        var l = createTemporaryObject(letters, testCase, { name: "Ann", letterSize: 16 })
        compare(l.identiconText.font.pixelSize, 16)
    }

    function test_assetSettingsDerivedValues() {
        var a = createTemporaryObject(assetSettings, testCase, { width: 24, charactersLen: 2 })
        compare(a.letterSize, 12)
        compare(a.emojiSize, "16x16")
        compare(a.ringPxSize, 1.5)
        a.charactersLen = 1
        compare(a.letterSize, 15)
        a.emoji = "🙂"
        compare(a.letterSize, 11)
        a.width = 48
        compare(a.ringPxSize, 2)
        verify(a.isImgSrc("DATA:image/png;base64,x"))
        verify(!a.isImgSrc("qrc:/x.png"))
    }

    function test_ringSpecFromJsonText() {
        var r = createTemporaryObject(ringSettings, testCase)
        r.ringSpecModel = "[{\"segmentLength\":1,\"colorId\":2}]"
        compare(r.normalizedRingSpecModel, [{ segmentLength: 1, colorId: 2 }])
        r.ringSpecModel = ""
        compare(r.normalizedRingSpecModel, undefined)
        ignoreWarning("VelkorIdenticonRingSettings: ringSpecModel is not a valid JSON string")
        r.ringSpecModel = "["
        compare(r.normalizedRingSpecModel, undefined)
    }

    // A profile's colour is its colour id's in the palette; an id past the
    // palette's end (a newer peer's) wraps round rather than drawing no
    // colour, and one below 0 takes the first.
    function test_profileColourWrapsRoundThePalette_data() {
        var n = Theme.palette.userCustomizationColors.length
        return [
            { tag: "first", colorId: 0, index: 0 },
            { tag: "last", colorId: n - 1, index: n - 1 },
            { tag: "one past the end", colorId: n, index: 0 },
            { tag: "far past the end", colorId: 2 * n + 3, index: 3 },
            { tag: "below zero", colorId: -4, index: 0 }
        ]
    }
    function test_profileColourWrapsRoundThePalette(data) {
        var p = createTemporaryObject(profileImageSettings, testCase, { colorId: data.colorId, name: "" })
        verify(Qt.colorEqual(p.assetSettings.color, Theme.palette.userCustomizationColors[data.index]))
        verify(p.assetSettings.isLetterIdenticon)
        compare(p.assetSettings.charactersLen, 2)
    }

    // A ring made without a size draws at the asset's smallest ring width.
    function test_ringSettingsStartAtTheSmallestRingWidth() {
        var r = createTemporaryObject(ringSettings, testCase)
        compare(r.ringPxSize, 1.5)
        compare(r.initalAngleRad, 0)
    }

    function test_iconNamesAndSources_data() {
        return [
            { tag: "set icon", icon: "send", source: "qrc:/assets/img/icons/send.svg", name: "send-icon" },
            { tag: "folder icon", icon: "tiny/chat", source: "qrc:/assets/img/icons/tiny/chat.svg", name: "tiny/chat-icon" },
            { tag: "file url", icon: "file:///tmp/x.svg", source: "file:///tmp/x.svg", name: "custom-icon" },
            { tag: "resource", icon: "qrc:/assets/img/icons/ETH.png", source: "qrc:/assets/img/icons/ETH.png", name: "custom-icon" }
        ]
    }

    function test_iconNamesAndSources(data) {
        var i = createTemporaryObject(icon, testCase, { icon: data.icon })
        compare(String(i.d.url), data.source)
        compare(i.objectName, data.name)
        // A transparent colour keeps the icon's own colours.
        compare(String(i.source), data.source)
        // The empty text changes nothing: neither the name nor the picture.
        i.icon = ""
        compare(i.objectName, data.name)
        compare(String(i.source), data.source)
        i.icon = data.icon
        i.color = "#336699"
        var tinted = String(i.source)
        i.icon = ""
        compare(String(i.source), tinted)
        compare(i.objectName, data.name)
    }

    // Made without an icon, the image has no source and no name of its own.
    function test_anIconMadeEmptyShowsNothing() {
        var i = createTemporaryObject(icon, testCase, { icon: "" })
        compare(String(i.source), "")
        compare(i.objectName, "")
    }

    // Every name of the table loads: vector icons by name, the pictures drawn
    // as PNG by their resource path.
    function test_everyIconOfTheTableLoads() {
        var names = []
        var lines = iconTableText.split("\n")
        for (var i = 0; i < lines.length; ++i) {
            var line = lines[i].trim()
            if (line !== "" && line[0] !== "#")
                names.push(line.split(/\s+/)[0])
        }
        compare(names.length, 271)
        var failed = []
        for (var n = 0; n < names.length; ++n) {
            var item = createTemporaryObject(icon, testCase, { icon: names[n], color: "#336699" })
            if (item.d.svgText === "")
                item.icon = "qrc:/assets/img/icons/" + names[n] + ".png"
            tryVerify(function() { return item.status !== Image.Loading }, 2000)
            if (item.status !== Image.Ready)
                failed.push(names[n])
            item.destroy()
        }
        compare(failed.join(", "), "")
    }

    function test_colouredSetIconIsRecolouredWithoutAShader() {
        var i = createTemporaryObject(icon, testCase, { icon: "send", color: "#ff0000" })
        var source = decodeURIComponent(String(i.source))
        verify(source.startsWith("data:image/svg+xml"))
        verify(source.indexOf("rgb(255,0,0)") > 0)
        verify(source.indexOf("currentColor") < 0)
        tryCompare(i, "status", Image.Ready)
    }

    function test_failedImageShowsLetters() {
        var s = createTemporaryObject(smart, testCase, { name: "Carol" })
        s.asset.name = broken
        s.asset.isImage = true
        tryVerify(function() { return s.item && s.item.imageError === true }, 3000)
        var letterItem = s.item.children[1]
        verify(letterItem.visible)
        compare(letterItem.identiconText.text, "C")
        verify(Qt.colorEqual(letterItem.color, Theme.palette.miscColor5))
        compare(s.asset.imgDuduve, Image.Error)
    }

    function test_mediaRetriesThenFallsBack() {
        var m = createTemporaryObject(media, testCase, { mediaType: "image/gif", fallbackImageUrl: good, mediaUrl: broken })
        // The animated image fails, the still image of the same URL fails,
        // then the fallback shows.
        tryCompare(m.d, "isFallback", true, 5000)
        tryCompare(m.d, "source", good)
        tryVerify(function() { return m.d.errorCounter === 2 }, 3000)
    }

    function test_mediaWithoutFallbackEndsEmpty() {
        var m = createTemporaryObject(media, testCase, { mediaType: "image/png", mediaUrl: broken })
        tryCompare(m.d, "errorCounter", 2, 5000)
        compare(m.d.source, "")
        verify(!m.d.isFallback)
    }

    function test_aFailingFallbackIsNotLoadedAgain() {
        var m = createTemporaryObject(media, testCase, {
            mediaType: "image/gif",
            fallbackImageUrl: "file:///velkor-test/no/such/fallback.png",
            mediaUrl: broken
        })
        // Animated image, still image, fallback: three failures, then nothing.
        tryCompare(m.d, "errorCounter", 3, 5000)
        tryCompare(m.d, "source", "")
        verify(m.d.isFallback)
        compare(m.d.errorCounter, 3)
    }

    // Without shaders (the tests' software scene graph) the painter's disc
    // shows a picture it reads itself, round, in place of the square image;
    // one from the web stays the image.
    function test_withoutShadersAPictureShowsOnADisc_data() {
        return [
            { tag: "a file", source: function () { return pictures.blackPng(120, 90) }, disc: true },
            { tag: "the app's own", source: function () { return testCase.good }, disc: true },
        ]
    }
    function test_withoutShadersAPictureShowsOnADisc(data) {
        compare(GraphicsInfo.api, GraphicsInfo.Software)
        var r = createTemporaryObject(roundedImage, testCase)
        r.image.source = data.source()
        tryCompare(r.image, "status", Image.Ready, 10000)
        var disc = findChild(r, "roundPicture")
        tryCompare(disc, "visible", data.disc)
        compare(r.image.opacity, data.disc ? 0 : 1)
        compare(String(disc.source), String(r.image.source))
    }

    // A peer's picture, small on disk and huge once decoded, is decoded at
    // twice the size it is drawn: an avatar of 40 pixels holds no 24
    // megapixels.
    function test_aLargePictureIsDecodedAtTwiceItsShownSize() {
        var r = createTemporaryObject(roundedImage, testCase)
        r.image.source = pictures.blackPng(6000, 4000)
        tryCompare(r.image, "status", Image.Ready, 10000)
        verify(r.image.implicitWidth * r.image.implicitHeight <= 2 * 80 * 80,
               r.image.implicitWidth + "x" + r.image.implicitHeight)
    }

    // A message's still image is decoded at most at twice its width, a small
    // one as it is; either shows at most `imageWidth` wide, in proportion.
    function test_aMessageImageIsDecodedAtMostAtTwiceItsWidth_data() {
        return [
            { tag: "6,000 x 4,000", width: 6000, height: 4000, decoded: [700, 467], shown: [350, 234] },
            { tag: "100 x 80", width: 100, height: 80, decoded: [100, 80], shown: [100, 80] },
        ]
    }
    function test_aMessageImageIsDecodedAtMostAtTwiceItsWidth(data) {
        var m = createTemporaryObject(imageMessage, testCase, { source: pictures.blackPng(data.width, data.height) })
        var still = findChild(m, "messageImage")
        tryCompare(still, "status", Image.Ready, 10000)
        compare([still.implicitWidth, still.implicitHeight], data.decoded)
        compare([Math.round(m.implicitWidth), Math.round(m.implicitHeight)], data.shown)
        verify(still.visible)
        verify(!findChild(m, "messageAnimation").visible)
    }

    // A peer's GIF of forty bytes announcing 7,000 x 7,000 pixels is not
    // decoded: its placeholder says it could not be shown. One beyond twice
    // the image's width shows its first frame as a still, decoded at most at
    // that size; a small one plays.
    function test_aGifIsDecodedNoLargerThanAStill_data() {
        return [
            { tag: "7,000 x 7,000", width: 7000, height: 7000, shows: "nothing" },
            { tag: "1,200 x 900", width: 1200, height: 900, shows: "still" },
            { tag: "701 x 10", width: 701, height: 10, shows: "still" },
            { tag: "700 x 700", width: 700, height: 700, shows: "animation" },
        ]
    }
    function test_aGifIsDecodedNoLargerThanAStill(data) {
        var m = createTemporaryObject(imageMessage, testCase,
                                      { source: pictures.canvasGif(data.width, data.height),
                                        errorLoadingImageText: "too large" })
        var still = findChild(m, "messageImage")
        var animated = findChild(m, "messageAnimation")
        compare(String(animated.source) !== "", data.shows === "animation")
        compare(String(still.source) !== "", data.shows === "still")
        if (data.shows === "nothing") {
            var placeholder = findChild(m, "imagePlaceholder")
            verify(placeholder.visible)
            compare(placeholder.children[0].text, "too large")
            return
        }
        tryCompare(m.image, "status", Image.Ready, 10000)
        verify(m.image.visible)
        verify(m.implicitWidth <= 350)
        if (data.shows === "still")
            verify(still.implicitWidth <= 700 && still.implicitHeight <= 700,
                   still.implicitWidth + "x" + still.implicitHeight)
    }

    function test_centeredFlowCentresTheRow() {
        var f = createTemporaryObject(flow, testCase)
        var items = f.content
        tryCompare(items[0], "x", 55)
        compare(items[1].x, 105)
        f.centered = false
        tryCompare(items[0], "x", 0)
        compare(items[1].x, 50)
    }
}
