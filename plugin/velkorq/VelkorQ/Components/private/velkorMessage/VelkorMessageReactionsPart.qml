import QtQuick 2.15

// A message's reactions, last under its text.
VelkorMessageEmojiReactions {
    property Item message

    objectName: "messageReactions"
    visible: message.d.hasReactions
    width: parent ? parent.width : 0
    emojiReactionsModel: message.reactionsModel
    icons: message.reactionIcons
    isCurrentUser: message.d.own
    onAddEmojiClicked: message.addReactionClicked(sender, mouse)
    onToggleReaction: message.toggleReactionClicked(emojiID)
}
