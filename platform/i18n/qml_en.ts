<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ActivityCenterPanel</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Mentions</source>
        <translation>Mentions</translation>
    </message>
    <message>
        <source>Replies</source>
        <translation>Replies</translation>
    </message>
    <message>
        <source>Contact requests</source>
        <translation>Contact requests</translation>
    </message>
    <message>
        <source>Identity verification</source>
        <translation>Identity verification</translation>
    </message>
    <message>
        <source>Membership</source>
        <translation>Membership</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Unread only</source>
        <translation>Unread only</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Mark all as read</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Load more</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>No notifications</translation>
    </message>
</context>
<context>
    <name>ActivityRow</name>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Request to join</source>
        <translation>Request to join</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>Request sent</translation>
    </message>
    <message>
        <source>Waiting for an admin</source>
        <translation>Waiting for an admin</translation>
    </message>
    <message>
        <source>Open the community</source>
        <translation>Open the community</translation>
    </message>
    <message>
        <source>Open the chat</source>
        <translation>Open the chat</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Mark as unread</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Mark as read</translation>
    </message>
</context>
<context>
    <name>ActivityWords</name>
    <message>
        <source>in #%1</source>
        <translation>in #%1</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Someone</translation>
    </message>
    <message>
        <source>a community</source>
        <translation>a community</translation>
    </message>
    <message>
        <source>%1 started a chat with you</source>
        <translation>%1 started a chat with you</translation>
    </message>
    <message>
        <source>%1 added you to the group %2</source>
        <translation>%1 added you to the group %2</translation>
    </message>
    <message>
        <source>%1 added you to a group</source>
        <translation>%1 added you to a group</translation>
    </message>
    <message>
        <source>%1 mentioned you %2</source>
        <translation>%1 mentioned you %2</translation>
    </message>
    <message>
        <source>%1 mentioned you</source>
        <translation>%1 mentioned you</translation>
    </message>
    <message>
        <source>%1 replied %2</source>
        <translation>%1 replied %2</translation>
    </message>
    <message>
        <source>%1 replied to you</source>
        <translation>%1 replied to you</translation>
    </message>
    <message>
        <source>%1 sent you a contact request</source>
        <translation>%1 sent you a contact request</translation>
    </message>
    <message>
        <source>%1 invited you to %2</source>
        <translation>%1 invited you to %2</translation>
    </message>
    <message>
        <source>You joined %1</source>
        <translation>You joined %1</translation>
    </message>
    <message>
        <source>Your request to join %1 was declined</source>
        <translation>Your request to join %1 was declined</translation>
    </message>
    <message>
        <source>You asked to join %1</source>
        <translation>You asked to join %1</translation>
    </message>
    <message>
        <source>%1 joined %2</source>
        <translation>%1 joined %2</translation>
    </message>
    <message>
        <source>You declined %1&apos;s request to join %2</source>
        <translation>You declined %1&apos;s request to join %2</translation>
    </message>
    <message>
        <source>%1 asks to join %2</source>
        <translation>%1 asks to join %2</translation>
    </message>
    <message>
        <source>You were removed from %1</source>
        <translation>You were removed from %1</translation>
    </message>
    <message>
        <source>%1 asks you to verify your identity</source>
        <translation>%1 asks you to verify your identity</translation>
    </message>
    <message>
        <source>%1 removed you as a contact</source>
        <translation>%1 removed you as a contact</translation>
    </message>
    <message>
        <source>Something happened</source>
        <translation>Something happened</translation>
    </message>
</context>
<context>
    <name>AddAccountDialog</name>
    <message>
        <source>Edit account</source>
        <translation>Edit account</translation>
    </message>
    <message>
        <source>Add a new account</source>
        <translation>Add a new account</translation>
    </message>
    <message>
        <source>Add new master key</source>
        <translation>Add new master key</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Add account</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Watch-only account</source>
        <translation>Watch-only account</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Existing</translation>
    </message>
    <message>
        <source>Import new</source>
        <translation>Import new</translation>
    </message>
    <message>
        <source>Add watch-only account</source>
        <translation>Add watch-only account</translation>
    </message>
    <message>
        <source>(smart card)</source>
        <translation>(smart card)</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Account name</translation>
    </message>
    <message>
        <source>A wallet address starts with 0x and has 40 hexadecimal digits.</source>
        <translation>A wallet address starts with 0x and has 40 hexadecimal digits.</translation>
    </message>
    <message>
        <source>Has activity</source>
        <translation>Has activity</translation>
    </message>
    <message>
        <source>No activity</source>
        <translation>No activity</translation>
    </message>
    <message>
        <source>Use path</source>
        <translation>Use path</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Edit path</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Suggested: %1</source>
        <translation>Suggested: %1</translation>
    </message>
    <message>
        <source>Scan for activity</source>
        <translation>Scan for activity</translation>
    </message>
    <message>
        <source>%1 of %2 checked</source>
        <translation>%1 of %2 checked</translation>
    </message>
    <message>
        <source>added</source>
        <translation>added</translation>
    </message>
    <message>
        <source>has activity</source>
        <translation>has activity</translation>
    </message>
    <message>
        <source>no activity</source>
        <translation>no activity</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Use</translation>
    </message>
</context>
<context>
    <name>AddAccountKeyPairScreens</name>
    <message>
        <source>Import using seed phrase</source>
        <translation>Import using seed phrase</translation>
    </message>
    <message>
        <source>Import private key</source>
        <translation>Import private key</translation>
    </message>
    <message>
        <source>Generate new master key</source>
        <translation>Generate new master key</translation>
    </message>
    <message>
        <source>Enter the seed phrase of the key pair</source>
        <translation>Enter the seed phrase of the key pair</translation>
    </message>
    <message>
        <source>Not a seed phrase, or its key pair is already in the wallet.</source>
        <translation>Not a seed phrase, or its key pair is already in the wallet.</translation>
    </message>
    <message>
        <source>Key pair name</source>
        <translation>Key pair name</translation>
    </message>
    <message>
        <source>Enter the private key</source>
        <translation>Enter the private key</translation>
    </message>
    <message>
        <source>Has activity</source>
        <translation>Has activity</translation>
    </message>
    <message>
        <source>No activity</source>
        <translation>No activity</translation>
    </message>
    <message>
        <source>I have a pen and paper</source>
        <translation>I have a pen and paper</translation>
    </message>
    <message>
        <source>I know where I’ll store it</source>
        <translation>I know where I’ll store it</translation>
    </message>
    <message>
        <source>Write these words down, in this order</source>
        <translation>Write these words down, in this order</translation>
    </message>
    <message>
        <source>Word #%1 of your seed phrase</source>
        <translation>Word #%1 of your seed phrase</translation>
    </message>
    <message>
        <source>This is not that word.</source>
        <translation>This is not that word.</translation>
    </message>
    <message>
        <source>I have stored my seed phrase</source>
        <translation>I have stored my seed phrase</translation>
    </message>
    <message>
        <source>Name the new key pair</source>
        <translation>Name the new key pair</translation>
    </message>
</context>
<context>
    <name>BookmarkEditDialog</name>
    <message>
        <source>Give the bookmark a name.</source>
        <translation>Give the bookmark a name.</translation>
    </message>
    <message>
        <source>Enter the page&apos;s address.</source>
        <translation>Enter the page&apos;s address.</translation>
    </message>
    <message>
        <source>Only https addresses open here, and http on this computer.</source>
        <translation>Only https addresses open here, and http on this computer.</translation>
    </message>
    <message>
        <source>Another bookmark has this address already.</source>
        <translation>Another bookmark has this address already.</translation>
    </message>
    <message>
        <source>The bookmark could not be changed. Try again.</source>
        <translation>The bookmark could not be changed. Try again.</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Edit bookmark</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>BookmarkMenu</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Edit…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>BookmarkStar</name>
    <message>
        <source>Remove the bookmark</source>
        <translation>Remove the bookmark</translation>
    </message>
    <message>
        <source>Bookmark this page</source>
        <translation>Bookmark this page</translation>
    </message>
</context>
<context>
    <name>BrowserSection</name>
    <message>
        <source>Only https addresses open here, and http on this computer.</source>
        <translation>Only https addresses open here, and http on this computer.</translation>
    </message>
    <message>
        <source>Enter an address</source>
        <translation>Enter an address</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>New tab</translation>
    </message>
</context>
<context>
    <name>CardCodeFields</name>
    <message>
        <source>PIN (6 digits)</source>
        <translation>PIN (6 digits)</translation>
    </message>
    <message>
        <source>Repeat the PIN</source>
        <translation>Repeat the PIN</translation>
    </message>
    <message>
        <source>The PINs differ</source>
        <translation>The PINs differ</translation>
    </message>
    <message>
        <source>PUK (12 digits)</source>
        <translation>PUK (12 digits)</translation>
    </message>
    <message>
        <source>Attempts left: %1</source>
        <translation>Attempts left: %1</translation>
    </message>
</context>
<context>
    <name>CategoryEditPopup</name>
    <message>
        <source>Edit the category</source>
        <translation>Edit the category</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>A category needs a name.</source>
        <translation>A category needs a name.</translation>
    </message>
    <message>
        <source>Its channels</source>
        <translation>Its channels</translation>
    </message>
    <message>
        <source>Every channel is in another category.</source>
        <translation>Every channel is in another category.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ChatAttachments</name>
    <message>
        <source>Remove this picture</source>
        <translation>Remove this picture</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Editing your message (Escape to cancel)</source>
        <translation>Editing your message (Escape to cancel)</translation>
    </message>
    <message>
        <source>Replying to %1:</source>
        <translation>Replying to %1:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Edit your message</source>
        <translation>Edit your message</translation>
    </message>
    <message>
        <source>Write a message</source>
        <translation>Write a message</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Replying to your message:</source>
        <translation>Replying to your message:</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>The pictures could not be sent (%1).</source>
        <translation>The pictures could not be sent (%1).</translation>
    </message>
    <message>
        <source>Attach pictures</source>
        <translation>Attach pictures</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Ask for money</source>
        <translation>Ask for money</translation>
    </message>
</context>
<context>
    <name>ChatHeader</name>
    <message>
        <source>Muted</source>
        <translation>Muted</translation>
    </message>
    <message>
        <source>Search messages</source>
        <translation>Search messages</translation>
    </message>
    <message>
        <source>1 pinned message</source>
        <translation>1 pinned message</translation>
    </message>
    <message>
        <source>%1 pinned messages</source>
        <translation>%1 pinned messages</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Chat menu</source>
        <translation>Chat menu</translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 member</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 members</translation>
    </message>
</context>
<context>
    <name>ChatMessage</name>
    <message>
        <source>you</source>
        <translation>you</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Message deleted</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Audio message</source>
        <translation>Audio message</translation>
    </message>
    <message>
        <source>Pinned by</source>
        <translation>Pinned by</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Unpin</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Delivered</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
</context>
<context>
    <name>ChatMessageList</name>
    <message>
        <source>The message could not be found in this chat.</source>
        <translation>The message could not be found in this chat.</translation>
    </message>
    <message>
        <source>Finding the message…</source>
        <translation>Finding the message…</translation>
    </message>
    <message>
        <source>Loading messages…</source>
        <translation>Loading messages…</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>@ Mention</source>
        <translation>@ Mention</translation>
    </message>
    <message>
        <source>Go to the first message that mentions you</source>
        <translation>Go to the first message that mentions you</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Latest</translation>
    </message>
    <message>
        <source>Go to the latest message</source>
        <translation>Go to the latest message</translation>
    </message>
</context>
<context>
    <name>ChatRowKinds</name>
    <message>
        <source>This is the beginning of #%1.</source>
        <translation>This is the beginning of #%1.</translation>
    </message>
    <message>
        <source>This is the beginning of the group %1.</source>
        <translation>This is the beginning of the group %1.</translation>
    </message>
    <message>
        <source>This is the beginning of your chat with %1.</source>
        <translation>This is the beginning of your chat with %1.</translation>
    </message>
    <message>
        <source>You pinned a message</source>
        <translation>You pinned a message</translation>
    </message>
    <message>
        <source>%1 pinned a message</source>
        <translation>%1 pinned a message</translation>
    </message>
    <message>
        <source>You</source>
        <translation>You</translation>
    </message>
    <message>
        <source>you</source>
        <translation>you</translation>
    </message>
    <message>
        <source>Fetch older messages from the history nodes</source>
        <translation>Fetch older messages from the history nodes</translation>
    </message>
    <message>
        <source>New messages</source>
        <translation>New messages</translation>
    </message>
    <message>
        <source>Some messages are missing here. Fetch them</source>
        <translation>Some messages are missing here. Fetch them</translation>
    </message>
    <message>
        <source>Fetching older messages…</source>
        <translation>Fetching older messages…</translation>
    </message>
    <message>
        <source>Older messages could not be fetched (%1). Try again later.</source>
        <translation>Older messages could not be fetched (%1). Try again later.</translation>
    </message>
    <message>
        <source>No older messages</source>
        <translation>No older messages</translation>
    </message>
    <message>
        <source>%1 older message fetched</source>
        <translation>%1 older message fetched</translation>
    </message>
    <message>
        <source>%1 older messages fetched</source>
        <translation>%1 older messages fetched</translation>
    </message>
</context>
<context>
    <name>ChatSearchPopup</name>
    <message>
        <source>Find a chat</source>
        <translation>Find a chat</translation>
    </message>
    <message>
        <source>Chat name</source>
        <translation>Chat name</translation>
    </message>
    <message>
        <source>There are no chats yet.</source>
        <translation>There are no chats yet.</translation>
    </message>
    <message>
        <source>No chat has that name.</source>
        <translation>No chat has that name.</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Delete this message?</source>
        <translation>Delete this message?</translation>
    </message>
    <message>
        <source>It is deleted for everyone in this chat. This cannot be undone.</source>
        <translation>It is deleted for everyone in this chat. This cannot be undone.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>The message could not be sent. Check your connection and try again.</source>
        <translation>The message could not be sent. Check your connection and try again.</translation>
    </message>
    <message>
        <source>You blocked %1: you do not get their messages. Unblock them to write to each other again.</source>
        <translation>You blocked %1: you do not get their messages. Unblock them to write to each other again.</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Unblock</translation>
    </message>
    <message>
        <source>Drop pictures here to attach them</source>
        <translation>Drop pictures here to attach them</translation>
    </message>
</context>
<context>
    <name>CommunitiesPortal</name>
    <message>
        <source>%1 member</source>
        <translation>%1 member</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 members</translation>
    </message>
    <message>
        <source>featured</source>
        <translation>featured</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>Joined</translation>
    </message>
    <message>
        <source>Request pending</source>
        <translation>Request pending</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>Previewing</translation>
    </message>
    <message>
        <source>Importing the community…</source>
        <translation>Importing the community…</translation>
    </message>
    <message>
        <source>The community was imported.</source>
        <translation>The community was imported.</translation>
    </message>
    <message>
        <source>The community could not be imported: %1</source>
        <translation>The community could not be imported: %1</translation>
    </message>
    <message>
        <source>Communities</source>
        <translation>Communities</translation>
    </message>
    <message>
        <source>Import from Discord</source>
        <translation>Import from Discord</translation>
    </message>
    <message>
        <source>Import by key</source>
        <translation>Import by key</translation>
    </message>
    <message>
        <source>Create community</source>
        <translation>Create community</translation>
    </message>
    <message>
        <source>Open a community by its link or id</source>
        <translation>Open a community by its link or id</translation>
    </message>
    <message>
        <source>velkor-app://c/… or 0x…</source>
        <translation>velkor-app://c/… or 0x…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Your communities</source>
        <translation>Your communities</translation>
    </message>
    <message>
        <source>You have no communities yet. Create one, or open one by its link.</source>
        <translation>You have no communities yet. Create one, or open one by its link.</translation>
    </message>
    <message>
        <source>Request to join</source>
        <translation>Request to join</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>Cancel request</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>Loading the directory…</source>
        <translation>Loading the directory…</translation>
    </message>
    <message>
        <source>The directory lists no communities.</source>
        <translation>The directory lists no communities.</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>Not available yet</translation>
    </message>
</context>
<context>
    <name>CommunityAdminPages</name>
    <message>
        <source>Channels and categories</source>
        <translation>Channels and categories</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>Requests to join</source>
        <translation>Requests to join</translation>
    </message>
    <message>
        <source>Community settings</source>
        <translation>Community settings</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Tokens</translation>
    </message>
    <message>
        <source>Token permissions</source>
        <translation>Token permissions</translation>
    </message>
</context>
<context>
    <name>CommunityChannelList</name>
    <message>
        <source>Unmute the category</source>
        <translation>Unmute the category</translation>
    </message>
    <message>
        <source>Mute the category</source>
        <translation>Mute the category</translation>
    </message>
    <message>
        <source>Edit the category</source>
        <translation>Edit the category</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Muted</translation>
    </message>
    <message>
        <source>Category menu</source>
        <translation>Category menu</translation>
    </message>
</context>
<context>
    <name>CommunityChannelsPage</name>
    <message>
        <source>Categories</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>New category</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Category name</translation>
    </message>
    <message>
        <source>Create category</source>
        <translation>Create category</translation>
    </message>
    <message>
        <source>New channel</source>
        <translation>New channel</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Channel name</translation>
    </message>
    <message>
        <source>What the channel is for (optional)</source>
        <translation>What the channel is for (optional)</translation>
    </message>
    <message>
        <source>In category</source>
        <translation>In category</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Create channel</source>
        <translation>Create channel</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete the category?</source>
        <translation>Delete the category?</translation>
    </message>
    <message>
        <source>%1 goes; its channels stay, outside any category.</source>
        <translation>%1 goes; its channels stay, outside any category.</translation>
    </message>
    <message>
        <source>Delete the channel?</source>
        <translation>Delete the channel?</translation>
    </message>
    <message>
        <source>#%1 and all its messages go for every member. This cannot be undone.</source>
        <translation>#%1 and all its messages go for every member. This cannot be undone.</translation>
    </message>
</context>
<context>
    <name>CommunityCreateForm</name>
    <message>
        <source>Art</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Gaming</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>News</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>Tech</translation>
    </message>
    <message>
        <source>Give the community a name.</source>
        <translation>Give the community a name.</translation>
    </message>
    <message>
        <source>The name is longer than 30 characters.</source>
        <translation>The name is longer than 30 characters.</translation>
    </message>
    <message>
        <source>Say in a line what the community is about.</source>
        <translation>Say in a line what the community is about.</translation>
    </message>
    <message>
        <source>Create a community</source>
        <translation>Create a community</translation>
    </message>
    <message>
        <source>The community could not be created. Check the image files and try again.</source>
        <translation>The community could not be created. Check the image files and try again.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>A name for your community</source>
        <translation>A name for your community</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>What your community is about</source>
        <translation>What your community is about</translation>
    </message>
    <message>
        <source>Welcome message (optional)</source>
        <translation>Welcome message (optional)</translation>
    </message>
    <message>
        <source>Shown to people who join</source>
        <translation>Shown to people who join</translation>
    </message>
    <message>
        <source>Goodbye message (optional)</source>
        <translation>Goodbye message (optional)</translation>
    </message>
    <message>
        <source>Shown to people who leave</source>
        <translation>Shown to people who leave</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>People ask to join and an admin accepts them</source>
        <translation>People ask to join and an admin accepts them</translation>
    </message>
    <message>
        <source>Logo (an image file, optional)</source>
        <translation>Logo (an image file, optional)</translation>
    </message>
    <message>
        <source>/path/to/logo.png</source>
        <translation>/path/to/logo.png</translation>
    </message>
    <message>
        <source>Banner (an image file, optional)</source>
        <translation>Banner (an image file, optional)</translation>
    </message>
    <message>
        <source>/path/to/banner.png</source>
        <translation>/path/to/banner.png</translation>
    </message>
    <message>
        <source>Creating the community…</source>
        <translation>Creating the community…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
</context>
<context>
    <name>CommunityImportForm</name>
    <message>
        <source>Import a community</source>
        <translation>Import a community</translation>
    </message>
    <message>
        <source>Paste the community&apos;s private key. Whoever holds it controls the community.</source>
        <translation>Paste the community&apos;s private key. Whoever holds it controls the community.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>CommunityIntroPopup</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Welcome to %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>CommunityInvitationCard</name>
    <message>
        <source>Community invitation</source>
        <translation>Community invitation</translation>
    </message>
    <message>
        <source>Looking the community up…</source>
        <translation>Looking the community up…</translation>
    </message>
    <message>
        <source>%1 member</source>
        <translation>%1 member</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 members</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Request to join</source>
        <translation>Request to join</translation>
    </message>
    <message>
        <source>Open the community</source>
        <translation>Open the community</translation>
    </message>
    <message>
        <source>You are a member.</source>
        <translation>You are a member.</translation>
    </message>
    <message>
        <source>Request sent: an admin has to accept it.</source>
        <translation>Request sent: an admin has to accept it.</translation>
    </message>
    <message>
        <source>You are banned from this community.</source>
        <translation>You are banned from this community.</translation>
    </message>
    <message>
        <source>The community has not answered yet.</source>
        <translation>The community has not answered yet.</translation>
    </message>
</context>
<context>
    <name>CommunityJoinPanel</name>
    <message>
        <source>To join, hold what one of these asks:</source>
        <translation>To join, hold what one of these asks:</translation>
    </message>
    <message>
        <source>To join, hold:</source>
        <translation>To join, hold:</translation>
    </message>
    <message>
        <source>Your accounts do not hold this, so you cannot ask to join yet.</source>
        <translation>Your accounts do not hold this, so you cannot ask to join yet.</translation>
    </message>
    <message>
        <source>Request to join</source>
        <translation>Request to join</translation>
    </message>
    <message>
        <source>Request pending: an admin has to accept it.</source>
        <translation>Request pending: an admin has to accept it.</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>Cancel request</translation>
    </message>
</context>
<context>
    <name>CommunityMembersPage</name>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Ban</source>
        <translation>Ban</translation>
    </message>
    <message>
        <source>Banned</source>
        <translation>Banned</translation>
    </message>
    <message>
        <source>Unban</source>
        <translation>Unban</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Invite people</translation>
    </message>
</context>
<context>
    <name>CommunityPermissions</name>
    <message>
        <source>Become an admin</source>
        <translation>Become an admin</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Join the community</translation>
    </message>
    <message>
        <source>Read channels</source>
        <translation>Read channels</translation>
    </message>
    <message>
        <source>Read and write in channels</source>
        <translation>Read and write in channels</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>an ENS name like %1</source>
        <translation>an ENS name like %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Say how much of it</source>
        <translation>Say how much of it</translation>
    </message>
    <message>
        <source>A number of collectibles, such as 1</source>
        <translation>A number of collectibles, such as 1</translation>
    </message>
    <message>
        <source>An amount takes digits and one point only, such as 1.5</source>
        <translation>An amount takes digits and one point only, such as 1.5</translation>
    </message>
    <message>
        <source>At most %1 digits after the point</source>
        <translation>At most %1 digits after the point</translation>
    </message>
    <message>
        <source>Ask for more than nothing</source>
        <translation>Ask for more than nothing</translation>
    </message>
</context>
<context>
    <name>CommunityPermissionsPage</name>
    <message>
        <source>Who holds the tokens a permission names, in the amounts it names, gets what it grants. Where one permission of a kind is met, its kind is granted.</source>
        <translation>Who holds the tokens a permission names, in the amounts it names, gets what it grants. Where one permission of a kind is met, its kind is granted.</translation>
    </message>
    <message>
        <source>New permission</source>
        <translation>New permission</translation>
    </message>
    <message>
        <source>No permissions yet: anyone the community&apos;s access lets in may join, and every member reads and writes in every channel.</source>
        <translation>No permissions yet: anyone the community&apos;s access lets in may join, and every member reads and writes in every channel.</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Hold %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete the permission?</source>
        <translation>Delete the permission?</translation>
    </message>
    <message>
        <source>What it grants is no longer granted for these tokens.</source>
        <translation>What it grants is no longer granted for these tokens.</translation>
    </message>
</context>
<context>
    <name>CommunityRequestsPage</name>
    <message>
        <source>Copy key</source>
        <translation>Copy key</translation>
    </message>
    <message>
        <source>Nobody is waiting to join.</source>
        <translation>Nobody is waiting to join.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
</context>
<context>
    <name>CommunitySection</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Tokens</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Community settings</source>
        <translation>Community settings</translation>
    </message>
    <message>
        <source>This community has no channels yet.</source>
        <translation>This community has no channels yet.</translation>
    </message>
    <message>
        <source>Loading the channels…</source>
        <translation>Loading the channels…</translation>
    </message>
    <message>
        <source>Choose a channel on the left to open it.</source>
        <translation>Choose a channel on the left to open it.</translation>
    </message>
    <message>
        <source>You are previewing this community. Join it to write here.</source>
        <translation>You are previewing this community. Join it to write here.</translation>
    </message>
    <message>
        <source>Opening the channel…</source>
        <translation>Opening the channel…</translation>
    </message>
    <message>
        <source>%1 does not hold the tokens %2 asks of its members: the request stays unanswered.</source>
        <translation>%1 does not hold the tokens %2 asks of its members: the request stays unanswered.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
</context>
<context>
    <name>CommunitySettingsPage</name>
    <message>
        <source>Leave the community?</source>
        <translation>Leave the community?</translation>
    </message>
    <message>
        <source>You leave %1. Joining again may need an admin&apos;s yes.</source>
        <translation>You leave %1. Joining again may need an admin&apos;s yes.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Invited %1.</source>
        <translation>Invited %1.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>A community needs a name and a description.</source>
        <translation>A community needs a name and a description.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Mute the community</source>
        <translation>Mute the community</translation>
    </message>
    <message>
        <source>The community&apos;s key</source>
        <translation>The community&apos;s key</translation>
    </message>
    <message>
        <source>Whoever holds this key controls the community. Keep it secret and share it with nobody.</source>
        <translation>Whoever holds this key controls the community. Keep it secret and share it with nobody.</translation>
    </message>
    <message>
        <source>Hide the key</source>
        <translation>Hide the key</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>Show the key</translation>
    </message>
    <message>
        <source>The key could not be exported.</source>
        <translation>The key could not be exported.</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Invite people</translation>
    </message>
    <message>
        <source>Chat keys, separated by commas</source>
        <translation>Chat keys, separated by commas</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>Leave the community</source>
        <translation>Leave the community</translation>
    </message>
    <message>
        <source>Unmute the community</source>
        <translation>Unmute the community</translation>
    </message>
</context>
<context>
    <name>CommunityTokenActions</name>
    <message>
        <source>Airdrop %1</source>
        <translation>Airdrop %1</translation>
    </message>
    <message>
        <source>Wallet addresses, one per line</source>
        <translation>Wallet addresses, one per line</translation>
    </message>
    <message>
        <source>Tokens to each</source>
        <translation>Tokens to each</translation>
    </message>
    <message>
        <source>Check fee</source>
        <translation>Check fee</translation>
    </message>
    <message>
        <source>Airdrop</source>
        <translation>Airdrop</translation>
    </message>
    <message>
        <source>1 address</source>
        <translation>1 address</translation>
    </message>
    <message>
        <source>%1 addresses</source>
        <translation>%1 addresses</translation>
    </message>
    <message>
        <source>%1 %2 to each</source>
        <translation>%1 %2 to each</translation>
    </message>
    <message>
        <source>Holders</source>
        <translation>Holders</translation>
    </message>
    <message>
        <source>%1 holds %2</source>
        <translation>%1 holds %2</translation>
    </message>
    <message>
        <source>Destroy one</source>
        <translation>Destroy one</translation>
    </message>
    <message>
        <source>Destroy one token of %1</source>
        <translation>Destroy one token of %1</translation>
    </message>
    <message>
        <source>Destroy one %1</source>
        <translation>Destroy one %1</translation>
    </message>
    <message>
        <source>1 %1, destroyed</source>
        <translation>1 %1, destroyed</translation>
    </message>
    <message>
        <source>Burn unminted tokens (%1 left)</source>
        <translation>Burn unminted tokens (%1 left)</translation>
    </message>
    <message>
        <source>Burn</source>
        <translation>Burn</translation>
    </message>
    <message>
        <source>Burn %1</source>
        <translation>Burn %1</translation>
    </message>
    <message>
        <source>The %1 contract</source>
        <translation>The %1 contract</translation>
    </message>
    <message>
        <source>%1 unminted %2</source>
        <translation>%1 unminted %2</translation>
    </message>
</context>
<context>
    <name>CommunityTokensPage</name>
    <message>
        <source>The fee cannot be estimated now.</source>
        <translation>The fee cannot be estimated now.</translation>
    </message>
    <message>
        <source>Fee: %1 (%2)</source>
        <translation>Fee: %1 (%2)</translation>
    </message>
    <message>
        <source>Not enough ETH</source>
        <translation>Not enough ETH</translation>
    </message>
    <message>
        <source>Chain %1</source>
        <translation>Chain %1</translation>
    </message>
    <message>
        <source>The account that deployed %1</source>
        <translation>The account that deployed %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>in progress</translation>
    </message>
    <message>
        <source>done</source>
        <translation>done</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>Deployment</source>
        <translation>Deployment</translation>
    </message>
    <message>
        <source>Airdrop of %1 on %2</source>
        <translation>Airdrop of %1 on %2</translation>
    </message>
    <message>
        <source>Remote destruct of %1</source>
        <translation>Remote destruct of %1</translation>
    </message>
    <message>
        <source>Burn of %1</source>
        <translation>Burn of %1</translation>
    </message>
    <message>
        <source>Transaction %1</source>
        <translation>Transaction %1</translation>
    </message>
    <message>
        <source>Collectibles</source>
        <translation>Collectibles</translation>
    </message>
    <message>
        <source>%1 (%2) on %3 — supply %4, left %5 — %6</source>
        <translation>%1 (%2) on %3 — supply %4, left %5 — %6</translation>
    </message>
    <message>
        <source>deployed</source>
        <translation>deployed</translation>
    </message>
    <message>
        <source>deploying</source>
        <translation>deploying</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Chosen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Deploy a collectible</source>
        <translation>Deploy a collectible</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Supply</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infinite</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Transferable</source>
        <translation>Transferable</translation>
    </message>
    <message>
        <source>Remote destruct</source>
        <translation>Remote destruct</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Chain</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Check fee</source>
        <translation>Check fee</translation>
    </message>
    <message>
        <source>Deploy</source>
        <translation>Deploy</translation>
    </message>
    <message>
        <source>Deploy %1 (%2)</source>
        <translation>Deploy %1 (%2)</translation>
    </message>
    <message>
        <source>A new contract</source>
        <translation>A new contract</translation>
    </message>
    <message>
        <source>An unlimited supply of %1</source>
        <translation>An unlimited supply of %1</translation>
    </message>
    <message>
        <source>A supply of %1 %2</source>
        <translation>A supply of %1 %2</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ConnectionBanners</name>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Connect to this site?</source>
        <translation>Connect to this site?</translation>
    </message>
    <message>
        <source>%1 wants to see the address of %2 and ask it to sign.</source>
        <translation>%1 wants to see the address of %2 and ask it to sign.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Deny</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
</context>
<context>
    <name>CopyableText</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
</context>
<context>
    <name>DiscordChannelRow</name>
    <message>
        <source>In %1 files: %2</source>
        <translation>In %1 files: %2</translation>
    </message>
</context>
<context>
    <name>DiscordChannelsStep</name>
    <message>
        <source>Choose the channels to import. A category brings all of its channels.</source>
        <translation>Choose the channels to import. A category brings all of its channels.</translation>
    </message>
    <message>
        <source>Without a category</source>
        <translation>Without a category</translation>
    </message>
</context>
<context>
    <name>DiscordCommunityStep</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>A name for the new community</source>
        <translation>A name for the new community</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>What the community is about</source>
        <translation>What the community is about</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>People ask to join and an admin accepts them</source>
        <translation>People ask to join and an admin accepts them</translation>
    </message>
    <message>
        <source>The chosen channels are imported with their messages, the oldest from %1.</source>
        <translation>The chosen channels are imported with their messages, the oldest from %1.</translation>
    </message>
    <message>
        <source>The chosen channels are imported with their messages.</source>
        <translation>The chosen channels are imported with their messages.</translation>
    </message>
    <message>
        <source>The server&apos;s icon as the community&apos;s picture</source>
        <translation>The server&apos;s icon as the community&apos;s picture</translation>
    </message>
    <message>
        <source>An import cannot add to it: importing this export makes a second community, with every message again.</source>
        <translation>An import cannot add to it: importing this export makes a second community, with every message again.</translation>
    </message>
    <message>
        <source>Make a second community of it</source>
        <translation>Make a second community of it</translation>
    </message>
    <message>
        <source>Tick the box to make a second community, or close the wizard.</source>
        <translation>Tick the box to make a second community, or close the wizard.</translation>
    </message>
</context>
<context>
    <name>DiscordFilesStep</name>
    <message>
        <source>A Discord export is a folder with one .json file per channel. Type that folder; its files are listed and checked before anything is imported.</source>
        <translation>A Discord export is a folder with one .json file per channel. Type that folder; its files are listed and checked before anything is imported.</translation>
    </message>
    <message>
        <source>/path/to/the/export</source>
        <translation>/path/to/the/export</translation>
    </message>
    <message>
        <source>List files</source>
        <translation>List files</translation>
    </message>
    <message>
        <source>Cannot be imported: %1</source>
        <translation>Cannot be imported: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Reading the files…</source>
        <translation>Reading the files…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>DiscordImportStep</name>
    <message>
        <source>%1 error</source>
        <translation>%1 error</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 errors</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 warning</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 warnings</translation>
    </message>
    <message>
        <source>Importing “%2”: %1%</source>
        <translation>Importing “%2”: %1%</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>DiscordImportWizard</name>
    <message>
        <source>Give the community a name.</source>
        <translation>Give the community a name.</translation>
    </message>
    <message>
        <source>The name is longer than 30 characters.</source>
        <translation>The name is longer than 30 characters.</translation>
    </message>
    <message>
        <source>Say in a line what the community is about.</source>
        <translation>Say in a line what the community is about.</translation>
    </message>
    <message>
        <source>No channel can be imported from these files.</source>
        <translation>No channel can be imported from these files.</translation>
    </message>
    <message>
        <source>Found %1 channel.</source>
        <translation>Found %1 channel.</translation>
    </message>
    <message>
        <source>Found %1 channels.</source>
        <translation>Found %1 channels.</translation>
    </message>
    <message>
        <source>%1 file has a problem, shown above.</source>
        <translation>%1 file has a problem, shown above.</translation>
    </message>
    <message>
        <source>%1 files have a problem, shown above.</source>
        <translation>%1 files have a problem, shown above.</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>The import was cancelled.</translation>
    </message>
    <message>
        <source>The import stopped: %1 error. See the tasks below.</source>
        <translation>The import stopped: %1 error. See the tasks below.</translation>
    </message>
    <message>
        <source>The import stopped: %1 errors. See the tasks below.</source>
        <translation>The import stopped: %1 errors. See the tasks below.</translation>
    </message>
    <message>
        <source>“%1” was imported.</source>
        <translation>“%1” was imported.</translation>
    </message>
    <message>
        <source>“%2” was imported, with %1 warning.</source>
        <translation>“%2” was imported, with %1 warning.</translation>
    </message>
    <message>
        <source>“%2” was imported, with %1 warnings.</source>
        <translation>“%2” was imported, with %1 warnings.</translation>
    </message>
    <message>
        <source>Creating the community</source>
        <translation>Creating the community</translation>
    </message>
    <message>
        <source>Creating the channels</source>
        <translation>Creating the channels</translation>
    </message>
    <message>
        <source>Importing the messages</source>
        <translation>Importing the messages</translation>
    </message>
    <message>
        <source>Type the folder that holds the export&apos;s .json files.</source>
        <translation>Type the folder that holds the export&apos;s .json files.</translation>
    </message>
    <message>
        <source>The folder holds no .json files.</source>
        <translation>The folder holds no .json files.</translation>
    </message>
    <message>
        <source>Import from Discord: the export&apos;s files</source>
        <translation>Import from Discord: the export&apos;s files</translation>
    </message>
    <message>
        <source>Import from Discord: channels</source>
        <translation>Import from Discord: channels</translation>
    </message>
    <message>
        <source>Import from Discord: the new community</source>
        <translation>Import from Discord: the new community</translation>
    </message>
    <message>
        <source>Import from Discord</source>
        <translation>Import from Discord</translation>
    </message>
    <message>
        <source>That folder cannot be read.</source>
        <translation>That folder cannot be read.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Check files</source>
        <translation>Check files</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Start the import</source>
        <translation>Start the import</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Cancel the import</translation>
    </message>
    <message>
        <source>Open the community</source>
        <translation>Open the community</translation>
    </message>
    <message>
        <source>Import another</source>
        <translation>Import another</translation>
    </message>
    <message>
        <source>A community was made from this server before: “%1”.</source>
        <translation>A community was made from this server before: “%1”.</translation>
    </message>
</context>
<context>
    <name>GifPicker</name>
    <message>
        <source>Searching GIFs…</source>
        <translation>Searching GIFs…</translation>
    </message>
    <message>
        <source>Loading GIFs…</source>
        <translation>Loading GIFs…</translation>
    </message>
    <message>
        <source>No recent GIFs yet: the GIFs you send show here.</source>
        <translation>No recent GIFs yet: the GIFs you send show here.</translation>
    </message>
    <message>
        <source>No favourite GIFs yet: a star on a GIF keeps it here.</source>
        <translation>No favourite GIFs yet: a star on a GIF keeps it here.</translation>
    </message>
    <message>
        <source>No GIFs found for “%1”.</source>
        <translation>No GIFs found for “%1”.</translation>
    </message>
    <message>
        <source>No GIFs found.</source>
        <translation>No GIFs found.</translation>
    </message>
    <message>
        <source>Search GIFs</source>
        <translation>Search GIFs</translation>
    </message>
    <message>
        <source>Trending</source>
        <translation>Trending</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Remove from favourites</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Add to favourites</translation>
    </message>
</context>
<context>
    <name>GroupDetailsPopup</name>
    <message>
        <source>Give the group a name.</source>
        <translation>Give the group a name.</translation>
    </message>
    <message>
        <source>Edit the group</source>
        <translation>Edit the group</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Choose another picture…</source>
        <translation>Choose another picture…</translation>
    </message>
    <message>
        <source>Choose a picture…</source>
        <translation>Choose a picture…</translation>
    </message>
    <message>
        <source>Keep the picture it has</source>
        <translation>Keep the picture it has</translation>
    </message>
    <message>
        <source>or type the path of a picture file</source>
        <translation>or type the path of a picture file</translation>
    </message>
    <message>
        <source>Drag and zoom to choose the part to keep.</source>
        <translation>Drag and zoom to choose the part to keep.</translation>
    </message>
    <message>
        <source>This file could not be read as a picture.</source>
        <translation>This file could not be read as a picture.</translation>
    </message>
    <message>
        <source>Choose the group&apos;s picture</source>
        <translation>Choose the group&apos;s picture</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.gif)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.webp *.gif)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>GroupInvitationBar</name>
    <message>
        <source>Decline the invitation?</source>
        <translation>Decline the invitation?</translation>
    </message>
    <message>
        <source>You leave %1 and its messages go from this device. Only a member can add you back.</source>
        <translation>You leave %1 and its messages go from this device. Only a member can add you back.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>You were added to %1. Join it to write here, or decline to leave it.</source>
        <translation>You were added to %1. Join it to write here, or decline to leave it.</translation>
    </message>
    <message>
        <source>Join group</source>
        <translation>Join group</translation>
    </message>
</context>
<context>
    <name>GroupLines</name>
    <message>
        <source>you</source>
        <translation>you</translation>
    </message>
    <message>
        <source>You created the group %1</source>
        <translation>You created the group %1</translation>
    </message>
    <message>
        <source>%1 created the group %2</source>
        <translation>%1 created the group %2</translation>
    </message>
    <message>
        <source>You added %1</source>
        <translation>You added %1</translation>
    </message>
    <message>
        <source>%1 added %2</source>
        <translation>%1 added %2</translation>
    </message>
    <message>
        <source>You removed %1</source>
        <translation>You removed %1</translation>
    </message>
    <message>
        <source>%1 removed %2</source>
        <translation>%1 removed %2</translation>
    </message>
    <message>
        <source>You changed the group&apos;s name to %1</source>
        <translation>You changed the group&apos;s name to %1</translation>
    </message>
    <message>
        <source>%1 changed the group&apos;s name to %2</source>
        <translation>%1 changed the group&apos;s name to %2</translation>
    </message>
    <message>
        <source>You made %1 an admin</source>
        <translation>You made %1 an admin</translation>
    </message>
    <message>
        <source>%1 made %2 an admin</source>
        <translation>%1 made %2 an admin</translation>
    </message>
    <message>
        <source>You changed the group&apos;s details</source>
        <translation>You changed the group&apos;s details</translation>
    </message>
    <message>
        <source>%1 changed the group&apos;s details</source>
        <translation>%1 changed the group&apos;s details</translation>
    </message>
    <message>
        <source>You left the group</source>
        <translation>You left the group</translation>
    </message>
    <message>
        <source>%1 left the group</source>
        <translation>%1 left the group</translation>
    </message>
    <message>
        <source>You changed the group</source>
        <translation>You changed the group</translation>
    </message>
    <message>
        <source>%1 changed the group</source>
        <translation>%1 changed the group</translation>
    </message>
</context>
<context>
    <name>GroupMembersPopup</name>
    <message>
        <source>%1 member</source>
        <translation>%1 member</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 members</translation>
    </message>
    <message>
        <source>%1. The group is full: a group has at most %2 members.</source>
        <translation>%1. The group is full: a group has at most %2 members.</translation>
    </message>
    <message>
        <source>%1. A group has at most %2 members: pick at most %3 more.</source>
        <translation>%1. A group has at most %2 members: pick at most %3 more.</translation>
    </message>
    <message>
        <source>%1 of at most %2.</source>
        <translation>%1 of at most %2.</translation>
    </message>
    <message>
        <source>Add members to %1</source>
        <translation>Add members to %1</translation>
    </message>
    <message>
        <source>Members of %1</source>
        <translation>Members of %1</translation>
    </message>
    <message>
        <source>You, admin</source>
        <translation>You, admin</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>You</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Make admin</source>
        <translation>Make admin</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Add members</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Add %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Remove %1?</translation>
    </message>
    <message>
        <source>%1 leaves %2 and no longer gets its messages. An admin can add them back.</source>
        <translation>%1 leaves %2 and no longer gets its messages. An admin can add them back.</translation>
    </message>
    <message>
        <source>Chat keys or profile links</source>
        <translation>Chat keys or profile links</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Separated by commas</translation>
    </message>
    <message>
        <source>Everyone in your contacts and chats is in the group already: add others by their chat key.</source>
        <translation>Everyone in your contacts and chats is in the group already: add others by their chat key.</translation>
    </message>
</context>
<context>
    <name>ImageViewer</name>
    <message>
        <source>The picture cannot be shown.</source>
        <translation>The picture cannot be shown.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LinkPreviewSettings</name>
    <message>
        <source>Link previews</source>
        <translation>Link previews</translation>
    </message>
    <message>
        <source>A message with a link to one of these sites shows the page&apos;s title, description and picture. Previews come only from pages on this computer; a link to anywhere else shows none and nothing is fetched for it.</source>
        <translation>A message with a link to one of these sites shows the page&apos;s title, description and picture. Previews come only from pages on this computer; a link to anywhere else shows none and nothing is fetched for it.</translation>
    </message>
    <message>
        <source>The list of sites could not be read: no previews are shown.</source>
        <translation>The list of sites could not be read: no previews are shown.</translation>
    </message>
    <message>
        <source>Show link previews</source>
        <translation>Show link previews</translation>
    </message>
</context>
<context>
    <name>LocaleUtils</name>
    <message>
        <source>Today %1</source>
        <translation>Today %1</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Yesterday %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>B</source>
        <comment>Billion</comment>
        <translation>B</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>%n year ago</numerusform>
            <numerusform>%n years ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n month ago</numerusform>
            <numerusform>%n months ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n week ago</numerusform>
            <numerusform>%n weeks ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min(s) ago</source>
        <comment>x minute(s) ago</comment>
        <translation>
            <numerusform>%n min ago</numerusform>
            <numerusform>%n mins ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sec(s) ago</source>
        <comment>x second(s) ago</comment>
        <translation>
            <numerusform>%n sec ago</numerusform>
            <numerusform>%n secs ago</numerusform>
        </translation>
    </message>
    <message>
        <source>now</source>
        <translation>now</translation>
    </message>
</context>
<context>
    <name>LoginList</name>
    <message>
        <source>Create a new profile</source>
        <translation>Create a new profile</translation>
    </message>
    <message>
        <source>Add an existing profile</source>
        <translation>Add an existing profile</translation>
    </message>
    <message>
        <source>Lost my smart card</source>
        <translation>Lost my smart card</translation>
    </message>
    <message>
        <source>Keys on a smart card</source>
        <translation>Keys on a smart card</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>MondrelCredentialSteps</name>
    <message>
        <source>Enter PUK</source>
        <translation>Enter PUK</translation>
    </message>
    <message>
        <source>Enter the card&apos;s 12-digit PUK. You then choose a new PIN.</source>
        <translation>Enter the card&apos;s 12-digit PUK. You then choose a new PIN.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Wrong PUK</source>
        <translation>Wrong PUK</translation>
    </message>
    <message>
        <source>The card refused the PUK. Enter it again.</source>
        <translation>The card refused the PUK. Enter it again.</translation>
    </message>
    <message>
        <source>Create PUK</source>
        <translation>Create PUK</translation>
    </message>
    <message>
        <source>Choose a new 12-digit PUK and keep it somewhere safe: it unblocks the card when the PIN is used up.</source>
        <translation>Choose a new 12-digit PUK and keep it somewhere safe: it unblocks the card when the PIN is used up.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Repeat PUK</source>
        <translation>Repeat PUK</translation>
    </message>
    <message>
        <source>Type the new PUK again.</source>
        <translation>Type the new PUK again.</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Pairing code</translation>
    </message>
    <message>
        <source>Choose the card&apos;s new pairing code. A computer needs it to pair with the card.</source>
        <translation>Choose the card&apos;s new pairing code. A computer needs it to pair with the card.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>Change PIN</translation>
    </message>
    <message>
        <source>Writing the new PIN to the card… keep it in the reader.</source>
        <translation>Writing the new PIN to the card… keep it in the reader.</translation>
    </message>
    <message>
        <source>The card&apos;s PIN was changed.</source>
        <translation>The card&apos;s PIN was changed.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>The card refused the new PIN. It keeps its old one.</source>
        <translation>The card refused the new PIN. It keeps its old one.</translation>
    </message>
    <message>
        <source>Change PUK</source>
        <translation>Change PUK</translation>
    </message>
    <message>
        <source>Writing the new PUK to the card… keep it in the reader.</source>
        <translation>Writing the new PUK to the card… keep it in the reader.</translation>
    </message>
    <message>
        <source>The card&apos;s PUK was changed.</source>
        <translation>The card&apos;s PUK was changed.</translation>
    </message>
    <message>
        <source>The card refused the new PUK. It keeps its old one.</source>
        <translation>The card refused the new PUK. It keeps its old one.</translation>
    </message>
    <message>
        <source>Writing the new pairing code to the card… keep it in the reader.</source>
        <translation>Writing the new pairing code to the card… keep it in the reader.</translation>
    </message>
    <message>
        <source>The card&apos;s pairing code was changed.</source>
        <translation>The card&apos;s pairing code was changed.</translation>
    </message>
    <message>
        <source>The pairing code was not changed: it was empty or the card refused it.</source>
        <translation>The pairing code was not changed: it was empty or the card refused it.</translation>
    </message>
    <message>
        <source>Copy card</source>
        <translation>Copy card</translation>
    </message>
    <message>
        <source>The new card is ready. Next, type the key pair&apos;s seed phrase to load it onto this card.</source>
        <translation>The new card is ready. Next, type the key pair&apos;s seed phrase to load it onto this card.</translation>
    </message>
    <message>
        <source>Copying the card… keep the new card in the reader.</source>
        <translation>Copying the card… keep the new card in the reader.</translation>
    </message>
    <message>
        <source>The new card holds the key pair, with the first card&apos;s name and accounts.</source>
        <translation>The new card holds the key pair, with the first card&apos;s name and accounts.</translation>
    </message>
    <message>
        <source>The copy could not be finished: the new card could not be recorded in the wallet.</source>
        <translation>The copy could not be finished: the new card could not be recorded in the wallet.</translation>
    </message>
    <message>
        <source>Unlock card</source>
        <translation>Unlock card</translation>
    </message>
    <message>
        <source>This card is not blocked: it still takes its PIN.</source>
        <translation>This card is not blocked: it still takes its PIN.</translation>
    </message>
    <message>
        <source>The card is blocked. Unlock it with its seed phrase or with its PUK; either way you choose a new PIN.</source>
        <translation>The card is blocked. Unlock it with its seed phrase or with its PUK; either way you choose a new PIN.</translation>
    </message>
    <message>
        <source>The card is blocked and has no PUK attempt left. Unlock it with its seed phrase and choose a new PIN.</source>
        <translation>The card is blocked and has no PUK attempt left. Unlock it with its seed phrase and choose a new PIN.</translation>
    </message>
    <message>
        <source>Use seed phrase</source>
        <translation>Use seed phrase</translation>
    </message>
    <message>
        <source>Use PUK</source>
        <translation>Use PUK</translation>
    </message>
    <message>
        <source>Unlocking the card… keep it in the reader.</source>
        <translation>Unlocking the card… keep it in the reader.</translation>
    </message>
    <message>
        <source>The card is unlocked. Use it with its new PIN.</source>
        <translation>The card is unlocked. Use it with its new PIN.</translation>
    </message>
    <message>
        <source>The card could not be unlocked. Try again, or reset it with its seed phrase.</source>
        <translation>The card could not be unlocked. Try again, or reset it with its seed phrase.</translation>
    </message>
    <message>
        <source>12-digit PUK</source>
        <translation>12-digit PUK</translation>
    </message>
    <message>
        <source>The PUK has 12 digits.</source>
        <translation>The PUK has 12 digits.</translation>
    </message>
    <message>
        <source>PUK attempts left: %1</source>
        <translation>PUK attempts left: %1</translation>
    </message>
</context>
<context>
    <name>MondrelKeyPairSteps</name>
    <message>
        <source>Move a key pair to a card</source>
        <translation>Move a key pair to a card</translation>
    </message>
    <message>
        <source>Pick the key pair whose keys the card will hold. The app keeps no copy of them afterwards.</source>
        <translation>Pick the key pair whose keys the card will hold. The app keeps no copy of them afterwards.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Seed phrase</translation>
    </message>
    <message>
        <source>Type the seed phrase to set the card up with.</source>
        <translation>Type the seed phrase to set the card up with.</translation>
    </message>
    <message>
        <source>Type the seed phrase of the key pair.</source>
        <translation>Type the seed phrase of the key pair.</translation>
    </message>
    <message>
        <source>That is not a valid seed phrase. Check the words and try again.</source>
        <translation>That is not a valid seed phrase. Check the words and try again.</translation>
    </message>
    <message>
        <source>That seed phrase was not accepted. Check the words and try again.</source>
        <translation>That seed phrase was not accepted. Check the words and try again.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Key pair already known</source>
        <translation>Key pair already known</translation>
    </message>
    <message>
        <source>This key pair is already in your wallet or on a card. Nothing was changed.</source>
        <translation>This key pair is already in your wallet or on a card. Nothing was changed.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Show wallet</source>
        <translation>Show wallet</translation>
    </message>
    <message>
        <source>Write down your seed phrase</source>
        <translation>Write down your seed phrase</translation>
    </message>
    <message>
        <source>Write these words down in this order and keep them somewhere safe. They are shown only now.</source>
        <translation>Write these words down in this order and keep them somewhere safe. They are shown only now.</translation>
    </message>
    <message>
        <source>I wrote them down</source>
        <translation>I wrote them down</translation>
    </message>
    <message>
        <source>Check your seed phrase</source>
        <translation>Check your seed phrase</translation>
    </message>
    <message>
        <source>Type the words asked for, from what you wrote down.</source>
        <translation>Type the words asked for, from what you wrote down.</translation>
    </message>
    <message>
        <source>Moving the key pair</source>
        <translation>Moving the key pair</translation>
    </message>
    <message>
        <source>Moving the key pair onto the card… keep it in the reader.</source>
        <translation>Moving the key pair onto the card… keep it in the reader.</translation>
    </message>
    <message>
        <source>Key pair moved</source>
        <translation>Key pair moved</translation>
    </message>
    <message>
        <source>The key pair is on the card now.</source>
        <translation>The key pair is on the card now.</translation>
    </message>
    <message>
        <source>Key pair not moved</source>
        <translation>Key pair not moved</translation>
    </message>
    <message>
        <source>The key pair could not be moved onto the card. It stays in the app as it was.</source>
        <translation>The key pair could not be moved onto the card. It stays in the app as it was.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Card accounts</source>
        <translation>Card accounts</translation>
    </message>
    <message>
        <source>Name the card&apos;s accounts and pick their colours. Continue takes the next one.</source>
        <translation>Name the card&apos;s accounts and pick their colours. Continue takes the next one.</translation>
    </message>
    <message>
        <source>Name the key pair&apos;s accounts and pick their colours.</source>
        <translation>Name the key pair&apos;s accounts and pick their colours.</translation>
    </message>
    <message>
        <source>Create accounts</source>
        <translation>Create accounts</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Add account</translation>
    </message>
    <message>
        <source>Creating accounts</source>
        <translation>Creating accounts</translation>
    </message>
    <message>
        <source>Creating the accounts… keep the card in the reader.</source>
        <translation>Creating the accounts… keep the card in the reader.</translation>
    </message>
    <message>
        <source>Card ready</source>
        <translation>Card ready</translation>
    </message>
    <message>
        <source>The card is set up and its accounts are in your wallet.</source>
        <translation>The card is set up and its accounts are in your wallet.</translation>
    </message>
    <message>
        <source>Card not set up</source>
        <translation>Card not set up</translation>
    </message>
    <message>
        <source>The card&apos;s accounts could not be created. Try again with the card in the reader.</source>
        <translation>The card&apos;s accounts could not be created. Try again with the card in the reader.</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importing</translation>
    </message>
    <message>
        <source>Adding the card&apos;s accounts to your wallet…</source>
        <translation>Adding the card&apos;s accounts to your wallet…</translation>
    </message>
    <message>
        <source>Card imported</source>
        <translation>Card imported</translation>
    </message>
    <message>
        <source>The card&apos;s accounts are in your wallet.</source>
        <translation>The card&apos;s accounts are in your wallet.</translation>
    </message>
    <message>
        <source>Card not imported</source>
        <translation>Card not imported</translation>
    </message>
    <message>
        <source>The card&apos;s accounts could not be added to your wallet.</source>
        <translation>The card&apos;s accounts could not be added to your wallet.</translation>
    </message>
    <message>
        <source>%1 (your profile&apos;s key pair)</source>
        <translation>%1 (your profile&apos;s key pair)</translation>
    </message>
    <message>
        <source>Every key pair of this profile is on a card already.</source>
        <translation>Every key pair of this profile is on a card already.</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Account %1</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Account name</translation>
    </message>
    <message>
        <source>Your profile now logs in with the card. The app closes when you press Done; open it again and log in with the card.</source>
        <translation>Your profile now logs in with the card. The app closes when you press Done; open it again and log in with the card.</translation>
    </message>
</context>
<context>
    <name>MondrelPopup</name>
    <message>
        <source>The card could not be reached. Take it out and put it in again.</source>
        <translation>The card could not be reached. Take it out and put it in again.</translation>
    </message>
    <message>
        <source>The key pair on this card can no longer be used here.</source>
        <translation>The key pair on this card can no longer be used here.</translation>
    </message>
    <message>
        <source>This seed phrase does not belong to the key pair.</source>
        <translation>This seed phrase does not belong to the key pair.</translation>
    </message>
    <message>
        <source>This password is not right.</source>
        <translation>This password is not right.</translation>
    </message>
    <message>
        <source>The card can be unlocked with its PUK.</source>
        <translation>The card can be unlocked with its PUK.</translation>
    </message>
    <message>
        <source>The card will be unlocked without a known key pair.</source>
        <translation>The card will be unlocked without a known key pair.</translation>
    </message>
    <message>
        <source>The card was locked when it was read.</source>
        <translation>The card was locked when it was read.</translation>
    </message>
    <message>
        <source>The card has no PUK attempt left.</source>
        <translation>The card has no PUK attempt left.</translation>
    </message>
    <message>
        <source>Smart card</source>
        <translation>Smart card</translation>
    </message>
    <message>
        <source>The smart-card service of this computer is not running.</source>
        <translation>The smart-card service of this computer is not running.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Plug in a smart-card reader.</source>
        <translation>Plug in a smart-card reader.</translation>
    </message>
    <message>
        <source>Reading the card… keep it in the reader.</source>
        <translation>Reading the card… keep it in the reader.</translation>
    </message>
    <message>
        <source>Insert the smart card.</source>
        <translation>Insert the smart card.</translation>
    </message>
    <message>
        <source>Card inserted.</source>
        <translation>Card inserted.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Card recognised.</source>
        <translation>Card recognised.</translation>
    </message>
    <message>
        <source>This is not a smart card this app can use.</source>
        <translation>This is not a smart card this app can use.</translation>
    </message>
    <message>
        <source>This card does not hold the expected key pair.</source>
        <translation>This card does not hold the expected key pair.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>This card holds no keys.</source>
        <translation>This card holds no keys.</translation>
    </message>
    <message>
        <source>This card already holds keys.</source>
        <translation>This card already holds keys.</translation>
    </message>
    <message>
        <source>Take the card out.</source>
        <translation>Take the card out.</translation>
    </message>
    <message>
        <source>This is the same card. Insert another one.</source>
        <translation>This is the same card. Insert another one.</translation>
    </message>
    <message>
        <source>Card blocked</source>
        <translation>Card blocked</translation>
    </message>
    <message>
        <source>The card has no PIN attempt left.</source>
        <translation>The card has no PIN attempt left.</translation>
    </message>
    <message>
        <source>Unlock or reset</source>
        <translation>Unlock or reset</translation>
    </message>
    <message>
        <source>The card has no free pairing slot.</source>
        <translation>The card has no free pairing slot.</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Enter PIN</translation>
    </message>
    <message>
        <source>Enter the card&apos;s 6-digit PIN.</source>
        <translation>Enter the card&apos;s 6-digit PIN.</translation>
    </message>
    <message>
        <source>Use this PIN</source>
        <translation>Use this PIN</translation>
    </message>
    <message>
        <source>Wrong PIN</source>
        <translation>Wrong PIN</translation>
    </message>
    <message>
        <source>The card refused the PIN.</source>
        <translation>The card refused the PIN.</translation>
    </message>
    <message>
        <source>The PIN in the keychain was refused. Type it.</source>
        <translation>The PIN in the keychain was refused. Type it.</translation>
    </message>
    <message>
        <source>Create PIN</source>
        <translation>Create PIN</translation>
    </message>
    <message>
        <source>Choose a 6-digit PIN.</source>
        <translation>Choose a 6-digit PIN.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Repeat PIN</source>
        <translation>Repeat PIN</translation>
    </message>
    <message>
        <source>Type the PIN again.</source>
        <translation>Type the PIN again.</translation>
    </message>
    <message>
        <source>PIN set</source>
        <translation>PIN set</translation>
    </message>
    <message>
        <source>The new PIN is on the card.</source>
        <translation>The new PIN is on the card.</translation>
    </message>
    <message>
        <source>PIN verified</source>
        <translation>PIN verified</translation>
    </message>
    <message>
        <source>The card accepted the PIN.</source>
        <translation>The card accepted the PIN.</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Authenticate</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>Enter your password.</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Use biometrics</translation>
    </message>
    <message>
        <source>The keychain&apos;s password was refused. Type your password.</source>
        <translation>The keychain&apos;s password was refused. Type your password.</translation>
    </message>
    <message>
        <source>Type your password.</source>
        <translation>Type your password.</translation>
    </message>
    <message>
        <source>The keychain could not be read.</source>
        <translation>The keychain could not be read.</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Type the password</translation>
    </message>
    <message>
        <source>Type the PIN</source>
        <translation>Type the PIN</translation>
    </message>
    <message>
        <source>The keychain holds no valid PIN.</source>
        <translation>The keychain holds no valid PIN.</translation>
    </message>
    <message>
        <source>Confirm with biometrics.</source>
        <translation>Confirm with biometrics.</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>Factory reset this smart card? Its keys, PIN and pairings are erased for good.</source>
        <translation>Factory reset this smart card? Its keys, PIN and pairings are erased for good.</translation>
    </message>
    <message>
        <source>Factory reset this smart card and the accounts below? They are erased for good.</source>
        <translation>Factory reset this smart card and the accounts below? They are erased for good.</translation>
    </message>
    <message>
        <source>The card is blank now.</source>
        <translation>The card is blank now.</translation>
    </message>
    <message>
        <source>The card holds keys but no name or accounts.</source>
        <translation>The card holds keys but no name or accounts.</translation>
    </message>
    <message>
        <source>What this card holds:</source>
        <translation>What this card holds:</translation>
    </message>
    <message>
        <source>Rename card</source>
        <translation>Rename card</translation>
    </message>
    <message>
        <source>Enter a name for the card.</source>
        <translation>Enter a name for the card.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Renaming the card… keep it in the reader.</source>
        <translation>Renaming the card… keep it in the reader.</translation>
    </message>
    <message>
        <source>The card was renamed.</source>
        <translation>The card was renamed.</translation>
    </message>
    <message>
        <source>The card could not be renamed.</source>
        <translation>The card could not be renamed.</translation>
    </message>
    <message>
        <source>The card refused the PIN. Try again.</source>
        <translation>The card refused the PIN. Try again.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Card name: %1</source>
        <translation>Card name: %1</translation>
    </message>
    <message>
        <source>6-digit PIN</source>
        <translation>6-digit PIN</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Card name</source>
        <translation>Card name</translation>
    </message>
    <message>
        <source>Attempts left: %1</source>
        <translation>Attempts left: %1</translation>
    </message>
    <message>
        <source>Checking the password…</source>
        <translation>Checking the password…</translation>
    </message>
    <message>
        <source>Factory reset…</source>
        <translation>Factory reset…</translation>
    </message>
    <message>
        <source>Until the card is unlocked, its key pair cannot be used here.</source>
        <translation>Until the card is unlocked, its key pair cannot be used here.</translation>
    </message>
    <message>
        <source>Your three words: %1</source>
        <translation>Your three words: %1</translation>
    </message>
    <message>
        <source>Only this app shows them. Type your password if they are yours.</source>
        <translation>Only this app shows them. Type your password if they are yours.</translation>
    </message>
</context>
<context>
    <name>NewChatPopup</name>
    <message>
        <source>New group</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>New chat</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Chat key or profile link</source>
        <translation>Chat key or profile link</translation>
    </message>
    <message>
        <source>Paste it here</source>
        <translation>Paste it here</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>For example Book club</source>
        <translation>For example Book club</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>Chat keys or profile links, separated by commas</source>
        <translation>Chat keys or profile links, separated by commas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Start chat</source>
        <translation>Start chat</translation>
    </message>
    <message>
        <source>Create group</source>
        <translation>Create group</translation>
    </message>
</context>
<context>
    <name>NodeConsole</name>
    <message>
        <source>Peers: %1   Upload: %2   Download: %3   Last block: %4   Protocol: %5</source>
        <translation>Peers: %1   Upload: %2   Download: %3   Last block: %4   Protocol: %5</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>OpenChatActions</name>
    <message>
        <source>Mark as read</source>
        <translation>Mark as read</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Clear the history?</source>
        <translation>Clear the history?</translation>
    </message>
    <message>
        <source>Every message of %1 goes from this device. This cannot be undone.</source>
        <translation>Every message of %1 goes from this device. This cannot be undone.</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Leave group</translation>
    </message>
    <message>
        <source>Close chat</source>
        <translation>Close chat</translation>
    </message>
    <message>
        <source>Leave the group?</source>
        <translation>Leave the group?</translation>
    </message>
    <message>
        <source>You leave %1 and its messages go from this device. Only a member can add you back.</source>
        <translation>You leave %1 and its messages go from this device. Only a member can add you back.</translation>
    </message>
    <message>
        <source>Close the chat?</source>
        <translation>Close the chat?</translation>
    </message>
    <message>
        <source>The chat with %1 and its messages go from this device.</source>
        <translation>The chat with %1 and its messages go from this device.</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>Edit the group</source>
        <translation>Edit the group</translation>
    </message>
</context>
<context>
    <name>OperatorsUtils</name>
    <message>
        <source>and</source>
        <translation>and</translation>
    </message>
    <message>
        <source>or</source>
        <translation>or</translation>
    </message>
</context>
<context>
    <name>OwnStatus</name>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Not connected to the messaging network. Messages go out once it is back.</source>
        <translation>Not connected to the messaging network. Messages go out once it is back.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Connected. Others see you as inactive.</source>
        <translation>Connected. Others see you as inactive.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Connected to the messaging network.</source>
        <translation>Connected to the messaging network.</translation>
    </message>
</context>
<context>
    <name>PasswordFields</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>At least %1 characters</source>
        <translation>At least %1 characters</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Your password</translation>
    </message>
    <message>
        <source>Use at least %1 characters. Longer, with capitals, digits and signs, is stronger.</source>
        <translation>Use at least %1 characters. Longer, with capitals, digits and signs, is stronger.</translation>
    </message>
    <message>
        <source>Too short: %1 of at least %2 characters.</source>
        <translation>Too short: %1 of at least %2 characters.</translation>
    </message>
    <message>
        <source>Long enough. Keep it safe: Velkor cannot recover it.</source>
        <translation>Long enough. Keep it safe: Velkor cannot recover it.</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>Repeat the password</translation>
    </message>
    <message>
        <source>The same password again</source>
        <translation>The same password again</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>The passwords differ</translation>
    </message>
</context>
<context>
    <name>PaymentRequestPopup</name>
    <message>
        <source>Ask %1 for money</source>
        <translation>Ask %1 for money</translation>
    </message>
    <message>
        <source>Ask for an amount</source>
        <translation>Ask for an amount</translation>
    </message>
    <message>
        <source>Ask for an address</source>
        <translation>Ask for an address</translation>
    </message>
    <message>
        <source>%1 is asked to pay this amount into the account you choose.</source>
        <translation>%1 is asked to pay this amount into the account you choose.</translation>
    </message>
    <message>
        <source>%1 is asked for an address; you then send this amount to it from the account you choose.</source>
        <translation>%1 is asked for an address; you then send this amount to it from the account you choose.</translation>
    </message>
    <message>
        <source>Pay into</source>
        <translation>Pay into</translation>
    </message>
    <message>
        <source>Send from</source>
        <translation>Send from</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>The wallet knows no tokens yet.</source>
        <translation>The wallet knows no tokens yet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Send request</translation>
    </message>
</context>
<context>
    <name>PeoplePicker</name>
    <message>
        <source>Or pick from your contacts and chats</source>
        <translation>Or pick from your contacts and chats</translation>
    </message>
</context>
<context>
    <name>PersonalChats</name>
    <message>
        <source>Chats</source>
        <translation>Chats</translation>
    </message>
    <message>
        <source>New chat or group</source>
        <translation>New chat or group</translation>
    </message>
    <message>
        <source>No chats yet. Start one with the + above.</source>
        <translation>No chats yet. Start one with the + above.</translation>
    </message>
    <message>
        <source>Group chat</source>
        <translation>Group chat</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Contact requests (%1)</source>
        <translation>Contact requests (%1)</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Accept all</translation>
    </message>
    <message>
        <source>Dismiss all</source>
        <translation>Dismiss all</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dismiss</translation>
    </message>
    <message>
        <source>Loading your chats…</source>
        <translation>Loading your chats…</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Choose a chat on the left to open it.</source>
        <translation>Choose a chat on the left to open it.</translation>
    </message>
    <message>
        <source>Opening the chat…</source>
        <translation>Opening the chat…</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The pasted picture</source>
        <translation>The pasted picture</translation>
    </message>
    <message>
        <source>%1 is not a file on this computer.</source>
        <translation>%1 is not a file on this computer.</translation>
    </message>
    <message>
        <source>%1 is not a picture: pictures are PNG, JPEG, WebP, BMP or GIF files.</source>
        <translation>%1 is not a picture: pictures are PNG, JPEG, WebP, BMP or GIF files.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 cannot be read.</translation>
    </message>
    <message>
        <source>%1 is too large: a picture can be at most 32 MB.</source>
        <translation>%1 is too large: a picture can be at most 32 MB.</translation>
    </message>
    <message>
        <source>%1 is not a picture.</source>
        <translation>%1 is not a picture.</translation>
    </message>
    <message>
        <source>%1 is too large: a picture can have at most 64 megapixels.</source>
        <translation>%1 is too large: a picture can have at most 64 megapixels.</translation>
    </message>
</context>
<context>
    <name>PinnedMessagesPanel</name>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Unpin</translation>
    </message>
    <message>
        <source>No pinned messages in this chat.</source>
        <translation>No pinned messages in this chat.</translation>
    </message>
</context>
<context>
    <name>ProfileMenu</name>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Always online</source>
        <translation>Always online</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
</context>
<context>
    <name>ProfilePopup</name>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>ProviderState</name>
    <message>
        <source>Chain %1</source>
        <translation>Chain %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Trying the chains again…</source>
        <translation>Trying the chains again…</translation>
    </message>
    <message>
        <source>The chains cannot be reached: balances are not current and nothing can be sent.</source>
        <translation>The chains cannot be reached: balances are not current and nothing can be sent.</translation>
    </message>
    <message>
        <source>%1 cannot be reached: its balances are not current.</source>
        <translation>%1 cannot be reached: its balances are not current.</translation>
    </message>
    <message>
        <source>%1 cannot be reached: their balances are not current.</source>
        <translation>%1 cannot be reached: their balances are not current.</translation>
    </message>
    <message>
        <source>Fetching the prices again…</source>
        <translation>Fetching the prices again…</translation>
    </message>
    <message>
        <source>Prices cannot be fetched: amounts in your currency are not current.</source>
        <translation>Prices cannot be fetched: amounts in your currency are not current.</translation>
    </message>
    <message>
        <source>Fetching the collectibles again…</source>
        <translation>Fetching the collectibles again…</translation>
    </message>
    <message>
        <source>Collectibles cannot be fetched now.</source>
        <translation>Collectibles cannot be fetched now.</translation>
    </message>
</context>
<context>
    <name>ReactionPicker</name>
    <message>
        <source>React with %1</source>
        <translation>React with %1</translation>
    </message>
</context>
<context>
    <name>Reactions</name>
    <message>
        <source>Love</source>
        <translation>Love</translation>
    </message>
    <message>
        <source>Thumbs up</source>
        <translation>Thumbs up</translation>
    </message>
    <message>
        <source>Thumbs down</source>
        <translation>Thumbs down</translation>
    </message>
    <message>
        <source>Laugh</source>
        <translation>Laugh</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Sad</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Angry</translation>
    </message>
</context>
<context>
    <name>ReceiveDialog</name>
    <message>
        <source>Receive into %1</source>
        <translation>Receive into %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>This is a watch-only account: this wallet holds no key to spend what arrives here.</source>
        <translation>This is a watch-only account: this wallet holds no key to spend what arrives here.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SectionPages</name>
    <message>
        <source>Loading your chats…</source>
        <translation>Loading your chats…</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Your personal chats appear here.</source>
        <translation>Your personal chats appear here.</translation>
    </message>
    <message>
        <source>This community&apos;s channels appear here.</source>
        <translation>This community&apos;s channels appear here.</translation>
    </message>
    <message>
        <source>This section is not available in this version yet.</source>
        <translation>This section is not available in this version yet.</translation>
    </message>
    <message>
        <source>Your chats could not be loaded.</source>
        <translation>Your chats could not be loaded.</translation>
    </message>
</context>
<context>
    <name>SeedPhraseBackup</name>
    <message>
        <source>Remove the seed phrase?</source>
        <translation>Remove the seed phrase?</translation>
    </message>
    <message>
        <source>This cannot be undone. Once removed, only the words you wrote down can restore this profile and its wallet.</source>
        <translation>This cannot be undone. Once removed, only the words you wrote down can restore this profile and its wallet.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>The seed phrase could not be removed. Try again.</source>
        <translation>The seed phrase could not be removed. Try again.</translation>
    </message>
    <message>
        <source>Your seed phrase is backed up and no longer kept in the app.</source>
        <translation>Your seed phrase is backed up and no longer kept in the app.</translation>
    </message>
    <message>
        <source>Write these words down in this order and keep them somewhere safe. Anyone who has them can take this profile and its wallet.</source>
        <translation>Write these words down in this order and keep them somewhere safe. Anyone who has them can take this profile and its wallet.</translation>
    </message>
    <message>
        <source>Type these words from what you wrote down. Then the seed phrase can be removed from the app.</source>
        <translation>Type these words from what you wrote down. Then the seed phrase can be removed from the app.</translation>
    </message>
    <message>
        <source>Back up your seed phrase: it is the only way to restore this profile and its wallet if this device is lost. Write it down and keep it safe; then it is removed from the app, and the dot on Settings goes.</source>
        <translation>Back up your seed phrase: it is the only way to restore this profile and its wallet if this device is lost. Write it down and keep it safe; then it is removed from the app, and the dot on Settings goes.</translation>
    </message>
    <message>
        <source>Show seed phrase</source>
        <translation>Show seed phrase</translation>
    </message>
    <message>
        <source>Your card&apos;s PIN is asked first.</source>
        <translation>Your card&apos;s PIN is asked first.</translation>
    </message>
    <message>
        <source>Your password is asked first.</source>
        <translation>Your password is asked first.</translation>
    </message>
    <message>
        <source>Hide seed phrase</source>
        <translation>Hide seed phrase</translation>
    </message>
    <message>
        <source>Show the words again</source>
        <translation>Show the words again</translation>
    </message>
    <message>
        <source>I wrote it down</source>
        <translation>I wrote it down</translation>
    </message>
    <message>
        <source>Remove it from the app</source>
        <translation>Remove it from the app</translation>
    </message>
</context>
<context>
    <name>SeedPhraseGrid</name>
    <message>
        <source>Word %1 is not in the word list.</source>
        <translation>Word %1 is not in the word list.</translation>
    </message>
    <message>
        <source>Words %1 are not in the word list.</source>
        <translation>Words %1 are not in the word list.</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 words</translation>
    </message>
</context>
<context>
    <name>SeedPhraseWordCheck</name>
    <message>
        <source>Word %1</source>
        <translation>Word %1</translation>
    </message>
    <message>
        <source>Not this word</source>
        <translation>Not this word</translation>
    </message>
</context>
<context>
    <name>SendBalances</name>
    <message>
        <source>Chain %1</source>
        <translation>Chain %1</translation>
    </message>
    <message>
        <source>Best route</source>
        <translation>Best route</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>Balance: %1</translation>
    </message>
    <message>
        <source>not known on %1, which cannot be reached</source>
        <translation>not known on %1, which cannot be reached</translation>
    </message>
    <message>
        <source>%1 %2 on %3 (last known)</source>
        <translation>%1 %2 on %3 (last known)</translation>
    </message>
    <message>
        <source>%1 %2 on %3</source>
        <translation>%1 %2 on %3</translation>
    </message>
</context>
<context>
    <name>SendRecipientField</name>
    <message>
        <source>No address is set for %1</source>
        <translation>No address is set for %1</translation>
    </message>
    <message>
        <source>Not an address or known name</source>
        <translation>Not an address or known name</translation>
    </message>
    <message>
        <source>To (address, ENS name or saved address)</source>
        <translation>To (address, ENS name or saved address)</translation>
    </message>
    <message>
        <source>Looking up %1…</source>
        <translation>Looking up %1…</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 is %2</translation>
    </message>
</context>
<context>
    <name>SendReviewDialog</name>
    <message>
        <source>Review the send</source>
        <translation>Review the send</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Chain %1</source>
        <translation>Chain %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>%1 (about %2)</source>
        <translation>%1 (about %2)</translation>
    </message>
</context>
<context>
    <name>SendSourceFields</name>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Chain</translation>
    </message>
</context>
<context>
    <name>SettingsAboutPage</name>
    <message>
        <source>Version %1 is available: %2</source>
        <translation>Version %1 is available: %2</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>You have the latest version.</translation>
    </message>
    <message>
        <source>The check could not be made. Try again later.</source>
        <translation>The check could not be made. Try again later.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>App version: %1</source>
        <translation>App version: %1</translation>
    </message>
    <message>
        <source>Node version: %1</source>
        <translation>Node version: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Checking…</translation>
    </message>
</context>
<context>
    <name>SettingsAdvancedPage</name>
    <message>
        <source>Switch to %1?</source>
        <translation>Switch to %1?</translation>
    </message>
    <message>
        <source>The app will close to switch the fleet. Start it again to use %1.</source>
        <translation>The app will close to switch the fleet. Start it again to use %1.</translation>
    </message>
    <message>
        <source>The fleet could not be switched. You are still on %1.</source>
        <translation>The fleet could not be switched. You are still on %1.</translation>
    </message>
    <message>
        <source>Telemetry could not be turned off. Try again.</source>
        <translation>Telemetry could not be turned off. Try again.</translation>
    </message>
    <message>
        <source>Telemetry could not be turned on. A telemetry server must be set for this installation.</source>
        <translation>Telemetry could not be turned on. A telemetry server must be set for this installation.</translation>
    </message>
    <message>
        <source>%1 could not be changed. Try again.</source>
        <translation>%1 could not be changed. Try again.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Messaging network</source>
        <translation>Messaging network</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>Fleet</translation>
    </message>
    <message>
        <source>Bloom filter level</source>
        <translation>Bloom filter level</translation>
    </message>
    <message>
        <source>Use the %1 bloom level?</source>
        <translation>Use the %1 bloom level?</translation>
    </message>
    <message>
        <source>The app will close to change the bloom level. Start it again to use it.</source>
        <translation>The app will close to change the bloom level. Start it again to use it.</translation>
    </message>
    <message>
        <source>The bloom level could not be changed. Only fleets of the first messaging version use it.</source>
        <translation>The bloom level could not be changed. Only fleets of the first messaging version use it.</translation>
    </message>
    <message>
        <source>Light client (version 2)</source>
        <translation>Light client (version 2)</translation>
    </message>
    <message>
        <source>Turn the light client on?</source>
        <translation>Turn the light client on?</translation>
    </message>
    <message>
        <source>Turn the light client off?</source>
        <translation>Turn the light client off?</translation>
    </message>
    <message>
        <source>The app will close to change the light client. Start it again to use it.</source>
        <translation>The app will close to change the light client. Start it again to use it.</translation>
    </message>
    <message>
        <source>The light client could not be changed.</source>
        <translation>The light client could not be changed.</translation>
    </message>
    <message>
        <source>Keep a message store (version 2)</source>
        <translation>Keep a message store (version 2)</translation>
    </message>
    <message>
        <source>The message store</source>
        <translation>The message store</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Send telemetry</source>
        <translation>Send telemetry</translation>
    </message>
    <message>
        <source>Send automatic messages</source>
        <translation>Send automatic messages</translation>
    </message>
    <message>
        <source>Automatic messages</source>
        <translation>Automatic messages</translation>
    </message>
    <message>
        <source>Debug logging</source>
        <translation>Debug logging</translation>
    </message>
    <message>
        <source>Kept log files</source>
        <translation>Kept log files</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>%1 will be kept.</source>
        <translation>%1 will be kept.</translation>
    </message>
    <message>
        <source>%1 log file</source>
        <translation>%1 log file</translation>
    </message>
    <message>
        <source>%1 log files</source>
        <translation>%1 log files</translation>
    </message>
    <message>
        <source>The number of kept log files could not be changed.</source>
        <translation>The number of kept log files could not be changed.</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>Log files</translation>
    </message>
    <message>
        <source>The log folder could not be opened. It is %1</source>
        <translation>The log folder could not be opened. It is %1</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Node management</source>
        <translation>Node management</translation>
    </message>
    <message>
        <source>Developer features</source>
        <translation>Developer features</translation>
    </message>
    <message>
        <source>Turns on telemetry, automatic messages and debug logging at once.</source>
        <translation>Turns on telemetry, automatic messages and debug logging at once.</translation>
    </message>
    <message>
        <source>Enable developer features</source>
        <translation>Enable developer features</translation>
    </message>
    <message>
        <source>Enable developer features?</source>
        <translation>Enable developer features?</translation>
    </message>
    <message>
        <source>The app will close once they are stored. Start it again to use them.</source>
        <translation>The app will close once they are stored. Start it again to use them.</translation>
    </message>
    <message>
        <source>Developer features could not all be stored; the switches above show what changed.</source>
        <translation>Developer features could not all be stored; the switches above show what changed.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close the app</source>
        <translation>Close the app</translation>
    </message>
    <message>
        <source>light</source>
        <translation>light</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>full</source>
        <translation>full</translation>
    </message>
</context>
<context>
    <name>SettingsBrowserPage</name>
    <message>
        <source>Connected sites</source>
        <translation>Connected sites</translation>
    </message>
    <message>
        <source>A site is its scheme, host and port: the same host on another port, or over http instead of https, is another site and asks again.</source>
        <translation>A site is its scheme, host and port: the same host on another port, or over http instead of https, is another site and asks again.</translation>
    </message>
    <message>
        <source>No site is connected.</source>
        <translation>No site is connected.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Disconnect this account</source>
        <translation>Disconnect this account</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bookmarks</translation>
    </message>
    <message>
        <source>No bookmarks yet. The star beside the browser&apos;s address keeps a page here.</source>
        <translation>No bookmarks yet. The star beside the browser&apos;s address keeps a page here.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>SettingsChatPartners</name>
    <message>
        <source>Others you chat with</source>
        <translation>Others you chat with</translation>
    </message>
    <message>
        <source>contact request sent</source>
        <translation>contact request sent</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Add to contacts</translation>
    </message>
    <message>
        <source>Contact request sent.</source>
        <translation>Contact request sent.</translation>
    </message>
    <message>
        <source>The request could not be sent. Check the chat key.</source>
        <translation>The request could not be sent. Check the chat key.</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
</context>
<context>
    <name>SettingsCommunitiesPage</name>
    <message>
        <source>Communities</source>
        <translation>Communities</translation>
    </message>
    <message>
        <source>You have not joined any community yet.</source>
        <translation>You have not joined any community yet.</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Muted</translation>
    </message>
    <message>
        <source>Notifications on</source>
        <translation>Notifications on</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Invite people</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Public keys of the people to invite, one a line or separated by commas.</source>
        <translation>Public keys of the people to invite, one a line or separated by commas.</translation>
    </message>
    <message>
        <source>Public keys</source>
        <translation>Public keys</translation>
    </message>
    <message>
        <source>A message with the invitation (optional)</source>
        <translation>A message with the invitation (optional)</translation>
    </message>
    <message>
        <source>Send invitations</source>
        <translation>Send invitations</translation>
    </message>
    <message>
        <source>Invitations sent.</source>
        <translation>Invitations sent.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Leave %1?</source>
        <translation>Leave %1?</translation>
    </message>
    <message>
        <source>You will no longer see its channels or messages.</source>
        <translation>You will no longer see its channels or messages.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SettingsContactsPage</name>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Send a contact request</source>
        <translation>Send a contact request</translation>
    </message>
    <message>
        <source>Chat key (0x…)</source>
        <translation>Chat key (0x…)</translation>
    </message>
    <message>
        <source>Say who you are</source>
        <translation>Say who you are</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Send request</translation>
    </message>
    <message>
        <source>This person is in your contacts already.</source>
        <translation>This person is in your contacts already.</translation>
    </message>
    <message>
        <source>Contact request sent.</source>
        <translation>Contact request sent.</translation>
    </message>
    <message>
        <source>The request could not be sent. Check the chat key.</source>
        <translation>The request could not be sent. Check the chat key.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>No contacts yet.</source>
        <translation>No contacts yet.</translation>
    </message>
    <message>
        <source>No requests waiting for you.</source>
        <translation>No requests waiting for you.</translation>
    </message>
    <message>
        <source>No requests waiting for others.</source>
        <translation>No requests waiting for others.</translation>
    </message>
    <message>
        <source>Nobody is blocked.</source>
        <translation>Nobody is blocked.</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verified</translation>
    </message>
    <message>
        <source>untrustworthy</source>
        <translation>untrustworthy</translation>
    </message>
    <message>
        <source>asks you to verify your identity</source>
        <translation>asks you to verify your identity</translation>
    </message>
    <message>
        <source>identity check answered</source>
        <translation>identity check answered</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Verify identity</source>
        <translation>Verify identity</translation>
    </message>
    <message>
        <source>Remove mark</source>
        <translation>Remove mark</translation>
    </message>
    <message>
        <source>Untrustworthy</source>
        <translation>Untrustworthy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Remove %1 from your contacts?</source>
        <translation>Remove %1 from your contacts?</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Block %1? You will not get their messages.</source>
        <translation>Block %1? You will not get their messages.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Unblock</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Only you see it.</source>
        <translation>Only you see it.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>%1 asks you to verify your identity</source>
        <translation>%1 asks you to verify your identity</translation>
    </message>
    <message>
        <source>Verify %1&apos;s identity</source>
        <translation>Verify %1&apos;s identity</translation>
    </message>
    <message>
        <source>Question: </source>
        <translation>Question: </translation>
    </message>
    <message>
        <source>Answer: </source>
        <translation>Answer: </translation>
    </message>
    <message>
        <source>You have answered.</source>
        <translation>You have answered.</translation>
    </message>
    <message>
        <source>Waiting for the answer…</source>
        <translation>Waiting for the answer…</translation>
    </message>
    <message>
        <source>Answered: do you trust this answer?</source>
        <translation>Answered: do you trust this answer?</translation>
    </message>
    <message>
        <source>You marked the answer as trusted.</source>
        <translation>You marked the answer as trusted.</translation>
    </message>
    <message>
        <source>You marked the answer as untrustworthy.</source>
        <translation>You marked the answer as untrustworthy.</translation>
    </message>
    <message>
        <source>The request was declined.</source>
        <translation>The request was declined.</translation>
    </message>
    <message>
        <source>Ask a question only the real person can answer.</source>
        <translation>Ask a question only the real person can answer.</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Your answer</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Your question</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Send answer</source>
        <translation>Send answer</translation>
    </message>
    <message>
        <source>Send question</source>
        <translation>Send question</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>Cancel request</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>Trusted</translation>
    </message>
</context>
<context>
    <name>SettingsCurrencyList</name>
    <message>
        <source>Balances, prices, fees and charts of the wallet are shown in this currency.</source>
        <translation>Balances, prices, fees and charts of the wallet are shown in this currency.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No currency is known yet.</source>
        <translation>No currency is known yet.</translation>
    </message>
    <message>
        <source>%1 could not be saved; amounts stay in %2.</source>
        <translation>%1 could not be saved; amounts stay in %2.</translation>
    </message>
</context>
<context>
    <name>SettingsDevicesPage</name>
    <message>
        <source>The devices could not connect.</source>
        <translation>The devices could not connect.</translation>
    </message>
    <message>
        <source>Connected to the other device.</source>
        <translation>Connected to the other device.</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>The transfer failed.</translation>
    </message>
    <message>
        <source>Device details sent.</source>
        <translation>Device details sent.</translation>
    </message>
    <message>
        <source>Profile sent.</source>
        <translation>Profile sent.</translation>
    </message>
    <message>
        <source>Profile received.</source>
        <translation>Profile received.</translation>
    </message>
    <message>
        <source>Details of the other device received.</source>
        <translation>Details of the other device received.</translation>
    </message>
    <message>
        <source>The other device is set up.</source>
        <translation>The other device is set up.</translation>
    </message>
    <message>
        <source>Profile stored.</source>
        <translation>Profile stored.</translation>
    </message>
    <message>
        <source>The other device could not be set up.</source>
        <translation>The other device could not be set up.</translation>
    </message>
    <message>
        <source>Pairing goes on…</source>
        <translation>Pairing goes on…</translation>
    </message>
    <message>
        <source>Pairing…</source>
        <translation>Pairing…</translation>
    </message>
    <message>
        <source>Pairing failed: %1</source>
        <translation>Pairing failed: %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>no reason given</translation>
    </message>
    <message>
        <source>Paired with %1. It is listed above.</source>
        <translation>Paired with %1. It is listed above.</translation>
    </message>
    <message>
        <source>The profile was received. Log in to it on this device to use it.</source>
        <translation>The profile was received. Log in to it on this device to use it.</translation>
    </message>
    <message>
        <source>Waiting for the other device…</source>
        <translation>Waiting for the other device…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Your devices could not be synced.</source>
        <translation>Your devices could not be synced.</translation>
    </message>
    <message>
        <source>This device could not be announced.</source>
        <translation>This device could not be announced.</translation>
    </message>
    <message>
        <source>Pairing with that device could not be changed.</source>
        <translation>Pairing with that device could not be changed.</translation>
    </message>
    <message>
        <source>No connection string: it was not confirmed.</source>
        <translation>No connection string: it was not confirmed.</translation>
    </message>
    <message>
        <source>No connection string: %1</source>
        <translation>No connection string: %1</translation>
    </message>
    <message>
        <source>Enter this string on the other device, or scan the code.</source>
        <translation>Enter this string on the other device, or scan the code.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>The devices your profile runs on. Pairing a device shares your chats and settings with it.</source>
        <translation>The devices your profile runs on. Pairing a device shares your chats and settings with it.</translation>
    </message>
    <message>
        <source>Loading your devices…</source>
        <translation>Loading your devices…</translation>
    </message>
    <message>
        <source>Your devices could not be loaded.</source>
        <translation>Your devices could not be loaded.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>No devices are listed yet.</source>
        <translation>No devices are listed yet.</translation>
    </message>
    <message>
        <source>Unnamed device</source>
        <translation>Unnamed device</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>This device</translation>
    </message>
    <message>
        <source>Name this device</source>
        <translation>Name this device</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Save name</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Paired</translation>
    </message>
    <message>
        <source>Not paired</source>
        <translation>Not paired</translation>
    </message>
    <message>
        <source>Sync all devices</source>
        <translation>Sync all devices</translation>
    </message>
    <message>
        <source>Your devices are being synced.</source>
        <translation>Your devices are being synced.</translation>
    </message>
    <message>
        <source>Announce this device</source>
        <translation>Announce this device</translation>
    </message>
    <message>
        <source>This device was announced to your other devices.</source>
        <translation>This device was announced to your other devices.</translation>
    </message>
    <message>
        <source>Pair a device</source>
        <translation>Pair a device</translation>
    </message>
    <message>
        <source>Give this profile to another device</source>
        <translation>Give this profile to another device</translation>
    </message>
    <message>
        <source>Show connection string</source>
        <translation>Show connection string</translation>
    </message>
    <message>
        <source>Confirm it is you to continue…</source>
        <translation>Confirm it is you to continue…</translation>
    </message>
    <message>
        <source>No connection string</source>
        <translation>No connection string</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Take a profile from another device</source>
        <translation>Take a profile from another device</translation>
    </message>
    <message>
        <source>Connection string of the other device</source>
        <translation>Connection string of the other device</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>This is not a connection string: %1</source>
        <translation>This is not a connection string: %1</translation>
    </message>
</context>
<context>
    <name>SettingsEnsPage</name>
    <message>
        <source>This name is available.</source>
        <translation>This name is available.</translation>
    </message>
    <message>
        <source>This name is taken by someone else.</source>
        <translation>This name is taken by someone else.</translation>
    </message>
    <message>
        <source>You own this name. You can connect it to your chat key.</source>
        <translation>You own this name. You can connect it to your chat key.</translation>
    </message>
    <message>
        <source>This name is already connected to your chat key.</source>
        <translation>This name is already connected to your chat key.</translation>
    </message>
    <message>
        <source>You own this name, but it points to another key.</source>
        <translation>You own this name, but it points to another key.</translation>
    </message>
    <message>
        <source>This name is already in your list.</source>
        <translation>This name is already in your list.</translation>
    </message>
    <message>
        <source>The name could not be checked.</source>
        <translation>The name could not be checked.</translation>
    </message>
    <message>
        <source>Chain %1</source>
        <translation>Chain %1</translation>
    </message>
    <message>
        <source>Register %1</source>
        <translation>Register %1</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>Release %1</translation>
    </message>
    <message>
        <source>Connect %1 to your chat key</source>
        <translation>Connect %1 to your chat key</translation>
    </message>
    <message>
        <source>The resolver of %1</source>
        <translation>The resolver of %1</translation>
    </message>
    <message>
        <source>ENS registrar</source>
        <translation>ENS registrar</translation>
    </message>
    <message>
        <source>Confirm it is you to send the transaction…</source>
        <translation>Confirm it is you to send the transaction…</translation>
    </message>
    <message>
        <source>Sent, waiting for the chain.</source>
        <translation>Sent, waiting for the chain.</translation>
    </message>
    <message>
        <source>Nothing was sent: it was not confirmed.</source>
        <translation>Nothing was sent: it was not confirmed.</translation>
    </message>
    <message>
        <source>The transaction failed: %1</source>
        <translation>The transaction failed: %1</translation>
    </message>
    <message>
        <source>%1 is confirmed.</source>
        <translation>%1 is confirmed.</translation>
    </message>
    <message>
        <source>The transaction for %1 was reverted.</source>
        <translation>The transaction for %1 was reverted.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <source>ENS usernames</source>
        <translation>ENS usernames</translation>
    </message>
    <message>
        <source>Find a name</source>
        <translation>Find a name</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Network fee about %1</source>
        <translation>Network fee about %1</translation>
    </message>
    <message>
        <source>Register %1.velkor.eth</source>
        <translation>Register %1.velkor.eth</translation>
    </message>
    <message>
        <source>Connect %1 to my chat key</source>
        <translation>Connect %1 to my chat key</translation>
    </message>
    <message>
        <source>My names</source>
        <translation>My names</translation>
    </message>
    <message>
        <source>You have no ENS names yet.</source>
        <translation>You have no ENS names yet.</translation>
    </message>
    <message>
        <source>Pending…</source>
        <translation>Pending…</translation>
    </message>
    <message>
        <source>Shown as my name</source>
        <translation>Shown as my name</translation>
    </message>
    <message>
        <source>Show as my name</source>
        <translation>Show as my name</translation>
    </message>
    <message>
        <source>Set key</source>
        <translation>Set key</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>The name could not be removed.</source>
        <translation>The name could not be removed.</translation>
    </message>
</context>
<context>
    <name>SettingsLanguagePage</name>
    <message>
        <source>Smallest</source>
        <translation>Smallest</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Largest</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>The language of menus, buttons and messages of the app.</source>
        <translation>The language of menus, buttons and messages of the app.</translation>
    </message>
    <message>
        <source>No other language is installed.</source>
        <translation>No other language is installed.</translation>
    </message>
    <message>
        <source>This language could not be switched on.</source>
        <translation>This language could not be switched on.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Text size</translation>
    </message>
    <message>
        <source>The size of the text on every screen.</source>
        <translation>The size of the text on every screen.</translation>
    </message>
    <message>
        <source>The new language applies after a restart.</source>
        <translation>The new language applies after a restart.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Restart now</translation>
    </message>
</context>
<context>
    <name>SettingsMondrelPage</name>
    <message>
        <source>Account not in this wallet %1</source>
        <translation>Account not in this wallet %1</translation>
    </message>
    <message>
        <source>Smart cards</source>
        <translation>Smart cards</translation>
    </message>
    <message>
        <source>Keep the keys of a key pair on a smart card: signing then needs the card and its PIN.</source>
        <translation>Keep the keys of a key pair on a smart card: signing then needs the card and its PIN.</translation>
    </message>
    <message>
        <source>A smart-card operation is still open. Finish or cancel it first.</source>
        <translation>A smart-card operation is still open. Finish or cancel it first.</translation>
    </message>
    <message>
        <source>Set up or import</source>
        <translation>Set up or import</translation>
    </message>
    <message>
        <source>Move a key pair onto a card</source>
        <translation>Move a key pair onto a card</translation>
    </message>
    <message>
        <source>New key pair on a card</source>
        <translation>New key pair on a card</translation>
    </message>
    <message>
        <source>Seed phrase onto a card</source>
        <translation>Seed phrase onto a card</translation>
    </message>
    <message>
        <source>Import a card&apos;s key pair</source>
        <translation>Import a card&apos;s key pair</translation>
    </message>
    <message>
        <source>Show a card&apos;s content</source>
        <translation>Show a card&apos;s content</translation>
    </message>
    <message>
        <source>Factory reset a card</source>
        <translation>Factory reset a card</translation>
    </message>
    <message>
        <source>Key pairs on smart cards</source>
        <translation>Key pairs on smart cards</translation>
    </message>
    <message>
        <source>No key pair of this profile is kept on a smart card yet.</source>
        <translation>No key pair of this profile is kept on a smart card yet.</translation>
    </message>
    <message>
        <source>%1, none locked.</source>
        <translation>%1, none locked.</translation>
    </message>
    <message>
        <source>%1 key pair</source>
        <translation>%1 key pair</translation>
    </message>
    <message>
        <source>%1 key pairs</source>
        <translation>%1 key pairs</translation>
    </message>
    <message>
        <source>%1, %2 locked.</source>
        <translation>%1, %2 locked.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>%1 account</source>
        <translation>%1 account</translation>
    </message>
    <message>
        <source>%1 accounts</source>
        <translation>%1 accounts</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>Cards of %1</source>
        <translation>Cards of %1</translation>
    </message>
    <message>
        <source>No card of this key pair is known any more.</source>
        <translation>No card of this key pair is known any more.</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Card %1</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>Change PIN</translation>
    </message>
    <message>
        <source>Change PUK</source>
        <translation>Change PUK</translation>
    </message>
    <message>
        <source>New pairing code</source>
        <translation>New pairing code</translation>
    </message>
    <message>
        <source>Make a backup copy</source>
        <translation>Make a backup copy</translation>
    </message>
</context>
<context>
    <name>SettingsNotificationsPage</name>
    <message>
        <source>Alert me</source>
        <translation>Alert me</translation>
    </message>
    <message>
        <source>Quietly</source>
        <translation>Quietly</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Group chat</source>
        <translation>Group chat</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Send a test notification</source>
        <translation>Send a test notification</translation>
    </message>
    <message>
        <source>Test notification</source>
        <translation>Test notification</translation>
    </message>
    <message>
        <source>Notifications reach you.</source>
        <translation>Notifications reach you.</translation>
    </message>
    <message>
        <source>Sent. It shows if your desktop allows notifications.</source>
        <translation>Sent. It shows if your desktop allows notifications.</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Exceptions</translation>
    </message>
    <message>
        <source>You have no communities or chats yet.</source>
        <translation>You have no communities or chats yet.</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source> · own rules</source>
        <translation> · own rules</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Mentions of me</source>
        <translation>Mentions of me</translation>
    </message>
    <message>
        <source>@everyone</source>
        <translation>@everyone</translation>
    </message>
    <message>
        <source>Other messages</source>
        <translation>Other messages</translation>
    </message>
</context>
<context>
    <name>SettingsPrivacyPage</name>
    <message>
        <source>Your password has been changed.</source>
        <translation>Your password has been changed.</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>The password could not be changed.</translation>
    </message>
    <message>
        <source>Your PIN is kept in the keychain.</source>
        <translation>Your PIN is kept in the keychain.</translation>
    </message>
    <message>
        <source>Your PIN is no longer in the keychain.</source>
        <translation>Your PIN is no longer in the keychain.</translation>
    </message>
    <message>
        <source>Your password is kept in the keychain.</source>
        <translation>Your password is kept in the keychain.</translation>
    </message>
    <message>
        <source>Your password is no longer in the keychain.</source>
        <translation>Your password is no longer in the keychain.</translation>
    </message>
    <message>
        <source>The keychain was not changed.</source>
        <translation>The keychain was not changed.</translation>
    </message>
    <message>
        <source>Saving to the keychain…</source>
        <translation>Saving to the keychain…</translation>
    </message>
    <message>
        <source>Privacy and security</source>
        <translation>Privacy and security</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Repeat new password</translation>
    </message>
    <message>
        <source>Type your current password.</source>
        <translation>Type your current password.</translation>
    </message>
    <message>
        <source>The new password needs at least 10 characters.</source>
        <translation>The new password needs at least 10 characters.</translation>
    </message>
    <message>
        <source>The new passwords do not match.</source>
        <translation>The new passwords do not match.</translation>
    </message>
    <message>
        <source>The new password is the current one.</source>
        <translation>The new password is the current one.</translation>
    </message>
    <message>
        <source>Changing the password…</source>
        <translation>Changing the password…</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Seed phrase</translation>
    </message>
    <message>
        <source>Keychain</source>
        <translation>Keychain</translation>
    </message>
    <message>
        <source>Keep my card PIN in the keychain to log in without typing it</source>
        <translation>Keep my card PIN in the keychain to log in without typing it</translation>
    </message>
    <message>
        <source>Keep my password in the keychain to log in without typing it</source>
        <translation>Keep my password in the keychain to log in without typing it</translation>
    </message>
    <message>
        <source>Confirm it is you to continue…</source>
        <translation>Confirm it is you to continue…</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Accept messages from my contacts only</source>
        <translation>Accept messages from my contacts only</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Back up my profile now</source>
        <translation>Back up my profile now</translation>
    </message>
    <message>
        <source>Backup sent.</source>
        <translation>Backup sent.</translation>
    </message>
    <message>
        <source>The backup could not be made.</source>
        <translation>The backup could not be made.</translation>
    </message>
</context>
<context>
    <name>SettingsProfilePage</name>
    <message>
        <source>Bio saved.</source>
        <translation>Bio saved.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Share your profile</source>
        <translation>Share your profile</translation>
    </message>
    <message>
        <source>Anyone with your chat key or link can start a chat with you.</source>
        <translation>Anyone with your chat key or link can start a chat with you.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Choose picture…</source>
        <translation>Choose picture…</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Remove picture</translation>
    </message>
    <message>
        <source>Picture removed.</source>
        <translation>Picture removed.</translation>
    </message>
    <message>
        <source>or type the path of a picture file</source>
        <translation>or type the path of a picture file</translation>
    </message>
    <message>
        <source>Choose a profile picture</source>
        <translation>Choose a profile picture</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.gif)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.webp *.gif)</translation>
    </message>
    <message>
        <source>Drag and zoom to choose the part to keep.</source>
        <translation>Drag and zoom to choose the part to keep.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Picture saved.</source>
        <translation>Picture saved.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>This file could not be read as a picture.</source>
        <translation>This file could not be read as a picture.</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Save name</translation>
    </message>
    <message>
        <source>A display name has at least 5 characters.</source>
        <translation>A display name has at least 5 characters.</translation>
    </message>
    <message>
        <source>Bio</source>
        <translation>Bio</translation>
    </message>
    <message>
        <source>Tell others about yourself</source>
        <translation>Tell others about yourself</translation>
    </message>
    <message>
        <source>Save bio</source>
        <translation>Save bio</translation>
    </message>
    <message>
        <source>The bio could not be saved.</source>
        <translation>The bio could not be saved.</translation>
    </message>
    <message>
        <source>Social links</source>
        <translation>Social links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>https://…</source>
        <translation>https://…</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Add link</translation>
    </message>
    <message>
        <source>This link is on the list already.</source>
        <translation>This link is on the list already.</translation>
    </message>
    <message>
        <source>Save links</source>
        <translation>Save links</translation>
    </message>
    <message>
        <source>Links saved.</source>
        <translation>Links saved.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Language and text</source>
        <translation>Language and text</translation>
    </message>
    <message>
        <source>Privacy and security</source>
        <translation>Privacy and security</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>History nodes</source>
        <translation>History nodes</translation>
    </message>
    <message>
        <source>Messaging nodes</source>
        <translation>Messaging nodes</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>ENS usernames</source>
        <translation>ENS usernames</translation>
    </message>
    <message>
        <source>Communities</source>
        <translation>Communities</translation>
    </message>
    <message>
        <source>Smart card</source>
        <translation>Smart card</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>This page is not available in this version yet.</translation>
    </message>
    <message>
        <source>Back up your seed phrase</source>
        <translation>Back up your seed phrase</translation>
    </message>
</context>
<context>
    <name>SettingsSyncPage</name>
    <message>
        <source>History nodes</source>
        <translation>History nodes</translation>
    </message>
    <message>
        <source>History nodes keep your chats&apos; messages while you are offline and send them when you come back.</source>
        <translation>History nodes keep your chats&apos; messages while you are offline and send them when you come back.</translation>
    </message>
    <message>
        <source>Use history nodes</source>
        <translation>Use history nodes</translation>
    </message>
    <message>
        <source>No history node is in use yet.</source>
        <translation>No history node is in use yet.</translation>
    </message>
    <message>
        <source>In use: %1</source>
        <translation>In use: %1</translation>
    </message>
    <message>
        <source>Choose a node automatically</source>
        <translation>Choose a node automatically</translation>
    </message>
    <message>
        <source>Pick the node to use on this fleet.</source>
        <translation>Pick the node to use on this fleet.</translation>
    </message>
    <message>
        <source>No history nodes are known on this fleet.</source>
        <translation>No history nodes are known on this fleet.</translation>
    </message>
    <message>
        <source>Use this node</source>
        <translation>Use this node</translation>
    </message>
    <message>
        <source>The node could not be pinned. Try again.</source>
        <translation>The node could not be pinned. Try again.</translation>
    </message>
    <message>
        <source>%1 is pinned on this fleet. The switch shows above once the node answers.</source>
        <translation>%1 is pinned on this fleet. The switch shows above once the node answers.</translation>
    </message>
    <message>
        <source>Add a node</source>
        <translation>Add a node</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>/dns4/host/tcp/30303/p2p/16Uiu2… or enr:…</source>
        <translation>/dns4/host/tcp/30303/p2p/16Uiu2… or enr:…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Node added.</source>
        <translation>Node added.</translation>
    </message>
</context>
<context>
    <name>SettingsWalletPage</name>
    <message>
        <source>Wallet</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>Networks</translation>
    </message>
    <message>
        <source>There are no wallet accounts.</source>
        <translation>There are no wallet accounts.</translation>
    </message>
    <message>
        <source>%1 account from the same key</source>
        <translation>%1 account from the same key</translation>
    </message>
    <message>
        <source>%1 accounts from the same key</source>
        <translation>%1 accounts from the same key</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Account name</translation>
    </message>
    <message>
        <source>An account needs a name.</source>
        <translation>An account needs a name.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Use test networks</source>
        <translation>Use test networks</translation>
    </message>
    <message>
        <source>The network mode could not be changed.</source>
        <translation>The network mode could not be changed.</translation>
    </message>
    <message>
        <source>The wallet works on test networks.</source>
        <translation>The wallet works on test networks.</translation>
    </message>
    <message>
        <source>The wallet works on main networks.</source>
        <translation>The wallet works on main networks.</translation>
    </message>
    <message>
        <source>chain %1, layer %2</source>
        <translation>chain %1, layer %2</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>The account leaves this wallet. Its funds stay on the chain.</source>
        <translation>The account leaves this wallet. Its funds stay on the chain.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
</context>
<context>
    <name>SettingsZuvoNodesPage</name>
    <message>
        <source>Messaging nodes</source>
        <translation>Messaging nodes</translation>
    </message>
    <message>
        <source>The nodes your messages travel through.</source>
        <translation>The nodes your messages travel through.</translation>
    </message>
    <message>
        <source>No messaging nodes are configured.</source>
        <translation>No messaging nodes are configured.</translation>
    </message>
    <message>
        <source>Add a node</source>
        <translation>Add a node</translation>
    </message>
    <message>
        <source>/dns4/host/tcp/30303/p2p/16Uiu2… or enrtree://…</source>
        <translation>/dns4/host/tcp/30303/p2p/16Uiu2… or enrtree://…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Node added. It is used from the next start.</source>
        <translation>Node added. It is used from the next start.</translation>
    </message>
</context>
<context>
    <name>ShareProfilePanel</name>
    <message>
        <source>Chat key</source>
        <translation>Chat key</translation>
    </message>
    <message>
        <source>Full chat key</source>
        <translation>Full chat key</translation>
    </message>
    <message>
        <source>Profile link</source>
        <translation>Profile link</translation>
    </message>
    <message>
        <source>Scanning it opens this profile.</source>
        <translation>Scanning it opens this profile.</translation>
    </message>
</context>
<context>
    <name>ShellTopBar</name>
    <message>
        <source>Find a chat</source>
        <translation>Find a chat</translation>
    </message>
    <message>
        <source>Open a link: velkor-app://…</source>
        <translation>Open a link: velkor-app://…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>SigningDialog</name>
    <message>
        <source>Send a transaction?</source>
        <translation>Send a transaction?</translation>
    </message>
    <message>
        <source>Sign this message?</source>
        <translation>Sign this message?</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>At most %1</translation>
    </message>
    <message>
        <source>%1 ETH</source>
        <translation>%1 ETH</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>At most %1 ETH (%2)</source>
        <translation>At most %1 ETH (%2)</translation>
    </message>
    <message>
        <source>At most %1 ETH</source>
        <translation>At most %1 ETH</translation>
    </message>
    <message>
        <source>Cannot be estimated: %1</source>
        <translation>Cannot be estimated: %1</translation>
    </message>
    <message>
        <source>Estimating…</source>
        <translation>Estimating…</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Message (not text, shown as hex)</source>
        <translation>Message (not text, shown as hex)</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>A new contract</source>
        <translation>A new contract</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Token contract</source>
        <translation>Token contract</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Chain</translation>
    </message>
    <message>
        <source>%1 (chain %2)</source>
        <translation>%1 (chain %2)</translation>
    </message>
    <message>
        <source>Chain %1</source>
        <translation>Chain %1</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Contract data</source>
        <translation>Contract data</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Sign</translation>
    </message>
</context>
<context>
    <name>SpectatePopup</name>
    <message>
        <source>Show a community?</source>
        <translation>Show a community?</translation>
    </message>
    <message>
        <source>A link asks to show a community you have not joined. Show it?</source>
        <translation>A link asks to show a community you have not joined. Show it?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>StartupDetails</name>
    <message>
        <source>Sync code</source>
        <translation>Sync code</translation>
    </message>
    <message>
        <source>The sync code from the other device</source>
        <translation>The sync code from the other device</translation>
    </message>
    <message>
        <source>Transfer: %1</source>
        <translation>Transfer: %1</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>idle</translation>
    </message>
    <message>
        <source>transferring</source>
        <translation>transferring</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>finished</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profile: %1</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Device: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Smart-card data flags: %1</source>
        <translation>Smart-card data flags: %1</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Enter a display name</source>
        <translation>Enter a display name</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Enter a password</translation>
    </message>
    <message>
        <source>Your password needs at least %1 characters; this one has %2.</source>
        <translation>Your password needs at least %1 characters; this one has %2.</translation>
    </message>
    <message>
        <source>This seed phrase is not valid</source>
        <translation>This seed phrase is not valid</translation>
    </message>
    <message>
        <source>The PINs differ</source>
        <translation>The PINs differ</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>Error (%1): %2</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Login failed: %1</translation>
    </message>
    <message>
        <source>Keychain: %1 (%2)</source>
        <translation>Keychain: %1 (%2)</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>How others see you, for example Alex</source>
        <translation>How others see you, for example Alex</translation>
    </message>
    <message>
        <source>Chat key: %1</source>
        <translation>Chat key: %1</translation>
    </message>
    <message>
        <source>Opening your profile…</source>
        <translation>Opening your profile…</translation>
    </message>
</context>
<context>
    <name>StartupScreenTable</name>
    <message>
        <source>Allow notifications</source>
        <translation>Allow notifications</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>I am new to Velkor</source>
        <translation>I am new to Velkor</translation>
    </message>
    <message>
        <source>I already use Velkor</source>
        <translation>I already use Velkor</translation>
    </message>
    <message>
        <source>Get your keys</source>
        <translation>Get your keys</translation>
    </message>
    <message>
        <source>Generate new keys</source>
        <translation>Generate new keys</translation>
    </message>
    <message>
        <source>Generate keys on a smart card</source>
        <translation>Generate keys on a smart card</translation>
    </message>
    <message>
        <source>Import a seed phrase</source>
        <translation>Import a seed phrase</translation>
    </message>
    <message>
        <source>Existing user</source>
        <translation>Existing user</translation>
    </message>
    <message>
        <source>Sync with another device</source>
        <translation>Sync with another device</translation>
    </message>
    <message>
        <source>Recover my profile</source>
        <translation>Recover my profile</translation>
    </message>
    <message>
        <source>Recover your profile</source>
        <translation>Recover your profile</translation>
    </message>
    <message>
        <source>Use my smart card</source>
        <translation>Use my smart card</translation>
    </message>
    <message>
        <source>Enter my seed phrase</source>
        <translation>Enter my seed phrase</translation>
    </message>
    <message>
        <source>Your profile</source>
        <translation>Your profile</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Same chat key</source>
        <translation>Same chat key</translation>
    </message>
    <message>
        <source>Your chat key</source>
        <translation>Your chat key</translation>
    </message>
    <message>
        <source>Create a password</source>
        <translation>Create a password</translation>
    </message>
    <message>
        <source>Confirm your password</source>
        <translation>Confirm your password</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Type my seed phrase</source>
        <translation>Type my seed phrase</translation>
    </message>
    <message>
        <source>Load it into a smart card</source>
        <translation>Load it into a smart card</translation>
    </message>
    <message>
        <source>Enter your seed phrase</source>
        <translation>Enter your seed phrase</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>This seed phrase belongs to another profile</source>
        <translation>This seed phrase belongs to another profile</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Keep the password in the keychain?</source>
        <translation>Keep the password in the keychain?</translation>
    </message>
    <message>
        <source>Yes, keep it</source>
        <translation>Yes, keep it</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>No, thanks</translation>
    </message>
    <message>
        <source>The smart-card service is not running</source>
        <translation>The smart-card service is not running</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Plug in a card reader</source>
        <translation>Plug in a card reader</translation>
    </message>
    <message>
        <source>Insert your smart card</source>
        <translation>Insert your smart card</translation>
    </message>
    <message>
        <source>Smart card inserted</source>
        <translation>Smart card inserted</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Reading the smart card</source>
        <translation>Reading the smart card</translation>
    </message>
    <message>
        <source>Smart card recognized</source>
        <translation>Smart card recognized</translation>
    </message>
    <message>
        <source>This is not the right smart card</source>
        <translation>This is not the right smart card</translation>
    </message>
    <message>
        <source>Create a PIN (6 digits)</source>
        <translation>Create a PIN (6 digits)</translation>
    </message>
    <message>
        <source>Repeat the PIN</source>
        <translation>Repeat the PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Set PIN</translation>
    </message>
    <message>
        <source>PIN set</source>
        <translation>PIN set</translation>
    </message>
    <message>
        <source>Enter the smart card&apos;s PIN</source>
        <translation>Enter the smart card&apos;s PIN</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Wrong PIN</source>
        <translation>Wrong PIN</translation>
    </message>
    <message>
        <source>Enter the PUK</source>
        <translation>Enter the PUK</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Unblock</translation>
    </message>
    <message>
        <source>Wrong PUK</source>
        <translation>Wrong PUK</translation>
    </message>
    <message>
        <source>Write down your seed phrase</source>
        <translation>Write down your seed phrase</translation>
    </message>
    <message>
        <source>I wrote it down</source>
        <translation>I wrote it down</translation>
    </message>
    <message>
        <source>Confirm words of your seed phrase</source>
        <translation>Confirm words of your seed phrase</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>This smart card already holds keys</source>
        <translation>This smart card already holds keys</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>Use the keys on it</source>
        <translation>Use the keys on it</translation>
    </message>
    <message>
        <source>This smart card is empty</source>
        <translation>This smart card is empty</translation>
    </message>
    <message>
        <source>This is not a Velkor smart card</source>
        <translation>This is not a Velkor smart card</translation>
    </message>
    <message>
        <source>This smart card is locked</source>
        <translation>This smart card is locked</translation>
    </message>
    <message>
        <source>Recover the smart card</source>
        <translation>Recover the smart card</translation>
    </message>
    <message>
        <source>With the seed phrase</source>
        <translation>With the seed phrase</translation>
    </message>
    <message>
        <source>With the PUK</source>
        <translation>With the PUK</translation>
    </message>
    <message>
        <source>No pairing slots left on the card</source>
        <translation>No pairing slots left on the card</translation>
    </message>
    <message>
        <source>No PIN attempts left</source>
        <translation>No PIN attempts left</translation>
    </message>
    <message>
        <source>No PUK attempts left</source>
        <translation>No PUK attempts left</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Enter your PIN</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Enter your password</translation>
    </message>
    <message>
        <source>PIN verified</source>
        <translation>PIN verified</translation>
    </message>
    <message>
        <source>This is not the card of this profile</source>
        <translation>This is not the card of this profile</translation>
    </message>
    <message>
        <source>Create a profile on it</source>
        <translation>Create a profile on it</translation>
    </message>
    <message>
        <source>Your profile now uses a password</source>
        <translation>Your profile now uses a password</translation>
    </message>
    <message>
        <source>Fetching your profile</source>
        <translation>Fetching your profile</translation>
    </message>
    <message>
        <source>Your profile arrived</source>
        <translation>Your profile arrived</translation>
    </message>
    <message>
        <source>Fetching took too long</source>
        <translation>Fetching took too long</translation>
    </message>
    <message>
        <source>Your profile was not found</source>
        <translation>Your profile was not found</translation>
    </message>
    <message>
        <source>Create it again</source>
        <translation>Create it again</translation>
    </message>
    <message>
        <source>Lost your smart card?</source>
        <translation>Lost your smart card?</translation>
    </message>
    <message>
        <source>Use a new card</source>
        <translation>Use a new card</translation>
    </message>
    <message>
        <source>Use a password instead</source>
        <translation>Use a password instead</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Syncing</translation>
    </message>
</context>
<context>
    <name>StickerBuyPanel</name>
    <message>
        <source>%1 (%2) at %3 gwei</source>
        <translation>%1 (%2) at %3 gwei</translation>
    </message>
    <message>
        <source>Chain %1</source>
        <translation>Chain %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Confirm with your password to buy the pack…</source>
        <translation>Confirm with your password to buy the pack…</translation>
    </message>
    <message>
        <source>Sent, waiting for the chain: the pack stays pending until the purchase is mined.</source>
        <translation>Sent, waiting for the chain: the pack stays pending until the purchase is mined.</translation>
    </message>
    <message>
        <source>Nothing was bought: the password was not confirmed.</source>
        <translation>Nothing was bought: the password was not confirmed.</translation>
    </message>
    <message>
        <source>The password is not right. Nothing was bought.</source>
        <translation>The password is not right. Nothing was bought.</translation>
    </message>
    <message>
        <source>Purchase failed: %1</source>
        <translation>Purchase failed: %1</translation>
    </message>
    <message>
        <source>Buy %1</source>
        <translation>Buy %1</translation>
    </message>
    <message>
        <source>Stickers are unavailable: no wallet account, token or network for stickers.</source>
        <translation>Stickers are unavailable: no wallet account, token or network for stickers.</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Paid from</source>
        <translation>Paid from</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation>estimating…</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Network fee</translation>
    </message>
    <message>
        <source>fees unavailable</source>
        <translation>fees unavailable</translation>
    </message>
    <message>
        <source>Not enough %1: this pack costs %2 and the account holds %3.</source>
        <translation>Not enough %1: this pack costs %2 and the account holds %3.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Review the purchase of %1</source>
        <translation>Review the purchase of %1</translation>
    </message>
    <message>
        <source>Sticker market</source>
        <translation>Sticker market</translation>
    </message>
</context>
<context>
    <name>StickerMarket</name>
    <message>
        <source>The pack is installed.</source>
        <translation>The pack is installed.</translation>
    </message>
    <message>
        <source>Purchase confirmed. The pack is installed.</source>
        <translation>Purchase confirmed. The pack is installed.</translation>
    </message>
    <message>
        <source>Purchase failed: the transaction was reverted.</source>
        <translation>Purchase failed: the transaction was reverted.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Sticker market</source>
        <translation>Sticker market</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stickers are unavailable.</source>
        <translation>Stickers are unavailable.</translation>
    </message>
    <message>
        <source>Loading sticker packs…</source>
        <translation>Loading sticker packs…</translation>
    </message>
    <message>
        <source>The sticker packs could not be loaded.</source>
        <translation>The sticker packs could not be loaded.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>%1 VLK</source>
        <translation>%1 VLK</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>by %1 · %2</source>
        <translation>by %1 · %2</translation>
    </message>
    <message>
        <source>free</source>
        <translation>free</translation>
    </message>
    <message>
        <source>Pending…</source>
        <translation>Pending…</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Uninstall</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>The pack is uninstalled.</source>
        <translation>The pack is uninstalled.</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Installing…</translation>
    </message>
</context>
<context>
    <name>StickerPicker</name>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Stickers are unavailable.</source>
        <translation>Stickers are unavailable.</translation>
    </message>
    <message>
        <source>No recent stickers yet. Pick one from a pack, or get stickers.</source>
        <translation>No recent stickers yet. Pick one from a pack, or get stickers.</translation>
    </message>
    <message>
        <source>This pack has no stickers.</source>
        <translation>This pack has no stickers.</translation>
    </message>
    <message>
        <source>Get stickers</source>
        <translation>Get stickers</translation>
    </message>
</context>
<context>
    <name>TokenHistoryDialog</name>
    <message>
        <source>7D</source>
        <translation>7D</translation>
    </message>
    <message>
        <source>1M</source>
        <translation>1M</translation>
    </message>
    <message>
        <source>6M</source>
        <translation>6M</translation>
    </message>
    <message>
        <source>1Y</source>
        <translation>1Y</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Choose one account to see its balance history.</source>
        <translation>Choose one account to see its balance history.</translation>
    </message>
    <message>
        <source>Loading the history…</source>
        <translation>Loading the history…</translation>
    </message>
    <message>
        <source>No history has come for this range.</source>
        <translation>No history has come for this range.</translation>
    </message>
    <message>
        <source>The history could not be loaded: %1</source>
        <translation>The history could not be loaded: %1</translation>
    </message>
    <message>
        <source>No history for this range.</source>
        <translation>No history for this range.</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
</context>
<context>
    <name>TokenPermissionPopup</name>
    <message>
        <source>Name at least one token to hold.</source>
        <translation>Name at least one token to hold.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Choose the channels it opens.</source>
        <translation>Choose the channels it opens.</translation>
    </message>
    <message>
        <source>New permission</source>
        <translation>New permission</translation>
    </message>
    <message>
        <source>Edit the permission</source>
        <translation>Edit the permission</translation>
    </message>
    <message>
        <source>It grants</source>
        <translation>It grants</translation>
    </message>
    <message>
        <source>To whoever holds</source>
        <translation>To whoever holds</translation>
    </message>
    <message>
        <source>Amount of %1</source>
        <translation>Amount of %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>And another token</source>
        <translation>And another token</translation>
    </message>
    <message>
        <source>Add a token</source>
        <translation>Add a token</translation>
    </message>
    <message>
        <source>In the channels</source>
        <translation>In the channels</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>TransactionCommandCard</name>
    <message>
        <source>Transaction %1</source>
        <translation>Transaction %1</translation>
    </message>
    <message>
        <source>Show in wallet</source>
        <translation>Show in wallet</translation>
    </message>
    <message>
        <source>Account to receive into</source>
        <translation>Account to receive into</translation>
    </message>
    <message>
        <source>Share address</source>
        <translation>Share address</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Accept and pay</source>
        <translation>Accept and pay</translation>
    </message>
    <message>
        <source>The wallet cannot be opened here.</source>
        <translation>The wallet cannot be opened here.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
</context>
<context>
    <name>TransactionCommands</name>
    <message>
        <source>You asked for an address to send %1 to.</source>
        <translation>You asked for an address to send %1 to.</translation>
    </message>
    <message>
        <source>%1 wants to send you %2 and asks for an address.</source>
        <translation>%1 wants to send you %2 and asks for an address.</translation>
    </message>
    <message>
        <source>You declined to share an address for %1.</source>
        <translation>You declined to share an address for %1.</translation>
    </message>
    <message>
        <source>%1 declined to share an address for %2.</source>
        <translation>%1 declined to share an address for %2.</translation>
    </message>
    <message>
        <source>You shared %1 to receive %2.</source>
        <translation>You shared %1 to receive %2.</translation>
    </message>
    <message>
        <source>%1 shared %2 to receive %3.</source>
        <translation>%1 shared %2 to receive %3.</translation>
    </message>
    <message>
        <source>You asked for %1, to be paid to %2.</source>
        <translation>You asked for %1, to be paid to %2.</translation>
    </message>
    <message>
        <source>%1 asks you for %2, to be paid to %3.</source>
        <translation>%1 asks you for %2, to be paid to %3.</translation>
    </message>
    <message>
        <source>You declined the request for %1.</source>
        <translation>You declined the request for %1.</translation>
    </message>
    <message>
        <source>%1 declined your request for %2.</source>
        <translation>%1 declined your request for %2.</translation>
    </message>
    <message>
        <source>You sent %1 to %2.</source>
        <translation>You sent %1 to %2.</translation>
    </message>
    <message>
        <source>%1 sent you %2 to %3.</source>
        <translation>%1 sent you %2 to %3.</translation>
    </message>
    <message>
        <source>A request for money</source>
        <translation>A request for money</translation>
    </message>
    <message>
        <source>An amount takes digits and one point only, such as 1.5</source>
        <translation>An amount takes digits and one point only, such as 1.5</translation>
    </message>
    <message>
        <source>%1 takes at most %2 digits after the point</source>
        <translation>%1 takes at most %2 digits after the point</translation>
    </message>
    <message>
        <source>Ask for more than nothing</source>
        <translation>Ask for more than nothing</translation>
    </message>
</context>
<context>
    <name>TransactionErrors</name>
    <message>
        <source>Cancelled: nothing was sent.</source>
        <translation>Cancelled: nothing was sent.</translation>
    </message>
    <message>
        <source>The password was not right. Nothing was sent.</source>
        <translation>The password was not right. Nothing was sent.</translation>
    </message>
    <message>
        <source>Not enough to pay for this and its network fee. Nothing was sent.</source>
        <translation>Not enough to pay for this and its network fee. Nothing was sent.</translation>
    </message>
    <message>
        <source>The network cannot be reached. Nothing was sent; try again later.</source>
        <translation>The network cannot be reached. Nothing was sent; try again later.</translation>
    </message>
    <message>
        <source>An earlier transaction of this account is still on its way. Nothing was sent; try again once it is mined.</source>
        <translation>An earlier transaction of this account is still on its way. Nothing was sent; try again once it is mined.</translation>
    </message>
    <message>
        <source>Not sent, and no reason was given.</source>
        <translation>Not sent, and no reason was given.</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Not sent: %1</translation>
    </message>
</context>
<context>
    <name>TransactionOutcome</name>
    <message>
        <source>Show in the history</source>
        <translation>Show in the history</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TransactionReviewDialog</name>
    <message>
        <source>Confirm and sign</source>
        <translation>Confirm and sign</translation>
    </message>
    <message>
        <source>Review before signing</source>
        <translation>Review before signing</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Network fee</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>TransferArrivals</name>
    <message>
        <source>%1 arrived in %2</source>
        <translation>%1 arrived in %2</translation>
    </message>
    <message>
        <source>On %1</source>
        <translation>On %1</translation>
    </message>
</context>
<context>
    <name>TransferDetailsDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Transaction details</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Not mined yet</source>
        <translation>Not mined yet</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>Known once mined</source>
        <translation>Known once mined</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Chain</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Transaction hash</source>
        <translation>Transaction hash</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TransferFollower</name>
    <message>
        <source>Chain %1</source>
        <translation>Chain %1</translation>
    </message>
</context>
<context>
    <name>TransferRow</name>
    <message>
        <source>Received from %1</source>
        <translation>Received from %1</translation>
    </message>
    <message>
        <source>Moved between own accounts</source>
        <translation>Moved between own accounts</translation>
    </message>
    <message>
        <source>Sent to %1</source>
        <translation>Sent to %1</translation>
    </message>
</context>
<context>
    <name>TransferStates</name>
    <message>
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmed</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Finalized</source>
        <translation>Finalized</translation>
    </message>
    <message>
        <source>Sent, waiting for the chain.</source>
        <translation>Sent, waiting for the chain.</translation>
    </message>
    <message>
        <source>Confirmed: the chain carried out the transfer.</source>
        <translation>Confirmed: the chain carried out the transfer.</translation>
    </message>
    <message>
        <source>Failed: the chain reverted the transfer. Nothing moved, but its network fee is spent.</source>
        <translation>Failed: the chain reverted the transfer. Nothing moved, but its network fee is spent.</translation>
    </message>
    <message>
        <source>Sent, waiting for the chains.</source>
        <translation>Sent, waiting for the chains.</translation>
    </message>
    <message>
        <source>Confirmed: every chain of the route carried out its part.</source>
        <translation>Confirmed: every chain of the route carried out its part.</translation>
    </message>
    <message>
        <source>Failed: every chain of the route reverted its part. Nothing moved, but the network fees are spent.</source>
        <translation>Failed: every chain of the route reverted its part. Nothing moved, but the network fees are spent.</translation>
    </message>
    <message>
        <source>Failed in part: %1 reverted its part, which did not move, but its network fee is spent. The other chains carried out theirs.</source>
        <translation>Failed in part: %1 reverted its part, which did not move, but its network fee is spent. The other chains carried out theirs.</translation>
    </message>
</context>
<context>
    <name>VelkorAccountSelector</name>
    <message>
        <source>Choose account</source>
        <translation>Choose account</translation>
    </message>
    <message>
        <source>Balance: </source>
        <translation>Balance: </translation>
    </message>
</context>
<context>
    <name>VelkorActivityCenterButton</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
</context>
<context>
    <name>VelkorAddressOrEnsValidator</name>
    <message>
        <source>Please enter a valid address or ENS name.</source>
        <translation>Please enter a valid address or ENS name.</translation>
    </message>
</context>
<context>
    <name>VelkorAddressValidator</name>
    <message>
        <source>Please enter a valid address.</source>
        <translation>Please enter a valid address.</translation>
    </message>
</context>
<context>
    <name>VelkorAsyncEnsValidator</name>
    <message>
        <source>ENS name could not be resolved in to an address</source>
        <translation>ENS name could not be resolved in to an address</translation>
    </message>
</context>
<context>
    <name>VelkorAsyncValidator</name>
    <message>
        <source>invalid input</source>
        <translation>invalid input</translation>
    </message>
</context>
<context>
    <name>VelkorAudioMessage</name>
    <message>
        <source>Audio Message</source>
        <translation>Audio Message</translation>
    </message>
</context>
<context>
    <name>VelkorBackButton</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>VelkorBadge</name>
    <message>
        <source>99+</source>
        <translation>99+</translation>
    </message>
</context>
<context>
    <name>VelkorChatInfoButton</name>
    <message>
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pinned message(s)</source>
        <translation>
            <numerusform>%Ln pinned message</numerusform>
            <numerusform>%Ln pinned messages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VelkorChatListCategoryItem</name>
    <message>
        <source>Add channel inside category</source>
        <translation>Add channel inside category</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>VelkorChatListItem</name>
    <message>
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaction</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>You: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Mentioned</translation>
    </message>
</context>
<context>
    <name>VelkorColorDialog</name>
    <message>
        <source>Select Colour</source>
        <translation>Select Colour</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>This is not a valid colour</source>
        <translation>This is not a valid colour</translation>
    </message>
    <message>
        <source>Standard colours</source>
        <translation>Standard colours</translation>
    </message>
</context>
<context>
    <name>VelkorColorSelector</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>VelkorContactVerificationIcons</name>
    <message>
        <source>Verified contact</source>
        <translation>Verified contact</translation>
    </message>
    <message>
        <source>Untrustworthy contact</source>
        <translation>Untrustworthy contact</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Untrustworthy</source>
        <translation>Untrustworthy</translation>
    </message>
</context>
<context>
    <name>VelkorDatePicker</name>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Previous year</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Select year/month</source>
        <translation>Select year/month</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Next year</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Next month</translation>
    </message>
</context>
<context>
    <name>VelkorDialog</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No to all</source>
        <translation>No to all</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save all</source>
        <translation>Save all</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Yes to all</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>VelkorEditMessage</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>VelkorEmojiPopup</name>
    <message>
        <source>Search emoji</source>
        <translation>Search emoji</translation>
    </message>
    <message>
        <source>No emoji is called that.</source>
        <translation>No emoji is called that.</translation>
    </message>
</context>
<context>
    <name>VelkorFloatValidator</name>
    <message>
        <source>Please enter a valid numeric value.</source>
        <translation>Please enter a valid numeric value.</translation>
    </message>
</context>
<context>
    <name>VelkorImageSelector</name>
    <message>
        <source>Supported image formats (%1)</source>
        <translation>Supported image formats (%1)</translation>
    </message>
</context>
<context>
    <name>VelkorIntValidator</name>
    <message>
        <source>Please enter a valid numeric value.</source>
        <translation>Please enter a valid numeric value.</translation>
    </message>
</context>
<context>
    <name>VelkorListPicker</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>VelkorMacNotification</name>
    <message>
        <source>My latest message
 with a return</source>
        <translation>My latest message</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>VelkorMessageEmojiReactions</name>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 more</translation>
    </message>
    <message>
        <source>%1 reacted with %2</source>
        <translation>%1 reacted with %2</translation>
    </message>
    <message>
        <source>Add reaction</source>
        <translation>Add reaction</translation>
    </message>
</context>
<context>
    <name>VelkorMessageHeader</name>
    <message>
        <source>Resend</source>
        <translation>Resend</translation>
    </message>
    <message>
        <source>You</source>
        <translation>You</translation>
    </message>
</context>
<context>
    <name>VelkorMessageOwnState</name>
    <message>
        <source>Failed to resend: %1</source>
        <translation>Failed to resend: %1</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Sending...</translation>
    </message>
</context>
<context>
    <name>VelkorMessageReply</name>
    <message>
        <source>You</source>
        <translation>You</translation>
    </message>
</context>
<context>
    <name>VelkorPasswordStrengthIndicator</name>
    <message>
        <source>Very weak</source>
        <translation>Very weak</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>So-so</source>
        <translation>So-so</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Great</translation>
    </message>
</context>
<context>
    <name>VelkorQrCodeScanner</name>
    <message>
        <source>Camera is not available</source>
        <translation>Camera is not available</translation>
    </message>
</context>
<context>
    <name>VelkorRegularExpressionValidator</name>
    <message>
        <source>Must match regex(%1)</source>
        <translation>Must match regex(%1)</translation>
    </message>
</context>
<context>
    <name>VelkorSearchLocationMenu</name>
    <message>
        <source>Anywhere</source>
        <translation>Anywhere</translation>
    </message>
</context>
<context>
    <name>VelkorSearchPopup</name>
    <message>
        <source>No results</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Anywhere</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>In: </source>
        <translation>In: </translation>
    </message>
</context>
<context>
    <name>VelkorStackModal</name>
    <message>
        <source>StackModal</source>
        <translation>StackModal</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
</context>
<context>
    <name>VelkorSyncDeviceDelegate</name>
    <message>
        <source>Unknown device</source>
        <translation>Unknown device</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>This device</translation>
    </message>
    <message>
        <source>Online now</source>
        <translation>Online now</translation>
    </message>
    <message numerus="yes">
        <source>Online %n minute(s) ago</source>
        <translation>
            <numerusform>Online %n minute ago</numerusform>
            <numerusform>Online %n minutes ago</numerusform>
        </translation>
    </message>
    <message>
        <source>Last seen earlier today</source>
        <translation>Last seen earlier today</translation>
    </message>
    <message>
        <source>Last online yesterday</source>
        <translation>Last online yesterday</translation>
    </message>
    <message>
        <source>Last online: %1</source>
        <translation>Last online: %1</translation>
    </message>
    <message>
        <source>Setup syncing</source>
        <translation>Setup syncing</translation>
    </message>
</context>
<context>
    <name>VelkorTextMessage</name>
    <message>
        <source>(edited)</source>
        <translation>(edited)</translation>
    </message>
</context>
<context>
    <name>VelkorTokenInlineSelector</name>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>or</source>
        <translation>or</translation>
    </message>
    <message>
        <source>to post</source>
        <translation>to post</translation>
    </message>
</context>
<context>
    <name>VelkorUrlValidator</name>
    <message>
        <source>Please enter a valid URL</source>
        <translation>Please enter a valid URL</translation>
    </message>
</context>
<context>
    <name>VelkorValidator</name>
    <message>
        <source>invalid input</source>
        <translation>invalid input</translation>
    </message>
</context>
<context>
    <name>VelkorWalletColorSelect</name>
    <message>
        <source>Account color</source>
        <translation>Account color</translation>
    </message>
</context>
<context>
    <name>VelkorWindowsTitleBar</name>
    <message>
        <source>Velkor</source>
        <translation>Velkor</translation>
    </message>
</context>
<context>
    <name>WalletAccountsPage</name>
    <message>
        <source>Add account</source>
        <translation>Add account</translation>
    </message>
    <message>
        <source>Add watch-only account</source>
        <translation>Add watch-only account</translation>
    </message>
    <message>
        <source>watch-only</source>
        <translation>watch-only</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Remove the account?</source>
        <translation>Remove the account?</translation>
    </message>
    <message>
        <source>%1 leaves this wallet. Its funds stay on the chain.</source>
        <translation>%1 leaves this wallet. Its funds stay on the chain.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>WalletActivityPage</name>
    <message>
        <source>Chain %1</source>
        <translation>Chain %1</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>All time</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>All types</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>All states</source>
        <translation>All states</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>The activity could not be loaded. Press Apply to try again.</source>
        <translation>The activity could not be loaded. Press Apply to try again.</translation>
    </message>
    <message>
        <source>No activity to show.</source>
        <translation>No activity to show.</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Load more</translation>
    </message>
</context>
<context>
    <name>WalletAssetsPage</name>
    <message>
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>not known: its chains cannot be reached</source>
        <translation>not known: its chains cannot be reached</translation>
    </message>
    <message>
        <source>value not known</source>
        <translation>value not known</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>cannot be reached</source>
        <translation>cannot be reached</translation>
    </message>
    <message>
        <source>cannot be reached, last known %1</source>
        <translation>cannot be reached, last known %1</translation>
    </message>
</context>
<context>
    <name>WalletCollectiblesPage</name>
    <message>
        <source>Collectibles could not be loaded.</source>
        <translation>Collectibles could not be loaded.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>%1 · token %2 on %3</source>
        <translation>%1 · token %2 on %3</translation>
    </message>
</context>
<context>
    <name>WalletHistoryPage</name>
    <message>
        <source>Chain %1</source>
        <translation>Chain %1</translation>
    </message>
    <message>
        <source>No transactions to show.</source>
        <translation>No transactions to show.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>A collectible</source>
        <translation>A collectible</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Load more</translation>
    </message>
</context>
<context>
    <name>WalletSavedAddressesPage</name>
    <message>
        <source>This is not a wallet address: it starts with 0x and has 40 hexadecimal digits.</source>
        <translation>This is not a wallet address: it starts with 0x and has 40 hexadecimal digits.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>WalletSection</name>
    <message>
        <source>%1 (last known)</source>
        <translation>%1 (last known)</translation>
    </message>
    <message>
        <source>not known while the chains cannot be reached</source>
        <translation>not known while the chains cannot be reached</translation>
    </message>
    <message>
        <source>not known while prices cannot be fetched</source>
        <translation>not known while prices cannot be fetched</translation>
    </message>
    <message>
        <source>%1 (without %2)</source>
        <translation>%1 (without %2)</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>All accounts</translation>
    </message>
    <message>
        <source>Hide watch-only</source>
        <translation>Hide watch-only</translation>
    </message>
    <message>
        <source>Wallet total: %1</source>
        <translation>Wallet total: %1</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>Collectibles</source>
        <translation>Collectibles</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>Networks</translation>
    </message>
    <message>
        <source>Saved addresses</source>
        <translation>Saved addresses</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Test networks</source>
        <translation>Test networks</translation>
    </message>
    <message>
        <source>Main networks</source>
        <translation>Main networks</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>not known</translation>
    </message>
    <message numerus="yes">
        <source>%1 (without %n chain(s))</source>
        <translation>
            <numerusform>%1 (without %n chain)</numerusform>
            <numerusform>%1 (without %n chains)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WalletSendPage</name>
    <message>
        <source>%1 takes at most %2 digits after the point</source>
        <translation>%1 takes at most %2 digits after the point</translation>
    </message>
    <message>
        <source>Type an amount such as 1.5</source>
        <translation>Type an amount such as 1.5</translation>
    </message>
    <message>
        <source>No route: %1 cannot be reached now. Try again later.</source>
        <translation>No route: %1 cannot be reached now. Try again later.</translation>
    </message>
    <message>
        <source>No route: the network cannot be reached now. Try again later.</source>
        <translation>No route: the network cannot be reached now. Try again later.</translation>
    </message>
    <message>
        <source>No route: %1</source>
        <translation>No route: %1</translation>
    </message>
    <message>
        <source>No route: %1 does not hold enough %2 for this amount and its network fee.</source>
        <translation>No route: %1 does not hold enough %2 for this amount and its network fee.</translation>
    </message>
    <message>
        <source>No route: no chain holds enough %1 for this amount and its network fee.</source>
        <translation>No route: no chain holds enough %1 for this amount and its network fee.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Finding a route…</source>
        <translation>Finding a route…</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>An amount takes digits and one point only, such as 1.5</source>
        <translation>An amount takes digits and one point only, such as 1.5</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Velkor</source>
        <translation>Velkor</translation>
    </message>
    <message>
        <source>Your profiles could not be read</source>
        <translation>Your profiles could not be read</translation>
    </message>
    <message>
        <source>Logging in…</source>
        <translation>Logging in…</translation>
    </message>
    <message>
        <source>Loading your profile…</source>
        <translation>Loading your profile…</translation>
    </message>
    <message>
        <source>Re-encrypting the database…</source>
        <translation>Re-encrypting the database…</translation>
    </message>
    <message>
        <source>Opening Velkor…</source>
        <translation>Opening Velkor…</translation>
    </message>
    <message>
        <source>Velkor cannot open your profiles</source>
        <translation>Velkor cannot open your profiles</translation>
    </message>
    <message>
        <source>Velkor has changed nothing in your data folder. Quit, and restore the folder from a backup before you start Velkor again.</source>
        <translation>Velkor has changed nothing in your data folder. Quit, and restore the folder from a backup before you start Velkor again.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
</context>
</TS>
