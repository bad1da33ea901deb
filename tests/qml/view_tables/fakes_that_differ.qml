import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0

// Run on its own by the fake-view check's test: each fake below but the
// first differs from the about view in one member, and each must be named.
TestCase {
    name: "FakesThatDiffer"

    FakeView {
        id: matching
        of: "main/profile_section/about"
        property bool fetching: false
        property int checks: 0
        notOnView: ["checks"]
        function checkForUpdates() { ++checks }
        function getCurrentVersion() { return "1.0" }
        signal appVersionFetched(bool available, string version, string url)
    }
    FakeView {
        of: "main/profile_section/about"
        // The slot as it was called before.
        function checkForUpdate() {}
    }
    FakeView {
        of: "main/profile_section/about"
        property bool isFetching: false
    }
    FakeView {
        of: "main/profile_section/about"
        signal versionFetched(bool available)
    }
    FakeView {
        of: "main/profile_section/abouts"
    }

    function test_theMatchingFakeStandsForTheView() {
        matching.checkForUpdates()
        compare(matching.checks, 1)
    }
}
