import QtQuick 2.15
import VelkorQ 0.1

// The roles every component colours itself with. VelkorLightTheme and
// VelkorDarkTheme fill them; components bind to Theme.palette's roles so that
// a palette switch repaints through bindings.
QtObject {
    id: root

    property string name

    // Components use the loaders' `name` as the font family. Inter's faces
    // are registered by the library while the screens load (their loaders
    // take the family it found); the mono and code faces get their files
    // with the later weights (see `d`).
    property FontLoader baseFont: FontLoader { name: VelkorAssets.fontFamily("Inter/Inter-Regular.otf") }
    property FontLoader monoFont: FontLoader {}
    property FontLoader codeFont: FontLoader {}

    // Registers the other weights of the three families with the font
    // database; not for direct use. Each face costs a font-database update,
    // so only the weights the components use are read: Inter's medium and
    // bold, which the first screen shows, by the library as it loads; the
    // mono and code faces a moment after the palette is made. The files lie
    // beside the library (`VelkorAssets.fontFolder`): a font from a resource
    // would be copied whole into the heap.
    readonly property QtObject d: QtObject {
        readonly property string fontFolder: VelkorAssets.fontFolder
        readonly property FontLoader interMedium: FontLoader { name: VelkorAssets.fontFamily("Inter/Inter-Medium.otf") }
        readonly property FontLoader interBold: FontLoader { name: VelkorAssets.fontFamily("Inter/Inter-Bold.otf") }
        property var loaders: [interMedium, interBold]

        readonly property var laterWeights: [
            ["InterVelkor", "InterVelkor", ".otf", ["Medium", "Bold"]],
            ["RobotoMono", "RobotoMono", ".ttf", ["Medium", "Bold"]]
        ]

        function load(sets) {
            var made = loaders.slice()
            for (var i = 0; i < sets.length; ++i) {
                var set = sets[i]
                for (var j = 0; j < set[3].length; ++j) {
                    made.push(root.fontLoader.createObject(root, {
                        source: fontFolder + set[0] + "/" + set[1] + "-" + set[3][j] + set[2]
                    }))
                }
            }
            loaders = made
        }

        function loadLater() {
            root.monoFont.source = fontFolder + "InterVelkor/InterVelkor-Regular.otf"
            root.codeFont.source = fontFolder + "RobotoMono/RobotoMono-Regular.ttf"
            load(laterWeights)
        }
    }

    readonly property Timer laterFonts: Timer {
        interval: 200
        running: true
        onTriggered: root.d.loadLater()
    }

    readonly property Component fontLoader: Component {
        FontLoader {}
    }

    readonly property color black: "#000000"  // black
    readonly property color white: "#FFFFFF"  // white
    readonly property color transparent: "#00000000"
    property color dropShadow: "#1F000000"  // black 0.12
    readonly property color backdropColor: "#66000000"  // black 0.4

    property color baseColor1
    property color baseColor2
    property color baseColor3
    property color baseColor4
    property color baseColor5

    property color primaryColor1
    property color primaryColor2
    property color primaryColor3

    property color dangerColor1
    property color dangerColor2
    property color dangerColor3

    property color warningColor1
    property color warningColor2
    property color warningColor3

    property color successColor1
    property color successColor2
    property color successColor3

    property color mentionColor1
    property color mentionColor2
    property color mentionColor3
    property color mentionColor4

    property color pinColor1
    property color pinColor2
    property color pinColor3

    property color directColor1
    property color directColor2
    property color directColor3
    property color directColor4
    property color directColor5
    property color directColor6
    property color directColor7
    property color directColor8
    property color directColor9

    property color indirectColor1
    property color indirectColor2
    property color indirectColor3

    property color miscColor1
    property color miscColor2
    property color miscColor3
    property color miscColor4
    property color miscColor5
    property color miscColor6
    property color miscColor7
    property color miscColor8
    property color miscColor9
    property color miscColor10
    property color miscColor11
    property color miscColor12

    property color dropShadow2
    property color velkorFloatingButtonHighlight
    property color velkorLoadingHighlight
    property color velkorLoadingHighlight2
    property color messageHighlightColor
    property color blockProgressBarColor

    property var userCustomizationColors: []
    property var identiconRingColors: ["#000000", "#726F6F", "#C4C4C4", "#E7E7E7", "#FFFFFF", "#00FF00",
        "#009800", "#B8FFBB", "#FFC413", "#9F5947", "#FFFF00", "#A8AC00", "#FFFFB0", "#FF5733",
        "#FF0000", "#9A0000", "#FF9D9D", "#FF0099", "#C80078", "#FF00FF", "#900090", "#FFB0FF",
        "#9E00FF", "#0000FF", "#000086", "#9B81FF", "#3FAEF9", "#9A6600", "#00FFFF", "#008694",
        "#C2FFFF", "#00F0B6"]

    property var customisationColorsArray: [
        customisationColors.blue, customisationColors.purple, customisationColors.orange,
        customisationColors.army, customisationColors.turquoise, customisationColors.sky,
        customisationColors.yellow, customisationColors.pink, customisationColors.copper,
        customisationColors.camel, customisationColors.magenta, customisationColors.yinYang
    ]

    property var communityColorsArray: [
        customisationColors.blue, customisationColors.yellow, customisationColors.magenta,
        customisationColors.purple, customisationColors.army, customisationColors.sky,
        customisationColors.orange, customisationColors.camel
    ]

    property QtObject velkorAppLayout: QtObject {
        property color backgroundColor
        property color rightPanelBackgroundColor
    }

    property QtObject velkorAppNavBar: QtObject {
        property color backgroundColor
    }

    property QtObject velkorToastMessage: QtObject {
        property color backgroundColor
    }

    property QtObject velkorListItem: QtObject {
        property color backgroundColor
        property color secondaryHoverBackgroundColor
        property color highlightColor
    }

    property QtObject velkorChatListItem: QtObject {
        property color hoverBackgroundColor
        property color selectedBackgroundColor
    }

    property QtObject velkorChatListCategoryItem: QtObject {
        property color buttonHoverBackgroundColor
    }

    property QtObject velkorNavigationListItem: QtObject {
        property color hoverBackgroundColor
        property color selectedBackgroundColor
    }

    property QtObject velkorBadge: QtObject {
        property color foregroundColor
        property color borderColor
        property color hoverBorderColor
    }

    property QtObject velkorChatInfoButton: QtObject {
        property color backgroundColor
        property color hoverBackgroundColor
    }

    property QtObject velkorMenu: QtObject {
        property color backgroundColor
        property color hoverBackgroundColor
        property color separatorColor
    }

    property QtObject velkorModal: QtObject {
        property color backgroundColor
    }

    property QtObject velkorRoundedImage: QtObject {
        property color backgroundColor
    }

    property QtObject velkorChatInput: QtObject {
        property color secondaryBackgroundColor
    }

    property QtObject velkorSelect: QtObject {
        property color menuItemBackgroundColor
        property color menuItemHoverBackgroundColor
    }

    property QtObject velkorMessage: QtObject {
        property color emojiReactionBackground
        property color emojiReactionBackgroundHovered
        property color emojiReactionActiveBackground
        property color emojiReactionActiveBackgroundHovered
    }

    property QtObject customisationColors: QtObject {
        property color blue
        property color purple
        property color orange
        property color army
        property color turquoise
        property color sky
        property color yellow
        property color pink
        property color copper
        property color camel
        property color magenta
        property color yinYang
    }

    // The same in both palettes.
    readonly property QtObject velkorSwitchTab: QtObject {
        readonly property color buttonBackgroundColor: root.primaryColor1
        readonly property color barBackgroundColor: root.primaryColor3
        readonly property color selectedTextColor: root.indirectColor1
        readonly property color textColor: root.primaryColor1
    }

    // A named colour; with a non-zero alpha, a copy with that alpha.
    function getColor(name, alpha) {
        return !!alpha ? alphaColor(VelkorColors.colors[name], alpha) : VelkorColors.colors[name]
    }

    function alphaColor(color, alpha) {
        var copy = Qt.darker(color, 1)
        copy.a = alpha
        return copy
    }

    function hoverColor(normalColor) {
        return name === "light" ? Qt.darker(normalColor, 1.1) : Qt.lighter(normalColor, 1.1)
    }
}
