import QtQuick 2.15

// An image drawn sharp and decoded no larger than it is drawn: vector images
// at the item's size, raster images at twice it (a small file can hold a
// huge picture, which is never decoded whole); before the item has a size,
// at one pixel.
Image {
    id: root

    readonly property bool isLoading: status === Image.Loading
    readonly property bool isError: status === Image.Error

    fillMode: Image.PreserveAspectFit
    sourceSize: String(source).toLowerCase().endsWith(".svg")
                ? Qt.size(width, height)
                : Qt.size(Math.max(1, Math.ceil(width * 2)), Math.max(1, Math.ceil(height * 2)))
}
