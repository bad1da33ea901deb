import QtQuick 2.15

// How far this program's walk is, and how far the others of the same test
// are: each program writes where it is and what it waits for into a folder
// they share ("walk" in the script: {"folder", "name"}), and reads the
// others'. A walk gives up only when no program of the test has moved for
// `stallMs`: a busy machine makes each side slower, not stuck, and a side
// that waits on another waits as long as that one moves. The failure then
// names the step each side was at and what it waited for.
QtObject {
    id: progress
    property var files: null
    // The shared folder (plain path or file:// address) and this side's name.
    property string folder: ""
    property string name: "this program"
    property int stallMs: 300000
    property string where: ""
    property string waiting: ""
    property int seq: 0
    // The others, by name: {where, waiting, seq}.
    property var peers: ({})
    property double lastMove: Date.now()

    function fileOf(who) { return folder + "/" + encodeURIComponent(who) + ".json" }
    // This side is at `at`, waiting for `what`: a change is a step.
    function note(at, what) {
        if (at === where && what === waiting)
            return
        where = at
        waiting = what
        seq += 1
        lastMove = Date.now()
        if (folder !== "" && files)
            files.write(fileOf(name), JSON.stringify({ name: name, where: where, waiting: waiting, seq: seq }))
    }
    // Reads the others' files; a side that moved counts as a step.
    function poll() {
        if (folder === "" || !files)
            return
        var all = {}
        try {
            all = JSON.parse(files.readFolder(folder) || "{}")
        } catch (e) {
            return
        }
        var seen = peers
        for (var file in all) {
            var side = null
            try {
                side = JSON.parse(all[file])
            } catch (e) {
                continue
            }
            if (!side || side.name === name)
                continue
            var before = seen[side.name]
            if (!before || before.seq !== side.seq)
                lastMove = Date.now()
            seen[side.name] = side
        }
        peers = seen
    }
    // Waiting resumes after a rest the walk chose itself.
    function resume() { lastMove = Date.now() }
    function stalled() { return Date.now() - lastMove > stallMs }
    function describe() {
        var sides = [name + " at " + (where || "its start") + (waiting ? ", waiting for " + waiting : "")]
        for (var other in peers) {
            var p = peers[other]
            sides.push(other + " at " + (p.where || "its start") + (p.waiting ? ", waiting for " + p.waiting : ""))
        }
        return "no side moved for " + Math.round(stallMs / 1000) + " s: " + sides.join("; ")
    }
}
