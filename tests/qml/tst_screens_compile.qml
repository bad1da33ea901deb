import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1

// Every QML file of the screens' and the drivers' bundles compiles: its
// imports, types and the properties it sets all resolve.
TestCase {
    name: "ScreensCompile"

    function test_everyBundledFileCompiles() {
        verify(bundledQmlFiles.length > 70, "files found: " + bundledQmlFiles.length)
        verify(bundledQmlFiles.indexOf("/main.qml") >= 0)
        verify(bundledQmlFiles.indexOf("/e2e/TestDriver.qml") >= 0)
        var broken = []
        for (var i = 0; i < bundledQmlFiles.length; ++i) {
            var component = Qt.createComponent("qrc:" + bundledQmlFiles[i])
            if (component.status === Component.Error)
                broken.push(component.errorString())
        }
        compare(broken, [])
    }
}
