import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1

TestCase {
    id: testCase
    name: "SelectorsAndListItems"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component { id: crop; VelkorImageCrop { width: 200; height: 200 } }
    Component { id: tokens; VelkorTokenInlineSelector {} }
    Component { id: imageSelector; VelkorImageSelector { width: 300; height: 200 } }
    Component { id: walletSelect; VelkorWalletColorSelect {} }
    Component { id: accountSelector; VelkorAccountSelector {} }
    Component { id: member; VelkorMemberListItem {} }
    Component { id: device; VelkorSyncDeviceDelegate { width: 400 } }
    Component { id: listItem; VelkorListItem { width: 300 } }
    Component { id: draggableRow; VelkorDraggableListItem { width: 300 } }
    Component {
        id: comboBox
        VelkorComboBox {
            textRole: "name"
            valueRole: "key"
            model: ListModel {
                ListElement { name: "Main"; key: "prod" }
                ListElement { name: "Test"; key: "test" }
            }
        }
    }
    SignalSpy { id: activatedSpy; signalName: "activated" }
    Component { id: note; VelkorNote { width: 200 } }
    Component { id: itemPicker; VelkorItemPicker { width: 448 } }

    // An asset list as the wallet's token model answers it.
    Component {
        id: assetList
        QtObject {
            property var balance
            property string exact: ""
            function rowCount() { return 1 }
            function rowData(row, role) {
                return ({ symbol: "VLK", name: "Velkor",
                          totalBalance: { amount: balance, amountText: exact, symbol: "VLK", displayDecimals: 2 },
                          totalCurrencyBalance: { amount: 1, symbol: "USD", displayDecimals: 2 } })[role]
            }
            function hasChain(row, chainId) { return chainId === 1 }
        }
    }

    function test_cropZoomIsClampedAboutTheCurrentCentre() {
        var c = createTemporaryObject(crop, testCase, { source: "qrc:/assets/img/icons/ETH.png" })
        tryCompare(c, "sourceSize", Qt.size(64, 64))
        c.setCropRect(Qt.rect(0, 0, 64, 64))
        compare(c.cropRect, Qt.rect(0, 0, 64, 64))
        compare(c.minZoomScale, 1)
        // 20 times smaller than the image: widened to the zoom of 10.
        c.setCropRect(Qt.rect(30.4, 30.4, 3.2, 3.2))
        fuzzyCompare(c.zoomScale, 10, 0.0001)
        fuzzyCompare(c.cropRect.width, 6.4, 0.0001)
        fuzzyCompare(c.cropRect.x + c.cropRect.width / 2, 32, 0.0001)
        // Moved back inside the image.
        c.setCropRect(Qt.rect(-10, 50, 32, 32))
        compare(c.cropRect, Qt.rect(0, 32, 32, 32))
        // A rectangle without width is ignored.
        c.setCropRect(Qt.rect(0, 0, 0, 5))
        compare(c.cropRect, Qt.rect(0, 32, 32, 32))
    }

    function test_pillReleasedEarlyDoesNotTrigger() {
        var t = createTemporaryObject(tokens, testCase, { tokens: [{ amount: 10, token: "VLK" }, { amount: 1, token: "ETH" }] })
        var spy = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"triggered\" }", testCase)
        spy.target = t
        // The last pill, wherever the repeater put the others.
        var pill = null
        for (var i = 0; i < t.children.length; ++i)
            if (t.children[i].entry !== undefined && t.children[i].entry !== null)
                pill = t.children[i]
        verify(pill !== null)
        compare(pill.entry.token, "ETH")
        // Well short of the 800-ms hold, even on a busy machine.
        mousePress(pill)
        wait(200)
        mouseRelease(pill)
        wait(500)
        compare(spy.count, 0)
        compare(pill.progress, 0)
        mousePress(pill)
        tryCompare(spy, "count", 1, 2000)
        mouseRelease(pill)
        compare(spy.signalArguments[0][1], "ETH")
    }

    function test_imageSelectorChecksTheEnding_data() {
        return [
            { tag: "upper case", url: "file:///pictures/A.PNG", taken: true },
            { tag: "jpeg", url: "file:///pictures/b.jpeg", taken: true },
            { tag: "gif", url: "file:///pictures/c.gif", taken: false },
            { tag: "extension inside", url: "file:///pictures/x.png.txt", taken: false },
            { tag: "folder named like an image", url: "file:///a.png/readme", taken: false }
        ]
    }

    function test_imageSelectorChecksTheEnding(data) {
        var s = createTemporaryObject(imageSelector, testCase)
        compare(s.load([data.url]), data.taken)
        compare(String(s.file) === data.url, data.taken)
    }

    function test_walletColourSelectIgnoresCase() {
        var colors = Theme.palette.userCustomizationColors
        var w = createTemporaryObject(walletSelect, testCase, { model: colors.slice(0, 3) })
        w.selectedColor = String(colors[1]).toLowerCase()
        verify(w.isSelected(colors[1]))
        verify(!w.isSelected(colors[0]))
    }

    function iconsNamed(item, name, found) {
        if (item.objectName === name)
            found.push(item)
        for (var i = 0; i < item.children.length; ++i)
            iconsNamed(item.children[i], name, found)
        return found
    }

    // The name is as wide as its text but leaves the short name at least 50;
    // the short name takes the rest of the room.
    function test_itemPickerSharesTheRoom_data() {
        var longText = "A name far too long to fit beside anything else in the row at all"
        return [
            { tag: "short name takes the rest", name: "Ether", shortName: "ETH", longName: false },
            { tag: "long name leaves 50", name: longText, shortName: "ETH", longName: true },
            { tag: "no short name", name: longText, shortName: "", longName: true }
        ]
    }
    function test_itemPickerSharesTheRoom(data) {
        var p = createTemporaryObject(itemPicker, testCase, { name: data.name, shortName: data.shortName })
        var name = findChild(p, "itemPickerName")
        var shortName = findChild(p, "itemPickerShortName")
        var minimum = data.shortName !== "" ? 50 : 0
        if (data.longName)
            compare(name.width, p.textRoom - minimum)
        else
            compare(name.width, name.implicitWidth)
        compare(shortName.width, Math.max(minimum, p.textRoom - name.width))
        compare(name.width + shortName.width, p.textRoom)
    }

    function test_walletColourButtonsShowTheirColours() {
        var colors = Theme.palette.userCustomizationColors.slice(0, 3)
        var w = createTemporaryObject(walletSelect, testCase, { model: colors })
        var icons = iconsNamed(w, "filled-account-icon", [])
        compare(icons.length, 3)
        for (var i = 0; i < icons.length; ++i)
            verify(Qt.colorEqual(icons[i].color, colors[i]), "button " + i + " has " + icons[i].color)
        w.enabled = false
        for (var j = 0; j < icons.length; ++j)
            verify(Qt.colorEqual(icons[j].color, Theme.palette.baseColor1))
    }

    function test_accountBalanceAgainstMinimum_data() {
        return [
            { tag: "4 below 5", balance: "4", minimum: 5, valid: false, shown: "Balance: 4 VLK" },
            { tag: "5 meets 5", balance: "5", minimum: "5", valid: true, shown: "Balance: 5 VLK" },
            // Compared as decimals: a float would call these equal.
            { tag: "one wei short", balance: "0.999999999999999999", minimum: "1", valid: false,
              shown: "Balance: 0.999999999999999999 VLK" },
            { tag: "beyond double precision", balance: "12345678901234567.9", minimum: "12345678901234567.8", valid: true,
              shown: "Balance: 12345678901234567.9 VLK" },
            { tag: "exponent form", balance: 1e-7, minimum: "0.0000001", valid: true, shown: "Balance: 0.0000001 VLK" },
            // The exact text beside the double decides and is what shows.
            { tag: "exact beside its double", balance: 1, exact: "0.999999999999999999", minimum: "1", valid: false,
              shown: "Balance: 0.999999999999999999 VLK" }
        ]
    }

    function test_accountBalanceAgainstMinimum(data) {
        var assets = createTemporaryObject(assetList, testCase, { balance: data.balance, exact: data.exact || "" })
        var s = createTemporaryObject(accountSelector, testCase, { chainId: 1, showBalanceForAssetSymbol: "VLK",
                                                                  minRequiredAssetBalance: data.minimum })
        s.selectedAccount = { address: "0x1", name: "Main", color: "", assets: assets, currencyBalance: null }
        verify(s.assetFound !== undefined)
        compare(s.isValid, data.valid)
        compare(s.validate(), data.valid)
        var text = findChild(s, "assetBalance")
        verify(Qt.colorEqual(text.color, data.valid ? Theme.palette.baseColor1 : Theme.palette.dangerColor1))
        compare(text.text, data.shown)
    }

    // The balance is cut at half the selector's width and shows its whole
    // text in a tool tip while the pointer is on it, only when cut.
    function test_accountBalanceShowsItsWholeTextWhenCut_data() {
        return [
            { tag: "cut", balance: "123456789012345678901234567890.123456789012345678", cut: true },
            { tag: "whole", balance: "4", cut: false }
        ]
    }
    function test_accountBalanceShowsItsWholeTextWhenCut(data) {
        var assets = createTemporaryObject(assetList, testCase, { balance: data.balance, exact: data.balance })
        var s = createTemporaryObject(accountSelector, testCase, { chainId: 1, showBalanceForAssetSymbol: "VLK", width: 300 })
        s.selectedAccount = { address: "0x1", name: "Main", color: "", assets: assets, currencyBalance: null }
        var text = findChild(s, "assetBalance")
        waitForRendering(s)
        compare(text.elide, Text.ElideRight)
        compare(text.truncated, data.cut)
        var tip = null
        for (var r = 0; r < text.resources.length; ++r)
            if (text.resources[r].text !== undefined && text.resources[r].delay !== undefined)
                tip = text.resources[r]
        verify(tip)
        mouseMove(text, text.width / 2, text.height / 2)
        if (data.cut) {
            tryCompare(tip, "visible", true)
            compare(tip.text, text.text)
        } else {
            verify(!tip.visible)
        }
    }

    function test_memberTexts_data() {
        return [
            { tag: "nickname, name and key", nick: "Ally", user: "alice", key: "zQ3shWQTyvFq7bk9rWq8EM1y9gT", title: "Ally", sub: "(alice) • zQ3shWQT...M1y9gT" },
            { tag: "name and key", nick: "", user: "alice", key: "zQ3shWQTyvFq7bk9rWq8EM1y9gT", title: "alice", sub: "zQ3shWQT...M1y9gT" },
            { tag: "name only", nick: "", user: "alice", key: "", title: "alice", sub: "" }
        ]
    }

    function test_memberTexts(data) {
        var m = createTemporaryObject(member, testCase, { nickName: data.nick, userName: data.user, pubKey: data.key })
        compare(m.title, data.title)
        compare(m.subTitle, data.sub)
    }

    function test_deviceLastSeenTexts_data() {
        var minute = 60 * 1000
        return [
            { tag: "this device", current: true, ago: 0, text: "This device" },
            { tag: "90 seconds", current: false, ago: 1.5 * minute, text: "Online now" },
            { tag: "30 minutes", current: false, ago: 30 * minute, text: "Online 30 minute(s) ago" },
            { tag: "last week", current: false, ago: 20 * 24 * 60 * minute, text: "Last online: " }
        ]
    }

    function test_deviceLastSeenTexts(data) {
        var now = Date.now()
        var d = createTemporaryObject(device, testCase, { isCurrentDevice: data.current, timestamp: (now - data.ago) * 1000000 })
        d.now = now
        if (data.text.endsWith(": "))
            verify(d.subTitle.startsWith(data.text) && d.subTitle.length > data.text.length, d.subTitle)
        else
            compare(d.subTitle, data.text)
        compare(d.title, "Unknown device")
    }

    // A peer's name shows as typed, in the tool tip as well.
    function test_titlesArePlainText() {
        var name = "<img src=\"x\"><b>Eve</b> & co"
        var item = createTemporaryObject(listItem, testCase, { title: name, subTitle: "<i>sub</i>" })
        compare(item.velkorListItemTitle.textFormat, Text.PlainText)
        compare(item.velkorListItemTitle.text, name)
        compare(item.velkorListItemSubTitle.textFormat, Text.PlainText)
        var tip = findChild(item, "velkorListItemTitleToolTip")
        verify(tip !== null)
        compare(tip.text, name)
        compare(tip.contentItem.textFormat, Text.PlainText)
    }

    // The title's icon sits 6 after the title, the aside text 4 after the icon.
    function test_titleTextIconSitsSixAfterTheTitle() {
        var item = createTemporaryObject(listItem, testCase,
                                         { title: "Title", titleTextIcon: "tiny/checkmark", titleAsideText: "aside" })
        var iconArea = findChild(item, "velkorListItemTitleTextIcon")
        verify(iconArea !== null)
        var icon = iconArea.children[0]
        var title = item.velkorListItemTitle
        waitForRendering(item)
        compare(icon.mapToItem(title, 0, 0).x - title.width, 6)
        compare(icon.width, 12)
        compare(item.velkorListItemTitleAside.mapToItem(icon, 0, 0).x - icon.width, 4)
    }

    function test_syncDeviceIconHasTheListItemsDefaultSize() {
        var d = createTemporaryObject(device, testCase, { deviceType: "linux" })
        compare(d.asset.width, 20)
        compare(d.asset.height, 20)
    }

    // A row's click carries the mouse; the pointer is an open hand whether
    // the row can be dragged or not.
    function test_draggableRowClickCarriesTheMouse_data() {
        return [ { tag: "draggable", draggable: true }, { tag: "fixed", draggable: false } ]
    }

    function test_draggableRowClickCarriesTheMouse(data) {
        var row = createTemporaryObject(draggableRow, testCase, { title: "Row", draggable: data.draggable })
        compare(findChild(row, "velkorDraggableListItemDragArea").cursorShape, Qt.OpenHandCursor)
        var got = null
        row.clicked.connect(function(mouse) { got = { x: mouse.x, button: mouse.button } })
        mouseClick(row, 30, 20, Qt.LeftButton)
        verify(got !== null)
        compare(got.button, Qt.LeftButton)
        compare(got.x, 30)
    }

    // The box shows and answers the roles it is given; a pick in the list
    // says which entry, a change of the index by code does not.
    function test_comboBoxRolesAndActivation() {
        var box = createTemporaryObject(comboBox, testCase)
        compare(box.count, 2)
        compare(box.currentText, "Main")
        compare(box.currentValue, "prod")
        compare(box.find("Test"), 1)
        compare(box.find("Other"), -1)
        activatedSpy.clear()
        activatedSpy.target = box
        box.currentIndex = 1
        compare(box.currentValue, "test")
        compare(activatedSpy.count, 0)
        box.control.activated(0)
        compare(activatedSpy.count, 1)
        compare(activatedSpy.signalArguments[0][0], 0)
        box.displayText = "Pick one"
        compare(box.control.displayText, "Pick one")
    }

    // A note shows only with text, drawn as written, in its kind's colour,
    // at the secondary size that follows the font-size setting.
    function test_noteKinds_data() {
        return [
            { tag: "hint", kind: VelkorNote.Kind.Hint, colour: Theme.palette.baseColor1 },
            { tag: "error", kind: VelkorNote.Kind.Error, colour: Theme.palette.dangerColor1 },
            { tag: "success", kind: VelkorNote.Kind.Success, colour: Theme.palette.successColor1 }
        ]
    }

    function test_noteKinds(data) {
        var item = createTemporaryObject(note, testCase, { kind: data.kind })
        verify(!item.visible, "hidden without text")
        item.text = "<b>Saved</b>"
        verify(item.visible)
        compare(item.textFormat, Text.PlainText)
        compare(item.color, data.colour)
        compare(item.font.pixelSize, Theme.secondaryTextFontSize)
        Theme.updateFontSize(Theme.FontSizeXXL)
        compare(item.font.pixelSize, 17)
        Theme.updateFontSize(Theme.FontSizeM)
    }
}
