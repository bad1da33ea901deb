.pragma library

// Rendered message bodies by message id, so that a delegate made again
// (scrolling back) does not linkify, filter and parse its text again. The
// key holds everything the rendering reads.
var entries = {}
var count = 0
var limit = 2000

function key(id, parts) {
    return id + "\u0001" + parts.join("\u0001")
}

function get(k) {
    return entries.hasOwnProperty(k) ? entries[k] : undefined
}

function put(k, text) {
    if (count >= limit) {
        entries = {}
        count = 0
    }
    if (!entries.hasOwnProperty(k))
        ++count
    entries[k] = text
}
