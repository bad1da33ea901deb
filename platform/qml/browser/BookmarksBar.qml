import QtQuick 2.15
import VelkorQ.Controls 0.1
import "../common"

// The bookmarks under the address bar. A click opens the page; a right
// click, or the menu key, opens the bookmark's menu instead, which opens,
// edits or removes it.
Flow {
    id: bar
    objectName: "browserBookmarksBar"

    // The bookmarks view, and the provider that says which addresses open.
    property QtObject bookmarks: null
    property QtObject provider: null

    signal openRequested(string url)

    spacing: 4

    Repeater {
        model: bar.bookmarks ? bar.bookmarks.model : null
        // Bookmark names are the pages' own titles: shown as plain text.
        delegate: VelkorFlatButton {
            objectName: "bookmark-" + index
            text: model.name !== "" ? model.name : model.url
            onClicked: bar.openRequested(model.url)
            Keys.onMenuPressed: menu.show(model.url, model.name)
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: menu.show(model.url, model.name)
            }
        }
    }

    BookmarkMenu {
        id: menu
        onOpenRequested: bar.openRequested(url)
        onEditRequested: editor.edit(url, name)
        onRemoveRequested: bar.bookmarks.deleteBookmark(url)
    }
    BookmarkEditDialog {
        id: editor
        bookmarks: bar.bookmarks
        provider: bar.provider
    }
}
