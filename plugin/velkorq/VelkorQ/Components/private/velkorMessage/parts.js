.pragma library

.import VelkorQ.Internal 0.1 as Internal

// Parts of a message that most messages lack are made from their component
// when they first show and dropped when they go: an idle Loader per part
// costs every message more than the part costs the few that show it.

// The component of part file `file` (a name beside this one, or a URL), one
// for the whole engine: a Component declared inside a message would be an
// object that every message makes and frees. Made here, a component has no
// message's context: its part is given what it shows as properties.
var components = ({})
function component(file) {
    var made = components[file]
    if (made === undefined) {
        made = Qt.createComponent(file)
        if (made.status === 3)  // Component.Error
            console.warn(made.errorString())
        components[file] = made
    }
    return made
}

// The one object of part file `file` (see component) for the whole engine,
// made at its first use and kept: for what every message shares, such as a
// style bound to the palette.
var sharedParts = ({})
function shared(file) {
    var made = sharedParts[file]
    if (made === undefined) {
        made = component(file).createObject(null)
        sharedParts[file] = made
    }
    return made
}

// A part of part file `file` (see component) in `parent`, given
// `properties`: made in the context of `parent`, as a Component declared
// there would be.
function make(file, parent, properties) {
    return Internal.PartMaker.make(component(file), parent, properties || {})
}

// Drops part `made` (when there is one): out of the layout at once, the
// object goes at the next turn of the event loop. Answers null.
function drop(made) {
    if (made) {
        made.visible = false
        made.parent = null
        made.destroy()
    }
    return null
}

// What should be made now: `made` as it is while `shown` still matches, else
// a new part of `file` in `parent` (see make), placed before `before` when
// given (as positioners lay their children out in order), or null.
function update(made, shown, file, parent, before, properties) {
    if (shown === (made !== null))
        return made
    if (made !== null)
        return drop(made)
    var item = make(file, parent, properties)
    if (item !== null && before)
        Internal.ItemOrder.placeBefore(item, before)
    return item
}
