import QtQuick 2.15
import QtQuick.Controls 2.15
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1
import "../common"

// The message search: where to look (anywhere, the personal chats or a
// community, or one chat or channel of it), a term, and what matched,
// grouped as groups, chats, channels and messages. The location starts at
// the open chat; typing searches after a short pause; a click opens the
// section, the chat and the message.
VelkorSearchPopup {
    id: popup
    objectName: "appSearchPopup"

    // The main view's message search.
    required property QtObject search
    searchResults: search ? search.resultModel : null
    formatTimestampFn: function (ts) {
        var ms = Number(ts)
        return ms > 0 ? new Date(ms).toLocaleString(Qt.locale(), Locale.ShortFormat) : ""
    }
    // One's own messages are titled "You"; their avatar is still one's own face.
    avatarNameFn: function (titleId, title) {
        var me = AppGlobals.userProfile
        return me && titleId !== "" && titleId === me.pubKey ? me.displayName : title
    }

    function chooseLocation(location, subLocation) {
        if (!popup.search)
            return
        popup.search.setSearchLocation(location, subLocation)
        popup.runSearch()
    }
    function runSearch() {
        if (!popup.search)
            return
        popup.loading = popup.searchText !== ""
        popup.search.searchMessages(popup.searchText)
    }
    // The open chat as the first location, as the location menu shows it.
    function preselectActiveChat() {
        popup.resetSearchSelection()
        var chosen = JSON.parse(popup.search.getSearchLocationObject())
        var location = chosen.location
        var sub = chosen.subLocation
        if (typeof location !== "object") {
            popup.search.setSearchLocation("", "")
            return
        }
        if (typeof sub === "object") {
            popup.searchOptionsPopupMenu.selectSubItem(location, sub)
            popup.search.setSearchLocation(location.value, sub.value)
        } else {
            popup.setSearchSelection(location.title, "", location.imageSource, false, location.iconName,
                                     location.iconColor || "transparent", false, 0, "")
            popup.search.setSearchLocation(location.value, "")
        }
    }

    onOpened: {
        if (!popup.search)
            return
        popup.search.prepareLocationMenuModel()
        popup.preselectActiveChat()
        popup.forceActiveFocus()
    }
    onClosed: popup.searchText = ""
    onSearchTextChanged: debounce.restart()
    onResultItemClicked: {
        if (popup.search)
            popup.search.resultItemClicked(itemId)
        popup.close()
    }
    onResetSearchLocationClicked: {
        popup.resetSearchSelection()
        popup.chooseLocation("", "")
    }

    Timer {
        id: debounce
        interval: 300
        onTriggered: popup.runSearch()
    }

    Connections {
        target: popup.search
        ignoreUnknownSignals: true
        function onAppSearchCompleted() { popup.loading = false }
    }

    searchOptionsPopupMenu: VelkorSearchLocationMenu {
        objectName: "searchLocationMenu"
        locationModel: popup.search ? popup.search.locationMenuModel : null
        onItemClicked: popup.chooseLocation(firstLevelItemValue, secondLevelItemValue)
        onResetSearchSelection: popup.resetSearchSelection()
        onSetSearchSelection: popup.setSearchSelection(text, secondaryText, imageSource, isIdenticon, iconName,
                                                       iconColor, isUserIcon, colorId, colorHash)
    }
}
