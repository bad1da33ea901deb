import QtQuick 2.15

// A window over an image: the crop rectangle (in image pixels) is shown
// through a cut-out in a dimmed wall; zoom is kept between the scale that
// fills the window and maxZoomScale, and the rectangle inside the image.
Item {
    id: root

    enum WindowStyle {
        Rounded,
        Rectangular
    }

    property alias source: image.source
    property int windowStyle: VelkorImageCrop.WindowStyle.Rectangular
    property int radius: 8
    property color wallColor: "black"
    property real wallTransparency: 0.7
    property bool allowZoomToFitAllContent: false
    readonly property real minZoomScale: allowZoomToFitAllContent ? 1 : zoomOf(fillContentInWindow(sourceSize, cropRect), sourceSize)
    property real maxZoomScale: 10
    readonly property rect cropRect: d.cropRect
    readonly property real aspectRatio: cropRect.width > 0 && cropRect.height > 0 ? cropRect.width / cropRect.height : 0
    readonly property real zoomScale: zoomOf(cropRect, sourceSize)
    readonly property size sourceSize: image.sourceSize
    readonly property real scrToImgScale: cropRect.width > 0 ? d.window.width / cropRect.width : 1

    implicitWidth: 400
    implicitHeight: aspectRatio > 0 ? width / aspectRatio : width

    readonly property QtObject d: QtObject {
        property rect cropRect: Qt.rect(0, 0, 0, 0)
        // The cut-out on screen: as large as fits, centred, of the crop's aspect.
        readonly property rect window: {
            var r = root.aspectRatio > 0 ? root.aspectRatio : 1
            var w = Math.min(root.width, root.height * r)
            var h = w / r
            return Qt.rect((root.width - w) / 2, (root.height - h) / 2, w, h)
        }
    }

    function zoomOf(rect, size) {
        if (!rect || rect.width <= 0 || rect.height <= 0)
            return 1
        return Math.max(size.width / rect.width, size.height / rect.height)
    }

    function rectCenter(target) {
        return Qt.point(target.x + target.width / 2, target.y + target.height / 2)
    }

    function recenterRect(target, newCenter) {
        return Qt.rect(newCenter.x - target.width / 2, newCenter.y - target.height / 2, target.width, target.height)
    }

    function inflateRectBy(target, scale) {
        var c = rectCenter(target)
        return recenterRect(Qt.rect(0, 0, target.width * scale, target.height * scale), c)
    }

    // The largest centred rectangle of the window's aspect inside the content.
    function fillContentInWindow(contentSize, windowSize) {
        if (!windowSize || windowSize.width <= 0 || windowSize.height <= 0)
            return Qt.rect(0, 0, contentSize.width, contentSize.height)
        var ratio = windowSize.width / windowSize.height
        var w = contentSize.width
        var h = w / ratio
        if (h > contentSize.height) {
            h = contentSize.height
            w = h * ratio
        }
        return Qt.rect((contentSize.width - w) / 2, (contentSize.height - h) / 2, w, h)
    }

    function getZoomRect(scale) {
        var minimum = fillContentInWindow(sourceSize, cropRect)
        var scaled = inflateRectBy(minimum, 1 / scale)
        return recenterRect(scaled, rectCenter(cropRect))
    }

    function setCropRect(newRect) {
        if (newRect.x === 0 && newRect.y === 0 && newRect.width === 0 && newRect.height === 0) {
            d.cropRect = newRect
            return
        }
        if (newRect.width === 0 || newRect.height === 0)
            return
        var s = sourceSize
        if (s.width <= 0 || s.height <= 0) {
            console.warn("Wrong source size. Ensure source is set")
            return
        }
        var rect = Qt.rect(newRect.x, newRect.y, newRect.width, newRect.height)
        var zoom = zoomOf(rect, s)
        var previous = d.cropRect
        d.cropRect = rect
        var clamped = Math.max(minZoomScale, Math.min(maxZoomScale, zoom))
        if (clamped !== zoom) {
            d.cropRect = previous.width > 0 ? previous : rect
            rect = getZoomRect(clamped)
        }
        var clamp = function(v, low, high) { return Math.max(Math.min(low, high), Math.min(Math.max(low, high), v)) }
        if (rect.width / rect.height < s.width / s.height) {
            // Relatively taller than the image.
            rect.x = clamp(rect.x, 0, s.width - rect.width)
            rect.y = rect.height > s.height ? clamp(rect.y, s.height - rect.height, 0)
                                            : clamp(rect.y, 0, s.height - rect.height)
        } else {
            rect.y = clamp(rect.y, 0, s.height - rect.height)
            rect.x = rect.width > s.width ? clamp(rect.x, s.width - rect.width, 0)
                                          : clamp(rect.x, 0, s.width - rect.width)
        }
        d.cropRect = rect
    }

    onSourceSizeChanged: {
        if (cropRect.width > 0 && cropRect.height > 0)
            d.cropRect = fillContentInWindow(sourceSize, cropRect)
    }

    Item {
        anchors.fill: parent
        clip: true

        Image {
            id: image
            visible: status === Image.Ready
            width: sourceSize.width
            height: sourceSize.height
            transform: [
                Translate {
                    x: -root.rectCenter(root.cropRect).x
                    y: -root.rectCenter(root.cropRect).y
                },
                Scale {
                    xScale: root.scrToImgScale
                    yScale: root.scrToImgScale
                },
                Translate {
                    x: root.width / 2
                    y: root.height / 2
                }
            ]
        }
    }

    Canvas {
        id: wall
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var c = root.wallColor
            ctx.fillStyle = Qt.rgba(c.r, c.g, c.b, root.wallTransparency)
            ctx.beginPath()
            ctx.rect(0, 0, width, height)
            var w = root.d.window
            if (root.windowStyle === VelkorImageCrop.WindowStyle.Rounded) {
                ctx.ellipse(w.x, w.y, w.width, w.height)
            } else {
                ctx.roundedRect(w.x, w.y, w.width, w.height, root.radius, root.radius)
            }
            ctx.fillRule = Qt.OddEvenFill
            ctx.fill()
        }
    }

    onCropRectChanged: wall.requestPaint()
    onWindowStyleChanged: wall.requestPaint()
    onRadiusChanged: wall.requestPaint()
    onWidthChanged: wall.requestPaint()
    onHeightChanged: wall.requestPaint()
}
