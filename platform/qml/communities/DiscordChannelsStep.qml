import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The wizard's second step: the channels to import, by category; a
// category brings all of its channels.
ColumnLayout {
    // The wizard this step belongs to.
    property var wizard: null
    spacing: 8

    VelkorBaseText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Choose the channels to import. A category brings all of its channels.")
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.directColor1
    }
    Repeater {
        model: wizard.step === 1 ? wizard.categories : null
        delegate: ColumnLayout {
            id: categoryBlock
            readonly property string categoryId: model.id
            Layout.fillWidth: true
            spacing: 2
            VelkorCheckBox {
                objectName: "discordCategory-" + model.id
                checked: model.selected
                text: model.name
                font.bold: true
                onToggled: wizard.portalModule.toggleDiscordCategory(model.id, checked)
            }
            Repeater {
                model: wizard.channels
                delegate: VelkorCheckBox {
                    objectName: "discordChannel-" + model.id
                    visible: model.categoryId === categoryBlock.categoryId
                    Layout.leftMargin: 28
                    checked: model.selected
                    text: "#" + model.name
                    onToggled: wizard.portalModule.toggleDiscordChannel(model.id, checked)
                }
            }
        }
    }
    VelkorBaseText {
        text: qsTr("Without a category")
        font.pixelSize: Theme.secondaryTextFontSize
        font.bold: true
        color: Theme.palette.baseColor1
    }
    Repeater {
        model: wizard.step === 1 ? wizard.channels : null
        delegate: VelkorCheckBox {
            objectName: "discordChannel-" + model.id
            visible: model.categoryId === ""
            Layout.leftMargin: 28
            checked: model.selected
            text: "#" + model.name
            onToggled: wizard.portalModule.toggleDiscordChannel(model.id, checked)
        }
    }
}
