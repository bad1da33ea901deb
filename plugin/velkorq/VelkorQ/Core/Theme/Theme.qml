pragma Singleton

import QtQuick 2.15

// The current palette, the four text sizes of every component and the
// heading sizes made from them.
QtObject {
    id: root

    enum FontSize {
        FontSizeXS,
        FontSizeS,
        FontSizeM,
        FontSizeL,
        FontSizeXL,
        FontSizeXXL
    }

    property ThemePalette palette: VelkorLightTheme {}

    property int primaryTextFontSize: 15
    property int secondaryTextFontSize: 14
    property int tertiaryTextFontSize: 12
    property int asideTextFontSize: 10
    // Between secondary and tertiary: the kit's small controls (buttons,
    // check labels, menu items) at 13 on the medium size.
    readonly property int additionalTextFontSize: tertiaryTextFontSize + 1
    // Headings and titles, sized from the primary text so that they follow
    // the font-size setting too (17, 20, 24 and 26 at the medium size).
    readonly property int headingFontSize: primaryTextFontSize + 2
    readonly property int titleFontSize: primaryTextFontSize + 5
    readonly property int largeTitleFontSize: primaryTextFontSize + 9
    readonly property int displayFontSize: primaryTextFontSize + 11

    function setTheme(theme) {
        palette = theme
    }

    readonly property QtObject d: QtObject {
        // Sizes per FontSize value: primary, secondary, tertiary, aside.
        readonly property var fontSizes: [
            [13, 12, 10, 8],
            [14, 13, 11, 9],
            [15, 14, 12, 10],
            [16, 15, 13, 11],
            [17, 16, 14, 12],
            [18, 17, 15, 13]
        ]
    }

    function updateFontSize(fontSize) {
        var sizes = d.fontSizes[fontSize]
        if (!Number.isInteger(fontSize) || sizes === undefined)
            return
        primaryTextFontSize = sizes[0]
        secondaryTextFontSize = sizes[1]
        tertiaryTextFontSize = sizes[2]
        asideTextFontSize = sizes[3]
    }
}
