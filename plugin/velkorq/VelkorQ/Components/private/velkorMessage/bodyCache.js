.pragma library

// Rendered message bodies by message id, so that a delegate made again
// (scrolling back) does not linkify, filter and parse its text again. An
// entry holds everything the rendering read, and is used only when all of it
// is as it was. Nothing is joined into a key: the texts run to hundreds of
// characters, and every string made counts towards the next collection.
var entries = {}
var count = 0
// Enough for the rows around the view as it scrolls; a long scroll-back would
// otherwise keep thousands of rendered texts alive.
var limit = 256
// Variants kept per id: a link hovered and left, the body shown elsewhere.
var perId = 4

function same(a, b) {
    if (a.length !== b.length)
        return false
    for (var i = 0; i < a.length; ++i) {
        if (a[i] !== b[i])
            return false
    }
    return true
}

// What was kept for `id` when the rendering read `inputs`; undefined if
// nothing was.
function get(id, inputs) {
    var kept = entries[id]
    if (kept === undefined)
        return undefined
    for (var i = 0; i < kept.length; ++i) {
        if (same(kept[i].inputs, inputs))
            return kept[i].result
    }
    return undefined
}

function put(id, inputs, result) {
    if (count >= limit) {
        entries = {}
        count = 0
    }
    var kept = entries[id]
    if (kept === undefined) {
        kept = []
        entries[id] = kept
        ++count
    }
    if (kept.length >= perId)
        kept.shift()
    kept.push({ inputs: inputs, result: result })
}
