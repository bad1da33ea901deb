import QtQuick 2.15

ThemePalette {
    id: root

    name: "dark"

    dropShadow: getColor("black", 0.08)

    baseColor1: getColor("graphite5")
    baseColor2: getColor("graphite4")
    baseColor3: getColor("graphite3")
    baseColor4: getColor("graphite2")
    baseColor5: getColor("graphite")

    primaryColor1: getColor("blue3")
    primaryColor2: getColor("blue4", 0.3)
    primaryColor3: getColor("blue4", 0.2)

    dangerColor1: getColor("red3")
    dangerColor2: getColor("red3", 0.3)
    dangerColor3: getColor("red3", 0.2)

    warningColor1: getColor("warning_orange")
    warningColor2: getColor("warning_orange", 0.2)
    warningColor3: getColor("warning_orange", 0.1)

    successColor1: getColor("green3")
    successColor2: getColor("green3", 0.2)
    successColor3: getColor("green3", 0.3)

    mentionColor1: getColor("turquoise3")
    mentionColor2: getColor("turquoise4", 0.3)
    mentionColor3: getColor("turquoise4", 0.2)
    mentionColor4: getColor("turquoise4", 0.1)

    pinColor1: getColor("orange3")
    pinColor2: getColor("orange4", 0.2)
    pinColor3: getColor("orange4", 0.1)

    directColor1: getColor("white")
    directColor2: getColor("white", 0.9)
    directColor3: getColor("white", 0.8)
    directColor4: getColor("white", 0.7)
    directColor5: getColor("white", 0.4)
    directColor6: getColor("white", 0.2)
    directColor7: getColor("white", 0.1)
    directColor8: getColor("white", 0.05)
    directColor9: getColor("white", 0.2)

    indirectColor1: getColor("black")
    indirectColor2: getColor("black", 0.7)
    indirectColor3: getColor("black", 0.4)

    miscColor1: getColor("blue5")
    miscColor2: getColor("purple")
    miscColor3: getColor("cyan")
    miscColor4: getColor("violet")
    miscColor5: getColor("red2")
    miscColor6: getColor("orange")
    miscColor7: getColor("yellow")
    miscColor8: getColor("green4")
    miscColor9: getColor("moss2")
    miscColor10: getColor("brown3")
    miscColor11: getColor("yellow2")
    miscColor12: getColor("green6")

    dropShadow2: getColor("blue8", 0.02)
    velkorFloatingButtonHighlight: getColor("blue4", 0.3)
    velkorLoadingHighlight: getColor("white", 0.03)
    velkorLoadingHighlight2: getColor("white", 0.07)
    messageHighlightColor: getColor("blue4", 0.2)
    blockProgressBarColor: directColor7

    userCustomizationColors: ["#AAC6FF", "#887AF9", "#51D0F0", "#D37EF4", "#FA6565", "#FFCA0F",
        "#93DB33", "#10A88E", "#AD4343", "#EAD27B", "silver", "darkgrey"]

    velkorAppLayout: QtObject {
        property color backgroundColor: root.baseColor3
        property color rightPanelBackgroundColor: root.baseColor3
    }

    velkorAppNavBar: QtObject {
        property color backgroundColor: root.baseColor5
    }

    velkorToastMessage: QtObject {
        property color backgroundColor: root.baseColor3
    }

    velkorListItem: QtObject {
        property color backgroundColor: root.baseColor3
        property color secondaryHoverBackgroundColor: root.primaryColor3
        property color highlightColor: root.getColor("blue3", 0.05)
    }

    velkorChatListItem: QtObject {
        property color hoverBackgroundColor: root.directColor8
        property color selectedBackgroundColor: root.directColor7
    }

    velkorChatListCategoryItem: QtObject {
        property color buttonHoverBackgroundColor: root.directColor7
    }

    velkorNavigationListItem: QtObject {
        property color hoverBackgroundColor: root.directColor8
        property color selectedBackgroundColor: root.directColor7
    }

    velkorBadge: QtObject {
        property color foregroundColor: root.baseColor3
        property color borderColor: root.baseColor5
        property color hoverBorderColor: "#353A4D"
    }

    velkorChatInfoButton: QtObject {
        property color backgroundColor: root.baseColor3
        property color hoverBackgroundColor
    }

    velkorMenu: QtObject {
        property color backgroundColor: root.baseColor3
        property color hoverBackgroundColor: root.directColor7
        property color separatorColor: root.directColor7
    }

    velkorModal: QtObject {
        property color backgroundColor: root.baseColor3
    }

    velkorRoundedImage: QtObject {
        property color backgroundColor: root.baseColor3
    }

    velkorChatInput: QtObject {
        property color secondaryBackgroundColor: "#414141"
    }

    velkorSelect: QtObject {
        property color menuItemBackgroundColor: root.baseColor2
        property color menuItemHoverBackgroundColor: root.directColor7
    }

    velkorMessage: QtObject {
        property color emojiReactionBackground: "#2d2823"
        property color emojiReactionBackgroundHovered: "#3a3632"
        property color emojiReactionActiveBackground: root.getColor("blue")
        property color emojiReactionActiveBackgroundHovered: Qt.darker(emojiReactionActiveBackground, 1.1)
    }

    customisationColors: QtObject {
        property color blue: "#223BC4"
        property color purple: "#5A33CA"
        property color orange: "#CC6438"
        property color army: "#1A4E52"
        property color turquoise: "#22617C"
        property color sky: "#1475AC"
        property color yellow: "#C58D30"
        property color pink: "#C55972"
        property color copper: "#A24E45"
        property color camel: "#9F7252"
        property color magenta: "#BD1E56"
        property color yinYang: "#FFFFFF"
    }
}
