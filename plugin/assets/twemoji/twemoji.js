.pragma library

// The emoji parser of libVelkorQ: finds the emoji of a text by the code-point
// sequences of the emoji catalogue (emojiList.js), longest sequence first,
// and replaces each by an image tag. Every id it produces names an image of
// the catalogue, so no tag points at a missing file.

var VARIATION_SELECTOR = 0xfe0f

// Trie of code points; a node's `id` is the image id of the sequence ending
// there. Built once from the catalogue.
var root = null

function toCodePoints(text) {
    var points = []
    for (var i = 0; i < text.length; ) {
        var point = text.codePointAt(i)
        points.push(point)
        i += point > 0xffff ? 2 : 1
    }
    return points
}

// "1f468-200d-1f469" -> the characters.
function fromCodePoint(codepoints) {
    var parts = String(codepoints).split("-")
    var text = ""
    for (var i = 0; i < parts.length; ++i) {
        if (parts[i] !== "")
            text += String.fromCodePoint(parseInt(parts[i], 16))
    }
    return text
}

// The characters -> "1f600" (joined with `separator`, "-" by default).
function toCodePoint(text, separator) {
    return toCodePoints(text).map(function(point) { return point.toString(16) })
                             .join(separator === undefined ? "-" : separator)
}

function addSequence(sequence, id) {
    var points = sequence.split("-").map(function(part) { return parseInt(part, 16) })
    var node = root
    for (var i = 0; i < points.length; ++i) {
        var next = node.next[points[i]]
        if (!next) {
            next = { next: {}, id: undefined }
            node.next[points[i]] = next
        }
        node = next
    }
    if (node.id === undefined)
        node.id = id
}

// `records` are the catalogue's records (unicode, unicode_alternates).
function setCatalogue(records) {
    root = { next: {}, id: undefined }
    for (var i = 0; i < records.length; ++i) {
        var id = records[i].unicode
        var sequences = [id].concat(records[i].unicode_alternates || [])
        for (var j = 0; j < sequences.length; ++j) {
            var sequence = sequences[j].toLowerCase()
            addSequence(sequence, id)
            // Also without presentation selectors, as people often type it.
            var bare = sequence.split("-").filter(function(part) { return part !== "fe0f" }).join("-")
            if (bare !== "" && bare !== sequence)
                addSequence(bare, id)
        }
    }
}

function hasCatalogue() {
    return root !== null
}

// The longest catalogue sequence at `start` of `points`: {id, end} or null.
// A lone character that also is ordinary text (digits, #, *, ©, ®) counts
// only with a presentation selector after it.
function matchAt(points, start) {
    var node = root
    var found = null
    for (var i = start; i < points.length; ++i) {
        node = node.next[points[i]]
        if (!node)
            break
        if (node.id !== undefined)
            found = { id: node.id, end: i + 1 }
    }
    if (found === null)
        return null
    if (points[found.end] === VARIATION_SELECTOR)
        found.end += 1
    else if (found.end - start === 1 && points[start] < 0x2000)
        return null
    return found
}

function escapeAttribute(value) {
    return String(value).replace(/&/g, "&amp;").replace(/"/g, "&quot;")
                        .replace(/</g, "&lt;").replace(/>/g, "&gt;")
}

// Replaces every emoji of `text` by
// <img class="emoji" draggable="false" alt="EMOJI" src="BASE+ID+EXT" ...>
// with the extra `attributes` (an object of name -> value). `options`:
// base (folder URL ending with "/"), ext (".svg"), attributes.
function parse(text, options) {
    if (root === null || text === undefined || text === null)
        return text
    text = String(text)
    var points = toCodePoints(text)
    var extra = ""
    var attributes = options.attributes || {}
    for (var name in attributes)
        extra += " " + name + "=\"" + escapeAttribute(attributes[name]) + "\""
    var out = ""
    var i = 0
    while (i < points.length) {
        var found = matchAt(points, i)
        if (found === null) {
            out += String.fromCodePoint(points[i])
            i += 1
            continue
        }
        var raw = String.fromCodePoint.apply(null, points.slice(i, found.end))
        out += "<img class=\"emoji\" draggable=\"false\" alt=\"" + raw + "\" src=\""
             + options.base + found.id + options.ext + "\"" + extra + "/>"
        i = found.end
    }
    return out
}
