.pragma library

.import "iconSvg.js" as IconSvg

function channel(value) {
    return Math.round(value * 255)
}

// Tinted URLs by icon name and colour: every message, list row and button
// draws the same few icons in the same few colours.
var kept = {}
var keptCount = 0

function tintedFor(name, text, color) {
    var k = name + "|" + color.r + "," + color.g + "," + color.b + "," + color.a
    var url = kept[k]
    if (url !== undefined)
        return url
    if (keptCount >= 1000) {
        kept = {}
        keptCount = 0
    }
    url = tinted(text, color)
    kept[k] = url
    ++keptCount
    return url
}

// A data URL of the SVG text with every "currentColor" in `color`; empty
// when the SVG has none to rewrite.
function tinted(text, color) {
    if (!text || text.indexOf("currentColor") < 0)
        return ""
    var rgb = "rgb(" + channel(color.r) + "," + channel(color.g) + "," + channel(color.b) + ")"
    var svg = text.replace(/(fill|stroke)="currentColor"/g, function(match, attribute) {
        return attribute + "=\"" + rgb + "\" " + attribute + "-opacity=\"" + color.a + "\""
    }).replace(/currentColor/g, rgb)
    return "data:image/svg+xml;utf8," + encodeURIComponent(svg)
}

// What an icon named `icon` in `color` shows, shared by every icon of that
// name and colour: {source, overlay, name, url, svgText}. Icons of the set
// come as their file or a tinted copy; other images by URL, tinted by an
// overlay.
var looks = {}
var looksCount = 0

function look(icon, color) {
    var k = icon + "|" + color
    var found = looks[k]
    if (found !== undefined)
        return found
    if (looksCount >= 1000) {
        looks = {}
        looksCount = 0
    }
    found = makeLook(icon, color)
    looks[k] = found
    ++looksCount
    return found
}

// `text` as a url value. An image given a text parses it as a URL on every
// write (a tinted icon's data URL runs to kilobytes); given a url it only
// copies it. Only a url property hands out url values: each conversion has
// a holder of its own, set once, as a binding that reads one must never be
// told of a change.
var urlHolder = null

function asUrl(text) {
    if (urlHolder === null)
        urlHolder = Qt.createQmlObject("import QtQml 2.15; Component { QtObject { property url value } }",
                                       Qt.application, "iconTint.js")
    var holder = urlHolder.createObject(null, { value: text })
    var url = holder.value
    holder.destroy()
    return url
}

// Icons given by URL rather than by a name of the set.
var byUrl = /^(data:image\/|https:\/\/|qrc:\/|file:\/)/

// The object name of an icon: "<name>-icon", or "custom-icon" for an image
// by URL. Cheaper than a look: it needs no colour.
function nameOf(icon) {
    return byUrl.test(icon) ? "custom-icon" : icon + "-icon"
}

function makeLook(icon, color) {
    if (icon === "")
        return { source: "", overlay: false, name: "", url: "", svgText: "" }
    var wantsColor = !(color.r === 0 && color.g === 0 && color.b === 0 && color.a === 0)
    if (byUrl.test(icon))
        return { source: icon, overlay: wantsColor, name: nameOf(icon), url: icon, svgText: "" }
    var svgText = IconSvg.texts[icon] || ""
    var url = "qrc:/assets/img/icons/" + icon + ".svg"
    var tintedUrl = wantsColor && svgText !== "" ? tintedFor(icon, svgText, color) : ""
    return {
        source: asUrl(tintedUrl !== "" ? tintedUrl : url),
        overlay: wantsColor && tintedUrl === "" && svgText !== "",
        name: nameOf(icon),
        url: url,
        svgText: svgText
    }
}
