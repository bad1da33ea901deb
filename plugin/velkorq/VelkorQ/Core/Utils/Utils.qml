pragma Singleton

import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

import "xss.js" as XSS

// Helpers the components and screens share: address and name checks, links
// and safe rich text, message styling, text and list helpers.
QtObject {
    id: root

    readonly property QtObject d: QtObject {
        // The sanitiser's default allow-list, plus exactly two things the app
        // makes itself: "velkor-app://" link targets (linkify) and the
        // "mention" class of mention links (message renderer).
        readonly property var xssOptions: ({
            onTagAttr: function(tag, name, value, isWhiteAttr) {
                if (tag === "a" && name === "class" && value === "mention")
                    return "class=\"mention\""
                return undefined
            },
            safeAttrValue: function(tag, name, value, cssFilter) {
                if (tag === "a" && name === "href") {
                    var target = XSS.friendlyAttrValue(value).trim()
                    if (target.substr(0, 13).toLowerCase() === "velkor-app://")
                        return XSS.escapeAttrValue(target)
                }
                return XSS.safeAttrValue(tag, name, value, cssFilter)
            }
        })

        // A found link up to where it ends: before an entity of a character
        // no written link holds, then without trailing punctuation.
        function linkAsWritten(found) {
            var cut = found.search(/&(lt|gt|quot|apos|nbsp|#0*39|#x0*27)(;|$)|[<>"']/i)
            var link = cut >= 0 ? found.slice(0, cut) : found
            while (link !== "" && !/[-A-Z0-9+&@#\/%=~_|]/i.test(link.charAt(link.length - 1)))
                link = link.slice(0, -1)
            return link
        }

        readonly property var namedEntities: ({ amp: "&", lt: "<", gt: ">", quot: "\"", apos: "'", nbsp: "\u00a0" })
        function decodeEntities(text) {
            return text.replace(/&(#x[0-9a-f]+|#[0-9]+|[a-z]+);/gi, function (entity, name) {
                if (name.charAt(0) === "#") {
                    var code = name.charAt(1) === "x" || name.charAt(1) === "X" ? parseInt(name.slice(2), 16)
                                                                                : parseInt(name.slice(1), 10)
                    return code > 0 && code <= 0x10ffff ? String.fromCodePoint(code) : entity
                }
                var known = namedEntities[name.toLowerCase()]
                return known !== undefined ? known : entity
            })
        }
        function escapeStyled(text) {
            return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
        }

        // The invisible characters a name could hide behind or be told apart
        // by: Unicode's Default_Ignorable_Code_Point set (zero-width spaces
        // and joiners, the soft hyphen, the byte-order mark, Hangul fillers,
        // the grapheme joiner, variation selectors, tags, ...) and the
        // annotation marks, as qml_bridge/logic/text/isolated_name.cpp drops them. A
        // joiner stays where it joins (between two emoji, or two letters of a
        // script written with it), a variation selector on the character it
        // varies, tags on the emoji flag they spell.
        function isEmoji(c) {
            return (c >= 0x1f000 && c <= 0x1faff) || (c >= 0x2600 && c <= 0x27bf) || (c >= 0x2b00 && c <= 0x2bff)
                    || (c >= 0x2300 && c <= 0x23ff) || c === 0xfe0f || c === 0x20e3
        }
        function joinsLetters(c) {
            return (c >= 0x0600 && c <= 0x08ff) || (c >= 0x0900 && c <= 0x0dff) || (c >= 0x1800 && c <= 0x18af)
                    || (c >= 0xfb50 && c <= 0xfdff) || (c >= 0xfe70 && c <= 0xfefc)
        }
        function isTag(c) {
            return c >= 0xe0000 && c <= 0xe007f
        }
        function isVariationSelector(c) {
            return (c >= 0xfe00 && c <= 0xfe0f) || (c >= 0xe0100 && c <= 0xe01ef) || (c >= 0x180b && c <= 0x180d)
                    || c === 0x180f
        }
        function takesVariation(c) {
            return (isEmoji(c) && !isVariationSelector(c)) || (c >= 0x30 && c <= 0x39) || c === 0x23 || c === 0x2a
                    || c === 0xa9 || c === 0xae || (c >= 0x2000 && c <= 0x21ff) || (c >= 0x1800 && c <= 0x18af)
                    || (c >= 0x3000 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0x20000 && c <= 0x3ffff)
        }
        function isInvisible(c) {
            return c === 0xad || c === 0x34f || c === 0x61c || c === 0x115f || c === 0x1160 || c === 0x17b4
                    || c === 0x17b5 || (c >= 0x180b && c <= 0x180f) || (c >= 0x200b && c <= 0x200f)
                    || (c >= 0x202a && c <= 0x202e) || (c >= 0x2060 && c <= 0x206f) || c === 0x3164
                    || (c >= 0xfe00 && c <= 0xfe0f) || c === 0xfeff || c === 0xffa0 || (c >= 0xfff0 && c <= 0xfffb)
                    || (c >= 0x1bca0 && c <= 0x1bca3) || (c >= 0x1d173 && c <= 0x1d17a) || (c >= 0xe0000 && c <= 0xe0fff)
        }
        function withoutFormatCharacters(text) {
            if (!/[\u00ad\u034f\u115f\u1160\u17b4\u17b5\u180b-\u180f\u200b-\u200d\u2060-\u206f\u3164\ufe00-\ufe0f\ufeff\uffa0\ufff0-\ufffb]|\ud82f[\udca0-\udca3]|\ud834[\udd73-\udd7a]|[\udb40-\udb43][\udc00-\udfff]/.test(text))
                return text
            var points = []
            for (var i = 0; i < text.length; i += points[points.length - 1] > 0xffff ? 2 : 1)
                points.push(text.codePointAt(i))
            var out = ""
            var before = 0
            for (var j = 0; j < points.length; ++j) {
                var c = points[j]
                var after = j + 1 < points.length ? points[j + 1] : 0
                var drop = isInvisible(c)
                if (c === 0x200d)
                    drop = !(isEmoji(before) && isEmoji(after)) && !(joinsLetters(before) && joinsLetters(after))
                else if (c === 0x200c)
                    drop = !(joinsLetters(before) && joinsLetters(after))
                else if (isTag(c))
                    drop = !isEmoji(before) && !isTag(before)
                else if (isVariationSelector(c))
                    drop = !takesVariation(before)
                if (drop)
                    continue
                out += String.fromCodePoint(c)
                before = c
            }
            return out
        }

        // A value for a double-quoted CSS string: nothing in it can end the
        // string, the rule or the style element.
        function cssString(text) {
            return String(text).replace(/[\\"<>{}\n\r]/g, function(c) {
                return "\\" + c.charCodeAt(0).toString(16) + " "
            })
        }
    }

    function getAbsolutePosition(node) {
        var position = { x: 0, y: 0 }
        while (node) {
            position.x += node.x
            position.y += node.y
            node = node.parent
        }
        return position
    }

    function isValidAddress(inputValue) {
        return inputValue !== "0x" && /^0x[a-fA-F0-9]{40}$/.test(inputValue)
    }

    function isValidEns(inputValue) {
        if (!inputValue)
            return false
        var isEmail = /(?:[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*|"(?:[\x01-\x08\x0b\x0c\x0e-\x1f\x21\x23-\x5b\x5d-\x7f]|\\[\x01-\x09\x0b\x0c\x0e-\x7f])*")@(?:(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?|\[(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?|[a-z0-9-]*[a-z0-9]:(?:[\x01-\x08\x0b\x0c\x0e-\x1f\x21-\x5a\x53-\x7f]|\\[\x01-\x09\x0b\x0c\x0e-\x7f])+)\])/
        // third-level, second-level and top-level parts, each may be empty
        var isDomain = /(?:(?:([\w\-]*)(?:\.))?([\w\-]*))\.([\w\-]*)/
        return isEmail.test(inputValue) || isDomain.test(inputValue)
                || (inputValue.startsWith("@") && inputValue.length > 1)
    }

    function isURL(text) {
        return /https?:\/\/(www\.)?[-a-zA-Z0-9@:%._\+~#=]{1,256}(\.[a-zA-Z0-9()]{1,6})?\b([-a-zA-Z0-9()@:%_\+.~#?&//=]*)/.test(text)
    }

    // Unique enough for keys within one run; not a standards UUID.
    function uuid() {
        return Date.now().toString(36) + Math.random().toString(36).substr(2, 5)
    }

    // A person's avatar colour wherever they are drawn: the palette's colour
    // of their colour id, which their chat key gives (an id past the list
    // wraps round; none gives the first).
    function colorForColorId(colorId) {
        var colors = Theme.palette.userCustomizationColors
        var id = Math.max(0, Math.floor(Number(colorId) || 0))
        return colors.length > 0 ? colors[id % colors.length] : Theme.palette.miscColor5
    }

    // A chat's avatar colour: a one-to-one chat (type 1) shows its person,
    // in the person's colour; another chat its own colour, if it has one.
    function chatColor(chatType, color, colorId) {
        return chatType === 1 || !color ? colorForColorId(colorId) : color
    }

    function getThemeAccountColor(c, accountColors) {
        var upper = String(c).toUpperCase()
        for (var i = 0; i < accountColors.length; ++i) {
            if (String(accountColors[i]) === upper)
                return upper
        }
        return false
    }

    function findAssetByChainAndSymbol(chainIdToFind, assets, symbolToFind) {
        var chainId = parseInt(chainIdToFind)
        var count = assets.rowCount()
        for (var row = 0; row < count; ++row) {
            var symbol = assets.rowData(row, "symbol")
            if (String(symbol).toLowerCase() === String(symbolToFind).toLowerCase()
                    && assets.hasChain(row, chainId)) {
                return {
                    name: assets.rowData(row, "name"),
                    symbol: symbol,
                    totalBalance: assets.rowData(row, "totalBalance"),
                    totalCurrencyBalance: assets.rowData(row, "totalCurrencyBalance"),
                    fiatBalance: assets.rowData(row, "totalCurrencyBalance"),
                    chainId: chainIdToFind
                }
            }
        }
        return undefined
    }

    function stripTrailingZeros(strNumber) {
        if (typeof strNumber !== "string") {
            try {
                strNumber = strNumber.toString()
            } catch (e) {
                throw "[Utils.stripTrailingZeros] input parameter must be a string"
            }
        }
        return strNumber.replace(/(\.[0-9]*[1-9])0+$|\.0*$/, "$1")
    }

    function isHtml(text) {
        return /<\/?[a-z][\s\S]*>/i.test(text)
    }

    function drawArrow(context, fromx, fromy, tox, toy, color = "#627EEA", offset) {
        var headlen = 8
        var radius = 4
        var startx = fromx + 8
        var endx = tox - 8
        context.strokeStyle = color
        context.fillStyle = color
        context.lineWidth = 1

        var circle = function(x, y) {
            context.beginPath()
            context.setLineDash([20, 0])
            context.arc(x, y, radius, 0, 2 * Math.PI)
            context.fill()
        }
        var dashed = function(points) {
            context.beginPath()
            context.setLineDash([3])
            context.moveTo(points[0][0], points[0][1])
            for (var i = 1; i < points.length; ++i)
                context.lineTo(points[i][0], points[i][1])
            context.stroke()
        }
        var head = function(x, y, angle) {
            context.beginPath()
            context.setLineDash([20, 0])
            context.moveTo(x, y)
            context.lineTo(x - headlen * Math.cos(angle), y - headlen * Math.sin(angle))
            context.moveTo(x, y)
            context.lineTo(x - headlen * Math.cos(-angle), y - headlen * Math.sin(-angle))
            context.stroke()
        }

        circle(startx + 4, fromy)
        if (fromy === toy) {
            dashed([[startx + 8, fromy], [endx, toy]])
            head(endx, toy, Math.PI / 4)
            return
        }
        var middlex = startx + (endx - startx) / 2 - offset
        var turny = toy > fromy ? toy - radius : toy + radius
        dashed([[startx + 8, fromy], [middlex, fromy], [middlex, turny]])
        circle(middlex, toy)
        dashed([[middlex + 8, toy], [endx, toy]])
        head(endx, toy, Math.PI / 6)
    }

    // Links found in the text, which is either as written or as the message
    // renderer escaped it: a link never takes in an entity that escaping
    // made ("&gt;", "&quot;", the "&nbsp;" of two spaces) nor what follows.
    function linkifyAndXSS(inputText) {
        var pattern = /(\b(?:https?|ftp|velkor-app):\/\/[-A-Z0-9+&@#\/%?=~_|!:,.;\(\)]*[-A-Z0-9+&@#\/%=~_|])|(^|[^\/])(www\.[\S]+(?:\b|$))/gim
        var text = inputText.replace(pattern, function (found, url, before, www) {
            var written = url !== undefined ? url : www
            var link = d.linkAsWritten(written)
            // Bare "www." links get a scheme; "www." alone is no link.
            if (url === undefined && link.length <= 4)
                return found
            var target = url !== undefined ? link : "http://" + link
            return (url !== undefined ? "" : before) + "<a href='" + target + "'>" + link + "</a>"
                    + written.slice(link.length)
        })
        return XSS.filterXSS(text, d.xssOptions)
    }

    // Markup as the words a person reads: line breaks as spaces, no tags,
    // entities as their characters.
    function plainText(html) {
        return d.decodeEntities(stripHtmlTags(convertToSingleLine(String(html))))
    }

    // Whether Inter's contextual forms would change what `text` says: an x
    // between digits, of hex ("0x4") or of a key or link ("5x3", "5 x 3"),
    // drawn as a multiplication sign, "->", "<-" or "=>" as an arrow. Such
    // text is drawn without them, as typed; `text` may be markup, where ">"
    // and "<" are entities.
    function contextualFormsChange(text) {
        return /0x|[0-9] ?x ?[0-9]|[-=](>|&gt;)|(<|&lt;)-/.test(text)
    }

    // Plain `text` as styled text whose emoji are the kit's pictures of
    // `size` (16 by 16 by default), so that none is a box where there is no
    // colour emoji font; nothing in the text is read as markup.
    function emojiText(text, size) {
        return Emoji.parse(d.escapeStyled(String(text)), size || Emoji.size.verySmall)
    }

    // Plain `text` as styled text with each match of `term` (ignoring case)
    // in bold and `color`; nothing in the text is read as markup.
    function markedText(text, term, color) {
        var source = String(text)
        var needle = String(term).trim().toLowerCase()
        if (needle === "")
            return d.escapeStyled(source)
        var lowered = source.toLowerCase()
        var out = ""
        var from = 0
        for (var at = lowered.indexOf(needle); at >= 0; at = lowered.indexOf(needle, from)) {
            out += d.escapeStyled(source.slice(from, at)) + "<b><font color=\"" + color + "\">"
                    + d.escapeStyled(source.slice(at, at + needle.length)) + "</font></b>"
            from = at + needle.length
        }
        return out + d.escapeStyled(source.slice(from))
    }

    function filterXSS(inputText) {
        return XSS.filterXSS(inputText, d.xssOptions)
    }

    function getMessageWithStyle(msg, hoveredLink = "") {
        var palette = Theme.palette
        var hovered = hoveredLink !== ""
                ? "a.mention[href=\"" + d.cssString(hoveredLink) + "\"] { background-color: " + palette.mentionColor2 + "; }"
                : ""
        return "<style type=\"text/css\">"
                + "img, a, del, code, blockquote { margin: 0; padding: 0; }"
                + "code { font-family: " + palette.codeFont.name + "; font-weight: 400; font-size: 14;"
                + " padding: 2px 4px; border-radius: 4px; background-color: " + palette.baseColor2 + ";"
                + " color: " + palette.directColor1 + "; white-space: pre; }"
                + "p { line-height: 22px; }"
                + "a { color: " + palette.primaryColor1 + "; }"
                + "a.mention { color: " + palette.mentionColor1 + "; background-color: " + palette.mentionColor4 + ";"
                + " text-decoration: none; padding: 0px 2px; }"
                + hovered
                + "del { text-decoration: line-through; }"
                + ".emoji { vertical-align: bottom; }"
                + "span.isEdited { color: " + palette.baseColor1 + "; margin-left: 5px; }"
                + "</style>"
                + msg
    }

    // A name a peer chose (display name, alias, community, channel or group
    // name, ENS name), fit to stand on one line among other text: line breaks
    // and tabs become one space, NUL and the other control characters go,
    // and so do the bidi controls (marks, embeddings, overrides, isolates),
    // which could reverse or hide what stands around the name, and the
    // characters that show nothing (zero-width spaces, joiners outside emoji
    // and joining scripts, soft hyphens, byte-order marks, Hangul fillers,
    // stray variation selectors: Unicode's default-ignorable ones), which
    // could make two names look alike. A name that came with bidi controls or holds
    // right-to-left letters is set apart in an isolate (FSI … PDI), so its
    // direction cannot reorder the rest of the line; a plain name stays as
    // written. The app's lines and the desktop notifications' titles get the
    // same (qml_bridge/logic/text/isolated_name.cpp).
    function isolatedName(text) {
        if (text === undefined || text === null)
            return ""
        var name = String(text)
        var hadControls = /[\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/.test(name)
        name = name.replace(/[\t\n\v\f\r\u0085\u2028\u2029]+/g, " ")
                   .replace(/[\u0000-\u001f\u007f-\u009f\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g, "")
        name = d.withoutFormatCharacters(name)
        if (name === "")
            return ""
        var rightToLeft = /[\u0590-\u08ff\ufb1d-\ufdff\ufe70-\ufefe]|[\ud802\ud803\ud83a\ud83b][\udc00-\udfff]/.test(name)
        return hadControls || rightToLeft ? "\u2068" + name + "\u2069" : name
    }

    // The sentence with its %1 … %99 filled in one pass, unlike chained
    // arg(): a value holding "%2" stays as written instead of pulling the next
    // value into its place. Like arg(), "%%" is not an escape, and a marker
    // with no value stays as written.
    function fillIn(sentence, values) {
        return String(sentence).replace(/%(\d\d?)/g, function (marker, n) {
            var value = values[Number(n) - 1]
            return value !== undefined && value !== null ? String(value) : marker
        })
    }

    // Rich `html` whose runs of more than 32 letters with no space between
    // them may break after every 32nd: a text lays out a long unbroken run
    // in a time that grows with its square, and one peer's word of 64 KiB
    // would stall the window. The breaks are zero-width spaces, seen by
    // nobody; tags, entities, surrogate pairs and combining marks stay whole.
    function breakLongRuns(html) {
        if (html.length <= 32)
            return html
        return html.replace(/(<[^>]*>)|((?:&#?\w+;|[\ud800-\udbff][\udc00-\udfff]|[^\s<&]){32})(?=[^\s<\u0300-\u036f\udc00-\udfff\u200b])/g,
                            function (all, tag, run) { return tag !== undefined ? tag : run + "\u200b" })
    }

    // The start of rich `html` holding at most `letters` of its text, cut
    // outside any tag or entity; the tags left open close at its end.
    function richTextStart(html, letters) {
        if (html.length <= letters)
            return html
        var shown = 0
        var at = 0
        while (at < html.length && shown < letters) {
            var c = html.charAt(at)
            if (c === "<" || c === "&") {
                var end = html.indexOf(c === "<" ? ">" : ";", at)
                if (end < 0)
                    break
                at = end + 1
                if (c === "&")
                    ++shown
            } else {
                ++at
                ++shown
            }
        }
        return at >= html.length ? html : html.slice(0, at)
    }

    // The start of plain `text` holding at most `letters` letters, "…" the
    // last when anything was cut: a text is laid out whole even where it is
    // elided. A letter keeps its marks, an emoji its joiners, modifiers,
    // variation selectors and tags, a flag both its halves (the app cuts
    // the same way before a text reaches the screens).
    function textStart(text, letters) {
        if (text === undefined || text === null)
            return ""
        var whole = String(text)
        if (whole.length <= letters)
            return whole
        if (letters <= 0)
            return ""
        var clusters = 0
        var kept = 0
        var before = 0
        var halfFlag = false
        for (var at = 0; at < whole.length; ) {
            var c = whole.codePointAt(at)
            var flag = c >= 0x1f1e6 && c <= 0x1f1ff
            var joined = at > 0 && (before === 0x200d || (flag && halfFlag)
                    || (c >= 0x300 && c <= 0x36f) || (c >= 0x1ab0 && c <= 0x1aff) || (c >= 0x20d0 && c <= 0x20ff)
                    || (c >= 0xfe00 && c <= 0xfe0f) || (c >= 0xfe20 && c <= 0xfe2f) || c === 0x200d
                    || (c >= 0x1f3fb && c <= 0x1f3ff) || (c >= 0xe0020 && c <= 0xe007f) || (c >= 0xe0100 && c <= 0xe01ef))
            halfFlag = flag && !(halfFlag && joined)
            if (!joined) {
                ++clusters
                if (clusters === letters)
                    kept = at
                if (clusters > letters)
                    return whole.slice(0, kept) + "\u2026"
            }
            before = c
            at += c > 0xffff ? 2 : 1
        }
        return whole
    }

    // Line breaks and the ends of paragraphs and quotes become spaces, so
    // that stripped of its tags the text still parts its words there.
    function convertToSingleLine(text) {
        return text.replace(/<br\s*\/>/g, " ").replace(/<\/(p|blockquote)>(?=.)/g, "$& ")
    }

    function stripHtmlTags(text) {
        return text.replace(/<[^>]*>?/gm, "")
    }

    // Stable sorted insertion of a delegate model group into another.
    function delegateModelSort(srcGroup, dstGroup, lessThan) {
        var indexName = dstGroup.name + "Index"
        while (srcGroup.count > 0) {
            var item = srcGroup.get(0)
            var low = 0
            var high = dstGroup.count
            while (low < high) {
                var middle = (low + high) >> 1
                if (lessThan(item.model, dstGroup.get(middle).model))
                    high = middle
                else
                    low = middle + 1
            }
            item.groups = dstGroup.name
            dstGroup.move(item[indexName], low)
        }
    }

    function elideText(text, leftCharsCount, rightCharsCount = leftCharsCount) {
        return text.substr(0, leftCharsCount) + "..." + text.substr(text.length - rightCharsCount)
    }

    function ensureVisible(flickable, rect) {
        if (flickable.contentX >= rect.x)
            flickable.contentX = rect.x
        else if (flickable.contentX + flickable.width <= rect.x + rect.width)
            flickable.contentX = rect.x + rect.width - flickable.width
        if (flickable.contentY >= rect.y)
            flickable.contentY = rect.y
        else if (flickable.contentY + flickable.height <= rect.y + rect.height)
            flickable.contentY = rect.y + rect.height - flickable.height
    }

    // How many characters the text has as a person counts them: an emoji
    // beyond the 16-bit range is one, not two.
    function characterCount(str) {
        return String(str).replace(/[\uD800-\uDBFF][\uDC00-\uDFFF]/g, "_").length
    }

    // The UTF-8 bytes of the text, one character per byte.
    function encodeUtf8(str) {
        var out = ""
        for (var i = 0; i < str.length; ) {
            var point = str.codePointAt(i)
            i += point > 0xffff ? 2 : 1
            if (point < 0x80) {
                out += String.fromCharCode(point)
            } else if (point < 0x800) {
                out += String.fromCharCode(0xc0 | (point >> 6), 0x80 | (point & 0x3f))
            } else if (point < 0x10000) {
                out += String.fromCharCode(0xe0 | (point >> 12), 0x80 | ((point >> 6) & 0x3f),
                                           0x80 | (point & 0x3f))
            } else {
                out += String.fromCharCode(0xf0 | (point >> 18), 0x80 | ((point >> 12) & 0x3f),
                                           0x80 | ((point >> 6) & 0x3f), 0x80 | (point & 0x3f))
            }
        }
        return out
    }

    function deviceIcon(deviceType) {
        return deviceType === "ios" || deviceType === "android" ? "mobile" : "desktop"
    }

    function getYinYangColor(color) {
        var palette = Theme.palette
        if (String(color).toUpperCase() === String(palette.customisationColors.yinYang).toUpperCase())
            return palette.name === "light" ? "#FFFFFF" : "#09101C"
        return ""
    }
}
