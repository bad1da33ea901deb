import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Layout 0.1
import VelkorQ.Platform 0.1

TestCase {
    id: testCase
    name: "LayoutsAndChrome"
    when: windowShown
    visible: true
    width: 1000
    height: 700

    Component {
        id: section
        VelkorSectionLayout {
            width: 900
            height: 600
        }
    }
    Component { id: panel; Rectangle { color: "red" } }
    Component { id: navBar; VelkorAppNavBar { height: 600; delegateHeight: 40 } }
    Component { id: navDelegate; Rectangle { width: 40; height: 40 } }
    Component { id: titleBar; VelkorWindowsTitleBar { width: 400 } }
    Component { id: trafficLights; VelkorMacTrafficLights {} }
    Component { id: mainLayout; VelkorMainLayout { width: 900; height: 600 } }
    Component { id: toolBar; VelkorToolBar { width: 518 } }
    Component {
        id: animatedStack
        VelkorAnimatedStack {
            width: 300
            height: 200
            duration: 50
            Rectangle { objectName: "first" }
            Rectangle { objectName: "second" }
            Rectangle { objectName: "third" }
        }
    }

    function test_sectionSlotsFollowTheirPanels() {
        var s = createTemporaryObject(section, testCase)
        var left = findChild(s, "leftSlot")
        var right = findChild(s, "rightSlot")
        waitForRendering(s)
        compare(left.width, 0)
        verify(!right.visible)
        s.leftPanel = createTemporaryObject(panel, testCase)
        tryCompare(left, "width", 304)
        compare(s.leftPanel.parent, left)
        s.showRightPanel = true
        tryCompare(right, "width", 250)
        verify(right.visible)
        s.showRightPanel = false
        verify(!right.visible)
    }

    function test_sectionCenterPanelSitsUnderTheToolBar() {
        var s = createTemporaryObject(section, testCase)
        var centre = createTemporaryObject(panel, testCase)
        s.centerPanel = centre
        waitForRendering(s)
        var bar = findChild(s, "velkorToolBar")
        compare(centre.mapToItem(s, 0, 0).y, bar.height)
        s.showHeader = false
        compare(centre.mapToItem(s, 0, 0).y, 0)
    }

    function test_navBarListsAndSeparators() {
        var chats = createTemporaryQmlObject("import QtQuick 2.15; ListModel {}", testCase)
        var regular = createTemporaryQmlObject("import QtQuick 2.15; ListModel { ListElement { n: 1 } ListElement { n: 2 } ListElement { n: 3 } }", testCase)
        var bar = createTemporaryObject(navBar, testCase, { chatItemsModel: chats, regularItemsModel: regular,
                                                            chatItemDelegate: navDelegate, regularItemDelegate: navDelegate,
                                                            communityItemDelegate: navDelegate })
        var chatList = findChild(bar, "velkorChatNavBarListView")
        var regularList = findChild(bar, "velkorMainNavBarListView")
        verify(!chatList.visible)
        compare(regularList.height, 3 * 40 + 2 * 12)
        verify(!findChild(bar, "navBarSecondSeparator").visible)
        // Off macOS the column starts 12 pixels down.
        compare(chatList.mapToItem(bar, 0, 0).y, 12)
        chats.append({ n: 1 })
        verify(chatList.visible)
        verify(findChild(bar, "navBarSecondSeparator").visible)
        verify(!findChild(bar, "navBarFirstSeparator").visible)
    }

    function test_trafficLightsHideOffMacOs() {
        var t = createTemporaryObject(trafficLights, testCase)
        compare(t.visible, Qt.platform.os === "osx")
    }

    function test_windowsTitleBarButtonsEmitTheirSignals() {
        var t = createTemporaryObject(titleBar, testCase)
        var spies = {}
        var names = ["close", "minimised", "maximized"]
        for (var i = 0; i < names.length; ++i) {
            spies[names[i]] = createTemporaryQmlObject("import QtTest 1.15; SignalSpy {}", testCase)
            spies[names[i]].target = t
            spies[names[i]].signalName = names[i]
        }
        var close = findChild(t, "windowsTitleBar_close")
        mouseMove(close, 5, 5)
        mouseMove(close, 10, 10)
        tryVerify(function () { return Qt.colorEqual(close.color, "#ED4245") })
        mouseClick(close)
        compare(spies.close.count, 1)
        mouseClick(findChild(t, "windowsTitleBar_minimise"))
        compare(spies.minimised.count, 1)
        mouseClick(findChild(t, "windowsTitleBar_maximize"))
        compare(spies.maximized.count, 1)
        compare(spies.close.count, 1)
    }

    function test_mainLayoutGivesTheNavBar78() {
        var m = createTemporaryObject(mainLayout, testCase)
        var left = createTemporaryObject(panel, testCase)
        var right = createTemporaryObject(panel, testCase)
        m.leftPanel = left
        m.rightPanel = right
        waitForRendering(m)
        tryCompare(left, "width", 78)
        compare(right.width, 900 - 78)
    }

    function test_toolBarBackButtonOnlyWithAName() {
        var t = createTemporaryObject(toolBar, testCase)
        var back = findChild(t, "toolBarBackButton")
        verify(!back.visible)
        t.backButtonName = "Back"
        verify(back.visible)
        var spy = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"backButtonClicked\" }", testCase)
        spy.target = t
        mouseClick(back)
        compare(spy.count, 1)
    }

    // The stack starts from its first item whatever index it is made with:
    // the others are transparent and the first switch leaves the first.
    function test_animatedStackStartsFromItsFirstItem_data() {
        return [
            { tag: "made at 0, to 2", start: 0, to: 2, fades: true, slide: -300 },
            { tag: "made at 1, to 2", start: 1, to: 2, fades: true, slide: -300 },
            { tag: "made at 2, back to 0", start: 2, to: 0, fades: false, slide: 0 }
        ]
    }

    function test_animatedStackStartsFromItsFirstItem(data) {
        var s = createTemporaryObject(animatedStack, testCase, { currentIndex: data.start })
        compare(s.previousIndex, 0)
        compare(s.previousItem, s.items[0])
        compare(s.items[0].opacity, 1)
        compare(s.items[1].opacity, 0)
        compare(s.items[2].opacity, 0)
        s.currentIndex = data.to
        compare(s.previousIndex, data.to)
        compare(s.currentItem, s.items[data.to])
        if (data.fades) {
            // Both shown while the old one slides out and the new one in.
            verify(s.items[0].visible && s.items[data.to].visible)
            tryCompare(s.items[data.to], "opacity", 1)
            compare(s.items[data.to].x, 0)
            tryCompare(s.items[0], "visible", false)
            compare(s.items[0].x, data.slide)
            compare(s.items[0].opacity, 0)
        } else {
            compare(s.items[0].opacity, 1)
            compare(s.items[0].x, 0)
        }
    }
}
