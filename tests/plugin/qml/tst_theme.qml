import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

TestCase {
    name: "Theme"

    VelkorBaseText { id: plainText; text: "a" }
    VelkorBaseText { id: sizedText; text: "b"; font.pixelSize: 11 }

    VelkorLightTheme { id: light }
    VelkorDarkTheme { id: dark }
    ThemePalette { id: odd; name: "sepia" }

    function cleanup() {
        Theme.setTheme(light)
        Theme.updateFontSize(Theme.FontSizeM)
    }

    function test_startsLightWithMediumSizes() {
        compare(Theme.palette.name, "light")
        compare(Theme.primaryTextFontSize, 15)
        compare(Theme.secondaryTextFontSize, 14)
        compare(Theme.tertiaryTextFontSize, 12)
        compare(Theme.asideTextFontSize, 10)
    }

    function test_fontSizes_data() {
        return [
            { tag: "XS", size: Theme.FontSizeXS, expected: [13, 12, 10, 8] },
            { tag: "S", size: Theme.FontSizeS, expected: [14, 13, 11, 9] },
            { tag: "M", size: Theme.FontSizeM, expected: [15, 14, 12, 10] },
            { tag: "L", size: Theme.FontSizeL, expected: [16, 15, 13, 11] },
            { tag: "XL", size: Theme.FontSizeXL, expected: [17, 16, 14, 12] },
            { tag: "XXL", size: Theme.FontSizeXXL, expected: [18, 17, 15, 13] }
        ]
    }

    function test_fontSizes(data) {
        Theme.updateFontSize(data.size)
        compare([Theme.primaryTextFontSize, Theme.secondaryTextFontSize,
                 Theme.tertiaryTextFontSize, Theme.asideTextFontSize], data.expected)
    }

    // The heading sizes follow the setting with the primary size.
    function test_headingSizesFollowThePrimarySize_data() {
        return [
            { tag: "M", size: Theme.FontSizeM, expected: [17, 20, 24, 26] },
            { tag: "XS", size: Theme.FontSizeXS, expected: [15, 18, 22, 24] },
            { tag: "XXL", size: Theme.FontSizeXXL, expected: [20, 23, 27, 29] }
        ]
    }

    function test_headingSizesFollowThePrimarySize(data) {
        Theme.updateFontSize(data.size)
        compare([Theme.headingFontSize, Theme.titleFontSize, Theme.largeTitleFontSize, Theme.displayFontSize],
                data.expected)
    }

    // A base text without a size of its own takes the primary size, and
    // keeps following it; one with a size keeps that.
    function test_baseTextFollowsThePrimarySize() {
        compare(plainText.font.pixelSize, 15)
        Theme.updateFontSize(Theme.FontSizeXXL)
        compare(plainText.font.pixelSize, 18)
        compare(sizedText.font.pixelSize, 11)
    }

    function test_unknownFontSizeChangesNothing_data() {
        return [{ tag: "six", size: 6 }, { tag: "negative", size: -1 }, { tag: "text", size: "2" },
                { tag: "fraction", size: 1.5 }]
    }

    function test_unknownFontSizeChangesNothing(data) {
        Theme.updateFontSize(Theme.FontSizeXL)
        Theme.updateFontSize(data.size)
        compare(Theme.primaryTextFontSize, 17)
    }

    function test_enumValues() {
        compare([Theme.FontSizeXS, Theme.FontSizeS, Theme.FontSizeM, Theme.FontSizeL,
                 Theme.FontSizeXL, Theme.FontSizeXXL], [0, 1, 2, 3, 4, 5])
    }

    function test_colorTable() {
        compare(Object.keys(VelkorColors.colors).length, 61)
        compare(VelkorColors.colors["warning_orange"], "#F6793C")
        compare(VelkorColors.colors["brown2Hovered"], "#7C6926")
    }

    function test_paletteValues_data() {
        return [
            { tag: "light base", palette: light, role: "baseColor1", expected: "#939ba1" },
            { tag: "dark base", palette: dark, role: "baseColor5", expected: "#212121" },
            { tag: "light primary3", palette: light, role: "primaryColor3", expected: "#1a4360df" },
            { tag: "dark primary2", palette: dark, role: "primaryColor2", expected: "#4d869eff" },
            { tag: "light success2", palette: light, role: "successColor2", expected: "#1a4ebc60" },
            { tag: "dark direct6", palette: dark, role: "directColor6", expected: "#33ffffff" },
            { tag: "light direct6", palette: light, role: "directColor6", expected: "#4d000000" },
            { tag: "dark indirect1", palette: dark, role: "indirectColor1", expected: "#000000" },
            { tag: "light misc11", palette: light, role: "miscColor11", expected: "#9b832f" },
            { tag: "dark misc11", palette: dark, role: "miscColor11", expected: "#ead27b" },
            { tag: "light loading2", palette: light, role: "velkorLoadingHighlight2", expected: "#66ffffff" },
            { tag: "dark block", palette: dark, role: "blockProgressBarColor", expected: "#1affffff" },
            { tag: "light shadow", palette: light, role: "dropShadow", expected: "#1f000000" },
            { tag: "dark shadow", palette: dark, role: "dropShadow", expected: "#14000000" },
            { tag: "backdrop", palette: dark, role: "backdropColor", expected: "#66000000" }
        ]
    }

    function test_paletteValues(data) {
        compare(data.palette[data.role].toString(), data.expected)
    }

    function test_groups() {
        compare(light.velkorBadge.hoverBorderColor.toString(), "#dde3f3")
        compare(dark.velkorBadge.hoverBorderColor.toString(), "#353a4d")
        compare(dark.velkorMenu.hoverBackgroundColor, dark.directColor7)
        compare(light.velkorListItem.secondaryHoverBackgroundColor.toString(), "#eceffc")
        compare(light.velkorMessage.emojiReactionActiveBackgroundHovered,
                Qt.darker(light.velkorMessage.emojiReactionActiveBackground, 1.1))
        compare(dark.customisationColors.yinYang.toString(), "#ffffff")
        compare(light.customisationColorsArray.length, 12)
        compare(light.customisationColorsArray[3], light.customisationColors.army)
        compare(light.communityColorsArray.length, 8)
        compare(light.communityColorsArray[2], light.customisationColors.magenta)
        compare(light.identiconRingColors.length, 32)
        compare(dark.identiconRingColors[31], "#00F0B6")
        compare(light.userCustomizationColors.length, 12)
        compare(dark.userCustomizationColors[6], "#93DB33")
    }

    function test_getColorAlphaZeroCountsAsAbsent() {
        compare(light.getColor("blue", 0).toString(), "#4360DF")
        compare(light.getColor("blue", 0.5).toString(), "#804360df")
    }

    function test_hoverColor() {
        compare(light.hoverColor("#808080"), Qt.darker("#808080", 1.1))
        compare(dark.hoverColor("#808080"), Qt.lighter("#808080", 1.1))
        compare(odd.hoverColor("#808080"), Qt.lighter("#808080", 1.1))
    }

    function test_switchTabFollowsThePalette() {
        Theme.setTheme(dark)
        compare(Theme.palette.velkorSwitchTab.barBackgroundColor, dark.primaryColor3)
        compare(Theme.palette.velkorSwitchTab.selectedTextColor, dark.indirectColor1)
        Theme.setTheme(light)
        compare(Theme.palette.velkorSwitchTab.barBackgroundColor, light.primaryColor3)
    }

    function test_fontsAreLoaded() {
        tryCompare(light.baseFont, "status", FontLoader.Ready)
        compare(light.baseFont.name, "Inter")
        tryCompare(light.codeFont, "status", FontLoader.Ready)
        verify(light.codeFont.name.length > 0)
        tryCompare(light.monoFont, "status", FontLoader.Ready)
        // Inter's medium and bold load with the palette, the mono and code
        // faces (regular, medium and bold) shortly after; the unused weights
        // never.
        tryVerify(function() { return light.d.loaders.length === 6 })
        for (var i = 0; i < light.d.loaders.length; ++i)
            tryCompare(light.d.loaders[i], "status", FontLoader.Ready)
    }
}
