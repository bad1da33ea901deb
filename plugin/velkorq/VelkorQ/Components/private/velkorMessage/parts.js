.pragma library

.import VelkorQ.Internal 0.1 as Internal

// Parts of a message that most messages lack are made from their component
// when they first show and dropped when they go: an idle Loader per part
// costs every message more than the part costs the few that show it.

// What should be made now: `made` as it is while `shown` still matches, else
// a new part of `component` in `parent` (placed before `before`, when given,
// as positioners lay their children out in order) or null.
function update(made, shown, component, parent, before) {
    if (shown === (made !== null))
        return made
    if (made !== null) {
        // Out of the layout at once; the object goes at the next turn of the
        // event loop.
        made.visible = false
        made.parent = null
        made.destroy()
        return null
    }
    var part = component.createObject(parent)
    if (part !== null && before)
        Internal.ItemOrder.placeBefore(part, before)
    return part
}
