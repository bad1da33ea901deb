import QtQuick 2.15
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1

// The address bar's star: filled while the page is bookmarked; a press
// keeps the page, or takes its bookmark away again.
VelkorFlatRoundButton {
    id: star
    objectName: "browserAddBookmark"

    // The bookmarks view, and the page shown.
    property QtObject bookmarks: null
    property string url: ""
    property string title: ""

    // Counts the list's changes: whether the page is kept is read anew at
    // each (an edit can change that without changing the count).
    property int revision: 0
    readonly property bool bookmarked: revision >= 0 && bookmarks !== null && bookmarks.model !== null
                                       && url !== "" && bookmarks.model.getBookmarkIndexByUrl(url) >= 0

    function toggle() {
        if (bookmarked)
            bookmarks.deleteBookmark(url)
        else
            bookmarks.addBookmark(url, title)
    }

    icon.name: bookmarked ? "star-icon" : "star-icon-outline"
    icon.color: bookmarked ? Theme.palette.primaryColor1 : Theme.palette.baseColor1
    enabled: bookmarks !== null && url !== "" && url !== "about:blank"
    tooltip.text: bookmarked ? qsTr("Remove the bookmark") : qsTr("Bookmark this page")
    onClicked: toggle()

    Connections {
        target: star.bookmarks ? star.bookmarks.model : null
        ignoreUnknownSignals: true
        function onModelChanged() { star.revision++ }
    }
}
