import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

TestCase {
    name: "Utils"

    VelkorLightTheme { id: light }
    VelkorDarkTheme { id: dark }

    function cleanup() {
        Theme.setTheme(light)
    }

    function test_isValidAddress_data() {
        return [
            { tag: "bare prefix", input: "0x", expected: false },
            { tag: "39 digits", input: "0x" + "a".repeat(39), expected: false },
            { tag: "40 digits", input: "0x" + "aB3".repeat(13) + "f", expected: true },
            { tag: "41 digits", input: "0x" + "a".repeat(41), expected: false },
            { tag: "not hex", input: "0x" + "g".repeat(40), expected: false },
            { tag: "no prefix", input: "a".repeat(42), expected: false }
        ]
    }

    function test_isValidAddress(data) {
        compare(Utils.isValidAddress(data.input), data.expected)
    }

    function test_isValidEns_data() {
        return [
            { tag: "at and one", input: "@a", expected: true },
            { tag: "bare at", input: "@", expected: false },
            { tag: "empty", input: "", expected: false },
            { tag: "name", input: "vitalik.eth", expected: true },
            { tag: "any dot", input: ".", expected: true },
            { tag: "e-mail", input: "mail me at a@b.org", expected: true },
            { tag: "plain word", input: "vitalik", expected: false }
        ]
    }

    function test_isValidEns(data) {
        compare(Utils.isValidEns(data.input), data.expected)
    }

    function test_isURL_data() {
        return [
            { tag: "https", input: "see https://example.org/a?b=c", expected: true },
            { tag: "http www", input: "http://www.example.org", expected: true },
            { tag: "no scheme", input: "example.org", expected: false },
            { tag: "other scheme", input: "velkor-app://u/abc", expected: false }
        ]
    }

    function test_isURL(data) {
        compare(Utils.isURL(data.input), data.expected)
    }

    function test_elideText_data() {
        return [
            { tag: "short text repeats", text: "abc", left: 2, right: undefined, expected: "ab...bc" },
            { tag: "address", text: "0x1234567890abcdef", left: 4, right: 3, expected: "0x12...def" },
            { tag: "right defaults to left", text: "abcdefgh", left: 3, right: undefined, expected: "abc...fgh" }
        ]
    }

    function test_elideText(data) {
        compare(data.right === undefined ? Utils.elideText(data.text, data.left)
                                         : Utils.elideText(data.text, data.left, data.right), data.expected)
    }

    function test_stripTrailingZeros_data() {
        return [
            { tag: "zeros after digit", input: "1.2300", expected: "1.23" },
            { tag: "all zero fraction", input: "12.000", expected: "12" },
            { tag: "point only", input: "12.", expected: "12" },
            { tag: "integer", input: "1200", expected: "1200" },
            { tag: "number", input: 1.5, expected: "1.5" }
        ]
    }

    function test_stripTrailingZeros(data) {
        compare(Utils.stripTrailingZeros(data.input), data.expected)
    }

    // FSI and PDI, the isolate a name may come back in.
    readonly property string fsi: "\u2068"
    readonly property string pdi: "\u2069"

    function test_isolatedName_data() {
        return [
            { tag: "plain name as written", input: "Alice", expected: "Alice" },
            { tag: "inner spaces kept", input: "Alice  B.", expected: "Alice  B." },
            { tag: "undefined", input: undefined, expected: "" },
            { tag: "null", input: null, expected: "" },
            { tag: "number", input: 42, expected: "42" },
            { tag: "override reverses nothing", input: "Eve\u202Egnp.exe", expected: fsi + "Evegnp.exe" + pdi },
            { tag: "every bidi control goes",
              input: "a\u200Eb\u200Fc\u202Ad\u202Be\u202Cf\u202Dg\u202Eh\u2066i\u2067j\u2068k\u2069l\u061Cm",
              expected: fsi + "abcdefghijklm" + pdi },
            { tag: "a name's own isolate cannot close ours", input: "x\u2069\u202Ey", expected: fsi + "xy" + pdi },
            { tag: "newline", input: "Alice\nAdmin", expected: "Alice Admin" },
            { tag: "crlf and tabs are one space", input: "a\r\n\tb", expected: "a b" },
            { tag: "unicode line and paragraph separators", input: "a\u2028b\u2029c\u0085d", expected: "a b c d" },
            { tag: "vertical tab and form feed", input: "a\u000Bb\u000Cc", expected: "a b c" },
            { tag: "nul and controls dropped", input: "A\u0000l\u0007i\u001Bc\u007Fe\u009B", expected: "Alice" },
            { tag: "only controls", input: "\u0000\u202E\u0001", expected: "" },
            { tag: "right-to-left letters isolated", input: "\u05E9\u05DC\u05D5\u05DD 1", expected: fsi + "\u05E9\u05DC\u05D5\u05DD 1" + pdi },
            { tag: "arabic presentation form", input: "\uFEFB", expected: fsi + "\uFEFB" + pdi },
            { tag: "supplementary right-to-left letter", input: "\uD802\uDD00", expected: fsi + "\uD802\uDD00" + pdi },
            { tag: "emoji stays plain", input: "\uD83D\uDE00 Bob", expected: "\uD83D\uDE00 Bob" },
            { tag: "accents and CJK stay plain", input: "Zoë 张", expected: "Zoë 张" },
            { tag: "override and newline together", input: "\u202Eevil\nname", expected: fsi + "evil name" + pdi },
            { tag: "zero-width space, word joiner, byte-order mark, soft hyphen",
              input: "A\u200Bl\u2060i\uFEFFc\u00ADe", expected: "Alice" },
            { tag: "invisible operators, annotations and the Mongolian separator",
              input: "B\u2061o\u2064b\uFFF9\u180E", expected: "Bob" },
            { tag: "only format characters", input: "\u200B\uFEFF\u00AD", expected: "" },
            { tag: "joiner between letters goes", input: "Bo\u200Db", expected: "Bob" },
            { tag: "non-joiner between latin letters goes", input: "Bo\u200Cb", expected: "Bob" },
            { tag: "joiner inside an emoji sequence kept",
              input: "\uD83D\uDC68\u200D\uD83D\uDC69\u200D\uD83D\uDC67 Ann",
              expected: "\uD83D\uDC68\u200D\uD83D\uDC69\u200D\uD83D\uDC67 Ann" },
            { tag: "joiner after a variation selector kept",
              input: "\u2764\uFE0F\u200D\uD83D\uDD25", expected: "\u2764\uFE0F\u200D\uD83D\uDD25" },
            { tag: "joiner at an emoji's end goes", input: "\uD83D\uDE00\u200D", expected: "\uD83D\uDE00" },
            { tag: "joiner in an indic conjunct kept", input: "\u0915\u094D\u200D\u0937", expected: "\u0915\u094D\u200D\u0937" },
            { tag: "non-joiner in persian kept",
              input: "\u0645\u06CC\u200C\u062E\u0648\u0627\u0645",
              expected: fsi + "\u0645\u06CC\u200C\u062E\u0648\u0627\u0645" + pdi },
            { tag: "tags of an emoji flag kept",
              input: "\uD83C\uDFF4\uDB40\uDC67\uDB40\uDC62\uDB40\uDC73\uDB40\uDC63\uDB40\uDC74\uDB40\uDC7F",
              expected: "\uD83C\uDFF4\uDB40\uDC67\uDB40\uDC62\uDB40\uDC73\uDB40\uDC63\uDB40\uDC74\uDB40\uDC7F" },
            { tag: "tags after letters go", input: "Bob\uDB40\uDC41\uDB40\uDC7F", expected: "Bob" },
            { tag: "default-ignorable fillers and joiners go",
              input: "A\u3164l\u115Fi\u034Fc\uD834\uDD73e\u1160", expected: "Alice" },
            { tag: "only a Hangul filler", input: "\u3164", expected: "" },
            { tag: "a variation selector on its character kept",
              input: "\u2603\uFE0E \u845B\uDB40\uDD00", expected: "\u2603\uFE0E \u845B\uDB40\uDD00" },
            { tag: "stray variation selectors go", input: "\uFE0FBo\uFE0F\uFE0Fb", expected: "Bob" },
            { tag: "a keycap kept", input: "1\uFE0F\u20E3", expected: "1\uFE0F\u20E3" }
        ]
    }

    function test_isolatedName(data) {
        compare(Utils.isolatedName(data.input), data.expected)
    }

    // Whatever a peer sends, what comes back is one line holding no control
    // but an isolate around the whole of it.
    function test_isolatedName_isOneIsolatedLine() {
        var nasty = ["\u202E\u2066\u2069\n", "\u2069\u2069\u2069x", "\r\u0000\u2028", "a\u202Db\u202C\u200F",
                     "\u200B\u200D\uFEFF\u00AD"]
        for (var i = 0; i < nasty.length; ++i) {
            var shown = Utils.isolatedName(nasty[i] + "name" + nasty[(i + 1) % nasty.length])
            var inner = shown.charAt(0) === fsi && shown.charAt(shown.length - 1) === pdi
                    ? shown.slice(1, -1) : shown
            verify(!/[\u0000-\u001f\u007f-\u009f\u00ad\u061c\u200b-\u200f\u202a-\u202e\u2028\u2029\u2060\u2066-\u2069\ufeff]/.test(inner),
                   JSON.stringify(shown))
        }
    }

    function test_fillIn_data() {
        return [
            { tag: "in order", sentence: "%1 (%2)", values: ["Alice", "0xab"], expected: "Alice (0xab)" },
            { tag: "out of order", sentence: "%2 by %1", values: ["Alice", "Book"], expected: "Book by Alice" },
            { tag: "marker in the first value", sentence: "%1 (%2)", values: ["%2", "0xab"], expected: "%2 (0xab)" },
            { tag: "marker in the second value", sentence: "%1 (%2)", values: ["Alice", "%1%1"], expected: "Alice (%1%1)" },
            { tag: "marker used twice", sentence: "%1, %1!", values: ["hi"], expected: "hi, hi!" },
            { tag: "percent right after a marker", sentence: "%2: %1%", values: ["40", "%1 club"], expected: "%1 club: 40%" },
            { tag: "double percent is no escape", sentence: "%% %%1", values: ["x"], expected: "%% %x" },
            { tag: "missing value keeps its marker", sentence: "%1 and %2", values: ["a"], expected: "a and %2" },
            { tag: "null value keeps its marker", sentence: "%1 and %2", values: ["a", null], expected: "a and %2" },
            { tag: "empty value", sentence: "[%1]", values: [""], expected: "[]" },
            { tag: "numbers", sentence: "%1 of %2", values: [3, 0], expected: "3 of 0" },
            { tag: "two-digit marker", sentence: "%10%1", values: ["a", "", "", "", "", "", "", "", "", "j"], expected: "ja" },
            { tag: "markup kept as text", sentence: "<b>%1</b> %2", values: ["<i>x</i>", "&amp;"], expected: "<b><i>x</i></b> &amp;" },
            { tag: "dollar patterns kept", sentence: "%1 %2", values: ["$&", "$1$`"], expected: "$& $1$`" }
        ]
    }

    function test_fillIn(data) {
        compare(Utils.fillIn(data.sentence, data.values), data.expected)
    }

    function test_stripTrailingZerosRefusesWhatHasNoText() {
        var refused = false
        try {
            Utils.stripTrailingZeros(Object.create(null))
        } catch (e) {
            refused = String(e).indexOf("[Utils.stripTrailingZeros] input parameter must be a string") >= 0
        }
        verify(refused)
    }

    function test_textHelpers() {
        verify(Utils.isHtml("<b>x</b>"))
        verify(!Utils.isHtml("a < b > c"))
        compare(Utils.convertToSingleLine("a<br/>b<br />c"), "a b c")
        compare(Utils.stripHtmlTags(Utils.convertToSingleLine("<p>x/lamp</p><p>Lamp<br/>on</p><blockquote>q</blockquote><p>z</p>")),
                "x/lamp Lamp on q z")
        compare(Utils.stripHtmlTags("<p>a <b>b</b></p>"), "a b")
        compare(Utils.deviceIcon("ios"), "mobile")
        compare(Utils.deviceIcon("android"), "mobile")
        compare(Utils.deviceIcon("linux"), "desktop")
        compare(Utils.encodeUtf8("aé€"), "a\u00c3\u00a9\u00e2\u0082\u00ac")
        compare(Utils.getThemeAccountColor("#2946c4", light.userCustomizationColors), "#2946C4")
        compare(Utils.getThemeAccountColor("#123456", light.userCustomizationColors), false)
        verify(Utils.uuid() !== Utils.uuid())
    }

    function test_yinYang() {
        compare(Utils.getYinYangColor("#09101c"), "#FFFFFF")
        compare(Utils.getYinYangColor("#2A4AF5"), "")
        Theme.setTheme(dark)
        compare(Utils.getYinYangColor("#ffffff"), "#09101C")
    }

    function test_linkifyAndXSS_data() {
        return [
            { tag: "web link", input: "see https://example.org/x",
              expected: "see <a href=\"https://example.org/x\">https://example.org/x</a>" },
            { tag: "bare www gets a scheme", input: "go www.example.org now",
              expected: "go <a href=\"http://www.example.org\">www.example.org</a> now" },
            { tag: "app link keeps its target", input: "velkor-app://u/abc",
              expected: "<a href=\"velkor-app://u/abc\">velkor-app://u/abc</a>" },
            { tag: "script is escaped", input: "<script>alert(1)</script>",
              expected: "&lt;script&gt;alert(1)&lt;/script&gt;" },
            { tag: "javascript target is emptied", input: "<a href=\"javascript:alert(1)\">x</a>",
              expected: "<a href>x</a>" }
        ]
    }

    function test_linkifyAndXSS(data) {
        compare(Utils.linkifyAndXSS(data.input), data.expected)
    }

    // Messages as the renderer hands them over (escaped, in paragraphs) and
    // what is linked: exactly the link as written, on every side of it.
    function test_aLinkEndsWhereItEnds_data() {
        function linked(url) { return "<a href=\"" + url + "\">" + url + "</a>" }
        return [
            { tag: "in angle brackets", input: "<p>see &lt;https://example.org/a&gt; ok</p>",
              expected: "<p>see &lt;" + linked("https://example.org/a") + "&gt; ok</p>" },
            { tag: "a bracket after", input: "<p>https://example.org/c&gt;</p>",
              expected: "<p>" + linked("https://example.org/c") + "&gt;</p>" },
            { tag: "in parentheses", input: "<p>(https://example.org/d)</p>",
              expected: "<p>(" + linked("https://example.org/d") + ")</p>" },
            { tag: "a full stop after", input: "<p>https://example.org/e.</p>",
              expected: "<p>" + linked("https://example.org/e") + ".</p>" },
            { tag: "in quotes", input: "<p>&quot;https://example.org/f&quot;</p>",
              expected: "<p>&quot;" + linked("https://example.org/f") + "&quot;</p>" },
            { tag: "markup typed as text", input: "<p>&lt;img src=&quot;https://example.org/x.png&quot;&gt;</p>",
              expected: "<p>&lt;img src=&quot;" + linked("https://example.org/x.png") + "&quot;&gt;</p>" },
            { tag: "two spaces after", input: "<p>https://example.org/g&nbsp;&nbsp;next</p>",
              expected: "<p>" + linked("https://example.org/g") + "&nbsp;&nbsp;next</p>" },
            { tag: "a query keeps its ampersand", input: "<p>https://example.org/?a=1&amp;b=2 ok</p>",
              expected: "<p>" + linked("https://example.org/?a=1&amp;b=2") + " ok</p>" },
            { tag: "a bare www link ends at the paragraph", input: "<p>go www.example.org</p>",
              expected: "<p>go <a href=\"http://www.example.org\">www.example.org</a></p>" },
            { tag: "a bare www link before a bracket", input: "<p>www.example.org&gt;</p>",
              expected: "<p><a href=\"http://www.example.org\">www.example.org</a>&gt;</p>" },
            { tag: "a www inside a link is not linked twice", input: "<p>https://www.example.org/x</p>",
              expected: "<p>" + linked("https://www.example.org/x") + "</p>" },
            { tag: "www alone", input: "<p>www.</p>", expected: "<p>www.</p>" },
            { tag: "as written, in angle brackets", input: "see <https://example.org/a> ok",
              expected: "see &lt;" + linked("https://example.org/a") + "&gt; ok" },
            { tag: "as written, in quotes", input: "say \"https://example.org/f\" ok",
              expected: "say \"" + linked("https://example.org/f") + "\" ok" }
        ]
    }
    function test_aLinkEndsWhereItEnds(data) {
        compare(Utils.linkifyAndXSS(data.input), data.expected)
    }

    // A search row or a line of the chat's own shows the words, never markup.
    function test_plainText_data() {
        return [
            { tag: "rendered styles", input: "<p>Hi Bob, <strong>bold</strong> and <code>code</code></p>",
              expected: "Hi Bob, bold and code" },
            { tag: "escaped signs", input: "<p>2 &gt; 1 and a-&gt;b, 3 &lt; 4 &amp; done; &quot;quoted&quot;</p>",
              expected: "2 > 1 and a->b, 3 < 4 & done; \"quoted\"" },
            { tag: "an escaped entity stays as typed", input: "<p>&amp;lt;b&amp;gt;</p>", expected: "&lt;b&gt;" },
            { tag: "line breaks", input: "<p>one<br/>two</p>", expected: "one two" },
            { tag: "numbered entities", input: "&#39;a&#x2014;b&#0;", expected: "'a\u2014b&#0;" },
            { tag: "unknown names stay", input: "&bogus; x", expected: "&bogus; x" },
            { tag: "mention", input: "<p><a href=\"//0x04ab\" class=\"mention\">@Alice</a> hi</p>",
              expected: "@Alice hi" }
        ]
    }
    function test_plainText(data) {
        compare(Utils.plainText(data.input), data.expected)
    }

    function test_markedText_data() {
        return [
            { tag: "one match", text: "Hi Bob", term: "bob", expected: "Hi <b><font color=\"red\">Bob</font></b>" },
            { tag: "every match", text: "aXa", term: "A",
              expected: "<b><font color=\"red\">a</font></b>X<b><font color=\"red\">a</font></b>" },
            { tag: "signs are no markup", text: "3 < 4 & <b>", term: "4",
              expected: "3 &lt; <b><font color=\"red\">4</font></b> &amp; &lt;b&gt;" },
            { tag: "no term", text: "a \"q\"", term: " ", expected: "a &quot;q&quot;" },
            { tag: "no match", text: "abc", term: "z", expected: "abc" }
        ]
    }
    function test_markedText(data) {
        compare(Utils.markedText(data.text, data.term, "red"), data.expected)
    }

    function test_filterXSS_data() {
        return [
            { tag: "mention class stays", input: "<a href=\"velkor-app://u/0x1\" class=\"mention\">@bob</a>",
              expected: "<a href=\"velkor-app://u/0x1\" class=\"mention\">@bob</a>" },
            { tag: "other classes go", input: "<a href=\"https://x.org\" class=\"evil\">x</a>",
              expected: "<a href=\"https://x.org\">x</a>" },
            { tag: "class on other tags goes", input: "<span class=\"mention\">x</span>",
              expected: "<span>x</span>" },
            { tag: "handlers go", input: "<img src=\"https://x.org/a.png\" onerror=\"alert(1)\">",
              expected: "<img src=\"https://x.org/a.png\">" },
            { tag: "other schemes still emptied", input: "<a href=\"file:///etc/passwd\">x</a>",
              expected: "<a href>x</a>" }
        ]
    }

    function test_filterXSS(data) {
        compare(Utils.filterXSS(data.input), data.expected)
    }

    function test_messageStyleUsesTheCurrentPalette() {
        var styled = Utils.getMessageWithStyle("<p>hi</p>")
        verify(styled.indexOf("<style type=\"text/css\">") === 0)
        verify(styled.indexOf("color: " + light.primaryColor1) >= 0)
        verify(styled.endsWith("<p>hi</p>"))
        verify(styled.indexOf("a.mention[href") < 0)
        Theme.setTheme(dark)
        verify(Utils.getMessageWithStyle("x").indexOf("color: " + dark.primaryColor1) >= 0)
    }

    function test_messageStyleHoveredLinkCannotLeaveTheRule() {
        var styled = Utils.getMessageWithStyle("<p>hi</p>", "velkor-app://u/1\"]{}</style><img src=x>")
        compare(styled.split("</style>").length, 2)
        verify(styled.indexOf("<img") < 0)
        verify(Utils.getMessageWithStyle("m", "velkor-app://u/abc")
               .indexOf("a.mention[href=\"velkor-app://u/abc\"] { background-color: " + light.mentionColor2) >= 0)
    }

    function test_absolutePosition() {
        compare(Utils.getAbsolutePosition(null), { x: 0, y: 0 })
        compare(Utils.getAbsolutePosition(inner), { x: 15, y: 27 })
    }

    Item {
        x: 10; y: 20
        Item { id: inner; x: 5; y: 7 }
    }

    Flickable {
        id: flick
        width: 100; height: 100
        contentWidth: 1000; contentHeight: 1000
    }

    function test_ensureVisible() {
        flick.contentX = 0
        flick.contentY = 0
        Utils.ensureVisible(flick, Qt.rect(150, 300, 20, 50))
        compare(flick.contentX, 70)
        compare(flick.contentY, 250)
        Utils.ensureVisible(flick, Qt.rect(10, 20, 20, 20))
        compare(flick.contentX, 10)
        compare(flick.contentY, 20)
    }

    ListModel {
        id: assets
        ListElement { symbol: "ETH"; name: "Ether"; totalBalance: "1.5"; totalCurrencyBalance: "3000"; chains: "1,10" }
        ListElement { symbol: "SNT"; name: "Status"; totalBalance: "10"; totalCurrencyBalance: "1"; chains: "1" }
        function rowData(row, field) { return get(row)[field] }
        function hasChain(row, chainId) { return get(row).chains.split(",").indexOf(String(chainId)) >= 0 }
    }

    function test_findAssetByChainAndSymbol() {
        var found = Utils.findAssetByChainAndSymbol("10", assets, "eth")
        compare(found.name, "Ether")
        compare(found.fiatBalance, "3000")
        compare(found.chainId, "10")
        compare(Utils.findAssetByChainAndSymbol("10", assets, "snt"), undefined)
    }

    // Breaks go after every 32nd letter of a long run, never inside a tag,
    // an entity, a surrogate pair or before a combining mark.
    function test_breakLongRuns_data() {
        var a32 = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
        var zw = "\u200b"
        return [
            { tag: "short", html: "a few words", expected: "a few words" },
            { tag: "one long word", html: a32 + a32 + "b", expected: a32 + zw + a32 + zw + "b" },
            { tag: "a run of exactly 32 ends there", html: a32 + " " + a32, expected: a32 + " " + a32 },
            { tag: "tags and their attributes stay whole",
              html: "<a href=\"https://" + a32 + a32 + "\">" + a32 + "b</a>",
              expected: "<a href=\"https://" + a32 + a32 + "\">" + a32 + zw + "b</a>" },
            { tag: "an entity is one letter",
              html: "&amp;" + a32.slice(1) + "&lt;b", expected: "&amp;" + a32.slice(1) + zw + "&lt;b" },
            { tag: "a surrogate pair is one letter",
              html: a32.slice(1) + "\ud835\udc1a" + "b", expected: a32.slice(1) + "\ud835\udc1a" + zw + "b" },
            { tag: "no break before a combining mark", html: a32 + "\u0301b", expected: a32 + "\u0301" + zw + "b" },
        ]
    }

    function test_breakLongRuns(data) {
        compare(Utils.breakLongRuns(data.html), data.expected)
    }

    // The start of a rich text holds that many letters, cut outside tags and
    // entities.
    function test_richTextStart_data() {
        return [
            { tag: "shorter", html: "<p>abc</p>", letters: 5, expected: "<p>abc</p>" },
            { tag: "cut in the words", html: "<p>abcdef</p>", letters: 3, expected: "<p>abc" },
            { tag: "tags count no letter", html: "<b>ab</b><i>cd</i>", letters: 3, expected: "<b>ab</b><i>c" },
            { tag: "an entity is one letter", html: "a&amp;bcd", letters: 2, expected: "a&amp;" },
            { tag: "a tag never closed is left out", html: "ab<a href=\"x", letters: 3, expected: "ab" },
        ]
    }

    function test_richTextStart(data) {
        compare(Utils.richTextStart(data.html, data.letters), data.expected)
    }

    // The same table as the app's cut (os_notification_test.cpp, TextStart).
    function test_textStart_data() {
        return [
            { tag: "fits", text: "hello", letters: 5, expected: "hello" },
            { tag: "one letter over", text: "hello!", letters: 5, expected: "hell\u2026" },
            { tag: "marks stay on their letter", text: "e\u0301e\u0301e\u0301e\u0301", letters: 3, expected: "e\u0301e\u0301\u2026" },
            { tag: "a family is one letter", text: "\ud83d\udc68\u200d\ud83d\udc69\u200d\ud83d\udc67\ud83d\udc68\u200d\ud83d\udc69\u200d\ud83d\udc67x",
              letters: 2, expected: "\ud83d\udc68\u200d\ud83d\udc69\u200d\ud83d\udc67\u2026" },
            { tag: "a flag is one letter", text: "\ud83c\udde9\ud83c\uddea\ud83c\uddeb\ud83c\uddf7ab", letters: 2, expected: "\ud83c\udde9\ud83c\uddea\u2026" },
            { tag: "a keycap is one letter", text: "1\ufe0f\u20e32\ufe0f\u20e33", letters: 2, expected: "1\ufe0f\u20e3\u2026" },
            { tag: "many units, few letters", text: "\ud83d\ude00\ud83d\ude00", letters: 2, expected: "\ud83d\ude00\ud83d\ude00" },
            { tag: "one letter left is the ellipsis", text: "abc", letters: 1, expected: "\u2026" },
            { tag: "none", text: "abc", letters: 0, expected: "" },
        ]
    }

    function test_textStart(data) {
        compare(Utils.textStart(data.text, data.letters), data.expected)
    }
}
