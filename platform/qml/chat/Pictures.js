.pragma library

// Pictures in a chat: which files the composer takes, why it refuses one,
// and which messages are a GIF from the picker.

// The endings of the files the composer takes as pictures (case ignored).
var extensions = [".png", ".jpg", ".jpeg", ".webp", ".bmp", ".gif"]
// What the app scales a picture from: larger files and pictures are not
// read (the image resizer's caps).
var maxBytes = 32 * 1024 * 1024
var maxPixels = 64 * 1024 * 1024

// The file's name, for a refusal.
function nameOf(url) {
    var text = String(url)
    if (text.indexOf("data:") === 0)
        return qsTr("The pasted picture")
    var path = text.split(/[?#]/)[0]
    var name = path.substring(path.lastIndexOf("/") + 1)
    try {
        return decodeURIComponent(name)
    } catch (e) {
        return name
    }
}

function hasPictureEnding(url) {
    var path = String(url).split(/[?#]/)[0].toLowerCase()
    return extensions.some(function (e) { return path.length > e.length && path.slice(-e.length) === e })
}

// The size in bytes of a data URL's picture.
function dataBytes(url) {
    var text = String(url)
    var comma = text.indexOf(",")
    return comma < 0 ? 0 : Math.floor((text.length - comma - 1) * 3 / 4)
}

// Why the composer does not take the picture, in words; "" when it does.
// `bytes` is the file's size (0 for none), `size` the size its header
// announces (invalid for what is no picture).
function refusal(url, bytes, size) {
    var text = String(url)
    var name = nameOf(text)
    var data = text.indexOf("data:image/") === 0
    if (!data && text.indexOf("file:") !== 0)
        return qsTr("%1 is not a file on this computer.").arg(name)
    if (!data && !hasPictureEnding(text))
        return qsTr("%1 is not a picture: pictures are PNG, JPEG, WebP, BMP or GIF files.").arg(name)
    if (!data && bytes <= 0)
        return qsTr("%1 cannot be read.").arg(name)
    if (bytes > maxBytes)
        return qsTr("%1 is too large: a picture can be at most 32 MB.").arg(name)
    if (!data && !(size && size.width > 0 && size.height > 0))
        return qsTr("%1 is not a picture.").arg(name)
    if (!data && size.width * size.height > maxPixels)
        return qsTr("%1 is too large: a picture can have at most 64 megapixels.").arg(name)
    return ""
}

// The address of the GIF a message is: its whole text one address of a GIF
// ("qrc:" of the app's own, or "https:"); "" for any other message. Only
// that address is drawn; the screens reach no other host.
function gifOf(text) {
    var t = String(text || "").trim()
    if (!/^(qrc:\/|https:\/\/)[^\s<>"]+\.gif$/i.test(t))
        return ""
    return t
}
