import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups 0.1
import SortFilterProxyModel 0.2
import "../common/Counts.js" as Counts

// The communities portal on its view: the profile's communities
// with their state (joined, request pending, previewed), the directory,
// opening a community by link or id, creating one, importing one by its
// key and making one of a Discord export.
Item {
    id: portal
    objectName: "communitiesPortal"

    // The communities portal's view, and the main view that opens a link.
    required property QtObject portalModule
    required property QtObject main
    readonly property var communities: portalModule ? portalModule.model : null
    // The communities that are the profile's own: joined, asked to join or
    // looked into. One an invitation alone made known (a stranger's too) is
    // not, until the person joins it from the invitation.
    readonly property alias ownCommunities: own
    readonly property var directory: portalModule ? portalModule.curatedCommunities : null
    // Bumped when a request or a membership may have changed, so the
    // per-row state is read again.
    property int stateTick: 0
    property string importMessage: ""
    property bool importFailed: false
    property bool importing: false

    // "joined", "pending", "previewing" or "".
    function stateOf(communityId, joined, spectated) {
        var tick = stateTick
        if (joined)
            return "joined"
        if (portalModule && portalModule.isCommunityRequestPending(communityId))
            return "pending"
        if (spectated)
            return "previewing"
        return ""
    }
    function stateWords(state) {
        return state === "joined" ? qsTr("Joined")
             : state === "pending" ? qsTr("Request pending")
             : state === "previewing" ? qsTr("Previewing") : ""
    }
    // A community link, a channel link or a bare id.
    function openCommunity(text) {
        var value = text.trim()
        if (value === "" || !main)
            return
        if (value.indexOf("velkor-app://") === 0 || value.indexOf("https://") === 0)
            main.activateVelkorDeepLink(value)
        else
            main.activateVelkorDeepLink("velkor-app://c/" + value)
    }

    Connections {
        target: portal.portalModule
        ignoreUnknownSignals: true
        function onCommunityAccessRequested(communityId) { portal.stateTick += 1 }
        function onCommunityChanged(communityId) { portal.stateTick += 1 }
        function onCommunityAdded(communityId) { portal.stateTick += 1 }
        function onImportingCommunityStateChanged(communityId, state, errorMsg) {
            portal.importing = state === 1
            portal.importFailed = state === 2
            portal.importMessage = state === 1 ? qsTr("Importing the community…")
                                 : state === 0 ? qsTr("The community was imported.")
                                 : qsTr("The community could not be imported: %1").arg(errorMsg)
        }
    }

    SortFilterProxyModel {
        id: own
        sourceModel: portal.communities
        filters: ExpressionFilter {
            expression: portal.stateOf(model.id, model.joined, model.spectated) !== ""
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.velkorAppLayout.rightPanelBackgroundColor
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 48
        clip: true
        ScrollBar.vertical: VelkorScrollBar {}

        // A positioner, not a layout: rows that wrap their text would
        // otherwise size the list they sit in.
        Column {
            id: column
            x: 24
            y: 24
            width: Math.min(portal.width - 48, 880)
            spacing: 14

            // The buttons go under the title where both do not fit on one
            // line (long words, a large text size).
            GridLayout {
                id: header
                width: column.width
                columns: title.implicitWidth + actions.implicitWidth + columnSpacing > width ? 1 : 2
                VelkorBaseText {
                    id: title
                    Layout.fillWidth: true
                    text: qsTr("Communities")
                    font.pixelSize: Theme.largeTitleFontSize
                    font.bold: true
                    color: Theme.palette.directColor1
                }
                RowLayout {
                    id: actions
                    Layout.alignment: header.columns === 1 ? Qt.AlignLeft : Qt.AlignRight
                    VelkorButton {
                        objectName: "discordImportButton"
                        text: qsTr("Import from Discord")
                        type: VelkorBaseButton.Type.Normal
                        onClicked: discordWizard.open()
                    }
                    VelkorButton {
                        objectName: "importCommunityButton"
                        text: qsTr("Import by key")
                        type: VelkorBaseButton.Type.Normal
                        onClicked: importForm.open()
                    }
                    VelkorButton {
                        objectName: "createCommunityButton"
                        text: qsTr("Create community")
                        onClicked: createForm.open()
                    }
                }
            }

            // Open by link or id.
            VelkorBaseText {
                text: qsTr("Open a community by its link or id")
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.baseColor1
            }
            RowLayout {
                width: column.width
                VelkorInput {
                    id: openField
                    objectName: "openCommunityField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("velkor-app://c/… or 0x…")
                    input.clearable: true
                }
                VelkorButton {
                    objectName: "openCommunityButton"
                    text: qsTr("Open")
                    enabled: openField.text.trim() !== ""
                    onClicked: portal.openCommunity(openField.text)
                }
            }
            VelkorBaseText {
                objectName: "importMessage"
                visible: portal.importMessage !== ""
                width: column.width
                wrapMode: Text.Wrap
                text: portal.importMessage
                textFormat: Text.PlainText
                font.pixelSize: Theme.secondaryTextFontSize
                color: portal.importFailed ? Theme.palette.dangerColor1 : Theme.palette.baseColor1
            }

            VelkorBaseText {
                text: qsTr("Your communities")
                font.pixelSize: Theme.headingFontSize
                font.weight: Font.Medium
                color: Theme.palette.directColor1
            }
            VelkorBaseText {
                objectName: "noCommunitiesLabel"
                visible: own.count === 0
                width: column.width
                wrapMode: Text.Wrap
                text: qsTr("You have no communities yet. Create one, or open one by its link.")
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.baseColor1
            }
            Repeater {
                model: own
                delegate: Rectangle {
                    id: communityRow
                    objectName: "community-" + model.id
                    readonly property string communityState: portal.stateOf(model.id, model.joined, model.spectated)
                    width: column.width
                    implicitHeight: 72
                    radius: 8
                    color: Theme.palette.baseColor2
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 12
                        Rectangle {
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 40
                            radius: 20
                            color: model.color || Theme.palette.primaryColor1
                            VelkorBaseText {
                                anchors.centerIn: parent
                                text: model.name.length > 0 ? model.name.charAt(0).toUpperCase() : ""
                                textFormat: Text.PlainText
                                font.pixelSize: Theme.headingFontSize
                                font.bold: true
                                color: "white"
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            VelkorBaseText {
                                objectName: "communityName"
                                Layout.fillWidth: true
                                text: Utils.isolatedName(model.name)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: Theme.primaryTextFontSize
                                font.weight: Font.Medium
                                color: Theme.palette.directColor1
                            }
                            VelkorBaseText {
                                Layout.fillWidth: true
                                text: Utils.isolatedName(model.description)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: Theme.tertiaryTextFontSize
                                color: Theme.palette.baseColor1
                            }
                        }
                        VelkorBaseText {
                            objectName: "communityState"
                            text: portal.stateWords(communityRow.communityState)
                            font.pixelSize: Theme.tertiaryTextFontSize
                            color: communityRow.communityState === "joined" ? Theme.palette.successColor1
                                                                             : Theme.palette.baseColor1
                        }
                        VelkorButton {
                            objectName: "openButton"
                            text: qsTr("Open")
                            size: VelkorBaseButton.Size.Small
                            onClicked: portal.portalModule.navigateToCommunity(model.id)
                        }
                        VelkorButton {
                            objectName: "joinButton"
                            visible: !model.joined && communityRow.communityState !== "pending"
                            text: qsTr("Request to join")
                            size: VelkorBaseButton.Size.Small
                            onClicked: {
                                portal.portalModule.requestToJoinCommunity(model.id, "")
                                portal.stateTick += 1
                            }
                        }
                        VelkorButton {
                            objectName: "cancelRequestButton"
                            visible: communityRow.communityState === "pending"
                            text: qsTr("Cancel request")
                            size: VelkorBaseButton.Size.Small
                            type: VelkorBaseButton.Type.Normal
                            onClicked: {
                                portal.portalModule.cancelRequestToJoinCommunity(model.id)
                                portal.stateTick += 1
                            }
                        }
                    }
                }
            }

            // The directory.
            RowLayout {
                width: column.width
                VelkorBaseText {
                    text: qsTr("Directory")
                    font.pixelSize: Theme.headingFontSize
                    font.weight: Font.Medium
                    color: Theme.palette.directColor1
                }
                VelkorLoadingIndicator {
                    objectName: "directoryLoading"
                    visible: portal.portalModule ? portal.portalModule.curatedCommunitiesLoading : false
                }
                VelkorBaseText {
                    visible: portal.portalModule ? portal.portalModule.curatedCommunitiesLoading : false
                    text: qsTr("Loading the directory…")
                    font.pixelSize: Theme.tertiaryTextFontSize
                    color: Theme.palette.baseColor1
                }
            }
            VelkorBaseText {
                visible: (portal.directory ? portal.directory.count === 0 : true)
                         && !(portal.portalModule && portal.portalModule.curatedCommunitiesLoading)
                width: column.width
                text: qsTr("The directory lists no communities.")
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.baseColor1
            }
            GridLayout {
                width: column.width
                columns: Math.max(1, Math.floor(column.width / 282))
                columnSpacing: 12
                rowSpacing: 12
                Repeater {
                    model: portal.directory
                    delegate: Rectangle {
                        objectName: "curated-" + model.id
                        Layout.preferredWidth: 270
                        Layout.preferredHeight: 110
                        radius: 8
                        color: Theme.palette.baseColor2
                        ColumnLayout {
                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 4
                            VelkorBaseText {
                                Layout.fillWidth: true
                                text: model.available ? Utils.isolatedName(model.name) : qsTr("Not available yet")
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: Theme.primaryTextFontSize
                                font.weight: Font.Medium
                                color: Theme.palette.directColor1
                            }
                            VelkorBaseText {
                                Layout.fillWidth: true
                                text: Utils.isolatedName(model.description)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: Theme.tertiaryTextFontSize
                                color: Theme.palette.baseColor1
                            }
                            VelkorBaseText {
                                text: Counts.of(model.members, qsTr("%1 member"), qsTr("%1 members"))
                                      + (model.featured ? " · " + qsTr("featured") : "")
                                font.pixelSize: Theme.tertiaryTextFontSize
                                color: Theme.palette.baseColor1
                            }
                            VelkorButton {
                                text: qsTr("Open")
                                size: VelkorBaseButton.Size.Small
                                enabled: model.available
                                onClicked: portal.portalModule.navigateToCommunity(model.id)
                            }
                        }
                    }
                }
            }
        }
    }

    CommunityCreateForm {
        id: createForm
        portalModule: portal.portalModule
    }

    DiscordImportWizard {
        id: discordWizard
        portalModule: portal.portalModule
    }

    // Import by key.
    CommunityImportForm {
        id: importForm
        portalModule: portal.portalModule
    }
}
