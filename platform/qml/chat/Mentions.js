.pragma library

// Mentions by name in the composer: the "@" being typed before the cursor,
// the people it may name, and the text as it is sent, where each person
// chosen from the suggestions is named by key ("@0x04…") and the rest is
// left for the chat service, which names known contacts by key itself.

// The longest name a suggestion is looked for with.
var maxQuery = 40

// The mention typed just before `cursor`: { start: index of its "@",
// query: what follows it }, or null. An "@" counts at the start or after
// a space, and the query runs to the cursor on one line.
function queryAt(text, cursor) {
    var before = text.slice(0, cursor)
    var at = before.lastIndexOf("@")
    if (at < 0 || (at > 0 && !/\s/.test(before.charAt(at - 1))))
        return null
    var query = before.slice(at + 1)
    if (query.length > maxQuery || /[\n@]/.test(query) || /^\s/.test(query))
        return null
    return { start: at, query: query }
}

// The people whose name, or a word of it, begins with `query` (case
// ignored), in the order given; `people`: [{ pubKey, name }].
function matches(people, query) {
    var q = query.toLowerCase()
    return people.filter(function (p) {
        var name = (p.name || "").toLowerCase()
        return name !== "" && (name.indexOf(q) === 0
                               || name.split(/\s+/).some(function (word) { return word.indexOf(q) === 0 }))
    })
}

// `text` with the mention from `start` to `cursor` replaced by the chosen
// name: { text, cursor } with the cursor after the space that follows.
function choose(text, start, cursor, name) {
    var inserted = "@" + name + " "
    return { text: text.slice(0, start) + inserted + text.slice(cursor), cursor: start + inserted.length }
}

function escaped(s) {
    return s.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
}

// `text` to send: each "@name" of `chosen` ([{ name, pubKey }]) standing as
// a whole word becomes "@" and the key, longer names first, so "@Ann Lee"
// is not taken for "@Ann".
function toKeys(text, chosen) {
    var byLength = chosen.slice().sort(function (a, b) { return b.name.length - a.name.length })
    var out = text
    byLength.forEach(function (c) {
        var pattern = new RegExp("(^|[^\\w])@" + escaped(c.name) + "(?![\\w])", "g")
        out = out.replace(pattern, function (all, lead) { return lead + "@" + c.pubKey })
    })
    return out
}
