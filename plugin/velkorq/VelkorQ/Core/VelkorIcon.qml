import QtQuick 2.15
import QtGraphicalEffects 1.15

import "iconTint.js" as IconTint

// An icon of the asset set by name ("send", "tiny/chat"), or any image by
// URL; drawn in `color` unless that is transparent. Icons of the set are
// recoloured through their "currentColor"; other images through a colour
// overlay where the scene graph can draw one.
Image {
    id: root

    property string icon
    property color color: "transparent"

    // Looked up once per name and colour and shared: icons are made by the
    // hundred (every message and list row has some). The empty text changes
    // nothing: the last icon set stays.
    readonly property var d: IconTint.look(icon !== "" ? icon : shown.icon, color)

    width: 24
    height: 24
    fillMode: Image.PreserveAspectFit
    // Vector icons are drawn at the size they are shown.
    sourceSize.width: width
    sourceSize.height: height
    source: d.source

    onIconChanged: if (icon !== "") shown.take(icon)
    Component.onCompleted: if (icon !== "") shown.take(icon)

    // The last icon set.
    QtObject {
        id: shown
        property string icon
        function take(name) {
            icon = name
            root.objectName = IconTint.nameOf(name)
        }
    }

    layer.enabled: d.overlay && root.GraphicsInfo.api !== GraphicsInfo.Software
    layer.effect: ColorOverlay {
        color: root.color
    }
}
