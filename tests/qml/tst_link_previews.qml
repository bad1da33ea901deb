import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/chat"
import "qrc:/settings"
import "qrc:/common/LinkPreviewSites.js" as Sites

// Link previews: a message asks for the previews of its links to the sites
// previews may come from, and only those; the answer to its own request shows
// as cards (title, description, site, an inline picture); links elsewhere,
// refused pages and a site turned off show nothing. Settings › Privacy lists
// the sites and turns previews off, all or one.
TestCase {
    id: testCase
    name: "LinkPreviews"
    when: windowShown
    visible: true
    width: 700
    height: 600

    // A PNG of two by two red pixels, as the backend hands pictures over.
    readonly property string picture: "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEElEQVR4nGP4z8AARAwQCgAf7gP9i18U1AAAAABJRU5ErkJggg=="
    readonly property var local: ({ "127.0.0.1": true, "localhost": true })
    readonly property string bothSites: JSON.stringify([{ title: "This computer", address: "127.0.0.1", imageSite: false },
                                                        { title: "This computer, by name", address: "localhost", imageSite: false }])

    FakeView {
        id: fakeMessages
        of: "main/chat_section/chat_content/messages"
        notOnView: ["asked"]
        property var asked: []
        signal linkPreviewDataWasReceived(string previewData, string uuid)
        function getLinkPreviewData(link, uuid, whiteListedSites, whiteListedImgExtensions, unfurlImages) {
            asked.push({ link: link, uuid: uuid, sites: JSON.parse(whiteListedSites),
                         endings: whiteListedImgExtensions, images: unfurlImages })
            return "0123456789abcdef01234567"
        }
    }
    Component {
        id: previewsComponent
        LinkPreviews { width: 500; messages: fakeMessages; messageId: "m1" }
    }

    Component {
        id: messageComponent
        ChatMessage { width: 600; messages: fakeMessages }
    }
    // Under the message's words, as wide as its card wants, not over them.
    function test_inAMessageThePreviewShowsUnderTheWords() {
        var link = "http://127.0.0.1:5173/"
        var message = createTemporaryObject(messageComponent, testCase, {
            previewSites: local,
            row: { id: "m9", senderId: "0x04peer", senderDisplayName: "Peer", amISender: false, contentType: 1,
                   messageText: "<p>Look at <a href=\"" + link + "\">" + link + "</a></p>", unparsedText: "Look at " + link,
                   links: link, timestamp: 1700000000000, messageAttachments: "" } })
        tryVerify(function() { return fakeMessages.asked.length === 1 })
        fakeMessages.linkPreviewDataWasReceived(answer(page(link, { site: "127.0.0.1:5173", title: "Local dapp",
                                                                    description: "Swaps here", thumbnailUrl: picture })),
                                                fakeMessages.asked[0].uuid)
        var previews = findChild(message, "linkPreviews")
        tryVerify(function() { return previews.visible && previews.height > 0 })
        var title = findChild(previews, "linkPreviewTitle")
        verify(title.width > 100, "title width " + title.width)
        var words = findChild(message, "velkorTextMessage")
        var wordsBottom = words.mapToItem(message, 0, words.height).y
        tryVerify(function() { return previews.mapToItem(message, 0, 0).y >= wordsBottom },
                  1000, "previews at " + previews.mapToItem(message, 0, 0).y + ", words end at " + wordsBottom)
    }

    function init() {
        fakeMessages.asked = []
        fakePrivacy.sites = bothSites
        accountSettings.whitelistedUnfurlingSites = ""
    }

    function answer(record) { return JSON.stringify({ links: [record] }) }
    function page(link, result) {
        return { link: link, success: true, unfurl: true, isVelkorDeepLink: false, result: result }
    }

    function test_onlyTheListedSitesLinksAreAskedFor_data() {
        return [
            { tag: "a page here and one elsewhere", links: "http://127.0.0.1:5173/ https://example.org/x",
              asked: "http://127.0.0.1:5173/" },
            { tag: "by name", links: "http://localhost:8080/a", asked: "http://localhost:8080/a" },
            { tag: "elsewhere only", links: "https://example.org/x https://127.0.0.1.example.org/", asked: "" },
            { tag: "a user part", links: "http://me@127.0.0.1/", asked: "" },
            { tag: "no web link", links: "ftp://127.0.0.1/ velkor-app://u/x", asked: "" },
            { tag: "no link", links: "", asked: "" }
        ]
    }
    function test_onlyTheListedSitesLinksAreAskedFor(data) {
        createTemporaryObject(previewsComponent, testCase, { links: data.links, sites: local })
        if (data.asked === "") {
            compare(fakeMessages.asked.length, 0)
            return
        }
        compare(fakeMessages.asked.length, 1)
        var request = fakeMessages.asked[0]
        compare(request.link, data.asked)
        compare(request.sites, local)
        // No image of another site is unfurled.
        compare(request.endings, "")
        compare(request.images, false)
    }

    function test_itsOwnAnswerShowsAsACard() {
        var previews = createTemporaryObject(previewsComponent, testCase,
                                             { links: "http://127.0.0.1:5173/", sites: local })
        var uuid = fakeMessages.asked[0].uuid
        verify(!previews.visible)
        // Another message's answer is not this one's.
        fakeMessages.linkPreviewDataWasReceived(answer(page("http://127.0.0.1:5173/", { title: "Other" })), uuid + "x")
        verify(!previews.visible)
        fakeMessages.linkPreviewDataWasReceived(answer(page("http://127.0.0.1:5173/", {
            site: "127.0.0.1:5173", title: "Local dapp", description: "Swaps <b>here</b>",
            thumbnailUrl: picture, contentType: "text/html" })), uuid)
        verify(previews.visible)
        var card = findChild(previews, "linkPreview-0")
        compare(findChild(card, "linkPreviewTitle").text, "Local dapp")
        compare(findChild(card, "linkPreviewDescription").text, "Swaps <b>here</b>")
        compare(findChild(card, "linkPreviewDescription").textFormat, Text.PlainText)
        compare(findChild(card, "linkPreviewSite").text, "127.0.0.1:5173")
        tryCompare(findChild(card, "linkPreviewPicture"), "status", Image.Ready)
        var clicked = []
        previews.linkClicked.connect(function (link) { clicked.push(link) })
        mouseClick(card)
        compare(clicked, ["http://127.0.0.1:5173/"])
    }

    function test_whatCannotBeShownShowsNothing_data() {
        return [
            { tag: "refused", record: { link: "http://127.0.0.1/", success: false, unfurl: true, result: {} } },
            { tag: "not unfurled", record: { link: "http://127.0.0.1/", success: true, unfurl: false, result: {} } },
            { tag: "nothing to show", record: page("http://127.0.0.1/", { site: "127.0.0.1" }) },
            { tag: "a picture by address", record: page("http://127.0.0.1/", { thumbnailUrl: "http://192.0.2.1/p.png" }) },
            { tag: "not JSON", text: "{oops" }
        ]
    }
    function test_whatCannotBeShownShowsNothing(data) {
        var previews = createTemporaryObject(previewsComponent, testCase, { links: "http://127.0.0.1/", sites: local })
        fakeMessages.linkPreviewDataWasReceived(data.text || answer(data.record), fakeMessages.asked[0].uuid)
        verify(!previews.visible)
        compare(findChild(previews, "linkPreview-0"), null)
    }

    function test_aSiteTurnedOffIsNotAskedFor() {
        var previews = createTemporaryObject(previewsComponent, testCase,
                                             { links: "http://127.0.0.1/a http://localhost/b", sites: local })
        compare(fakeMessages.asked[0].link, "http://127.0.0.1/a http://localhost/b")
        previews.sites = { "localhost": true }
        compare(fakeMessages.asked[1].link, "http://localhost/b")
        compare(fakeMessages.asked[1].sites, { "localhost": true })
        previews.sites = {}
        compare(fakeMessages.asked.length, 2)
    }

    // The choice per site as the account keeps it: a site not named is on.
    function test_theSitesAndTheChoice() {
        var list = JSON.stringify([{ title: "This computer", address: "127.0.0.1" },
                                   { title: "By name", address: "LocalHost" }, { title: "no address" }])
        compare(Sites.sitesOf(list), [{ title: "This computer", address: "127.0.0.1" },
                                      { title: "By name", address: "localhost" }])
        compare(Sites.sitesOf("not json"), [])
        compare(Sites.allowed(list, ""), local)
        compare(Sites.allowed(list, "{broken"), local)
        compare(Sites.allowed(list, JSON.stringify({ "127.0.0.1": false, "example.org": true })), { "localhost": true })
        compare(Sites.allowed(list, Sites.withAll(list, "", false)), {})
        compare(Sites.allowed(list, Sites.withChoice(Sites.withAll(list, "", false), "localhost", true)),
                { "localhost": true })
    }

    FakeView {
        id: fakePrivacy
        of: "main/profile_section/privacy"
        property string sites: testCase.bothSites
        notOnView: ["sites"]
        function getLinkPreviewWhitelist() { return sites }
    }
    QtObject {
        id: accountSettings
        property var whitelistedUnfurlingSites: ""
    }
    Component {
        id: settingsComponent
        LinkPreviewSettings { width: 600; privacy: fakePrivacy; settings: accountSettings }
    }

    function test_settingsListTheSitesAndTurnPreviewsOff() {
        var block = createTemporaryObject(settingsComponent, testCase)
        var all = findChild(block, "linkPreviewsSwitch")
        var byName = findChild(block, "linkPreviewSite-localhost")
        compare(findChild(block, "linkPreviewSite-127.0.0.1").text, "This computer (127.0.0.1)")
        verify(all.checked)
        verify(byName.checked)
        mouseClick(all)
        compare(Sites.allowed(fakePrivacy.sites, accountSettings.whitelistedUnfurlingSites), {})
        verify(!all.checked)
        verify(!byName.checked)
        mouseClick(byName)
        compare(Sites.allowed(fakePrivacy.sites, accountSettings.whitelistedUnfurlingSites), { "localhost": true })
        verify(all.checked)
        verify(!findChild(block, "linkPreviewSite-127.0.0.1").checked)
    }

    function test_aListThatCannotBeReadSaysNoPreviewsShow() {
        fakePrivacy.sites = ""
        var block = createTemporaryObject(settingsComponent, testCase)
        compare(findChild(block, "noPreviewSitesNote").text, "The list of sites could not be read: no previews are shown.")
        verify(!findChild(block, "linkPreviewsSwitch").visible)
    }
}
