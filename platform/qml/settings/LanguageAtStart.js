.pragma library
// The language the screens were started in, kept from the language page's
// first showing (only it changes the language) for as long as the program
// runs: the screens show it until the next start.

var code = ""

function remember(current) {
    if (code === "")
        code = current
    return code
}
