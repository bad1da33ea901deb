import QtQuick 2.15
import QtGraphicalEffects 1.15

import "iconSvg.js" as IconSvg
import "iconTint.js" as IconTint

// An icon of the asset set by name ("send", "tiny/chat"), or any image by
// URL; drawn in `color` unless that is transparent. Icons of the set are
// recoloured through their "currentColor"; other images through a colour
// overlay where the scene graph can draw one.
Image {
    id: root

    property string icon
    property color color: "transparent"

    width: 24
    height: 24
    fillMode: Image.PreserveAspectFit
    // Vector icons are drawn at the size they are shown.
    sourceSize.width: width
    sourceSize.height: height
    source: d.tintedUrl !== "" ? d.tintedUrl : d.url

    readonly property QtObject d: QtObject {
        property string url
        property string svgText
        readonly property bool wantsColor: !Qt.colorEqual(root.color, "transparent")
        readonly property string tintedUrl: wantsColor && svgText !== "" ? (fromSet ? IconTint.tintedFor(root.icon, svgText, root.color) : IconTint.tinted(svgText, root.color)) : ""
        readonly property bool overlay: wantsColor && tintedUrl === "" && (svgText !== "" || !fromSet)
                                        && root.GraphicsInfo.api !== GraphicsInfo.Software
        property bool fromSet: false
    }

    function apply() {
        if (icon === "")
            return
        if (/^(data:image\/|https:\/\/|qrc:\/|file:\/)/.test(icon)) {
            d.fromSet = false
            d.svgText = ""
            d.url = icon
            objectName = "custom-icon"
        } else {
            d.fromSet = true
            d.svgText = IconSvg.texts[icon] || ""
            d.url = "qrc:/assets/img/icons/" + icon + ".svg"
            objectName = icon + "-icon"
        }
    }

    onIconChanged: apply()
    Component.onCompleted: apply()

    layer.enabled: d.overlay
    layer.effect: ColorOverlay {
        color: root.color
    }
}
