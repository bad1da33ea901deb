import QtQuick 2.15
import QtTest 1.15

import "qrc:/shell"

// A section's page is made from its file the first time it is shown, with
// what it is made with (a bound property following its source), and kept
// while other sections are shown.
TestCase {
    id: testCase
    name: "PageLoader"
    when: windowShown
    visible: true
    width: 200
    height: 200

    property int followed: 1

    Component {
        id: pageLoader
        PageLoader {
            page: Qt.resolvedUrl("PageLoaderPage.qml")
            pageProperties: ({
                name: "settings",
                count: Qt.binding(function () { return testCase.followed })
            })
        }
    }

    function init() {
        followed = 1
    }

    function test_aPageIsMadeWhenFirstShownAndKept_data() {
        return [
            { tag: "hidden at first", shownAtFirst: false, show: function (l) { l.visible = true } },
            { tag: "shown at first", shownAtFirst: true, show: function (l) {} },
            // As a section asked for by another one makes its page.
            { tag: "made by code", shownAtFirst: false, show: function (l) { l.active = true } },
        ]
    }
    function test_aPageIsMadeWhenFirstShownAndKept(data) {
        var loader = createTemporaryObject(pageLoader, testCase, { visible: data.shownAtFirst })
        verify(loader)
        if (!data.shownAtFirst) {
            compare(loader.item, null)
            compare(loader.status, Loader.Null)
            compare(loader.source.toString(), "")
        }
        data.show(loader)
        compare(loader.status, Loader.Ready)
        verify(loader.item)
        compare(loader.item.name, "settings")
        compare(loader.item.count, 1)
        var made = loader.item
        loader.visible = false
        compare(loader.item, made)
        loader.visible = true
        compare(loader.item, made)
    }

    function test_aBoundPropertyFollowsItsSource() {
        var loader = createTemporaryObject(pageLoader, testCase, { visible: true })
        verify(loader.item)
        followed = 7
        compare(loader.item.count, 7)
        loader.visible = false
        followed = 9
        compare(loader.item.count, 9)
    }
}
