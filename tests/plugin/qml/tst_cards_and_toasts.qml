import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Core.Theme 0.1

TestCase {
    id: testCase
    name: "CardsAndToasts"
    when: windowShown
    visible: true
    width: 1000
    height: 700

    Component { id: card; VelkorCard { advancedMode: true; maxAdvancedValue: 100; lockTimeout: 1000 } }
    Component { id: communityCard; VelkorCommunityCard { locale: Qt.locale("en_US") } }
    Component { id: pageIndicator; VelkorPageIndicator {} }
    Component { id: toast; Item { width: 600; height: 100; property alias toast: t; VelkorToastMessage { id: t; open: false } } }
    Component { id: dateLabel; VelkorDateGroupLabel {} }
    Component { id: header; VelkorSortableColumnHeader { text: "Name" } }
    Component { id: stepper; VelkorStepper { width: 300; totalSteps: 4; completedSteps: 2 } }
    Component { id: tags; VelkorCommunityTags { width: 500 } }
    Component { id: contentBlock; Rectangle { height: 120 } }
    Component { id: expandable; VelkorExpandableItem { primaryText: "Advanced"; expandableComponent: contentBlock } }
    ListModel {
        id: tagModel
        ListElement { name: "Gaming"; emoji: "🎮"; selected: false }
        ListElement { name: "Music"; emoji: "🎵"; selected: true }
        ListElement { name: "Games dev"; emoji: "🛠"; selected: false }
    }

    function test_cardLocksAfterTheAmountRests() {
        var c = createTemporaryObject(card, testCase, { preCalculatedAdvancedText: "1.5" })
        var spy = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"cardLocked\" }", testCase)
        spy.target = c
        c.advancedInput.text = "2"
        wait(500)
        c.advancedInput.text = "2.5"
        wait(400)
        // The second change restarted the timer.
        compare(spy.count, 0)
        tryCompare(spy, "count", 1, 3000)
        compare(spy.signalArguments[0][0], true)
        verify(c.locked)
    }

    function test_cardDoesNotLockOnThePreCalculatedText() {
        var c = createTemporaryObject(card, testCase, { preCalculatedAdvancedText: "1.5" })
        var spy = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"cardLocked\" }", testCase)
        spy.target = c
        c.advancedInput.text = "3"
        c.advancedInput.text = "1.5"
        wait(1300)
        compare(spy.count, 0)
        verify(!c.locked)
        c.advancedInput.text = ""
        wait(1300)
        compare(spy.count, 0)
    }

    function test_cardClickTogglesDisabledOutsideAdvancedMode() {
        var c = createTemporaryObject(card, testCase, { advancedMode: false, secondaryText: "5 VLK", disabledText: "Disabled" })
        var spy = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"clicked\" }", testCase)
        spy.target = c
        mouseClick(c, 5, 5)
        verify(c.disabled)
        compare(spy.count, 1)
        c.state = "unavailable"
        mouseClick(c, 5, 5)
        compare(spy.count, 1)
        verify(c.disabled)
        compare(c.secondaryLabel.text, "5 VLK")
        compare(c.color, Qt.rgba(0, 0, 0, 0))
    }

    function test_communityNumbers_data() {
        return [
            { tag: "whole", value: 999, text: "999" },
            { tag: "thousand", value: 1000, text: "1,000" },
            { tag: "one and a half thousand", value: 1500, text: "1.5K" },
            { tag: "exactly a million", value: 1000000, text: "1,000.0K" },
            { tag: "millions", value: 2350000, text: "2.4M" },
        ]
    }

    function test_communityNumbers(data) {
        var c = createTemporaryObject(communityCard, testCase, { members: data.value })
        compare(findChild(c, "communityMembers").text, data.text)
    }

    function test_communityCardClicksOnlyWhenLoaded() {
        var c = createTemporaryObject(communityCard, testCase, { communityId: "c1", loaded: false })
        var spy = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"clicked\" }", testCase)
        spy.target = c
        mouseClick(c)
        compare(spy.count, 0)
        c.loaded = true
        mouseClick(c)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "c1")
    }

    function test_pageIndicator_data() {
        return [
            { tag: "none", pages: 0, index: 0, shown: [] },
            { tag: "one", pages: 1, index: 0, shown: [1] },
            { tag: "three", pages: 3, index: 0, shown: [1, 2, 3] },
            { tag: "five", pages: 5, index: 4, shown: [1, 2, 3, 4, 5] },
            { tag: "ten at 0", pages: 10, index: 0, shown: [1, 2, 3, "...", 10] },
            { tag: "ten at 2", pages: 10, index: 2, shown: [1, 2, 3, 4, "...", 10] },
            { tag: "ten at 5", pages: 10, index: 5, shown: [1, "...", 5, 6, 7, "...", 10] },
            { tag: "ten at 7", pages: 10, index: 7, shown: [1, "...", 7, 8, 9, 10] },
            { tag: "ten at 9", pages: 10, index: 9, shown: [1, "...", 8, 9, 10] },
        ]
    }

    function test_pageIndicator(data) {
        var p = createTemporaryObject(pageIndicator, testCase, { totalPages: data.pages, currentIndex: data.index })
        compare(p.buttons, data.shown)
    }

    function test_pageIndicatorClickSetsTheIndex() {
        var p = createTemporaryObject(pageIndicator, testCase, { totalPages: 10, currentIndex: 5 })
        waitForRendering(p)
        mouseClick(findChild(p, "Page-10"))
        compare(p.currentIndex, 9)
        compare(p.buttons, [1, "...", 8, 9, 10])
    }

    function test_toastClosesAfterItsDurationThenAnimates() {
        var holder = createTemporaryObject(toast, testCase)
        var t = holder.toast
        var spy = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"close\" }", testCase)
        spy.target = t
        // Off the toast: under the pointer it would stay.
        mouseMove(testCase, 5, testCase.height - 5)
        t.duration = 3000
        t.show("Saved", "", "checkmark", VelkorToastMessage.Type.Success, false, "")
        verify(t.open)
        compare(t.height, 48)
        wait(1000)
        verify(t.open)
        tryCompare(t, "open", false, 5000)
        // close() comes when the 400-ms slide out has ended.
        compare(spy.count, 0)
        tryCompare(spy, "count", 1, 3000)
        compare(t.anchors.rightMargin, -t.width)
    }

    function test_toastCloseButtonAndClick() {
        var holder = createTemporaryObject(toast, testCase)
        var t = holder.toast
        t.open = true
        t.secondaryText = "More"
        compare(t.height, 68)
        var clicked = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"clicked\" }", testCase)
        clicked.target = t
        tryCompare(t, "opacity", 1)
        mouseClick(t, 100, 20)
        compare(clicked.count, 1)
        mouseClick(findChild(t, "toastCloseButton"))
        verify(!t.open)
    }

    Component {
        id: toastOverSomething
        Item {
            width: 600
            height: 100
            property alias toast: t
            property int behindClicks: 0
            MouseArea { anchors.fill: parent; onClicked: parent.behindClicks++ }
            VelkorToastMessage { id: t; y: 10; secondaryText: "More" }
        }
    }

    // A click anywhere on a toast is the toast's: none reaches what lies
    // behind it, also while it slides away.
    function test_aClickOnAToastNeverReachesWhatIsBehind() {
        var holder = createTemporaryObject(toastOverSomething, testCase)
        var t = holder.toast
        tryCompare(t, "opacity", 1)
        var points = [[1, 1], [t.width - 1, t.height - 1], [t.width / 2, 2], [20, t.height / 2],
                      [t.width - 24, t.height / 2], [t.width - 2, 2]]
        for (var i = 0; i < points.length; ++i) {
            t.open = true
            mouseClick(t, points[i][0], points[i][1])
        }
        t.open = false
        mouseClick(t, t.width / 2, t.height / 2)
        compare(holder.behindClicks, 0)
    }

    // A toast stays while the pointer is on it, and its time starts again
    // when the pointer leaves.
    function test_aToastStaysUnderThePointer() {
        var holder = createTemporaryObject(toast, testCase)
        var t = holder.toast
        // Long enough that it cannot go before the pointer is on it.
        t.duration = 60000
        t.show("Saved", "", "checkmark", VelkorToastMessage.Type.Success, false, "")
        var clock = findChild(t, "toastCloseTimer")
        // Once it has slid in, with the pointer away.
        tryCompare(t.anchors, "rightMargin", 0)
        mouseMove(testCase, 590, 590)
        tryCompare(clock, "running", true)
        // Its time stops under the pointer, and it stays.
        mouseMove(t, 100, 20)
        tryCompare(t, "hovered", true)
        verify(!clock.running)
        t.duration = 300
        verify(!clock.running)
        verify(t.open)
        // Off it, its time starts again, whole, and it goes when that is up.
        mouseMove(testCase, 590, 590)
        tryCompare(clock, "running", true)
        verify(t.open)
        tryCompare(t, "open", false, 5000)
    }

    function test_dateGroupLabel_data() {
        var day = 86400000
        return [
            { tag: "no timestamp", prev: 0, ts: 0, shown: false },
            { tag: "first message", prev: 0, ts: 5 * day + 10, shown: true },
            { tag: "same UTC day", prev: 5 * day + 10, ts: 5 * day + 3600000, shown: false },
            { tag: "next day", prev: 5 * day + 10, ts: 6 * day + 1, shown: true },
        ]
    }

    function test_dateGroupLabel(data) {
        var l = createTemporaryObject(dateLabel, testCase, { previousMessageTimestamp: data.prev, messageTimestamp: data.ts })
        compare(l.text !== "", data.shown)
    }

    function test_sortableHeaderCyclesItsOrder() {
        var h = createTemporaryObject(header, testCase)
        var seen = []
        for (var i = 0; i < 4; ++i) {
            mouseClick(h)
            seen.push(h.sorting)
        }
        compare(seen, [VelkorSortableColumnHeader.Sorting.Descending, VelkorSortableColumnHeader.Sorting.Ascending,
                       VelkorSortableColumnHeader.Sorting.NoSorting, VelkorSortableColumnHeader.Sorting.Descending])
        h.traversalOrder = [VelkorSortableColumnHeader.Sorting.Ascending, VelkorSortableColumnHeader.Sorting.Descending]
        h.reset()
        compare(h.sorting, VelkorSortableColumnHeader.Sorting.Ascending)
    }

    function test_stepperColoursTheCompletedSteps() {
        var s = createTemporaryObject(stepper, testCase)
        compare(findChild(s, "stepBar1").color, Theme.palette.primaryColor1)
        compare(findChild(s, "stepBar2").color, Theme.palette.baseColor2)
    }

    function test_communityTagsModes_data() {
        return [
            { tag: "unselected", mode: VelkorCommunityTags.Mode.ShowUnselectedOnly, filter: "", count: 2 },
            { tag: "selected", mode: VelkorCommunityTags.Mode.ShowSelectedOnly, filter: "", count: 1 },
            { tag: "highlight", mode: VelkorCommunityTags.Mode.Highlight, filter: "", count: 3 },
            { tag: "filtered", mode: VelkorCommunityTags.Mode.Highlight, filter: "GAM", count: 2 },
        ]
    }

    function test_communityTagsModes(data) {
        var t = createTemporaryObject(tags, testCase, { model: tagModel, mode: data.mode, filterString: data.filter })
        var repeater = null
        function walk(item) {
            if (item.itemAt !== undefined && item.count !== undefined) repeater = item
            for (var i = 0; i < item.children.length; ++i) walk(item.children[i])
        }
        walk(t)
        verify(repeater)
        compare(repeater.count, data.count)
        verify(t.itemsWidth > 0)
    }

    // 82 collapsed, 82 plus the content expanded, the content inside it.
    function test_expandableItemHeight_data() {
        return [
            { tag: "primary", type: VelkorExpandableItem.Type.Primary },
            { tag: "secondary", type: VelkorExpandableItem.Type.Secondary },
            { tag: "tertiary", type: VelkorExpandableItem.Type.Tertiary }
        ]
    }
    function test_expandableItemHeight(data) {
        var e = createTemporaryObject(expandable, testCase, { type: data.type })
        compare(e.height, 82)
        mouseClick(findChild(e, "ExpandableItem"))
        verify(e.expanded)
        tryCompare(e, "height", 82 + 120)
        var content = findChild(e, "expandableContent")
        verify(content.y + content.height <= e.height)
    }
}
