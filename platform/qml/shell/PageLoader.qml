import QtQuick 2.15

// A section's page, made from its file the first time it is shown and kept
// from then on. Until then neither its file nor the files that one names are
// compiled: a profile's first screen holds only what it shows.
Loader {
    id: pageLoader
    // The page's file, and what it is made with: a property that is to
    // follow something is given as a Qt.binding.
    required property url page
    property var pageProperties: ({})

    function load() {
        if (active && source.toString() === "")
            setSource(page, pageProperties)
    }

    active: visible || status === Loader.Ready
    onActiveChanged: load()
    Component.onCompleted: load()
}
