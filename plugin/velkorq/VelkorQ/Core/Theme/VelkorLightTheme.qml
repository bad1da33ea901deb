import QtQuick 2.15

ThemePalette {
    id: root

    name: "light"

    baseColor1: "#939BA1"  // grey5
    baseColor2: "#EEF2F5"  // grey4
    baseColor3: "#E9EDF1"  // grey3
    baseColor4: "#F6F8FA"  // grey2
    baseColor5: "#F0F2F5"  // grey

    primaryColor1: "#4360DF"  // blue
    primaryColor2: "#334360DF"  // blue 0.2
    primaryColor3: "#1A4360DF"  // blue 0.1

    dangerColor1: "#FF2D55"  // red
    dangerColor2: "#33FF2D55"  // red 0.2
    dangerColor3: "#1AFF2D55"  // red 0.1

    warningColor1: "#F6793C"  // warning_orange
    warningColor2: "#33F6793C"  // warning_orange 0.2
    warningColor3: "#1AF6793C"  // warning_orange 0.1

    successColor1: "#4EBC60"  // green
    successColor2: "#1A4EBC60"  // green 0.1
    successColor3: "#334EBC60"  // green 0.2

    mentionColor1: "#0DA4C9"  // turquoise
    mentionColor2: "#4D07BCE9"  // turquoise2 0.3
    mentionColor3: "#3307BCE9"  // turquoise2 0.2
    mentionColor4: "#1A07BCE9"  // turquoise2 0.1

    pinColor1: "#FE8F59"  // orange
    pinColor2: "#33FF9F0F"  // orange2 0.2
    pinColor3: "#1AFF9F0F"  // orange2 0.1

    directColor1: "#000000"  // black
    directColor2: "#E6000000"  // black 0.9
    directColor3: "#CC000000"  // black 0.8
    directColor4: "#B3000000"  // black 0.7
    directColor5: "#66000000"  // black 0.4
    directColor6: "#4D000000"  // black 0.3
    directColor7: "#1A000000"  // black 0.1
    directColor8: "#0D000000"  // black 0.05
    directColor9: "#33000000"  // black 0.2

    indirectColor1: "#FFFFFF"  // white
    indirectColor2: "#B3FFFFFF"  // white 0.7
    indirectColor3: "#66FFFFFF"  // white 0.4

    miscColor1: "#2946C4"  // blue2
    miscColor2: "#887AF9"  // purple
    miscColor3: "#51D0F0"  // cyan
    miscColor4: "#D37EF4"  // violet
    miscColor5: "#FA6565"  // red2
    miscColor6: "#FE8F59"  // orange
    miscColor7: "#FFCA0F"  // yellow
    miscColor8: "#7CDA00"  // green2
    miscColor9: "#26A69A"  // moss
    miscColor10: "#8B3131"  // brown
    miscColor11: "#9B832F"  // brown2
    miscColor12: "#9EA85D"  // green5

    dropShadow2: "#0509101C"  // blue7 0.02
    velkorFloatingButtonHighlight: "#CDF2FB"  // blueHijab
    velkorLoadingHighlight: "#80D7DEE4"  // lightPattensBlue 0.5
    velkorLoadingHighlight2: indirectColor3
    messageHighlightColor: "#334360DF"  // blue 0.2
    blockProgressBarColor: baseColor3

    userCustomizationColors: ["#2946C4", "#887AF9", "#51D0F0", "#D37EF4", "#FA6565", "#FFCA0F",
        "#7CDA00", "#26A69A", "#8B3131", "#9B832F", "silver", "darkgrey"]

    velkorAppLayout: QtObject {
        property color backgroundColor: root.white
        property color rightPanelBackgroundColor: root.white
    }

    velkorAppNavBar: QtObject {
        property color backgroundColor: root.baseColor2
    }

    velkorToastMessage: QtObject {
        property color backgroundColor: root.white
    }

    velkorListItem: QtObject {
        property color backgroundColor: root.white
        property color secondaryHoverBackgroundColor: "#ECEFFC"  // blue6
        property color highlightColor: "#0D4360DF"  // blue 0.05
    }

    velkorChatListItem: QtObject {
        property color hoverBackgroundColor: root.baseColor2
        property color selectedBackgroundColor: root.baseColor3
    }

    velkorChatListCategoryItem: QtObject {
        property color buttonHoverBackgroundColor: root.directColor8
    }

    velkorNavigationListItem: QtObject {
        property color hoverBackgroundColor: root.baseColor2
        property color selectedBackgroundColor: root.baseColor3
    }

    velkorBadge: QtObject {
        property color foregroundColor: root.white
        property color borderColor: root.baseColor4
        property color hoverBorderColor: "#DDE3F3"
    }

    velkorChatInfoButton: QtObject {
        property color backgroundColor: root.white
        property color hoverBackgroundColor
    }

    velkorMenu: QtObject {
        property color backgroundColor: root.white
        property color hoverBackgroundColor: root.baseColor2
        property color separatorColor: root.baseColor2
    }

    velkorModal: QtObject {
        property color backgroundColor: root.white
    }

    velkorRoundedImage: QtObject {
        property color backgroundColor: root.white
    }

    velkorChatInput: QtObject {
        property color secondaryBackgroundColor: "#E2E6E8"
    }

    velkorSelect: QtObject {
        property color menuItemBackgroundColor: root.white
        property color menuItemHoverBackgroundColor: root.baseColor2
    }

    velkorMessage: QtObject {
        property color emojiReactionBackground: "#e2e6e9"
        property color emojiReactionBackgroundHovered: "#d7dadd"
        property color emojiReactionActiveBackground: "#4360DF"  // blue
        property color emojiReactionActiveBackgroundHovered: Qt.darker(emojiReactionActiveBackground, 1.1)
    }

    customisationColors: QtObject {
        property color blue: "#2A4AF5"
        property color purple: "#7140FD"
        property color orange: "#FF7D46"
        property color army: "#216266"
        property color turquoise: "#2A799B"
        property color sky: "#1992D7"
        property color yellow: "#F6AF3C"
        property color pink: "#F66F8F"
        property color copper: "#CB6256"
        property color camel: "#C78F67"
        property color magenta: "#EC266C"
        property color yinYang: "#09101C"
    }
}
