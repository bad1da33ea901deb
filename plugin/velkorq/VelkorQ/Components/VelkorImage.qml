import QtQuick 2.15

// An image drawn sharp: vector images at the item's size, small raster
// images at twice it.
Image {
    id: root

    readonly property bool isLoading: status === Image.Loading
    readonly property bool isError: status === Image.Error

    fillMode: Image.PreserveAspectFit

    onSourceChanged: {
        if (String(source).toLowerCase().endsWith(".svg")) {
            sourceSize = Qt.size(width, height)
        } else {
            sourceSize = undefined
        }
    }

    onStatusChanged: {
        if (status !== Image.Ready || String(source).toLowerCase().endsWith(".svg"))
            return
        if (implicitWidth < width || implicitHeight < height)
            sourceSize = Qt.size(width * 2, height * 2)
    }
}
