.pragma library
.import VelkorQ.Core.Utils 0.1 as U

// The lines a group chat writes itself ("@0x04… created the group Book
// club"), said in the app's language: the people by name, never with "@",
// oneself as "You" (or "you"). The backend writes them in English with the
// people as mentions; a line of another shape is said word for word.
// Every name is a peer's text: callers show the result as plain text.

// One of the backend's lines: who did it, what, and its people and words.
// `actor` and each of `people` is {me, name}; `rest` the words after them.
function sentence(actor, verb, people, rest) {
    var who = actor.name
    var names = people.map(function (p) { return p.me ? qsTr("you") : p.name }).join(", ")
    var f = U.Utils.fillIn
    switch (verb) {
    case "created":
        return actor.me ? qsTr("You created the group %1").arg(rest) : f(qsTr("%1 created the group %2"), [who, rest])
    case "added":
        return actor.me ? qsTr("You added %1").arg(names) : f(qsTr("%1 added %2"), [who, names])
    case "removed":
        return actor.me ? qsTr("You removed %1").arg(names) : f(qsTr("%1 removed %2"), [who, names])
    case "renamed":
        return actor.me ? qsTr("You changed the group's name to %1").arg(rest)
                        : f(qsTr("%1 changed the group's name to %2"), [who, rest])
    case "admin":
        return actor.me ? qsTr("You made %1 an admin").arg(names) : f(qsTr("%1 made %2 an admin"), [who, names])
    case "edited":
        return actor.me ? qsTr("You changed the group's details") : qsTr("%1 changed the group's details").arg(who)
    case "left":
        return actor.me ? qsTr("You left the group") : qsTr("%1 left the group").arg(who)
    case "changed":
        return actor.me ? qsTr("You changed the group") : qsTr("%1 changed the group").arg(who)
    }
    return ""
}

// What the words between and after the people say: the verb and its own
// words, or null for a shape the backend does not write.
function shapeOf(between, people, after) {
    var t = after.replace(/\s+$/, "")
    if (people === 0 && /^ created the group /.test(between + t))
        return { verb: "created", rest: (between + t).replace(/^ created the group /, "") }
    if (people === 0 && /^ changed the group's name to /.test(between + t))
        return { verb: "renamed", rest: (between + t).replace(/^ changed the group's name to /, "") }
    if (people === 0 && (between + t) === " changed the group's details")
        return { verb: "edited", rest: "" }
    if (people === 0 && (between + t) === " left the group")
        return { verb: "left", rest: "" }
    if (people === 0 && (between + t) === " changed the group")
        return { verb: "changed", rest: "" }
    if (people > 0 && between === " added " && t === "")
        return { verb: "added", rest: "" }
    if (people === 1 && between === " removed " && t === "")
        return { verb: "removed", rest: "" }
    if (people === 1 && between === " made " && t === " an admin")
        return { verb: "admin", rest: "" }
    return null
}

// The line from its rendered text (mentions as links to "//key"); "" when
// it has another shape.
function fromHtml(html, myKey) {
    var mention = /<a href="\/\/([^"]*)" class="mention">([^<]*)<\/a>/g
    var parts = []
    var from = 0
    for (var found = mention.exec(html); found !== null; found = mention.exec(html)) {
        parts.push({ text: U.Utils.plainText(html.slice(from, found.index)) })
        parts.push({ person: { me: found[1] === myKey,
                               name: U.Utils.isolatedName(U.Utils.plainText(found[2]).replace(/^@/, "")) } })
        from = mention.lastIndex
    }
    parts.push({ text: U.Utils.plainText(html.slice(from)) })
    // [words, actor, words, (person, separator)*, words]
    if (parts.length < 3 || parts[0].text.trim() !== "" || !parts[1].person)
        return ""
    var actor = parts[1].person
    var between = parts[2].text
    var people = []
    var i = 3
    for (; i + 1 < parts.length; i += 2) {
        people.push(parts[i].person)
        var gap = parts[i + 1].text
        if (i + 2 < parts.length && gap !== ", ")
            return ""
    }
    var after = people.length > 0 ? parts[parts.length - 1].text : ""
    var shape = shapeOf(between, people.length, people.length > 0 ? after : "")
    return shape ? sentence(actor, shape.verb, people, shape.rest) : ""
}

// The line from the chat list's words ("You created the group Book club",
// "Ann Lee added you"), the people named as the list names them; "" when
// it has another shape.
function fromWords(text) {
    var t = String(text || "")
    var m = /^(.*?) (created the group|changed the group's name to) (.+)$/.exec(t)
    var actorOf = function (name) { return name === "You" ? { me: true, name: "" } : { me: false, name: name } }
    var personOf = function (name) { return name === "you" ? { me: true, name: "" } : { me: false, name: name } }
    if (m)
        return sentence(actorOf(m[1]), m[2] === "created the group" ? "created" : "renamed", [], m[3])
    m = /^(.*?) (changed the group's details|left the group|changed the group)$/.exec(t)
    if (m)
        return sentence(actorOf(m[1]), m[2] === "left the group" ? "left"
                                       : m[2] === "changed the group" ? "changed" : "edited", [], "")
    m = /^(.*?) made (.+) an admin$/.exec(t)
    if (m)
        return sentence(actorOf(m[1]), "admin", [personOf(m[2])], "")
    m = /^(.*?) (added|removed) (.+)$/.exec(t)
    if (m)
        return sentence(actorOf(m[1]), m[2], m[3].split(", ").map(personOf), "")
    return ""
}
