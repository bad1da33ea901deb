.pragma library

// An account's colour id ("PRIMARY", "PURPLE", ...) as the palette's colour
// of that name; "primary" is the palette's blue.
var ids = ["PRIMARY", "PURPLE", "ORANGE", "ARMY", "TURQUOISE", "SKY", "YELLOW", "PINK", "COPPER", "CAMEL", "MAGENTA"]

function colourOf(palette, id) {
    var key = String(id).toLowerCase()
    if (key === "primary")
        key = "blue"
    var colour = palette.customisationColors[key]
    return colour !== undefined ? colour : palette.primaryColor1
}
