.pragma library

// What a person types in the address bar, as the address to open: this
// computer's own servers ("localhost:8080", "127.0.0.1:5173/app") as http,
// an address with its scheme as it is, and any other name as https.
function typedAddress(text) {
    var t = String(text).trim()
    if (t === "")
        return ""
    if (/^[a-zA-Z][a-zA-Z0-9+.-]*:\/\//.test(t) || /^about:/i.test(t))
        return t
    if (/^(localhost|127(\.\d{1,3}){3}|\[::1\])(:\d{1,5})?([/?#]|$)/i.test(t))
        return "http://" + t
    return "https://" + t
}
