import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// The login list: the stored profiles (the chosen one marked), then the
// rows that add a profile, add an existing one or help with a lost card.
ColumnLayout {
    id: list
    // The startup page whose actions the rows run.
    required property Item page
    readonly property QtObject startup: page ? page.startup : null
    function has(name) { return page !== null && page.hasInput(name) }
    visible: has("loginList")
    spacing: 4
    Layout.fillWidth: true
    Repeater {
        model: list.startup ? list.startup.loginAccountsModel : null
        delegate: VelkorListItem {
            id: loginRow
            velkorListItemTitle.objectName: isProfile ? "loginRowText" : "velkorListItemTitle"
            // Action rows carry a text id, not a name.
            readonly property var actionLabels: ({
                "LOGIN-ACCOUNTS-LIST-ADD-NEW-USER": qsTr("Create a new profile"),
                "LOGIN-ACCOUNTS-LIST-ADD-EXISTING-USER": qsTr("Add an existing profile"),
                "LOGIN-ACCOUNTS-LIST-LOST-MONDREL": qsTr("Lost my smart card")
            })
            readonly property bool isProfile: model.keyUid !== ""
            readonly property bool selected: isProfile && list.startup && list.startup.selectedLoginAccount
                                             && list.startup.selectedLoginAccount.keyUid === model.keyUid
            objectName: isProfile ? "loginProfile" : "loginAction"
            Layout.fillWidth: true
            title: isProfile ? model.username : (actionLabels[model.username] || model.username)
            subTitle: isProfile ? (model.mondrelCreatedAccount ? qsTr("Keys on a smart card") : qsTr("Password")) : ""
            type: isProfile ? VelkorListItem.Type.Primary : VelkorListItem.Type.Secondary
            highlighted: selected
            asset.name: isProfile ? (model.thumbnailImage || "") : model.icon
            asset.isImage: isProfile && (model.thumbnailImage || "") !== ""
            asset.isLetterIdenticon: isProfile && (model.thumbnailImage || "") === ""
            asset.width: isProfile ? 40 : 24
            asset.height: isProfile ? 40 : 24
            asset.charactersLen: 2
            asset.letterSize: 16
            asset.color: isProfile ? Utils.colorForColorId(model.colorId)
                                   : Theme.palette.primaryColor1
            ringSettings.ringSpecModel: isProfile ? model.colorHash : undefined
            ringSettings.ringPxSize: 2
            components: [
                VelkorIcon {
                    visible: loginRow.selected
                    icon: "checkmark"
                    color: Theme.palette.primaryColor1
                }
            ]
            function choose() {
                if (isProfile) {
                    list.startup.setSelectedLoginAccountByIndex(index)
                } else if (model.icon === "add") {
                    list.page.act("tertiary")
                } else if (model.icon === "wallet") {
                    list.page.act("quaternary")
                } else {
                    list.page.act("quinary")
                }
            }
            onClicked: choose()
            onIconClicked: choose()
        }
    }
}
