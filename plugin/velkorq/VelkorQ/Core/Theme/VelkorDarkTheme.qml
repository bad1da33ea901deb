import QtQuick 2.15

ThemePalette {
    id: root

    name: "dark"

    dropShadow: "#14000000"  // black 0.08

    baseColor1: "#909090"  // graphite5
    baseColor2: "#373737"  // graphite4
    baseColor3: "#2C2C2C"  // graphite3
    baseColor4: "#252525"  // graphite2
    baseColor5: "#212121"  // graphite

    primaryColor1: "#88B0FF"  // blue3
    primaryColor2: "#4D869EFF"  // blue4 0.3
    primaryColor3: "#33869EFF"  // blue4 0.2

    dangerColor1: "#FF5C7B"  // red3
    dangerColor2: "#4DFF5C7B"  // red3 0.3
    dangerColor3: "#33FF5C7B"  // red3 0.2

    warningColor1: "#F6793C"  // warning_orange
    warningColor2: "#33F6793C"  // warning_orange 0.2
    warningColor3: "#1AF6793C"  // warning_orange 0.1

    successColor1: "#60C370"  // green3
    successColor2: "#3360C370"  // green3 0.2
    successColor3: "#4D60C370"  // green3 0.3

    mentionColor1: "#7BE5FF"  // turquoise3
    mentionColor2: "#4D0DA4C9"  // turquoise4 0.3
    mentionColor3: "#330DA4C9"  // turquoise4 0.2
    mentionColor4: "#1A0DA4C9"  // turquoise4 0.1

    pinColor1: "#FFA67B"  // orange3
    pinColor2: "#33FE8F59"  // orange4 0.2
    pinColor3: "#1AFE8F59"  // orange4 0.1

    directColor1: "#FFFFFF"  // white
    directColor2: "#E6FFFFFF"  // white 0.9
    directColor3: "#CCFFFFFF"  // white 0.8
    directColor4: "#B3FFFFFF"  // white 0.7
    directColor5: "#66FFFFFF"  // white 0.4
    directColor6: "#33FFFFFF"  // white 0.2
    directColor7: "#1AFFFFFF"  // white 0.1
    directColor8: "#0DFFFFFF"  // white 0.05
    directColor9: "#33FFFFFF"  // white 0.2

    indirectColor1: "#000000"  // black
    indirectColor2: "#B3000000"  // black 0.7
    indirectColor3: "#66000000"  // black 0.4

    miscColor1: "#AAC6FF"  // blue5
    miscColor2: "#887AF9"  // purple
    miscColor3: "#51D0F0"  // cyan
    miscColor4: "#D37EF4"  // violet
    miscColor5: "#FA6565"  // red2
    miscColor6: "#FE8F59"  // orange
    miscColor7: "#FFCA0F"  // yellow
    miscColor8: "#93DB33"  // green4
    miscColor9: "#10A88E"  // moss2
    miscColor10: "#AD4343"  // brown3
    miscColor11: "#EAD27B"  // yellow2
    miscColor12: "#AFB551"  // green6

    dropShadow2: "#056B6F76"  // blue8 0.02
    velkorFloatingButtonHighlight: "#4D869EFF"  // blue4 0.3
    velkorLoadingHighlight: "#08FFFFFF"  // white 0.03
    velkorLoadingHighlight2: "#12FFFFFF"  // white 0.07
    messageHighlightColor: "#33869EFF"  // blue4 0.2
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
        property color highlightColor: "#0D88B0FF"  // blue3 0.05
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
        property color emojiReactionActiveBackground: "#4360DF"  // blue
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
