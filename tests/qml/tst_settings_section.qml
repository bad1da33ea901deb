import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/settings"
import "qrc:/common"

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
        SettingsSection { anchors.fill: parent; settings: null; about: null; modules: Modules {} }
    }

    function pageIndex(section, key) {
        for (var i = 0; i < section.pages.length; ++i) {
            if (section.pages[i].key === key) return i
        }
        return -1
    }

    FakeView {
        id: fakePrivacy
        of: "main/profile_section/privacy"
        property bool mnemonicBackedUp: false
        function getPasswordStrengthScore(password) { return 0 }
        function getMnemonicWordAtIndex(index) { return "word" }
    }
    FakeView {
        id: fakeSettings
        of: "main/profile_section"
        property var privacyModule: fakePrivacy
    }

    // The dot on Settings leads to what caused it: Settings opens on the
    // privacy page, whose row says why, and the row's mark goes with the
    // backup.
    function test_theDotLeadsToTheSeedPhrase() {
        fakePrivacy.mnemonicBackedUp = false
        var section = createTemporaryObject(sectionComponent, testCase, { settings: fakeSettings })
        tryCompare(section, "currentPage", pageIndex(section, "privacy"))
        var stack = findChild(section, "settingsPageStack")
        tryVerify(function () { return stack.shownPage && stack.shownPage.item && stack.height > 0 })
        var row = findChild(section, "settingsPage-privacy")
        compare(row.subTitle, "Back up your seed phrase")
        verify(row.badge.visible)
        verify(!findChild(section, "settingsPage-profile").badge.visible)
        // Chosen elsewhere, the page stays chosen.
        section.currentPage = pageIndex(section, "about")
        section.visible = false
        section.visible = true
        compare(section.currentPage, pageIndex(section, "about"))
        fakePrivacy.mnemonicBackedUp = true
        compare(row.subTitle, "")
        verify(!row.badge.visible)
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

    // A click opens a page and rings no row; the arrow keys ring the row
    // they reach, which Enter opens.
    function test_onlyTheKeyboardRingsARow() {
        var section = createTemporaryObject(sectionComponent, testCase)
        var about = null
        tryVerify(function () { about = findChild(section, "settingsPage-about"); return about && about.height > 0 })
        mouseClick(about)
        compare(section.currentPage, pageIndex(section, "about"))
        var list = findChild(section, "settingsPageList")
        verify(list.activeFocus)
        compare(about.border.width, 0)
        keyClick(Qt.Key_Down)
        var next = list.currentItem
        verify(next !== about)
        compare(next.border.width, 1)
        keyClick(Qt.Key_Return)
        compare(section.currentPage, list.currentIndex)
        mouseClick(about)
        compare(about.border.width, 0)
        compare(next.border.width, 0)
    }
}
