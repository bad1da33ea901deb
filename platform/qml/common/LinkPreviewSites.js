.pragma library

// The sites link previews may come from (the backend's list, as JSON text of
// [{title, address}]) and the person's choice per site (JSON text of
// {address: bool}, kept in the account's settings; a site not named there
// is on). Previews reach only the listed sites.

function sitesOf(whitelistText) {
    var list = []
    try { list = JSON.parse(whitelistText || "[]") } catch (e) { list = [] }
    if (!Array.isArray(list))
        return []
    return list.filter(function (s) { return s && typeof s.address === "string" && s.address !== "" })
               .map(function (s) { return { title: typeof s.title === "string" ? s.title : s.address,
                                            address: s.address.toLowerCase() } })
}

function choicesOf(settingValue) {
    var choices = {}
    if (typeof settingValue === "string" && settingValue !== "") {
        try { choices = JSON.parse(settingValue) } catch (e) { choices = {} }
    }
    return choices !== null && typeof choices === "object" && !Array.isArray(choices) ? choices : {}
}

// What the lookup takes: {address: true} for each listed site that is on.
function allowed(whitelistText, settingValue) {
    var choices = choicesOf(settingValue)
    var out = {}
    sitesOf(whitelistText).forEach(function (s) {
        if (choices[s.address] !== false)
            out[s.address] = true
    })
    return out
}

// The setting with one site turned on or off.
function withChoice(settingValue, address, on) {
    var choices = choicesOf(settingValue)
    choices[address] = on
    return JSON.stringify(choices)
}

// The setting with every listed site turned on or off.
function withAll(whitelistText, settingValue, on) {
    var choices = choicesOf(settingValue)
    sitesOf(whitelistText).forEach(function (s) { choices[s.address] = on })
    return JSON.stringify(choices)
}

// The links of a message (its links, space-separated) whose site may be
// previewed: only http and https, by the host the link names.
function previewable(links, sites) {
    return String(links || "").split(" ").filter(function (link) {
        var m = /^https?:\/\/([^\/?#:@\[\]]+)(:\d+)?([\/?#]|$)/i.exec(link)
        return m !== null && sites[m[1].toLowerCase()] === true
    })
}
