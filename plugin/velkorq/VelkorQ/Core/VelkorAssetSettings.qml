import QtQuick 2.15

// The icon, background and image options of a component, passed as one group.
QtObject {
    id: root

    // icon
    property string name
    property url source
    property real width
    property real height
    property color color
    property color hoverColor
    property color disabledColor
    property int rotation
    property bool isLetterIdenticon
    property int letterSize: emoji !== "" ? 11
                                          : charactersLen > 1 ? Math.max(12, width / 2.2)
                                                              : Math.max(15, width / 2)
    property int charactersLen: 1
    property string emoji
    property string emojiSize: {
        var side = Math.max(16, width * 0.6)
        return side + "x" + side
    }

    // background
    property real bgWidth
    property real bgHeight
    property int bgRadius
    property color bgColor: "transparent"
    property color bgBorderColor: "transparent"
    property int bgBorderWidth: 0

    // image
    property bool isImage: isImgSrc(name)
    // The image's loading state, reported back by the component that shows it.
    property int imgDuduve
    property bool imgIsIdenticon: false

    readonly property real ringPxSize: Math.max(1.5, width / 24)

    function isImgSrc(imgName) {
        var lower = String(imgName).toLowerCase()
        return lower.startsWith("data:image") || lower.startsWith("http://") || lower.startsWith("https://")
    }
}
