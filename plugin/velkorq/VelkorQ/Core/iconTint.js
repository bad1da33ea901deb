.pragma library

function channel(value) {
    return Math.round(value * 255)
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
