import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1

// The kit's endless animations run only while their window is shown: a
// hidden window's animation would wake the app for nothing.
TestCase {
    id: testCase
    name: "AnimationsAtRest"
    when: windowShown

    Component {
        id: windowWithAnimations
        Window {
            width: 200
            height: 100
            visible: true
            property alias spinner: spinner
            property alias dots: dots
            property alias band: band
            property alias cursor: cursor
            VelkorLoadingIndicator { id: spinner }
            VelkorDotsLoadingIndicator { id: dots; x: 40 }
            LoadingComponent { id: band; y: 40; width: 100; height: 10 }
            VelkorCursorDelegate { id: cursor; x: 180; cursorVisible: true }
        }
    }

    function test_runsOnlyWhileTheWindowIsShown_data() {
        return [
            { tag: "loading indicator", item: "spinner", animation: "loadingSpin" },
            { tag: "dots", item: "dots", animation: "dotsAnimation" },
            { tag: "loading placeholder", item: "band", animation: "loadingSweep" },
            { tag: "text cursor", item: "cursor", animation: "cursorBlink" }
        ]
    }

    function test_runsOnlyWhileTheWindowIsShown(data) {
        var window = createTemporaryObject(windowWithAnimations, testCase)
        // A repeater's delegates are not children of the object: look under
        // the first of the dots.
        var owner = data.item === "dots" ? window.dots.contentItem.children[0] : window[data.item]
        var animation = findChild(owner, data.animation)
        verify(animation)
        tryCompare(animation, "running", true)
        window.hide()
        tryCompare(animation, "running", false)
        window.show()
        tryCompare(animation, "running", true)
    }
}
