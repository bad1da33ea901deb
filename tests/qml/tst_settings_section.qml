import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1

import "qrc:/settings"

// Pages stay made once shown; the page shown keeps its own height whatever
// taller page was shown before it.
TestCase {
    id: testCase
    name: "SettingsSection"
    when: windowShown
    visible: true
    width: 1100
    height: 700

    Component {
        id: sectionComponent
        SettingsSection { anchors.fill: parent }
    }

    function pageIndex(section, key) {
        for (var i = 0; i < section.pages.length; ++i) {
            if (section.pages[i].key === key) return i
        }
        return -1
    }

    function test_theShownPageKeepsItsOwnHeight() {
        var section = createTemporaryObject(sectionComponent, testCase)
        var stack = findChild(section, "settingsPageStack")
        var heights = {}
        // The advanced page is among the tallest, the about page short.
        var keys = ["advanced", "about", "privacy", "about"]
        for (var k = 0; k < keys.length; ++k) {
            section.currentPage = pageIndex(section, keys[k])
            var page
            tryVerify(function () { page = stack.shownPage; return page && page.item })
            compare(stack.height, page.implicitHeight, keys[k])
            compare(page.item.height, page.item.implicitHeight, keys[k])
            heights[keys[k]] = page.implicitHeight
        }
        verify(heights.advanced > heights.about, JSON.stringify(heights))
    }
}
