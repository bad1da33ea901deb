import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import SortFilterProxyModel 0.2
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups 0.1
import "../chat/ChatTypes.js" as ChatTypes

// Finds a chat of any section by its name, on the main module's list of
// every chat, made afresh each time the popup opens. A click on a chat, or
// Enter for the first one shown, opens its section and the chat.
VelkorModal {
    id: popup
    // The main module.
    property QtObject main: null
    objectName: "chatSearchPopup"
    anchors.centerIn: Overlay.overlay
    width: 480
    headerSettings.title: qsTr("Find a chat")
    // What the popup shows, for the tests.
    readonly property alias shown: matches
    readonly property alias searchField: nameField

    function choose(sectionId, chatId) {
        if (popup.main)
            popup.main.switchTo(sectionId, chatId)
        popup.close()
    }

    onOpened: {
        if (popup.main)
            popup.main.rebuildChatSearchModel()
        nameField.text = ""
        nameField.input.edit.forceActiveFocus()
    }

    SortFilterProxyModel {
        id: matches
        sourceModel: popup.main ? popup.main.chatSearchModel : null
        filters: [
            // A community's category headers are in the list too, without a
            // colour of their own; only chats open.
            ExpressionFilter { expression: model.color !== "" },
            ExpressionFilter {
                expression: String(model.name).toLowerCase().indexOf(nameField.text.trim().toLowerCase()) !== -1
            }
        ]
    }

    Item {
        implicitWidth: 480
        implicitHeight: searchColumn.implicitHeight + 32
        ColumnLayout {
            id: searchColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            y: 16
            spacing: 8
            VelkorInput {
                id: nameField
                objectName: "chatSearchInput"
                Layout.fillWidth: true
                placeholderText: qsTr("Chat name")
                input.clearable: true
                onKeyPressed: {
                    if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && matches.count > 0)
                        popup.choose(matches.get(0).sectionId, matches.get(0).chatId)
                }
            }
            VelkorBaseText {
                objectName: "chatSearchEmpty"
                visible: matches.count === 0
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: nameField.text.trim() === "" ? qsTr("There are no chats yet.") : qsTr("No chat has that name.")
                color: Theme.palette.baseColor1
                font.pixelSize: Theme.secondaryTextFontSize
            }
            ListView {
                id: resultList
                objectName: "chatSearchResults"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 360)
                clip: true
                model: matches
                section.property: "sectionName"
                section.delegate: VelkorBaseText {
                    width: ListView.view ? ListView.view.width : 0
                    topPadding: 8
                    bottomPadding: 4
                    text: section
                    textFormat: Text.PlainText
                    color: Theme.palette.baseColor1
                    font.pixelSize: Theme.tertiaryTextFontSize
                }
                delegate: VelkorListItem {
                    objectName: "chatSearchResult-" + model.chatId
                    width: ListView.view ? ListView.view.width : 0
                    title: model.name
                    asset.name: model.icon
                    asset.isImage: model.icon !== ""
                    asset.isLetterIdenticon: model.icon === ""
                    asset.color: Utils.chatColor(model.type, model.color, model.colorId)
                    asset.charactersLen: model.type === ChatTypes.OneToOne ? 2 : 1
                    ringSettings.ringSpecModel: model.type === ChatTypes.OneToOne ? model.colorHash : undefined
                    onClicked: popup.choose(model.sectionId, model.chatId)
                }
            }
        }
    }
}
