.pragma library

// The chat key a person pasted: a full key ("0x04…"), a short one
// ("zQ3sh…", made full with `utils`), or a profile link of either form
// ("https://velkor.app/u/…", "velkor-app://u/…"). Anything else comes back
// trimmed, for the backend to judge.
function fromPasted(text, utils) {
    var key = String(text).trim()
    var link = /^(?:https?:\/\/)?(?:www\.)?velkor\.app\/u\/([^\/?#\s]+)$/i.exec(key)
            || /^velkor-app:\/\/u\/([^\/?#\s]+)$/.exec(key)
    if (link)
        key = decodeURIComponent(link[1])
    if (utils && utils.isCompressedPubKey(key)) {
        var full = utils.getDecompressedPk(key)
        if (full !== "")
            key = full
    }
    return key
}
