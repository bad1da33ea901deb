import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "../../platform/qml/communities"

// The Discord import wizard's channels and the new community: a channel in
// several files is listed once with them, the heading of channels without a
// category only over such channels, the export's server offered as the
// community's name and picture, and a server imported before said so, with
// a second community made only when the person ticks it.
TestCase {
    id: testCase
    name: "DiscordImportWizard"
    when: windowShown
    visible: true
    width: 960
    height: 720

    // A picture of one pixel.
    readonly property string pixel: "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="
    ListModel { id: files }
    ListModel { id: categories }
    ListModel {
        id: channels
        property bool hasSelectedItems: count > 0
    }
    ListModel { id: tasks }
    FakeView {
        id: fakePortal
        of: "main/communities"
        property var discordFileList: files
        property var discordCategories: categories
        property var discordChannels: channels
        property var discordImportTasks: tasks
        property bool discordDataExtractionInProgress: false
        property bool discordImportInProgress: false
        property int discordImportProgress: 0
        property int discordImportErrorsCount: 0
        property int discordImportWarningsCount: 0
        property bool discordImportCancelled: false
        property bool discordImportProgressStopped: false
        property int discordOldestMessageTimestamp: 0
        property string discordImportCommunityId: ""
        property string discordGuildName: ""
        property string discordGuildIcon: ""
        property string discordGuildCommunityId: ""
        property string discordGuildCommunityName: ""
        property var sent: null
        notOnView: ["sent"]
        signal discordGuildChanged()
        function requestImportDiscordCommunity(name, description, intro, outro, access, color, tags, image,
                                               ax, ay, bx, by, archives, pins, from) {
            sent = { name: name, image: image }
        }
        function toggleDiscordChannel(id, selected) {}
        function toggleDiscordCategory(id, selected) {}
        function resetDiscordImport(cancelled) {}
        // Only the community an import left behind is one's own.
        function isUserMemberOfCommunity(id) { return id === "0xkept" }
    }
    Component {
        id: wizardComponent
        DiscordImportWizard { portalModule: fakePortal }
    }

    function init() {
        files.clear()
        categories.clear()
        channels.clear()
        fakePortal.sent = null
        fakePortal.discordGuildName = ""
        fakePortal.discordGuildIcon = ""
        fakePortal.discordGuildCommunityId = ""
        fakePortal.discordGuildCommunityName = ""
        fakePortal.discordImportCommunityId = ""
        fakePortal.discordImportProgressStopped = false
        fakePortal.discordImportErrorsCount = 0
    }
    function channel(id, categoryId, name, paths) {
        channels.append({ id: id, categoryId: categoryId, name: name, description: "", filePath: paths[0],
                          filePaths: JSON.stringify(paths), selected: true })
    }
    function opened(step) {
        var wizard = createTemporaryObject(wizardComponent, testCase)
        wizard.open()
        tryVerify(function () { return wizard.opened })
        wizard.step = step
        return wizard
    }

    function test_aChannelInPartsIsListedOnceWithItsFiles() {
        categories.append({ id: "k1", name: "Text", selected: true })
        channel("c1", "k1", "general", ["/x/general [part 1].json", "/x/general [part 2].json"])
        channel("c2", "k1", "memes", ["/x/memes.json"])
        var wizard = opened(1)
        var parts = findChild(wizard.contentItem, "discordChannelFiles-c1")
        verify(parts.visible)
        compare(parts.text, "In 2 files: general [part 1].json, general [part 2].json")
        verify(!findChild(wizard.contentItem, "discordChannelFiles-c2").visible)
        // Every channel has its category: no empty heading.
        verify(!findChild(wizard.contentItem, "discordWithoutCategory").visible)
        channel("c3", "", "loose", ["/x/loose.json"])
        tryVerify(function () { return findChild(wizard.contentItem, "discordWithoutCategory").visible })
        channels.remove(2)
        tryVerify(function () { return !findChild(wizard.contentItem, "discordWithoutCategory").visible })
    }

    function test_theServersNameAndIconAreOffered() {
        channel("c1", "", "general", ["/x/general.json"])
        var wizard = opened(2)
        var name = findChild(wizard.contentItem, "discordNameField")
        var icon = findChild(wizard.contentItem, "discordGuildIcon")
        verify(!icon.visible)
        fakePortal.discordGuildName = "Lamp Makers"
        fakePortal.discordGuildIcon = testCase.pixel
        fakePortal.discordGuildChanged()
        compare(name.text, "Lamp Makers")
        verify(icon.visible)
        // A name typed stays when another export is read.
        name.text = "My lamps"
        fakePortal.discordGuildName = "Other Server"
        fakePortal.discordGuildChanged()
        compare(name.text, "My lamps")
        findChild(wizard.contentItem, "discordDescriptionField").text = "Lamps"
        verify(wizard.start())
        compare(fakePortal.sent.name, "My lamps")
        compare(fakePortal.sent.image, testCase.pixel)
    }

    // A refused import leaves no community: nothing to open. One stopped
    // after its channels were made keeps what came in, to be opened.
    function test_aStoppedImportOffersOnlyACommunityThatIsThere() {
        channel("c1", "", "general", ["/x/general.json"])
        var wizard = opened(2)
        findChild(wizard.contentItem, "discordDescriptionField").text = "Lamps"
        findChild(wizard.contentItem, "discordNameField").text = "Lamps"
        verify(wizard.start())
        fakePortal.discordImportCommunityId = "0xgone"
        fakePortal.discordImportErrorsCount = 1
        fakePortal.discordImportProgressStopped = true
        compare(wizard.outcome, "The import stopped: 1 error. See the tasks below.")
        var open = findChild(wizard, "discordOpenCommunityButton")
        verify(open !== null)
        verify(findChild(wizard, "discordAgainButton").visible)
        verify(!open.visible)
        fakePortal.discordImportCommunityId = "0xkept"
        tryVerify(function () { return open.visible })
    }

    function test_theIconCanBeLeftOut() {
        channel("c1", "", "general", ["/x/general.json"])
        var wizard = opened(2)
        fakePortal.discordGuildName = "Lamp Makers"
        fakePortal.discordGuildIcon = testCase.pixel
        fakePortal.discordGuildChanged()
        var use = findChild(wizard.contentItem, "discordUseGuildIcon")
        mouseClick(use)
        verify(!use.checked)
        findChild(wizard.contentItem, "discordDescriptionField").text = "Lamps"
        verify(wizard.start())
        compare(fakePortal.sent.image, "")
    }

    function test_aServerImportedBeforeIsSaidAndASecondCommunityTakesATick() {
        channel("c1", "", "general", ["/x/general.json"])
        var wizard = opened(2)
        var notice = findChild(wizard.contentItem, "discordImportedBefore")
        var again = findChild(wizard.contentItem, "discordImportAgain")
        verify(!notice.visible)
        verify(!again.visible)
        fakePortal.discordGuildName = "Kiln Club"
        fakePortal.discordGuildCommunityId = "0xmade"
        fakePortal.discordGuildCommunityName = "Kiln %1 Club"
        fakePortal.discordGuildChanged()
        verify(notice.visible)
        // The name as typed, a "%1" in it too.
        verify(notice.text.indexOf("\u201cKiln %1 Club\u201d") >= 0, notice.text)
        compare(wizard.checkSummary.indexOf("\u201cKiln %1 Club\u201d") >= 0, true)
        findChild(wizard.contentItem, "discordDescriptionField").text = "Pots"
        verify(!wizard.start())
        compare(fakePortal.sent, null)
        // Below the fold of the step: ticked as its key would.
        again.toggle()
        verify(again.checked)
        verify(wizard.start())
        compare(fakePortal.sent.name, "Kiln Club")
        // Another export asks again.
        wizard.restart()
        fakePortal.discordGuildChanged()
        verify(!again.checked)
    }
}
