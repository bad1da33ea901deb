import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1

TestCase {
    id: testCase
    name: "ButtonsAndIndicators"
    when: windowShown
    visible: true
    width: 600
    height: 400

    Component {
        id: button
        VelkorButton {}
    }

    Component {
        id: roundButton
        VelkorRoundButton {}
    }

    Component {
        id: flatRoundButton
        VelkorFlatRoundButton { x: 100; y: 100; icon.name: "more"; tooltip.text: "More" }
    }
    Component {
        id: tooltipNavButton
        VelkorNavBarTabButton { x: 100; y: 100; name: "Ann"; tooltip.text: "Ann · Online" }
    }

    Component {
        id: mutedChat
        VelkorChatListItem { x: 100; y: 100; width: 288; name: "general"; muted: true }
    }
    Component {
        id: descriptionRow
        VelkorDescriptionListItem { x: 100; y: 100; width: 300; title: "Key"; subTitle: "0x04ab"; asset.name: "copy"; tooltip.text: "Copy" }
    }

    // A click answers the tooltip: it goes and stays away while the pointer
    // stays, so it never covers the menu the click opened.
    function test_aClickClosesTheTooltip_data() {
        return [
            { tag: "flat round button", component: flatRoundButton },
            { tag: "navigation button", component: tooltipNavButton },
            { tag: "chat row's unmute", component: mutedChat, target: "tiny/muted-icon", tip: "unmuteTooltip" },
            { tag: "description row's button", component: descriptionRow, target: "descriptionIconButton" }
        ]
    }
    function test_aClickClosesTheTooltip(data) {
        var row = createTemporaryObject(data.component, testCase)
        var b = data.target ? findChild(row, data.target) : row
        // A tooltip is a popup among its item's resources, not its children.
        var tip = row.tooltip
        if (data.tip) {
            var holders = [b]
            for (var c = 0; c < b.children.length; ++c)
                holders.push(b.children[c])
            for (var h = 0; h < holders.length; ++h)
                for (var r = 0; r < holders[h].resources.length; ++r)
                    if (holders[h].resources[r].objectName === data.tip)
                        tip = holders[h].resources[r]
        }
        verify(b && tip)
        mouseMove(b, b.width / 2, b.height / 2)
        tryCompare(tip, "visible", true)
        mouseClick(b)
        compare(tip.visible, false)
        // Still under the pointer, the tooltip is answered: it stays away
        // whatever its delay.
        mouseMove(b, b.width / 2 + 1, b.height / 2)
        verify(tip.shown)
        verify(tip.dismissed)
        compare(tip.visible, false)
        mouseMove(testCase, 5, 5)
        tryCompare(tip, "shown", false)
        mouseMove(b, b.width / 2, b.height / 2)
        tryCompare(tip, "visible", true)
    }

    // Each line of the chat header is cut on the right at its room and shows
    // its whole text in a tool tip below, half a second after the pointer
    // came, only while it is cut.
    Component {
        id: chatHeader
        VelkorChatInfoButton { x: 20; y: 20; muted: false; pinnedMessagesCount: 2 }
    }
    function test_chatHeaderLinesShowTheirWholeTextWhenCut_data() {
        var words = "A very long name of a chat that goes on well past the room the header gives it"
        return [
            { tag: "cut title", line: "velkorChatInfoButtonNameText", props: { title: words + words }, whole: words + words },
            { tag: "cut subtitle", line: "velkorChatInfoButtonSubTitleText", props: { title: "general", subTitle: words },
              whole: words },
            { tag: "whole title", line: "velkorChatInfoButtonNameText", props: { title: "general" }, whole: "" },
            { tag: "whole subtitle", line: "velkorChatInfoButtonSubTitleText", props: { title: "general", subTitle: "Plans" },
              whole: "" },
            { tag: "pinned count", line: "VelkorChatInfo_pinText", props: { title: "general" }, whole: "" }
        ]
    }
    function test_chatHeaderLinesShowTheirWholeTextWhenCut(data) {
        var b = createTemporaryObject(chatHeader, testCase, data.props)
        var line = findChild(b, data.line)
        verify(line && line.tip)
        compare(line.elide, Text.ElideRight)
        compare(line.tip.orientation, VelkorToolTip.Orientation.Bottom)
        compare(line.tip.delay, 500)
        waitForRendering(b)
        compare(line.truncated, data.whole !== "")
        mouseMove(line, 5, line.height / 2)
        if (data.whole === "") {
            verify(!line.tip.shown)
            compare(line.tip.visible, false)
            return
        }
        tryCompare(line.tip, "shown", true)
        compare(line.tip.text, data.whole)
        tryCompare(line.tip, "opened", true, 10000)
        verify(line.tip.y >= line.height, "below the line")
        mouseMove(testCase, 5, 5)
        tryCompare(line.tip, "visible", false)
    }
    // Shown at once, the tool tip would cover the header the pointer only
    // crosses: it waits its delay.
    function test_chatHeaderTipWaitsItsDelay() {
        var b = createTemporaryObject(chatHeader, testCase, { title: "general", subTitle: "word ".repeat(80) })
        var line = findChild(b, "velkorChatInfoButtonSubTitleText")
        waitForRendering(b)
        mouseMove(line, 5, line.height / 2)
        tryCompare(line.tip, "shown", true)
        var shownAt = Date.now()
        tryCompare(line.tip, "opened", true, 10000)
        verify(Date.now() - shownAt >= 400, "opened after " + (Date.now() - shownAt) + " ms")
    }

    Component {
        id: emojiButton
        VelkorButton { size: VelkorBaseButton.Size.Small }
    }

    // A button's emoji is the kit's picture, so it shows without a colour
    // emoji font; one the kit has no picture of stays text.
    function test_aButtonsEmojiIsAPicture() {
        var b = createTemporaryObject(emojiButton, testCase, { "asset.emoji": "🌵" })
        var picture = findChild(b, "buttonEmoji")
        verify(picture.visible)
        verify(String(picture.source).indexOf("/svg/1f335.svg") > 0, picture.source)
        tryCompare(picture, "status", Image.Ready)
        verify(b.implicitWidth >= picture.width)
        b.asset.emoji = "x"
        compare(String(picture.source), "")
        verify(picture.width > 0)
    }

    Component {
        id: blocks
        VelkorBlockProgressBar { width: 100 }
    }

    Component {
        id: labeled
        VelkorLabeledSlider {}
    }

    // A screen's binding: the meter is told the strength of what is typed.
    Component {
        id: strengthOfField
        Item {
            property alias field: field
            property alias meter: meter
            TextInput { id: field }
            VelkorPasswordStrengthIndicator {
                id: meter
                strength: field.text === "" ? VelkorPasswordStrengthIndicator.Strength.None
                                            : Math.min(field.text.length, 5)
            }
        }
    }

    Component {
        id: navButton
        VelkorNavBarTabButton {}
    }

    Component {
        id: badge
        VelkorBadge {}
    }

    function test_paddingBySizeAndContent_data() {
        var S = VelkorBaseButton.Size
        return [
            { tag: "large text", size: S.Large, text: "Go", icon: "", h: 24, v: 11 },
            { tag: "large text and icon", size: S.Large, text: "Go", icon: "send", h: 18, v: 11 },
            { tag: "large icon only", size: S.Large, text: "", icon: "send", h: 6, v: 6 },
            { tag: "small text", size: S.Small, text: "Go", icon: "", h: 12, v: 10 },
            { tag: "small text and icon", size: S.Small, text: "Go", icon: "send", h: 16, v: 10 },
            { tag: "tiny text", size: S.Tiny, text: "Go", icon: "", h: 12, v: 5 },
            { tag: "tiny icon only", size: S.Tiny, text: "", icon: "send", h: 4, v: 4 }
        ]
    }

    function test_paddingBySizeAndContent(data) {
        var b = createTemporaryObject(button, testCase, { size: data.size, text: data.text })
        b.asset.name = data.icon
        compare(b.horizontalPadding, data.h)
        compare(b.verticalPadding, data.v)
        compare(b.radius, data.size === VelkorBaseButton.Size.Tiny ? 6 : 8)
    }

    function labelOf(b) {
        var row = b.contentItem.children[0]
        for (var i = 0; i < row.children.length; ++i) {
            var it = row.children[i].item
            if (it && it.text === b.text)
                return it
        }
        return null
    }

    // A button given less room than its text elides the text once and stays
    // so; its implicit width still asks for the whole text.
    function test_narrowedButtonSettles_data() {
        return [
            { tag: "text only", icon: "", side: 0 },
            { tag: "text and icon", icon: "send", side: 24 + 6 }
        ]
    }

    function test_narrowedButtonSettles(data) {
        var text = "Fetch older messages from the history nodes"
        var free = createTemporaryObject(button, testCase, { text: text })
        free.asset.name = data.icon
        var narrow = createTemporaryObject(button, testCase, { text: text, width: 120 })
        narrow.asset.name = data.icon
        waitForRendering(narrow)
        var label = labelOf(narrow)
        verify(label !== null)
        compare(narrow.implicitWidth, free.implicitWidth)
        compare(label.width, narrow.availableWidth - data.side)
        verify(label.truncated)
        wait(50)
        compare(label.width, narrow.availableWidth - data.side)
        compare(narrow.implicitWidth, free.implicitWidth)
        compare(labelOf(free).width, labelOf(free).implicitWidth)
    }

    function test_loadingButtonTakesNoClickAndKeepsItsColour() {
        var b = createTemporaryObject(button, testCase, { text: "Send", loading: true })
        var spy = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"clicked\" }", testCase)
        spy.target = b
        mouseMove(b, b.width / 2, b.height / 2)
        mouseClick(b)
        mouseWheel(b, b.width / 2, b.height / 2, 0, 120)
        compare(spy.count, 0)
        verify(Qt.colorEqual(b.background.color, b.normalColor))
        b.loading = false
        mouseClick(b)
        compare(spy.count, 1)
    }

    function test_enterPressesAFocusedButton_data() {
        return [
            { tag: "Return", key: Qt.Key_Return, loading: false, clicks: 1 },
            { tag: "Enter", key: Qt.Key_Enter, loading: false, clicks: 1 },
            { tag: "Space", key: Qt.Key_Space, loading: false, clicks: 1 },
            { tag: "Return while loading", key: Qt.Key_Return, loading: true, clicks: 0 }
        ]
    }
    function test_enterPressesAFocusedButton(data) {
        var b = createTemporaryObject(button, testCase, { text: "Next", loading: data.loading })
        var spy = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"clicked\" }", testCase)
        spy.target = b
        b.forceActiveFocus()
        keyClick(data.key)
        compare(spy.count, data.clicks)
    }

    // Three choices, the middle one disabled; a click sets the chosen index
    // while the checks stay bound to it.
    Component {
        id: radioRow
        Row {
            property int chosen: 0
            property alias first: one
            property alias last: three
            ButtonGroup { id: choices }
            VelkorRadioButton { id: one; text: "One"; ButtonGroup.group: choices; checked: parent.chosen === 0; onClicked: parent.chosen = 0 }
            VelkorRadioButton { text: "Two"; enabled: false; ButtonGroup.group: choices; checked: parent.chosen === 1; onClicked: parent.chosen = 1 }
            VelkorRadioButton { id: three; text: "Three"; ButtonGroup.group: choices; checked: parent.chosen === 2; onClicked: parent.chosen = 2 }
        }
    }
    function test_arrowsChooseTheNextEnabledRadio_data() {
        return [
            { tag: "Right", key: Qt.Key_Right, chosen: 2 },
            { tag: "Down", key: Qt.Key_Down, chosen: 2 },
            { tag: "Left wraps", key: Qt.Key_Left, chosen: 2 },
            { tag: "Up wraps", key: Qt.Key_Up, chosen: 2 }
        ]
    }
    function test_arrowsChooseTheNextEnabledRadio(data) {
        var row = createTemporaryObject(radioRow, testCase)
        row.first.forceActiveFocus()
        keyClick(data.key)
        compare(row.chosen, data.chosen)
        verify(row.last.activeFocus)
        verify(row.last.checked && !row.first.checked)
        // The checks are still bound to the choice.
        row.chosen = 0
        verify(row.first.checked && !row.last.checked)
    }

    Component {
        id: categoryButton
        VelkorChatListCategoryItemButton { icon.name: "add" }
    }
    Component {
        id: secondaryFlatButton
        VelkorFlatRoundButton { type: VelkorFlatRoundButton.Type.Secondary; icon.name: "add" }
    }

    // The type colours the icon unless the icon is given a colour of its own.
    function test_flatRoundIconColour_data() {
        return [
            { tag: "type colour", component: secondaryFlatButton, color: Theme.palette.directColor1 },
            { tag: "category item button", component: categoryButton, color: Theme.palette.directColor4 }
        ]
    }
    function test_flatRoundIconColour(data) {
        var b = createTemporaryObject(data.component, testCase)
        var icon = findChild(b, "add-icon")
        verify(Qt.colorEqual(icon.color, data.color), String(icon.color))
        b.enabled = false
        verify(Qt.colorEqual(icon.color, Theme.palette.baseColor1))
    }

    Component {
        id: tagItem
        VelkorTagItem { text: "Alice" }
    }

    function test_tagItemCloseSitsEightPastTheText() {
        var t = createTemporaryObject(tagItem, testCase)
        var close = findChild(t, "close-icon")
        var label = null
        for (var i = 0; i < t.contentItem.children.length; ++i)
            if (t.contentItem.children[i].text === "Alice")
                label = t.contentItem.children[i]
        compare(close.mapToItem(t.contentItem, 0, 0).x - (label.x + label.width), 8)
        compare(close.width, 20)
        var spy = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"closed\" }", testCase)
        spy.target = t
        mouseClick(close)
        compare(spy.count, 1)
        t.isReadonly = true
        compare(close.visible, false)
    }

    function test_disabledSecondaryRoundButton() {
        var b = createTemporaryObject(roundButton, testCase, { type: VelkorRoundButton.Type.Secondary, enabled: false })
        verify(Qt.colorEqual(b.color, Theme.palette.baseColor1))
    }

    function test_blockColours() {
        var bar = createTemporaryObject(blocks, testCase, { steps: 5, completedSteps: 3, blockSet: 2 })
        var p = Theme.palette
        var expected = [p.primaryColor1, p.primaryColor1, p.successColor1, p.blockProgressBarColor, p.blockProgressBarColor]
        for (var i = 0; i < 5; ++i)
            verify(Qt.colorEqual(bar.blockColorAt(i), expected[i]), "block " + i)
        bar.error = true
        verify(Qt.colorEqual(bar.blockColorAt(0), p.dangerColor1))
        verify(Qt.colorEqual(bar.blockColorAt(1), p.blockProgressBarColor))
    }

    function test_labeledSliderText() {
        var slider = createTemporaryObject(labeled, testCase, { model: ["a", "b", "c"] })
        slider.value = 2
        compare(slider.currentText, "c")
        compare(slider.to, 2)
        // One mark per choice at (track width - mark width / 2) / (count - 1) * index.
        slider.width = 360
        compare(findChild(slider, "choice0").x, 0)
        compare(findChild(slider, "choice1").x, 177.5)
        compare(findChild(slider, "choice2").x, 355)
    }

    function test_navBarBadgeOffset_data() {
        return [{ tag: "5", value: 5, margin: -18 }, { tag: "42", value: 42, margin: -21 }, { tag: "120", value: 120, margin: -22 }]
    }

    function test_navBarBadgeOffset(data) {
        var b = createTemporaryObject(navButton, testCase)
        b.badge.value = data.value
        compare(b.badge.anchors.leftMargin, data.margin)
    }

    function test_badgeSizes_data() {
        return [
            { tag: "dot", value: 0, w: 10, h: 10, text: "" },
            { tag: "one digit", value: 7, w: 18, h: 18, text: "7" },
            { tag: "two digits", value: 42, w: 26, h: 18, text: "42" },
            { tag: "above 99", value: 100, w: 28, h: 18, text: "99+" }
        ]
    }

    function test_badgeSizes(data) {
        var b = createTemporaryObject(badge, testCase, { value: data.value })
        compare(b.implicitWidth, data.w)
        compare(b.implicitHeight, data.h)
        var label = b.children[0]
        compare(label.visible, data.text !== "")
        if (data.text !== "")
            compare(label.text, data.text)
        b.border.width = 2
        compare(b.implicitWidth, data.w + 2)
    }

    // The meter follows the field at every length, also once the field was
    // emptied and typed into again.
    function test_strengthFollowsTheFieldAfterEmptying() {
        var screen = createTemporaryObject(strengthOfField, testCase)
        var labels = ["", "Very weak", "Weak", "So-so", "Good", "Great"]
        for (var round = 0; round < 2; ++round) {
            for (var length = 1; length <= 6; ++length) {
                screen.field.text = "abcdef".substring(0, length)
                var expected = Math.min(length, 5)
                compare(screen.meter.strength, expected, "round " + round + ", length " + length)
                compare(screen.meter.text, labels[expected])
                compare(screen.meter.value, expected / 5)
            }
            screen.field.text = ""
            compare(screen.meter.strength, VelkorPasswordStrengthIndicator.Strength.None)
            compare(screen.meter.text, "")
            compare(screen.meter.value, 0)
        }
    }

    // Words on a primary button read in both palettes: WCAG AA asks 4.5:1
    // for text, at rest and under the pointer.
    VelkorLightTheme { id: lightPalette }
    VelkorDarkTheme { id: darkPalette }
    function luminance(c) {
        function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }
    function contrast(a, b) {
        var la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    function test_primaryButtonWordsHaveContrast_data() {
        return [{ tag: "light", palette: lightPalette }, { tag: "dark", palette: darkPalette }]
    }
    function test_primaryButtonWordsHaveContrast(data) {
        var before = Theme.palette
        Theme.setTheme(data.palette)
        try {
            var b = createTemporaryObject(button, testCase, { text: "Send", type: VelkorBaseButton.Type.Primary })
            verify(Qt.colorEqual(b.normalColor, data.palette.primaryColor1))
            var atRest = contrast(b.textColor, b.normalColor)
            var hovered = contrast(b.textColor, b.hoverColor)
            verify(atRest >= 4.5, "at rest " + atRest.toFixed(2))
            verify(hovered >= 4.5, "hovered " + hovered.toFixed(2))
        } finally {
            Theme.setTheme(before)
        }
    }

    // Every button of the kit shows a ring when Tab brings the focus to it,
    // and none when a click does.
    Component { id: ringPrimary; VelkorButton { text: "Sign"; type: VelkorBaseButton.Type.Primary } }
    Component { id: ringFlat; VelkorFlatButton { text: "Cancel" } }
    Component { id: ringChatInfo; VelkorChatInfoButton { title: "general" } }
    Component { id: ringIconTab; VelkorIconTabButton { icon.name: "chat" } }
    Component { id: ringNavigation; VelkorNavigationButton { height: 24 } }
    Component { id: ringPicker; VelkorPickerButton { text: "Account" } }
    Component { id: ringSwitchTab; VelkorSwitchTabButton { text: "Assets" } }
    Component { id: ringTab; VelkorTabButton { text: "All" } }
    Component { id: ringIconText; VelkorIconTextButton { text: "Add"; velkorIcon: "add" } }
    Component { id: ringCheckBox; VelkorCheckBox { text: "Remember" } }
    Component { id: ringSwitch; VelkorSwitch { text: "Hide" } }
    Component { id: ringRadio; VelkorRadioButton { text: "One" } }
    Component { id: ringColorRadio; VelkorColorRadioButton { radioButtonColor: "#2A4AF5" } }
    Component {
        id: ringPair
        Row {
            property Item first: first
            property Item second: null
            spacing: 20
            VelkorButton { id: first; text: "Before" }
        }
    }
    function test_keyboardFocusShowsARing_data() {
        return [
            { tag: "primary button", component: ringPrimary },
            { tag: "flat button", component: ringFlat },
            { tag: "chat info button", component: ringChatInfo },
            { tag: "icon tab button", component: ringIconTab },
            { tag: "navigation button", component: ringNavigation },
            { tag: "picker button", component: ringPicker },
            { tag: "switch tab button", component: ringSwitchTab },
            { tag: "tab button", component: ringTab },
            { tag: "icon text button", component: ringIconText },
            { tag: "check box", component: ringCheckBox },
            { tag: "switch", component: ringSwitch },
            { tag: "radio button", component: ringRadio },
            { tag: "colour radio button", component: ringColorRadio }
        ]
    }
    function test_keyboardFocusShowsARing(data) {
        var pair = createTemporaryObject(ringPair, testCase, { x: 40, y: 40 })
        var b = data.component.createObject(pair)
        pair.second = b
        var ring = findChild(b, "focusRing")
        verify(ring)
        waitForRendering(pair)
        mouseClick(b)
        verify(b.activeFocus)
        verify(!ring.visible, "no ring after a click")
        pair.first.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(b.activeFocus, "Tab reaches it")
        verify(ring.visible, "a ring after Tab")
        // Outside the control's edge, in the palette's primary colour.
        var at = ring.mapToItem(b, 0, 0)
        var around = ring.parent.mapToItem(b, 0, 0)
        verify(at.x < around.x && at.y < around.y)
        verify(ring.border.width >= 2)
        verify(Qt.colorEqual(ring.border.color, Theme.palette.primaryColor1))
        keyClick(Qt.Key_Backtab)
        verify(pair.first.activeFocus)
        verify(!ring.visible)
    }

    // The round icon buttons take Tab as the other buttons do: a ring, and
    // Enter, Return or Space press them; a loading one takes no key. A click leaves the focus where it was.
    Component { id: ringRound; VelkorRoundButton { icon.name: "add" } }
    Component { id: ringFlatRound; VelkorFlatRoundButton { icon.name: "more" } }
    Component { id: ringBack; VelkorBackButton {} }
    function test_tabReachesARoundButtonAndKeysPressIt_data() {
        var cases = []
        var buttons = [{ name: "round", component: ringRound }, { name: "flat round", component: ringFlatRound },
                       { name: "back", component: ringBack }]
        var keys = [{ name: "Return", key: Qt.Key_Return }, { name: "Enter", key: Qt.Key_Enter },
                    { name: "Space", key: Qt.Key_Space }]
        buttons.forEach(function (b) {
            keys.forEach(function (k) {
                cases.push({ tag: b.name + ", " + k.name, component: b.component, key: k.key, loading: false, clicks: 1 })
            })
            cases.push({ tag: b.name + ", Return while loading", component: b.component, key: Qt.Key_Return,
                         loading: true, clicks: 0 })
        })
        return cases
    }
    function test_tabReachesARoundButtonAndKeysPressIt(data) {
        var pair = createTemporaryObject(ringPair, testCase, { x: 40, y: 40 })
        var b = data.component.createObject(pair, { loading: data.loading })
        var spy = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"clicked\" }", testCase)
        spy.target = b
        var ring = findChild(b, "focusRing")
        verify(ring)
        waitForRendering(pair)
        pair.first.forceActiveFocus()
        if (!data.loading) {
            mouseClick(b)
            compare(spy.count, 1)
            verify(pair.first.activeFocus, "a click takes no focus")
            spy.clear()
        }
        keyClick(Qt.Key_Tab)
        verify(b.activeFocus, "Tab reaches it")
        verify(ring.visible, "a ring after Tab")
        keyClick(data.key)
        compare(spy.count, data.clicks)
        keyClick(Qt.Key_Backtab)
        verify(pair.first.activeFocus)
        verify(!ring.visible)
    }
}
