.pragma library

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
