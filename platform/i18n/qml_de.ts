<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActivityCenterPanel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Mentions</source>
        <translation>Erwähnungen</translation>
    </message>
    <message>
        <source>Replies</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Contact requests</source>
        <translation>Kontaktanfragen</translation>
    </message>
    <message>
        <source>Identity verification</source>
        <translation>Identitätsverifizierung</translation>
    </message>
    <message>
        <source>Membership</source>
        <translation>Mitgliedschaft</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Unread only</source>
        <translation>Nur ungelesene</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Mehr laden</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>Keine Benachrichtigungen</translation>
    </message>
</context>
<context>
    <name>ActivityRow</name>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Request to join</source>
        <translation>Beitritt anfragen</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>Anfrage gesendet</translation>
    </message>
    <message>
        <source>Waiting for an admin</source>
        <translation>Wartet auf einen Admin</translation>
    </message>
    <message>
        <source>Open the community</source>
        <translation>Community öffnen</translation>
    </message>
    <message>
        <source>Open the chat</source>
        <translation>Chat öffnen</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Als ungelesen markieren</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Als gelesen markieren</translation>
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
        <translation>Jemand</translation>
    </message>
    <message>
        <source>a community</source>
        <translation>eine Community</translation>
    </message>
    <message>
        <source>%1 started a chat with you</source>
        <translation>%1 hat einen Chat mit Ihnen begonnen</translation>
    </message>
    <message>
        <source>%1 added you to the group %2</source>
        <translation>%1 hat Sie zur Gruppe %2 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 added you to a group</source>
        <translation>%1 hat Sie zu einer Gruppe hinzugefügt</translation>
    </message>
    <message>
        <source>%1 mentioned you %2</source>
        <translation>%1 hat Sie %2 erwähnt</translation>
    </message>
    <message>
        <source>%1 mentioned you</source>
        <translation>%1 hat Sie erwähnt</translation>
    </message>
    <message>
        <source>%1 replied %2</source>
        <translation>%1 hat %2 geantwortet</translation>
    </message>
    <message>
        <source>%1 replied to you</source>
        <translation>%1 hat Ihnen geantwortet</translation>
    </message>
    <message>
        <source>%1 sent you a contact request</source>
        <translation>%1 hat Ihnen eine Kontaktanfrage gesendet</translation>
    </message>
    <message>
        <source>%1 invited you to %2</source>
        <translation>%1 hat Sie zu %2 eingeladen</translation>
    </message>
    <message>
        <source>You joined %1</source>
        <translation>Sie sind %1 beigetreten</translation>
    </message>
    <message>
        <source>Your request to join %1 was declined</source>
        <translation>Ihre Beitrittsanfrage für %1 wurde abgelehnt</translation>
    </message>
    <message>
        <source>You asked to join %1</source>
        <translation>Sie haben den Beitritt zu %1 angefragt</translation>
    </message>
    <message>
        <source>%1 joined %2</source>
        <translation>%1 ist %2 beigetreten</translation>
    </message>
    <message>
        <source>You declined %1&apos;s request to join %2</source>
        <translation>Sie haben die Beitrittsanfrage von %1 für %2 abgelehnt</translation>
    </message>
    <message>
        <source>%1 asks to join %2</source>
        <translation>%1 möchte %2 beitreten</translation>
    </message>
    <message>
        <source>You were removed from %1</source>
        <translation>Sie wurden aus %1 entfernt</translation>
    </message>
    <message>
        <source>%1 asks you to verify your identity</source>
        <translation>%1 bittet Sie, Ihre Identität zu verifizieren</translation>
    </message>
    <message>
        <source>%1 removed you as a contact</source>
        <translation>%1 hat Sie als Kontakt entfernt</translation>
    </message>
    <message>
        <source>Something happened</source>
        <translation>Etwas ist passiert</translation>
    </message>
</context>
<context>
    <name>AddAccountDialog</name>
    <message>
        <source>Edit account</source>
        <translation>Konto bearbeiten</translation>
    </message>
    <message>
        <source>Add a new account</source>
        <translation>Neues Konto hinzufügen</translation>
    </message>
    <message>
        <source>Add new master key</source>
        <translation>Neuen Hauptschlüssel hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Watch-only account</source>
        <translation>Beobachtungskonto</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Import new</source>
        <translation>Neu importieren</translation>
    </message>
    <message>
        <source>Add watch-only account</source>
        <translation>Beobachtungskonto hinzufügen</translation>
    </message>
    <message>
        <source>(smart card)</source>
        <translation>(Smartcard)</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Kontoname</translation>
    </message>
    <message>
        <source>A wallet address starts with 0x and has 40 hexadecimal digits.</source>
        <translation>Eine Wallet-Adresse beginnt mit 0x und hat 40 Hexadezimalziffern.</translation>
    </message>
    <message>
        <source>Has activity</source>
        <translation>Hat Aktivität</translation>
    </message>
    <message>
        <source>No activity</source>
        <translation>Keine Aktivität</translation>
    </message>
    <message>
        <source>Use path</source>
        <translation>Pfad verwenden</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Pfad bearbeiten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Suggested: %1</source>
        <translation>Vorschlag: %1</translation>
    </message>
    <message>
        <source>Scan for activity</source>
        <translation>Nach Aktivität suchen</translation>
    </message>
    <message>
        <source>%1 of %2 checked</source>
        <translation>%1 von %2 geprüft</translation>
    </message>
    <message>
        <source>added</source>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>has activity</source>
        <translation>hat Aktivität</translation>
    </message>
    <message>
        <source>no activity</source>
        <translation>keine Aktivität</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
</context>
<context>
    <name>AddAccountKeyPairScreens</name>
    <message>
        <source>Import using seed phrase</source>
        <translation>Mit Seed-Phrase importieren</translation>
    </message>
    <message>
        <source>Import private key</source>
        <translation>Privaten Schlüssel importieren</translation>
    </message>
    <message>
        <source>Generate new master key</source>
        <translation>Neuen Hauptschlüssel erzeugen</translation>
    </message>
    <message>
        <source>Enter the seed phrase of the key pair</source>
        <translation>Geben Sie die Seed-Phrase des Schlüsselpaars ein</translation>
    </message>
    <message>
        <source>Not a seed phrase, or its key pair is already in the wallet.</source>
        <translation>Keine Seed-Phrase, oder ihr Schlüsselpaar ist schon in der Wallet.</translation>
    </message>
    <message>
        <source>Key pair name</source>
        <translation>Name des Schlüsselpaars</translation>
    </message>
    <message>
        <source>Enter the private key</source>
        <translation>Geben Sie den privaten Schlüssel ein</translation>
    </message>
    <message>
        <source>Has activity</source>
        <translation>Hat Aktivität</translation>
    </message>
    <message>
        <source>No activity</source>
        <translation>Keine Aktivität</translation>
    </message>
    <message>
        <source>I have a pen and paper</source>
        <translation>Ich habe Stift und Papier</translation>
    </message>
    <message>
        <source>I know where I’ll store it</source>
        <translation>Ich weiß, wo ich sie aufbewahre</translation>
    </message>
    <message>
        <source>Write these words down, in this order</source>
        <translation>Schreiben Sie diese Wörter in dieser Reihenfolge auf</translation>
    </message>
    <message>
        <source>Word #%1 of your seed phrase</source>
        <translation>Wort Nr. %1 Ihrer Seed-Phrase</translation>
    </message>
    <message>
        <source>This is not that word.</source>
        <translation>Das ist nicht dieses Wort.</translation>
    </message>
    <message>
        <source>I have stored my seed phrase</source>
        <translation>Ich habe meine Seed-Phrase aufbewahrt</translation>
    </message>
    <message>
        <source>Name the new key pair</source>
        <translation>Benennen Sie das neue Schlüsselpaar</translation>
    </message>
</context>
<context>
    <name>BookmarkEditDialog</name>
    <message>
        <source>Give the bookmark a name.</source>
        <translation>Geben Sie dem Lesezeichen einen Namen.</translation>
    </message>
    <message>
        <source>Enter the page&apos;s address.</source>
        <translation>Geben Sie die Adresse der Seite ein.</translation>
    </message>
    <message>
        <source>Only https addresses open here, and http on this computer.</source>
        <translation>Hier öffnen sich nur https-Adressen, und http auf diesem Computer.</translation>
    </message>
    <message>
        <source>Another bookmark has this address already.</source>
        <translation>Ein anderes Lesezeichen hat diese Adresse schon.</translation>
    </message>
    <message>
        <source>The bookmark could not be changed. Try again.</source>
        <translation>Das Lesezeichen konnte nicht geändert werden. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Lesezeichen bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>BookmarkMenu</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>BookmarkStar</name>
    <message>
        <source>Remove the bookmark</source>
        <translation>Lesezeichen entfernen</translation>
    </message>
    <message>
        <source>Bookmark this page</source>
        <translation>Diese Seite als Lesezeichen speichern</translation>
    </message>
</context>
<context>
    <name>BrowserSection</name>
    <message>
        <source>Only https addresses open here, and http on this computer.</source>
        <translation>Hier öffnen sich nur https-Adressen, und http auf diesem Computer.</translation>
    </message>
    <message>
        <source>Enter an address</source>
        <translation>Adresse eingeben</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Neuer Tab</translation>
    </message>
</context>
<context>
    <name>CardCodeFields</name>
    <message>
        <source>PIN (6 digits)</source>
        <translation>PIN (6 Ziffern)</translation>
    </message>
    <message>
        <source>Repeat the PIN</source>
        <translation>PIN wiederholen</translation>
    </message>
    <message>
        <source>The PINs differ</source>
        <translation>Die PINs stimmen nicht überein</translation>
    </message>
    <message>
        <source>PUK (12 digits)</source>
        <translation>PUK (12 Ziffern)</translation>
    </message>
    <message>
        <source>Attempts left: %1</source>
        <translation>Verbleibende Versuche: %1</translation>
    </message>
</context>
<context>
    <name>CategoryEditPopup</name>
    <message>
        <source>Edit the category</source>
        <translation>Kategorie bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>A category needs a name.</source>
        <translation>Eine Kategorie braucht einen Namen.</translation>
    </message>
    <message>
        <source>Its channels</source>
        <translation>Ihre Kanäle</translation>
    </message>
    <message>
        <source>Every channel is in another category.</source>
        <translation>Jeder Kanal ist in einer anderen Kategorie.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ChatAttachments</name>
    <message>
        <source>Remove this picture</source>
        <translation>Dieses Bild entfernen</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Editing your message (Escape to cancel)</source>
        <translation>Sie bearbeiten Ihre Nachricht (Esc zum Abbrechen)</translation>
    </message>
    <message>
        <source>Replying to your message:</source>
        <translation>Antwort auf Ihre Nachricht:</translation>
    </message>
    <message>
        <source>Replying to %1:</source>
        <translation>Antwort an %1:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit your message</source>
        <translation>Nachricht bearbeiten</translation>
    </message>
    <message>
        <source>Write a message</source>
        <translation>Nachricht schreiben</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>The pictures could not be sent (%1).</source>
        <translation>Die Bilder konnten nicht gesendet werden (%1).</translation>
    </message>
    <message>
        <source>Attach pictures</source>
        <translation>Bilder anhängen</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Ask for money</source>
        <translation>Um Geld bitten</translation>
    </message>
</context>
<context>
    <name>ChatHeader</name>
    <message>
        <source>Muted</source>
        <translation>Stummgeschaltet</translation>
    </message>
    <message>
        <source>Search messages</source>
        <translation>Nachrichten durchsuchen</translation>
    </message>
    <message>
        <source>1 pinned message</source>
        <translation>1 angeheftete Nachricht</translation>
    </message>
    <message>
        <source>%1 pinned messages</source>
        <translation>%1 angeheftete Nachrichten</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Chat menu</source>
        <translation>Chat-Menü</translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 Mitglied</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 Mitglieder</translation>
    </message>
</context>
<context>
    <name>ChatMessage</name>
    <message>
        <source>you</source>
        <translation>Ihnen</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Nachricht gelöscht</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Audio message</source>
        <translation>Sprachnachricht</translation>
    </message>
    <message>
        <source>Pinned by</source>
        <translation>Angeheftet von</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Zugestellt</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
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
        <translation>Die Nachricht ist in diesem Chat nicht zu finden.</translation>
    </message>
    <message>
        <source>Finding the message…</source>
        <translation>Nachricht wird gesucht…</translation>
    </message>
    <message>
        <source>Loading messages…</source>
        <translation>Nachrichten werden geladen…</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>@ Mention</source>
        <translation>@ Erwähnung</translation>
    </message>
    <message>
        <source>Go to the first message that mentions you</source>
        <translation>Zur ersten Nachricht, die Sie erwähnt</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Go to the latest message</source>
        <translation>Zur neuesten Nachricht</translation>
    </message>
</context>
<context>
    <name>ChatRowKinds</name>
    <message>
        <source>You pinned a message</source>
        <translation>Sie haben eine Nachricht angeheftet</translation>
    </message>
    <message>
        <source>%1 pinned a message</source>
        <translation>%1 hat eine Nachricht angeheftet</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>you</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>This is the beginning of #%1.</source>
        <translation>Hier beginnt #%1.</translation>
    </message>
    <message>
        <source>This is the beginning of the group %1.</source>
        <translation>Hier beginnt die Gruppe %1.</translation>
    </message>
    <message>
        <source>This is the beginning of your chat with %1.</source>
        <translation>Hier beginnt Ihr Chat mit %1.</translation>
    </message>
    <message>
        <source>Fetching older messages…</source>
        <translation>Ältere Nachrichten werden abgerufen…</translation>
    </message>
    <message>
        <source>Fetch older messages from the history nodes</source>
        <translation>Ältere Nachrichten von den Verlaufsknoten abrufen</translation>
    </message>
    <message>
        <source>Older messages could not be fetched (%1). Try again later.</source>
        <translation>Ältere Nachrichten konnten nicht abgerufen werden (%1). Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>No older messages</source>
        <translation>Keine älteren Nachrichten</translation>
    </message>
    <message>
        <source>%1 older message fetched</source>
        <translation>%1 ältere Nachricht abgerufen</translation>
    </message>
    <message>
        <source>%1 older messages fetched</source>
        <translation>%1 ältere Nachrichten abgerufen</translation>
    </message>
    <message>
        <source>New messages</source>
        <translation>Neue Nachrichten</translation>
    </message>
    <message>
        <source>Some messages are missing here. Fetch them</source>
        <translation>Hier fehlen einige Nachrichten. Abrufen</translation>
    </message>
</context>
<context>
    <name>ChatSearchPopup</name>
    <message>
        <source>Find a chat</source>
        <translation>Chat suchen</translation>
    </message>
    <message>
        <source>Chat name</source>
        <translation>Chat-Name</translation>
    </message>
    <message>
        <source>There are no chats yet.</source>
        <translation>Es gibt noch keine Chats.</translation>
    </message>
    <message>
        <source>No chat has that name.</source>
        <translation>Kein Chat hat diesen Namen.</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Delete this message?</source>
        <translation>Diese Nachricht löschen?</translation>
    </message>
    <message>
        <source>It is deleted for everyone in this chat. This cannot be undone.</source>
        <translation>Sie wird für alle in diesem Chat gelöscht. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>The message could not be sent. Check your connection and try again.</source>
        <translation>Die Nachricht konnte nicht gesendet werden. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You blocked %1: you do not get their messages. Unblock them to write to each other again.</source>
        <translation>Sie haben %1 blockiert: Sie erhalten keine Nachrichten von dieser Person. Heben Sie die Blockierung auf, um einander wieder zu schreiben.</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Blockierung aufheben</translation>
    </message>
    <message>
        <source>Drop pictures here to attach them</source>
        <translation>Bilder hier ablegen, um sie anzuhängen</translation>
    </message>
</context>
<context>
    <name>CommunitiesPortal</name>
    <message>
        <source>Joined</source>
        <translation>Beigetreten</translation>
    </message>
    <message>
        <source>Request pending</source>
        <translation>Anfrage ausstehend</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Importing the community…</source>
        <translation>Community wird importiert…</translation>
    </message>
    <message>
        <source>The community was imported.</source>
        <translation>Die Community wurde importiert.</translation>
    </message>
    <message>
        <source>The community could not be imported: %1</source>
        <translation>Die Community konnte nicht importiert werden: %1</translation>
    </message>
    <message>
        <source>Communities</source>
        <translation>Communities</translation>
    </message>
    <message>
        <source>Import from Discord</source>
        <translation>Aus Discord importieren</translation>
    </message>
    <message>
        <source>Import by key</source>
        <translation>Per Schlüssel importieren</translation>
    </message>
    <message>
        <source>Create community</source>
        <translation>Community erstellen</translation>
    </message>
    <message>
        <source>Open a community by its link or id</source>
        <translation>Eine Community über ihren Link oder ihre ID öffnen</translation>
    </message>
    <message>
        <source>velkor-app://c/… or 0x…</source>
        <translation>velkor-app://c/… oder 0x…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Your communities</source>
        <translation>Ihre Communities</translation>
    </message>
    <message>
        <source>You have no communities yet. Create one, or open one by its link.</source>
        <translation>Sie haben noch keine Communities. Erstellen Sie eine oder öffnen Sie eine über ihren Link.</translation>
    </message>
    <message>
        <source>Request to join</source>
        <translation>Beitritt anfragen</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>Anfrage zurückziehen</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Loading the directory…</source>
        <translation>Verzeichnis wird geladen…</translation>
    </message>
    <message>
        <source>The directory lists no communities.</source>
        <translation>Das Verzeichnis enthält keine Communities.</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>Noch nicht verfügbar</translation>
    </message>
    <message>
        <source>%1 member</source>
        <translation>%1 Mitglied</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 Mitglieder</translation>
    </message>
    <message>
        <source>featured</source>
        <translation>empfohlen</translation>
    </message>
</context>
<context>
    <name>CommunityAdminPages</name>
    <message>
        <source>Channels and categories</source>
        <translation>Kanäle und Kategorien</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>Requests to join</source>
        <translation>Beitrittsanfragen</translation>
    </message>
    <message>
        <source>Community settings</source>
        <translation>Community-Einstellungen</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Token permissions</source>
        <translation>Token-Berechtigungen</translation>
    </message>
</context>
<context>
    <name>CommunityChannelList</name>
    <message>
        <source>Unmute the category</source>
        <translation>Stummschaltung der Kategorie aufheben</translation>
    </message>
    <message>
        <source>Mute the category</source>
        <translation>Kategorie stummschalten</translation>
    </message>
    <message>
        <source>Edit the category</source>
        <translation>Kategorie bearbeiten</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Category menu</source>
        <translation>Kategoriemenü</translation>
    </message>
</context>
<context>
    <name>CommunityChannelsPage</name>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Name der Kategorie</translation>
    </message>
    <message>
        <source>Create category</source>
        <translation>Kategorie erstellen</translation>
    </message>
    <message>
        <source>New channel</source>
        <translation>Neuer Kanal</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Name des Kanals</translation>
    </message>
    <message>
        <source>What the channel is for (optional)</source>
        <translation>Wofür der Kanal ist (optional)</translation>
    </message>
    <message>
        <source>In category</source>
        <translation>In Kategorie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Create channel</source>
        <translation>Kanal erstellen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the category?</source>
        <translation>Kategorie löschen?</translation>
    </message>
    <message>
        <source>%1 goes; its channels stay, outside any category.</source>
        <translation>%1 wird gelöscht; ihre Kanäle bleiben, ohne Kategorie.</translation>
    </message>
    <message>
        <source>Delete the channel?</source>
        <translation>Kanal löschen?</translation>
    </message>
    <message>
        <source>#%1 and all its messages go for every member. This cannot be undone.</source>
        <translation>#%1 und alle seine Nachrichten werden für alle Mitglieder gelöscht. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>CommunityCreateForm</name>
    <message>
        <source>Art</source>
        <translation>Kunst</translation>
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
        <translation>Musik</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Give the community a name.</source>
        <translation>Geben Sie der Community einen Namen.</translation>
    </message>
    <message>
        <source>The name is longer than 30 characters.</source>
        <translation>Der Name ist länger als 30 Zeichen.</translation>
    </message>
    <message>
        <source>Say in a line what the community is about.</source>
        <translation>Sagen Sie in einer Zeile, worum es in der Community geht.</translation>
    </message>
    <message>
        <source>Create a community</source>
        <translation>Eine Community erstellen</translation>
    </message>
    <message>
        <source>The community could not be created. Check the image files and try again.</source>
        <translation>Die Community konnte nicht erstellt werden. Prüfen Sie die Bilddateien und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>A name for your community</source>
        <translation>Ein Name für Ihre Community</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>What your community is about</source>
        <translation>Worum es in Ihrer Community geht</translation>
    </message>
    <message>
        <source>Welcome message (optional)</source>
        <translation>Begrüßung (optional)</translation>
    </message>
    <message>
        <source>Shown to people who join</source>
        <translation>Wird Personen gezeigt, die beitreten</translation>
    </message>
    <message>
        <source>Goodbye message (optional)</source>
        <translation>Abschiedsnachricht (optional)</translation>
    </message>
    <message>
        <source>Shown to people who leave</source>
        <translation>Wird Personen gezeigt, die austreten</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>People ask to join and an admin accepts them</source>
        <translation>Personen fragen den Beitritt an, und ein Admin nimmt sie auf</translation>
    </message>
    <message>
        <source>Logo (an image file, optional)</source>
        <translation>Logo (eine Bilddatei, optional)</translation>
    </message>
    <message>
        <source>/path/to/logo.png</source>
        <translation>/pfad/zum/logo.png</translation>
    </message>
    <message>
        <source>Banner (an image file, optional)</source>
        <translation>Banner (eine Bilddatei, optional)</translation>
    </message>
    <message>
        <source>/path/to/banner.png</source>
        <translation>/pfad/zum/banner.png</translation>
    </message>
    <message>
        <source>Creating the community…</source>
        <translation>Community wird erstellt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>CommunityImportForm</name>
    <message>
        <source>Import a community</source>
        <translation>Community importieren</translation>
    </message>
    <message>
        <source>Paste the community&apos;s private key. Whoever holds it controls the community.</source>
        <translation>Fügen Sie den privaten Schlüssel der Community ein. Wer ihn hat, kontrolliert die Community.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>CommunityIntroPopup</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Willkommen bei %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
</context>
<context>
    <name>CommunityInvitationCard</name>
    <message>
        <source>Community invitation</source>
        <translation>Einladung in eine Community</translation>
    </message>
    <message>
        <source>Looking the community up…</source>
        <translation>Community wird gesucht…</translation>
    </message>
    <message>
        <source>%1 member</source>
        <translation>%1 Mitglied</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 Mitglieder</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Request to join</source>
        <translation>Beitritt anfragen</translation>
    </message>
    <message>
        <source>Open the community</source>
        <translation>Community öffnen</translation>
    </message>
    <message>
        <source>You are a member.</source>
        <translation>Sie sind Mitglied.</translation>
    </message>
    <message>
        <source>Request sent: an admin has to accept it.</source>
        <translation>Anfrage gesendet: Ein Admin muss sie annehmen.</translation>
    </message>
    <message>
        <source>You are banned from this community.</source>
        <translation>Sie sind aus dieser Community verbannt.</translation>
    </message>
    <message>
        <source>The community has not answered yet.</source>
        <translation>Die Community hat noch nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>CommunityJoinPanel</name>
    <message>
        <source>To join, hold what one of these asks:</source>
        <translation>Zum Beitreten halten Sie, was eine davon verlangt:</translation>
    </message>
    <message>
        <source>To join, hold:</source>
        <translation>Zum Beitreten halten Sie:</translation>
    </message>
    <message>
        <source>Your accounts do not hold this, so you cannot ask to join yet.</source>
        <translation>Ihre Konten halten das nicht, daher können Sie noch nicht um Beitritt bitten.</translation>
    </message>
    <message>
        <source>Request to join</source>
        <translation>Beitritt anfragen</translation>
    </message>
    <message>
        <source>Request pending: an admin has to accept it.</source>
        <translation>Anfrage ausstehend: Ein Admin muss sie annehmen.</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>Anfrage zurückziehen</translation>
    </message>
</context>
<context>
    <name>CommunityMembersPage</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Ban</source>
        <translation>Verbannen</translation>
    </message>
    <message>
        <source>Banned</source>
        <translation>Verbannt</translation>
    </message>
    <message>
        <source>Unban</source>
        <translation>Verbannung aufheben</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Personen einladen</translation>
    </message>
</context>
<context>
    <name>CommunityPermissions</name>
    <message>
        <source>Become an admin</source>
        <translation>Admin werden</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Der Community beitreten</translation>
    </message>
    <message>
        <source>Read channels</source>
        <translation>Kanäle lesen</translation>
    </message>
    <message>
        <source>Read and write in channels</source>
        <translation>In Kanälen lesen und schreiben</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>an ENS name like %1</source>
        <translation>einen ENS-Namen wie %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Say how much of it</source>
        <translation>Geben Sie an, wie viel davon</translation>
    </message>
    <message>
        <source>A number of collectibles, such as 1</source>
        <translation>Eine Anzahl Sammlerstücke, etwa 1</translation>
    </message>
    <message>
        <source>An amount takes digits and one point only, such as 1.5</source>
        <translation>Ein Betrag besteht nur aus Ziffern und einem Punkt, etwa 1.5</translation>
    </message>
    <message>
        <source>At most %1 digits after the point</source>
        <translation>Höchstens %1 Nachkommastellen</translation>
    </message>
    <message>
        <source>Ask for more than nothing</source>
        <translation>Bitten Sie um mehr als nichts</translation>
    </message>
</context>
<context>
    <name>CommunityPermissionsPage</name>
    <message>
        <source>Who holds the tokens a permission names, in the amounts it names, gets what it grants. Where one permission of a kind is met, its kind is granted.</source>
        <translation>Wer die Token einer Berechtigung in den genannten Mengen hält, erhält, was sie gewährt. Ist eine Berechtigung einer Art erfüllt, ist diese Art gewährt.</translation>
    </message>
    <message>
        <source>New permission</source>
        <translation>Neue Berechtigung</translation>
    </message>
    <message>
        <source>No permissions yet: anyone the community&apos;s access lets in may join, and every member reads and writes in every channel.</source>
        <translation>Noch keine Berechtigungen: Wen der Zugang der Community einlässt, der darf beitreten, und jedes Mitglied liest und schreibt in jedem Kanal.</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>%1 halten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the permission?</source>
        <translation>Berechtigung löschen?</translation>
    </message>
    <message>
        <source>What it grants is no longer granted for these tokens.</source>
        <translation>Was sie gewährt, wird für diese Token nicht mehr gewährt.</translation>
    </message>
</context>
<context>
    <name>CommunityRequestsPage</name>
    <message>
        <source>Nobody is waiting to join.</source>
        <translation>Niemand wartet auf den Beitritt.</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>Schlüssel kopieren</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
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
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Anfragen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Community settings</source>
        <translation>Community-Einstellungen</translation>
    </message>
    <message>
        <source>This community has no channels yet.</source>
        <translation>Diese Community hat noch keine Kanäle.</translation>
    </message>
    <message>
        <source>Loading the channels…</source>
        <translation>Kanäle werden geladen…</translation>
    </message>
    <message>
        <source>Choose a channel on the left to open it.</source>
        <translation>Wählen Sie links einen Kanal, um ihn zu öffnen.</translation>
    </message>
    <message>
        <source>You are previewing this community. Join it to write here.</source>
        <translation>Sie sehen eine Vorschau dieser Community. Treten Sie bei, um hier zu schreiben.</translation>
    </message>
    <message>
        <source>Opening the channel…</source>
        <translation>Kanal wird geöffnet…</translation>
    </message>
    <message>
        <source>%1 does not hold the tokens %2 asks of its members: the request stays unanswered.</source>
        <translation>%1 hält die Token nicht, die %2 von ihren Mitgliedern verlangt: Die Anfrage bleibt unbeantwortet.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
</context>
<context>
    <name>CommunitySettingsPage</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>A community needs a name and a description.</source>
        <translation>Eine Community braucht einen Namen und eine Beschreibung.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Unmute the community</source>
        <translation>Stummschaltung der Community aufheben</translation>
    </message>
    <message>
        <source>Mute the community</source>
        <translation>Community stummschalten</translation>
    </message>
    <message>
        <source>The community&apos;s key</source>
        <translation>Der Schlüssel der Community</translation>
    </message>
    <message>
        <source>Whoever holds this key controls the community. Keep it secret and share it with nobody.</source>
        <translation>Wer diesen Schlüssel hat, kontrolliert die Community. Halten Sie ihn geheim und geben Sie ihn niemandem.</translation>
    </message>
    <message>
        <source>Hide the key</source>
        <translation>Schlüssel ausblenden</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>Schlüssel anzeigen</translation>
    </message>
    <message>
        <source>The key could not be exported.</source>
        <translation>Der Schlüssel konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Personen einladen</translation>
    </message>
    <message>
        <source>Chat keys, separated by commas</source>
        <translation>Chat-Schlüssel, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>Invited %1.</source>
        <translation>%1 eingeladen.</translation>
    </message>
    <message>
        <source>Leave the community</source>
        <translation>Community verlassen</translation>
    </message>
    <message>
        <source>Leave the community?</source>
        <translation>Community verlassen?</translation>
    </message>
    <message>
        <source>You leave %1. Joining again may need an admin&apos;s yes.</source>
        <translation>Sie verlassen %1. Für einen erneuten Beitritt ist eventuell die Zustimmung eines Admins nötig.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
</context>
<context>
    <name>CommunityTokenActions</name>
    <message>
        <source>Airdrop %1</source>
        <translation>Airdrop von %1</translation>
    </message>
    <message>
        <source>Wallet addresses, one per line</source>
        <translation>Wallet-Adressen, eine pro Zeile</translation>
    </message>
    <message>
        <source>Tokens to each</source>
        <translation>Token pro Adresse</translation>
    </message>
    <message>
        <source>Check fee</source>
        <translation>Gebühr prüfen</translation>
    </message>
    <message>
        <source>Airdrop</source>
        <translation>Airdrop</translation>
    </message>
    <message>
        <source>1 address</source>
        <translation>1 Adresse</translation>
    </message>
    <message>
        <source>%1 addresses</source>
        <translation>%1 Adressen</translation>
    </message>
    <message>
        <source>%1 %2 to each</source>
        <translation>je %1 %2</translation>
    </message>
    <message>
        <source>Holders</source>
        <translation>Inhaber</translation>
    </message>
    <message>
        <source>%1 holds %2</source>
        <translation>%1 hält %2</translation>
    </message>
    <message>
        <source>Destroy one</source>
        <translation>Einen zerstören</translation>
    </message>
    <message>
        <source>Destroy one token of %1</source>
        <translation>Einen Token von %1 zerstören</translation>
    </message>
    <message>
        <source>Destroy one %1</source>
        <translation>Einen %1 zerstören</translation>
    </message>
    <message>
        <source>1 %1, destroyed</source>
        <translation>1 %1, zerstört</translation>
    </message>
    <message>
        <source>Burn unminted tokens (%1 left)</source>
        <translation>Ungeprägte Token verbrennen (%1 übrig)</translation>
    </message>
    <message>
        <source>Burn</source>
        <translation>Verbrennen</translation>
    </message>
    <message>
        <source>Burn %1</source>
        <translation>%1 verbrennen</translation>
    </message>
    <message>
        <source>The %1 contract</source>
        <translation>Der Vertrag von %1</translation>
    </message>
    <message>
        <source>%1 unminted %2</source>
        <translation>%1 ungeprägte %2</translation>
    </message>
</context>
<context>
    <name>CommunityTokensPage</name>
    <message>
        <source>The fee cannot be estimated now.</source>
        <translation>Die Gebühr kann gerade nicht geschätzt werden.</translation>
    </message>
    <message>
        <source>Fee: %1 (%2)</source>
        <translation>Gebühr: %1 (%2)</translation>
    </message>
    <message>
        <source>Not enough ETH</source>
        <translation>Nicht genug ETH</translation>
    </message>
    <message>
        <source>Chain %1</source>
        <translation>Blockchain %1</translation>
    </message>
    <message>
        <source>The account that deployed %1</source>
        <translation>Das Konto, das %1 bereitgestellt hat</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>Deployment</source>
        <translation>Bereitstellung</translation>
    </message>
    <message>
        <source>Airdrop of %1 on %2</source>
        <translation>Airdrop von %1 auf %2</translation>
    </message>
    <message>
        <source>Remote destruct of %1</source>
        <translation>Fernzerstörung von %1</translation>
    </message>
    <message>
        <source>Burn of %1</source>
        <translation>Verbrennen von %1</translation>
    </message>
    <message>
        <source>Transaction %1</source>
        <translation>Transaktion %1</translation>
    </message>
    <message>
        <source>Collectibles</source>
        <translation>Sammlerstücke</translation>
    </message>
    <message>
        <source>%1 (%2) on %3 — supply %4, left %5 — %6</source>
        <translation>%1 (%2) auf %3 — Menge %4, übrig %5 — %6</translation>
    </message>
    <message>
        <source>deployed</source>
        <translation>bereitgestellt</translation>
    </message>
    <message>
        <source>deploying</source>
        <translation>wird bereitgestellt</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Deploy a collectible</source>
        <translation>Ein Sammlerstück bereitstellen</translation>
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
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Transferable</source>
        <translation>Übertragbar</translation>
    </message>
    <message>
        <source>Remote destruct</source>
        <translation>Fernzerstörung</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Blockchain</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Check fee</source>
        <translation>Gebühr prüfen</translation>
    </message>
    <message>
        <source>Deploy</source>
        <translation>Bereitstellen</translation>
    </message>
    <message>
        <source>Deploy %1 (%2)</source>
        <translation>%1 (%2) bereitstellen</translation>
    </message>
    <message>
        <source>A new contract</source>
        <translation>Ein neuer Vertrag</translation>
    </message>
    <message>
        <source>An unlimited supply of %1</source>
        <translation>Eine unbegrenzte Menge %1</translation>
    </message>
    <message>
        <source>A supply of %1 %2</source>
        <translation>Eine Menge von %1 %2</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConnectionBanners</name>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Connect to this site?</source>
        <translation>Mit dieser Website verbinden?</translation>
    </message>
    <message>
        <source>%1 wants to see the address of %2 and ask it to sign.</source>
        <translation>%1 möchte die Adresse von %2 sehen und Signaturen anfordern.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>CopyableText</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>DiscordChannelRow</name>
    <message>
        <source>In %1 files: %2</source>
        <translation>In %1 Dateien: %2</translation>
    </message>
</context>
<context>
    <name>DiscordChannelsStep</name>
    <message>
        <source>Choose the channels to import. A category brings all of its channels.</source>
        <translation>Wählen Sie die Kanäle zum Importieren. Eine Kategorie bringt alle ihre Kanäle mit.</translation>
    </message>
    <message>
        <source>Without a category</source>
        <translation>Ohne Kategorie</translation>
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
        <translation>Ein Name für die neue Community</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>What the community is about</source>
        <translation>Worum es in der Community geht</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>People ask to join and an admin accepts them</source>
        <translation>Personen fragen den Beitritt an, und ein Admin nimmt sie auf</translation>
    </message>
    <message>
        <source>The chosen channels are imported with their messages, the oldest from %1.</source>
        <translation>Die gewählten Kanäle werden mit ihren Nachrichten importiert, die ältesten vom %1.</translation>
    </message>
    <message>
        <source>The chosen channels are imported with their messages.</source>
        <translation>Die gewählten Kanäle werden mit ihren Nachrichten importiert.</translation>
    </message>
    <message>
        <source>The server&apos;s icon as the community&apos;s picture</source>
        <translation>Das Bild des Servers als Bild der Community</translation>
    </message>
    <message>
        <source>An import cannot add to it: importing this export makes a second community, with every message again.</source>
        <translation>Ein Import kann nichts zu ihr hinzufügen: Dieser Export wird eine zweite Community, mit allen Nachrichten noch einmal.</translation>
    </message>
    <message>
        <source>Make a second community of it</source>
        <translation>Eine zweite Community daraus machen</translation>
    </message>
    <message>
        <source>Tick the box to make a second community, or close the wizard.</source>
        <translation>Setzen Sie das Häkchen, um eine zweite Community zu machen, oder schließen Sie den Assistenten.</translation>
    </message>
</context>
<context>
    <name>DiscordFilesStep</name>
    <message>
        <source>A Discord export is a folder with one .json file per channel. Type that folder; its files are listed and checked before anything is imported.</source>
        <translation>Ein Discord-Export ist ein Ordner mit einer .json-Datei pro Kanal. Geben Sie diesen Ordner ein; seine Dateien werden aufgelistet und geprüft, bevor etwas importiert wird.</translation>
    </message>
    <message>
        <source>/path/to/the/export</source>
        <translation>/pfad/zum/export</translation>
    </message>
    <message>
        <source>List files</source>
        <translation>Dateien auflisten</translation>
    </message>
    <message>
        <source>Cannot be imported: %1</source>
        <translation>Kann nicht importiert werden: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Reading the files…</source>
        <translation>Dateien werden gelesen…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>DiscordImportStep</name>
    <message>
        <source>Importing “%2”: %1%</source>
        <translation>„%2“ wird importiert: %1 %</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
</context>
<context>
    <name>DiscordImportWizard</name>
    <message>
        <source>Give the community a name.</source>
        <translation>Geben Sie der Community einen Namen.</translation>
    </message>
    <message>
        <source>The name is longer than 30 characters.</source>
        <translation>Der Name ist länger als 30 Zeichen.</translation>
    </message>
    <message>
        <source>Say in a line what the community is about.</source>
        <translation>Sagen Sie in einer Zeile, worum es in der Community geht.</translation>
    </message>
    <message>
        <source>No channel can be imported from these files.</source>
        <translation>Aus diesen Dateien kann kein Kanal importiert werden.</translation>
    </message>
    <message>
        <source>Found %1 channel.</source>
        <translation>%1 Kanal gefunden.</translation>
    </message>
    <message>
        <source>Found %1 channels.</source>
        <translation>%1 Kanäle gefunden.</translation>
    </message>
    <message>
        <source>%1 file has a problem, shown above.</source>
        <translation>%1 Datei hat ein Problem, siehe oben.</translation>
    </message>
    <message>
        <source>%1 files have a problem, shown above.</source>
        <translation>%1 Dateien haben ein Problem, siehe oben.</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>Der Import wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The import stopped: %1 error. See the tasks below.</source>
        <translation>Der Import wurde angehalten: %1 Fehler. Siehe die Aufgaben unten.</translation>
    </message>
    <message>
        <source>The import stopped: %1 errors. See the tasks below.</source>
        <translation>Der Import wurde angehalten: %1 Fehler. Siehe die Aufgaben unten.</translation>
    </message>
    <message>
        <source>“%1” was imported.</source>
        <translation>„%1“ wurde importiert.</translation>
    </message>
    <message>
        <source>“%2” was imported, with %1 warning.</source>
        <translation>„%2“ wurde importiert, mit %1 Warnung.</translation>
    </message>
    <message>
        <source>“%2” was imported, with %1 warnings.</source>
        <translation>„%2“ wurde importiert, mit %1 Warnungen.</translation>
    </message>
    <message>
        <source>Creating the community</source>
        <translation>Community wird erstellt</translation>
    </message>
    <message>
        <source>Creating the channels</source>
        <translation>Kanäle werden erstellt</translation>
    </message>
    <message>
        <source>Importing the messages</source>
        <translation>Nachrichten werden importiert</translation>
    </message>
    <message>
        <source>Type the folder that holds the export&apos;s .json files.</source>
        <translation>Geben Sie den Ordner ein, der die .json-Dateien des Exports enthält.</translation>
    </message>
    <message>
        <source>The folder holds no .json files.</source>
        <translation>Der Ordner enthält keine .json-Dateien.</translation>
    </message>
    <message>
        <source>Import from Discord: the export&apos;s files</source>
        <translation>Aus Discord importieren: die Dateien des Exports</translation>
    </message>
    <message>
        <source>Import from Discord: channels</source>
        <translation>Aus Discord importieren: Kanäle</translation>
    </message>
    <message>
        <source>Import from Discord: the new community</source>
        <translation>Aus Discord importieren: die neue Community</translation>
    </message>
    <message>
        <source>Import from Discord</source>
        <translation>Aus Discord importieren</translation>
    </message>
    <message>
        <source>That folder cannot be read.</source>
        <translation>Dieser Ordner kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Check files</source>
        <translation>Dateien prüfen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start the import</source>
        <translation>Import starten</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Import abbrechen</translation>
    </message>
    <message>
        <source>Open the community</source>
        <translation>Community öffnen</translation>
    </message>
    <message>
        <source>Import another</source>
        <translation>Weiteren importieren</translation>
    </message>
    <message>
        <source>A community was made from this server before: “%1”.</source>
        <translation>Aus diesem Server wurde schon eine Community gemacht: „%1“.</translation>
    </message>
</context>
<context>
    <name>GifPicker</name>
    <message>
        <source>Searching GIFs…</source>
        <translation>GIFs werden gesucht…</translation>
    </message>
    <message>
        <source>Loading GIFs…</source>
        <translation>GIFs werden geladen…</translation>
    </message>
    <message>
        <source>No recent GIFs yet: the GIFs you send show here.</source>
        <translation>Noch keine zuletzt gesendeten GIFs: Die GIFs, die Sie senden, erscheinen hier.</translation>
    </message>
    <message>
        <source>No favourite GIFs yet: a star on a GIF keeps it here.</source>
        <translation>Noch keine Lieblings-GIFs: Ein Stern an einem GIF behält es hier.</translation>
    </message>
    <message>
        <source>No GIFs found for “%1”.</source>
        <translation>Keine GIFs für „%1“ gefunden.</translation>
    </message>
    <message>
        <source>No GIFs found.</source>
        <translation>Keine GIFs gefunden.</translation>
    </message>
    <message>
        <source>Search GIFs</source>
        <translation>GIFs suchen</translation>
    </message>
    <message>
        <source>Trending</source>
        <translation>Im Trend</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Aus den Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Zu den Favoriten hinzufügen</translation>
    </message>
</context>
<context>
    <name>GroupDetailsPopup</name>
    <message>
        <source>Give the group a name.</source>
        <translation>Geben Sie der Gruppe einen Namen.</translation>
    </message>
    <message>
        <source>Edit the group</source>
        <translation>Gruppe bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Choose another picture…</source>
        <translation>Anderes Bild wählen…</translation>
    </message>
    <message>
        <source>Choose a picture…</source>
        <translation>Bild wählen…</translation>
    </message>
    <message>
        <source>Keep the picture it has</source>
        <translation>Bisheriges Bild behalten</translation>
    </message>
    <message>
        <source>or type the path of a picture file</source>
        <translation>oder den Pfad einer Bilddatei eingeben</translation>
    </message>
    <message>
        <source>Drag and zoom to choose the part to keep.</source>
        <translation>Ziehen und zoomen Sie, um den Ausschnitt zu wählen.</translation>
    </message>
    <message>
        <source>This file could not be read as a picture.</source>
        <translation>Diese Datei konnte nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <source>Choose the group&apos;s picture</source>
        <translation>Bild der Gruppe wählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.webp *.gif)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>GroupInvitationBar</name>
    <message>
        <source>Decline the invitation?</source>
        <translation>Einladung ablehnen?</translation>
    </message>
    <message>
        <source>You leave %1 and its messages go from this device. Only a member can add you back.</source>
        <translation>Sie verlassen %1, und ihre Nachrichten werden von diesem Gerät gelöscht. Nur ein Mitglied kann Sie wieder hinzufügen.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>You were added to %1. Join it to write here, or decline to leave it.</source>
        <translation>Sie wurden zu %1 hinzugefügt. Treten Sie bei, um hier zu schreiben, oder lehnen Sie ab, um die Gruppe zu verlassen.</translation>
    </message>
    <message>
        <source>Join group</source>
        <translation>Gruppe beitreten</translation>
    </message>
</context>
<context>
    <name>GroupLines</name>
    <message>
        <source>you</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>You created the group %1</source>
        <translation>Sie haben die Gruppe %1 erstellt</translation>
    </message>
    <message>
        <source>%1 created the group %2</source>
        <translation>%1 hat die Gruppe %2 erstellt</translation>
    </message>
    <message>
        <source>You added %1</source>
        <translation>Sie haben %1 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 added %2</source>
        <translation>%1 hat %2 hinzugefügt</translation>
    </message>
    <message>
        <source>You removed %1</source>
        <translation>Sie haben %1 entfernt</translation>
    </message>
    <message>
        <source>%1 removed %2</source>
        <translation>%1 hat %2 entfernt</translation>
    </message>
    <message>
        <source>You changed the group&apos;s name to %1</source>
        <translation>Sie haben den Namen der Gruppe in %1 geändert</translation>
    </message>
    <message>
        <source>%1 changed the group&apos;s name to %2</source>
        <translation>%1 hat den Namen der Gruppe in %2 geändert</translation>
    </message>
    <message>
        <source>You made %1 an admin</source>
        <translation>Sie haben %1 zum Admin gemacht</translation>
    </message>
    <message>
        <source>%1 made %2 an admin</source>
        <translation>%1 hat %2 zum Admin gemacht</translation>
    </message>
    <message>
        <source>You changed the group&apos;s details</source>
        <translation>Sie haben die Angaben der Gruppe geändert</translation>
    </message>
    <message>
        <source>%1 changed the group&apos;s details</source>
        <translation>%1 hat die Angaben der Gruppe geändert</translation>
    </message>
    <message>
        <source>You left the group</source>
        <translation>Sie haben die Gruppe verlassen</translation>
    </message>
    <message>
        <source>%1 left the group</source>
        <translation>%1 hat die Gruppe verlassen</translation>
    </message>
    <message>
        <source>You changed the group</source>
        <translation>Sie haben die Gruppe geändert</translation>
    </message>
    <message>
        <source>%1 changed the group</source>
        <translation>%1 hat die Gruppe geändert</translation>
    </message>
</context>
<context>
    <name>GroupMembersPopup</name>
    <message>
        <source>%1 member</source>
        <translation>%1 Mitglied</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 Mitglieder</translation>
    </message>
    <message>
        <source>%1. The group is full: a group has at most %2 members.</source>
        <translation>%1. Die Gruppe ist voll: Eine Gruppe hat höchstens %2 Mitglieder.</translation>
    </message>
    <message>
        <source>%1. A group has at most %2 members: pick at most %3 more.</source>
        <translation>%1. Eine Gruppe hat höchstens %2 Mitglieder: Wählen Sie höchstens %3 weitere.</translation>
    </message>
    <message>
        <source>%1 of at most %2.</source>
        <translation>%1 von höchstens %2.</translation>
    </message>
    <message>
        <source>Add members to %1</source>
        <translation>Mitglieder zu %1 hinzufügen</translation>
    </message>
    <message>
        <source>Members of %1</source>
        <translation>Mitglieder von %1</translation>
    </message>
    <message>
        <source>You, admin</source>
        <translation>Sie, Admin</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Make admin</source>
        <translation>Zum Admin machen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Mitglieder hinzufügen</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 entfernen?</translation>
    </message>
    <message>
        <source>%1 leaves %2 and no longer gets its messages. An admin can add them back.</source>
        <translation>%1 verlässt %2 und erhält ihre Nachrichten nicht mehr. Ein Admin kann die Person wieder hinzufügen.</translation>
    </message>
    <message>
        <source>Chat keys or profile links</source>
        <translation>Chat-Schlüssel oder Profil-Links</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Everyone in your contacts and chats is in the group already: add others by their chat key.</source>
        <translation>Alle aus Ihren Kontakten und Chats sind schon in der Gruppe: Fügen Sie andere über ihren Chat-Schlüssel hinzu.</translation>
    </message>
</context>
<context>
    <name>ImageViewer</name>
    <message>
        <source>The picture cannot be shown.</source>
        <translation>Das Bild kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LinkPreviewSettings</name>
    <message>
        <source>Link previews</source>
        <translation>Linkvorschauen</translation>
    </message>
    <message>
        <source>A message with a link to one of these sites shows the page&apos;s title, description and picture. Previews come only from pages on this computer; a link to anywhere else shows none and nothing is fetched for it.</source>
        <translation>Eine Nachricht mit einem Link zu einer dieser Seiten zeigt Titel, Beschreibung und Bild der Seite. Vorschauen kommen nur von Seiten auf diesem Computer; ein Link anderswohin zeigt keine, und es wird nichts dafür geladen.</translation>
    </message>
    <message>
        <source>The list of sites could not be read: no previews are shown.</source>
        <translation>Die Liste der Seiten konnte nicht gelesen werden: Es werden keine Vorschauen gezeigt.</translation>
    </message>
    <message>
        <source>Show link previews</source>
        <translation>Linkvorschauen zeigen</translation>
    </message>
</context>
<context>
    <name>LocaleUtils</name>
    <message>
        <source>Today %1</source>
        <translation>Heute %1</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Gestern %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>B</source>
        <comment>Billion</comment>
        <translation> Mrd.</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>vor %n Jahr</numerusform>
            <numerusform>vor %n Jahren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>vor %n Monat</numerusform>
            <numerusform>vor %n Monaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>vor %n Woche</numerusform>
            <numerusform>vor %n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min(s) ago</source>
        <comment>x minute(s) ago</comment>
        <translation>
            <numerusform>vor %n Min.</numerusform>
            <numerusform>vor %n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sec(s) ago</source>
        <comment>x second(s) ago</comment>
        <translation>
            <numerusform>vor %n Sek.</numerusform>
            <numerusform>vor %n Sek.</numerusform>
        </translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
</context>
<context>
    <name>LoginList</name>
    <message>
        <source>Create a new profile</source>
        <translation>Neues Profil erstellen</translation>
    </message>
    <message>
        <source>Add an existing profile</source>
        <translation>Vorhandenes Profil hinzufügen</translation>
    </message>
    <message>
        <source>Lost my smart card</source>
        <translation>Smartcard verloren</translation>
    </message>
    <message>
        <source>Keys on a smart card</source>
        <translation>Schlüssel auf einer Smartcard</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>MondrelCredentialSteps</name>
    <message>
        <source>Enter PUK</source>
        <translation>PUK eingeben</translation>
    </message>
    <message>
        <source>Enter the card&apos;s 12-digit PUK. You then choose a new PIN.</source>
        <translation>Geben Sie die 12-stellige PUK der Karte ein. Danach wählen Sie eine neue PIN.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Wrong PUK</source>
        <translation>Falsche PUK</translation>
    </message>
    <message>
        <source>The card refused the PUK. Enter it again.</source>
        <translation>Die Karte hat die PUK abgelehnt. Geben Sie sie erneut ein.</translation>
    </message>
    <message>
        <source>Create PUK</source>
        <translation>PUK erstellen</translation>
    </message>
    <message>
        <source>Choose a new 12-digit PUK and keep it somewhere safe: it unblocks the card when the PIN is used up.</source>
        <translation>Wählen Sie eine neue 12-stellige PUK und bewahren Sie sie sicher auf: Sie entsperrt die Karte, wenn die PIN-Versuche aufgebraucht sind.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Repeat PUK</source>
        <translation>PUK wiederholen</translation>
    </message>
    <message>
        <source>Type the new PUK again.</source>
        <translation>Geben Sie die neue PUK erneut ein.</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Kopplungscode</translation>
    </message>
    <message>
        <source>Choose the card&apos;s new pairing code. A computer needs it to pair with the card.</source>
        <translation>Wählen Sie den neuen Kopplungscode der Karte. Ein Computer braucht ihn, um sich mit der Karte zu koppeln.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>PIN ändern</translation>
    </message>
    <message>
        <source>Writing the new PIN to the card… keep it in the reader.</source>
        <translation>Die neue PIN wird auf die Karte geschrieben… Lassen Sie sie im Lesegerät.</translation>
    </message>
    <message>
        <source>The card&apos;s PIN was changed.</source>
        <translation>Die PIN der Karte wurde geändert.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The card refused the new PIN. It keeps its old one.</source>
        <translation>Die Karte hat die neue PIN abgelehnt. Sie behält ihre alte.</translation>
    </message>
    <message>
        <source>Change PUK</source>
        <translation>PUK ändern</translation>
    </message>
    <message>
        <source>Writing the new PUK to the card… keep it in the reader.</source>
        <translation>Die neue PUK wird auf die Karte geschrieben… Lassen Sie sie im Lesegerät.</translation>
    </message>
    <message>
        <source>The card&apos;s PUK was changed.</source>
        <translation>Die PUK der Karte wurde geändert.</translation>
    </message>
    <message>
        <source>The card refused the new PUK. It keeps its old one.</source>
        <translation>Die Karte hat die neue PUK abgelehnt. Sie behält ihre alte.</translation>
    </message>
    <message>
        <source>Writing the new pairing code to the card… keep it in the reader.</source>
        <translation>Der neue Kopplungscode wird auf die Karte geschrieben… Lassen Sie sie im Lesegerät.</translation>
    </message>
    <message>
        <source>The card&apos;s pairing code was changed.</source>
        <translation>Der Kopplungscode der Karte wurde geändert.</translation>
    </message>
    <message>
        <source>The pairing code was not changed: it was empty or the card refused it.</source>
        <translation>Der Kopplungscode wurde nicht geändert: Er war leer oder die Karte hat ihn abgelehnt.</translation>
    </message>
    <message>
        <source>Copy card</source>
        <translation>Karte kopieren</translation>
    </message>
    <message>
        <source>The new card is ready. Next, type the key pair&apos;s seed phrase to load it onto this card.</source>
        <translation>Die neue Karte ist bereit. Geben Sie als Nächstes die Seed-Phrase des Schlüsselpaars ein, um es auf diese Karte zu laden.</translation>
    </message>
    <message>
        <source>Copying the card… keep the new card in the reader.</source>
        <translation>Die Karte wird kopiert… Lassen Sie die neue Karte im Lesegerät.</translation>
    </message>
    <message>
        <source>The new card holds the key pair, with the first card&apos;s name and accounts.</source>
        <translation>Die neue Karte enthält das Schlüsselpaar, mit Namen und Konten der ersten Karte.</translation>
    </message>
    <message>
        <source>The copy could not be finished: the new card could not be recorded in the wallet.</source>
        <translation>Die Kopie konnte nicht abgeschlossen werden: Die neue Karte konnte nicht in der Wallet eingetragen werden.</translation>
    </message>
    <message>
        <source>Unlock card</source>
        <translation>Karte entsperren</translation>
    </message>
    <message>
        <source>This card is not blocked: it still takes its PIN.</source>
        <translation>Diese Karte ist nicht gesperrt: Sie nimmt ihre PIN noch an.</translation>
    </message>
    <message>
        <source>The card is blocked. Unlock it with its seed phrase or with its PUK; either way you choose a new PIN.</source>
        <translation>Die Karte ist gesperrt. Entsperren Sie sie mit ihrer Seed-Phrase oder ihrer PUK; in beiden Fällen wählen Sie eine neue PIN.</translation>
    </message>
    <message>
        <source>The card is blocked and has no PUK attempt left. Unlock it with its seed phrase and choose a new PIN.</source>
        <translation>Die Karte ist gesperrt und hat keinen PUK-Versuch mehr. Entsperren Sie sie mit ihrer Seed-Phrase und wählen Sie eine neue PIN.</translation>
    </message>
    <message>
        <source>Use seed phrase</source>
        <translation>Seed-Phrase verwenden</translation>
    </message>
    <message>
        <source>Use PUK</source>
        <translation>PUK verwenden</translation>
    </message>
    <message>
        <source>Unlocking the card… keep it in the reader.</source>
        <translation>Die Karte wird entsperrt… Lassen Sie sie im Lesegerät.</translation>
    </message>
    <message>
        <source>The card is unlocked. Use it with its new PIN.</source>
        <translation>Die Karte ist entsperrt. Verwenden Sie sie mit ihrer neuen PIN.</translation>
    </message>
    <message>
        <source>The card could not be unlocked. Try again, or reset it with its seed phrase.</source>
        <translation>Die Karte konnte nicht entsperrt werden. Versuchen Sie es erneut oder setzen Sie sie mit ihrer Seed-Phrase zurück.</translation>
    </message>
    <message>
        <source>12-digit PUK</source>
        <translation>12-stellige PUK</translation>
    </message>
    <message>
        <source>The PUK has 12 digits.</source>
        <translation>Die PUK hat 12 Ziffern.</translation>
    </message>
    <message>
        <source>PUK attempts left: %1</source>
        <translation>Verbleibende PUK-Versuche: %1</translation>
    </message>
</context>
<context>
    <name>MondrelKeyPairSteps</name>
    <message>
        <source>Move a key pair to a card</source>
        <translation>Schlüsselpaar auf eine Karte verschieben</translation>
    </message>
    <message>
        <source>Pick the key pair whose keys the card will hold. The app keeps no copy of them afterwards.</source>
        <translation>Wählen Sie das Schlüsselpaar, dessen Schlüssel die Karte aufnehmen soll. Die App behält danach keine Kopie davon.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Seed-Phrase</translation>
    </message>
    <message>
        <source>Type the seed phrase to set the card up with.</source>
        <translation>Geben Sie die Seed-Phrase ein, mit der die Karte eingerichtet wird.</translation>
    </message>
    <message>
        <source>Type the seed phrase of the key pair.</source>
        <translation>Geben Sie die Seed-Phrase des Schlüsselpaars ein.</translation>
    </message>
    <message>
        <source>That is not a valid seed phrase. Check the words and try again.</source>
        <translation>Das ist keine gültige Seed-Phrase. Prüfen Sie die Wörter und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>That seed phrase was not accepted. Check the words and try again.</source>
        <translation>Diese Seed-Phrase wurde nicht angenommen. Prüfen Sie die Wörter und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Key pair already known</source>
        <translation>Schlüsselpaar bereits bekannt</translation>
    </message>
    <message>
        <source>This key pair is already in your wallet or on a card. Nothing was changed.</source>
        <translation>Dieses Schlüsselpaar ist schon in Ihrer Wallet oder auf einer Karte. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Show wallet</source>
        <translation>Wallet anzeigen</translation>
    </message>
    <message>
        <source>Write down your seed phrase</source>
        <translation>Schreiben Sie Ihre Seed-Phrase auf</translation>
    </message>
    <message>
        <source>Write these words down in this order and keep them somewhere safe. They are shown only now.</source>
        <translation>Schreiben Sie diese Wörter in dieser Reihenfolge auf und bewahren Sie sie sicher auf. Sie werden nur jetzt angezeigt.</translation>
    </message>
    <message>
        <source>I wrote them down</source>
        <translation>Ich habe sie aufgeschrieben</translation>
    </message>
    <message>
        <source>Check your seed phrase</source>
        <translation>Seed-Phrase prüfen</translation>
    </message>
    <message>
        <source>Type the words asked for, from what you wrote down.</source>
        <translation>Geben Sie die erfragten Wörter aus Ihrer Notiz ein.</translation>
    </message>
    <message>
        <source>Moving the key pair</source>
        <translation>Schlüsselpaar wird verschoben</translation>
    </message>
    <message>
        <source>Moving the key pair onto the card… keep it in the reader.</source>
        <translation>Das Schlüsselpaar wird auf die Karte verschoben… Lassen Sie sie im Lesegerät.</translation>
    </message>
    <message>
        <source>Key pair moved</source>
        <translation>Schlüsselpaar verschoben</translation>
    </message>
    <message>
        <source>The key pair is on the card now.</source>
        <translation>Das Schlüsselpaar ist jetzt auf der Karte.</translation>
    </message>
    <message>
        <source>Key pair not moved</source>
        <translation>Schlüsselpaar nicht verschoben</translation>
    </message>
    <message>
        <source>The key pair could not be moved onto the card. It stays in the app as it was.</source>
        <translation>Das Schlüsselpaar konnte nicht auf die Karte verschoben werden. Es bleibt unverändert in der App.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Card accounts</source>
        <translation>Kartenkonten</translation>
    </message>
    <message>
        <source>Name the card&apos;s accounts and pick their colours. Continue takes the next one.</source>
        <translation>Benennen Sie die Konten der Karte und wählen Sie ihre Farben. „Weiter“ geht zum nächsten.</translation>
    </message>
    <message>
        <source>Name the key pair&apos;s accounts and pick their colours.</source>
        <translation>Benennen Sie die Konten des Schlüsselpaars und wählen Sie ihre Farben.</translation>
    </message>
    <message>
        <source>Create accounts</source>
        <translation>Konten erstellen</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>Creating accounts</source>
        <translation>Konten werden erstellt</translation>
    </message>
    <message>
        <source>Creating the accounts… keep the card in the reader.</source>
        <translation>Die Konten werden erstellt… Lassen Sie die Karte im Lesegerät.</translation>
    </message>
    <message>
        <source>Card ready</source>
        <translation>Karte bereit</translation>
    </message>
    <message>
        <source>The card is set up and its accounts are in your wallet.</source>
        <translation>Die Karte ist eingerichtet, und ihre Konten sind in Ihrer Wallet.</translation>
    </message>
    <message>
        <source>Card not set up</source>
        <translation>Karte nicht eingerichtet</translation>
    </message>
    <message>
        <source>The card&apos;s accounts could not be created. Try again with the card in the reader.</source>
        <translation>Die Konten der Karte konnten nicht erstellt werden. Versuchen Sie es erneut mit der Karte im Lesegerät.</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Import läuft</translation>
    </message>
    <message>
        <source>Adding the card&apos;s accounts to your wallet…</source>
        <translation>Die Konten der Karte werden Ihrer Wallet hinzugefügt…</translation>
    </message>
    <message>
        <source>Card imported</source>
        <translation>Karte importiert</translation>
    </message>
    <message>
        <source>The card&apos;s accounts are in your wallet.</source>
        <translation>Die Konten der Karte sind in Ihrer Wallet.</translation>
    </message>
    <message>
        <source>Card not imported</source>
        <translation>Karte nicht importiert</translation>
    </message>
    <message>
        <source>The card&apos;s accounts could not be added to your wallet.</source>
        <translation>Die Konten der Karte konnten Ihrer Wallet nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>%1 (your profile&apos;s key pair)</source>
        <translation>%1 (das Schlüsselpaar Ihres Profils)</translation>
    </message>
    <message>
        <source>Every key pair of this profile is on a card already.</source>
        <translation>Jedes Schlüsselpaar dieses Profils ist bereits auf einer Karte.</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Konto %1</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Kontoname</translation>
    </message>
    <message>
        <source>Your profile now logs in with the card. The app closes when you press Done; open it again and log in with the card.</source>
        <translation>Ihr Profil meldet sich jetzt mit der Karte an. Die App wird geschlossen, wenn Sie „Fertig“ drücken; öffnen Sie sie erneut und melden Sie sich mit der Karte an.</translation>
    </message>
</context>
<context>
    <name>MondrelPopup</name>
    <message>
        <source>The card could not be reached. Take it out and put it in again.</source>
        <translation>Die Karte ist nicht erreichbar. Nehmen Sie sie heraus und stecken Sie sie erneut ein.</translation>
    </message>
    <message>
        <source>The key pair on this card can no longer be used here.</source>
        <translation>Das Schlüsselpaar auf dieser Karte kann hier nicht mehr verwendet werden.</translation>
    </message>
    <message>
        <source>This seed phrase does not belong to the key pair.</source>
        <translation>Diese Seed-Phrase gehört nicht zu dem Schlüsselpaar.</translation>
    </message>
    <message>
        <source>This password is not right.</source>
        <translation>Dieses Passwort ist falsch.</translation>
    </message>
    <message>
        <source>The card can be unlocked with its PUK.</source>
        <translation>Die Karte kann mit ihrer PUK entsperrt werden.</translation>
    </message>
    <message>
        <source>The card will be unlocked without a known key pair.</source>
        <translation>Die Karte wird ohne bekanntes Schlüsselpaar entsperrt.</translation>
    </message>
    <message>
        <source>The card was locked when it was read.</source>
        <translation>Die Karte war beim Lesen gesperrt.</translation>
    </message>
    <message>
        <source>The card has no PUK attempt left.</source>
        <translation>Die Karte hat keinen PUK-Versuch mehr.</translation>
    </message>
    <message>
        <source>Smart card</source>
        <translation>Smartcard</translation>
    </message>
    <message>
        <source>The smart-card service of this computer is not running.</source>
        <translation>Der Smartcard-Dienst dieses Computers läuft nicht.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Plug in a smart-card reader.</source>
        <translation>Schließen Sie ein Smartcard-Lesegerät an.</translation>
    </message>
    <message>
        <source>Reading the card… keep it in the reader.</source>
        <translation>Die Karte wird gelesen… Lassen Sie sie im Lesegerät.</translation>
    </message>
    <message>
        <source>Insert the smart card.</source>
        <translation>Stecken Sie die Smartcard ein.</translation>
    </message>
    <message>
        <source>Card inserted.</source>
        <translation>Karte eingesteckt.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Card recognised.</source>
        <translation>Karte erkannt.</translation>
    </message>
    <message>
        <source>This is not a smart card this app can use.</source>
        <translation>Diese Smartcard kann die App nicht verwenden.</translation>
    </message>
    <message>
        <source>This card does not hold the expected key pair.</source>
        <translation>Diese Karte enthält nicht das erwartete Schlüsselpaar.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>This card holds no keys.</source>
        <translation>Diese Karte enthält keine Schlüssel.</translation>
    </message>
    <message>
        <source>This card already holds keys.</source>
        <translation>Diese Karte enthält bereits Schlüssel.</translation>
    </message>
    <message>
        <source>Take the card out.</source>
        <translation>Nehmen Sie die Karte heraus.</translation>
    </message>
    <message>
        <source>This is the same card. Insert another one.</source>
        <translation>Das ist dieselbe Karte. Stecken Sie eine andere ein.</translation>
    </message>
    <message>
        <source>Card blocked</source>
        <translation>Karte gesperrt</translation>
    </message>
    <message>
        <source>The card has no PIN attempt left.</source>
        <translation>Die Karte hat keinen PIN-Versuch mehr.</translation>
    </message>
    <message>
        <source>Unlock or reset</source>
        <translation>Entsperren oder zurücksetzen</translation>
    </message>
    <message>
        <source>The card has no free pairing slot.</source>
        <translation>Die Karte hat keinen freien Kopplungsplatz.</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>PIN eingeben</translation>
    </message>
    <message>
        <source>Enter the card&apos;s 6-digit PIN.</source>
        <translation>Geben Sie die 6-stellige PIN der Karte ein.</translation>
    </message>
    <message>
        <source>Use this PIN</source>
        <translation>Diese PIN verwenden</translation>
    </message>
    <message>
        <source>Wrong PIN</source>
        <translation>Falsche PIN</translation>
    </message>
    <message>
        <source>The card refused the PIN.</source>
        <translation>Die Karte hat die PIN abgelehnt.</translation>
    </message>
    <message>
        <source>The PIN in the keychain was refused. Type it.</source>
        <translation>Die PIN im Schlüsselbund wurde abgelehnt. Geben Sie sie ein.</translation>
    </message>
    <message>
        <source>Create PIN</source>
        <translation>PIN erstellen</translation>
    </message>
    <message>
        <source>Choose a 6-digit PIN.</source>
        <translation>Wählen Sie eine 6-stellige PIN.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Repeat PIN</source>
        <translation>PIN wiederholen</translation>
    </message>
    <message>
        <source>Type the PIN again.</source>
        <translation>Geben Sie die PIN erneut ein.</translation>
    </message>
    <message>
        <source>PIN set</source>
        <translation>PIN festgelegt</translation>
    </message>
    <message>
        <source>The new PIN is on the card.</source>
        <translation>Die neue PIN ist auf der Karte.</translation>
    </message>
    <message>
        <source>PIN verified</source>
        <translation>PIN bestätigt</translation>
    </message>
    <message>
        <source>The card accepted the PIN.</source>
        <translation>Die Karte hat die PIN angenommen.</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Authentifizieren</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>Geben Sie Ihr Passwort ein.</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Biometrie verwenden</translation>
    </message>
    <message>
        <source>The keychain&apos;s password was refused. Type your password.</source>
        <translation>Das Passwort aus dem Schlüsselbund wurde abgelehnt. Geben Sie Ihr Passwort ein.</translation>
    </message>
    <message>
        <source>Type your password.</source>
        <translation>Geben Sie Ihr Passwort ein.</translation>
    </message>
    <message>
        <source>The keychain could not be read.</source>
        <translation>Der Schlüsselbund konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Type the PIN</source>
        <translation>PIN eingeben</translation>
    </message>
    <message>
        <source>The keychain holds no valid PIN.</source>
        <translation>Der Schlüsselbund enthält keine gültige PIN.</translation>
    </message>
    <message>
        <source>Confirm with biometrics.</source>
        <translation>Mit Biometrie bestätigen.</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Factory reset this smart card? Its keys, PIN and pairings are erased for good.</source>
        <translation>Diese Smartcard auf Werkseinstellungen zurücksetzen? Ihre Schlüssel, PIN und Kopplungen werden endgültig gelöscht.</translation>
    </message>
    <message>
        <source>Factory reset this smart card and the accounts below? They are erased for good.</source>
        <translation>Diese Smartcard und die Konten unten auf Werkseinstellungen zurücksetzen? Sie werden endgültig gelöscht.</translation>
    </message>
    <message>
        <source>The card is blank now.</source>
        <translation>Die Karte ist jetzt leer.</translation>
    </message>
    <message>
        <source>The card holds keys but no name or accounts.</source>
        <translation>Die Karte enthält Schlüssel, aber keinen Namen und keine Konten.</translation>
    </message>
    <message>
        <source>What this card holds:</source>
        <translation>Was diese Karte enthält:</translation>
    </message>
    <message>
        <source>Rename card</source>
        <translation>Karte umbenennen</translation>
    </message>
    <message>
        <source>Enter a name for the card.</source>
        <translation>Geben Sie einen Namen für die Karte ein.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Renaming the card… keep it in the reader.</source>
        <translation>Die Karte wird umbenannt… Lassen Sie sie im Lesegerät.</translation>
    </message>
    <message>
        <source>The card was renamed.</source>
        <translation>Die Karte wurde umbenannt.</translation>
    </message>
    <message>
        <source>The card could not be renamed.</source>
        <translation>Die Karte konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>The card refused the PIN. Try again.</source>
        <translation>Die Karte hat die PIN abgelehnt. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Card name: %1</source>
        <translation>Kartenname: %1</translation>
    </message>
    <message>
        <source>6-digit PIN</source>
        <translation>6-stellige PIN</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Card name</source>
        <translation>Kartenname</translation>
    </message>
    <message>
        <source>Attempts left: %1</source>
        <translation>Verbleibende Versuche: %1</translation>
    </message>
    <message>
        <source>Checking the password…</source>
        <translation>Das Passwort wird geprüft…</translation>
    </message>
    <message>
        <source>Factory reset…</source>
        <translation>Auf Werkseinstellungen zurücksetzen…</translation>
    </message>
    <message>
        <source>Until the card is unlocked, its key pair cannot be used here.</source>
        <translation>Bis die Karte entsperrt ist, kann ihr Schlüsselpaar hier nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Your three words: %1</source>
        <translation>Ihre drei Wörter: %1</translation>
    </message>
    <message>
        <source>Only this app shows them. Type your password if they are yours.</source>
        <translation>Nur diese App zeigt sie an. Geben Sie Ihr Passwort ein, wenn es Ihre sind.</translation>
    </message>
</context>
<context>
    <name>NewChatPopup</name>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>Neuer Chat</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Chat key or profile link</source>
        <translation>Chat-Schlüssel oder Profil-Link</translation>
    </message>
    <message>
        <source>Paste it here</source>
        <translation>Hier einfügen</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>For example Book club</source>
        <translation>Zum Beispiel Buchclub</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>Chat keys or profile links, separated by commas</source>
        <translation>Chat-Schlüssel oder Profil-Links, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start chat</source>
        <translation>Chat beginnen</translation>
    </message>
    <message>
        <source>Create group</source>
        <translation>Gruppe erstellen</translation>
    </message>
</context>
<context>
    <name>NodeConsole</name>
    <message>
        <source>Peers: %1   Upload: %2   Download: %3   Last block: %4   Protocol: %5</source>
        <translation>Peers: %1   Upload: %2   Download: %3   Letzter Block: %4   Protokoll: %5</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>OpenChatActions</name>
    <message>
        <source>Mark as read</source>
        <translation>Als gelesen markieren</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Clear the history?</source>
        <translation>Verlauf löschen?</translation>
    </message>
    <message>
        <source>Every message of %1 goes from this device. This cannot be undone.</source>
        <translation>Alle Nachrichten von %1 werden von diesem Gerät gelöscht. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Gruppe verlassen</translation>
    </message>
    <message>
        <source>Close chat</source>
        <translation>Chat schließen</translation>
    </message>
    <message>
        <source>Leave the group?</source>
        <translation>Gruppe verlassen?</translation>
    </message>
    <message>
        <source>You leave %1 and its messages go from this device. Only a member can add you back.</source>
        <translation>Sie verlassen %1, und ihre Nachrichten werden von diesem Gerät gelöscht. Nur ein Mitglied kann Sie wieder hinzufügen.</translation>
    </message>
    <message>
        <source>Close the chat?</source>
        <translation>Chat schließen?</translation>
    </message>
    <message>
        <source>The chat with %1 and its messages go from this device.</source>
        <translation>Der Chat mit %1 und seine Nachrichten werden von diesem Gerät gelöscht.</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>Edit the group</source>
        <translation>Gruppe bearbeiten</translation>
    </message>
</context>
<context>
    <name>OperatorsUtils</name>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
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
        <translation>Nicht mit dem Nachrichtennetz verbunden. Nachrichten werden gesendet, sobald es wieder da ist.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Connected. Others see you as inactive.</source>
        <translation>Verbunden. Andere sehen Sie als inaktiv.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Connected to the messaging network.</source>
        <translation>Mit dem Nachrichtennetz verbunden.</translation>
    </message>
</context>
<context>
    <name>PasswordFields</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>At least %1 characters</source>
        <translation>Mindestens %1 Zeichen</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Ihr Passwort</translation>
    </message>
    <message>
        <source>Use at least %1 characters. Longer, with capitals, digits and signs, is stronger.</source>
        <translation>Verwenden Sie mindestens %1 Zeichen. Länger und mit Großbuchstaben, Ziffern und Sonderzeichen ist sicherer.</translation>
    </message>
    <message>
        <source>Too short: %1 of at least %2 characters.</source>
        <translation>Zu kurz: %1 von mindestens %2 Zeichen.</translation>
    </message>
    <message>
        <source>Long enough. Keep it safe: Velkor cannot recover it.</source>
        <translation>Lang genug. Bewahren Sie es sicher auf: Velkor kann es nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>The same password again</source>
        <translation>Noch einmal dasselbe Passwort</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
</context>
<context>
    <name>PaymentRequestPopup</name>
    <message>
        <source>Ask %1 for money</source>
        <translation>%1 um Geld bitten</translation>
    </message>
    <message>
        <source>Ask for an amount</source>
        <translation>Um einen Betrag bitten</translation>
    </message>
    <message>
        <source>Ask for an address</source>
        <translation>Um eine Adresse bitten</translation>
    </message>
    <message>
        <source>%1 is asked to pay this amount into the account you choose.</source>
        <translation>%1 wird gebeten, diesen Betrag auf das von Ihnen gewählte Konto zu zahlen.</translation>
    </message>
    <message>
        <source>%1 is asked for an address; you then send this amount to it from the account you choose.</source>
        <translation>%1 wird um eine Adresse gebeten; dann senden Sie diesen Betrag von dem gewählten Konto dorthin.</translation>
    </message>
    <message>
        <source>Pay into</source>
        <translation>Einzahlen auf</translation>
    </message>
    <message>
        <source>Send from</source>
        <translation>Senden von</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>The wallet knows no tokens yet.</source>
        <translation>Die Wallet kennt noch keine Token.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Anfrage senden</translation>
    </message>
</context>
<context>
    <name>PeoplePicker</name>
    <message>
        <source>Or pick from your contacts and chats</source>
        <translation>Oder aus Ihren Kontakten und Chats wählen</translation>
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
        <translation>Neuer Chat oder neue Gruppe</translation>
    </message>
    <message>
        <source>Contact requests (%1)</source>
        <translation>Kontaktanfragen (%1)</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Alle annehmen</translation>
    </message>
    <message>
        <source>Dismiss all</source>
        <translation>Alle verwerfen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>No chats yet. Start one with the + above.</source>
        <translation>Noch keine Chats. Beginnen Sie einen mit dem + oben.</translation>
    </message>
    <message>
        <source>Loading your chats…</source>
        <translation>Ihre Chats werden geladen…</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blockiert</translation>
    </message>
    <message>
        <source>Choose a chat on the left to open it.</source>
        <translation>Wählen Sie links einen Chat, um ihn zu öffnen.</translation>
    </message>
    <message>
        <source>Opening the chat…</source>
        <translation>Chat wird geöffnet…</translation>
    </message>
    <message>
        <source>Group chat</source>
        <translation>Gruppenchat</translation>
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
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The pasted picture</source>
        <translation>Das eingefügte Bild</translation>
    </message>
    <message>
        <source>%1 is not a file on this computer.</source>
        <translation>%1 ist keine Datei auf diesem Computer.</translation>
    </message>
    <message>
        <source>%1 is not a picture: pictures are PNG, JPEG, WebP, BMP or GIF files.</source>
        <translation>%1 ist kein Bild: Bilder sind PNG-, JPEG-, WebP-, BMP- oder GIF-Dateien.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is too large: a picture can be at most 32 MB.</source>
        <translation>%1 ist zu groß: Ein Bild darf höchstens 32 MB groß sein.</translation>
    </message>
    <message>
        <source>%1 is not a picture.</source>
        <translation>%1 ist kein Bild.</translation>
    </message>
    <message>
        <source>%1 is too large: a picture can have at most 64 megapixels.</source>
        <translation>%1 ist zu groß: Ein Bild darf höchstens 64 Megapixel haben.</translation>
    </message>
</context>
<context>
    <name>PinnedMessagesPanel</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>No pinned messages in this chat.</source>
        <translation>Keine angehefteten Nachrichten in diesem Chat.</translation>
    </message>
</context>
<context>
    <name>ProfileMenu</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Always online</source>
        <translation>Immer online</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
</context>
<context>
    <name>ProfilePopup</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht senden</translation>
    </message>
</context>
<context>
    <name>ProviderState</name>
    <message>
        <source>Chain %1</source>
        <translation>Blockchain %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Trying the chains again…</source>
        <translation>Die Blockchains werden erneut versucht…</translation>
    </message>
    <message>
        <source>The chains cannot be reached: balances are not current and nothing can be sent.</source>
        <translation>Die Blockchains sind nicht erreichbar: Guthaben sind nicht aktuell, und es kann nichts gesendet werden.</translation>
    </message>
    <message>
        <source>%1 cannot be reached: its balances are not current.</source>
        <translation>%1 ist nicht erreichbar: Die Guthaben dort sind nicht aktuell.</translation>
    </message>
    <message>
        <source>%1 cannot be reached: their balances are not current.</source>
        <translation>%1 sind nicht erreichbar: Die Guthaben dort sind nicht aktuell.</translation>
    </message>
    <message>
        <source>Fetching the prices again…</source>
        <translation>Die Preise werden erneut abgerufen…</translation>
    </message>
    <message>
        <source>Prices cannot be fetched: amounts in your currency are not current.</source>
        <translation>Preise können nicht abgerufen werden: Beträge in Ihrer Währung sind nicht aktuell.</translation>
    </message>
    <message>
        <source>Fetching the collectibles again…</source>
        <translation>Die Sammlerstücke werden erneut abgerufen…</translation>
    </message>
    <message>
        <source>Collectibles cannot be fetched now.</source>
        <translation>Sammlerstücke können gerade nicht abgerufen werden.</translation>
    </message>
</context>
<context>
    <name>ReactionPicker</name>
    <message>
        <source>React with %1</source>
        <translation>Mit %1 reagieren</translation>
    </message>
</context>
<context>
    <name>Reactions</name>
    <message>
        <source>Love</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Thumbs up</source>
        <translation>Daumen hoch</translation>
    </message>
    <message>
        <source>Thumbs down</source>
        <translation>Daumen runter</translation>
    </message>
    <message>
        <source>Laugh</source>
        <translation>Lachen</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Traurig</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Wütend</translation>
    </message>
</context>
<context>
    <name>ReceiveDialog</name>
    <message>
        <source>Receive into %1</source>
        <translation>Auf %1 empfangen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>This is a watch-only account: this wallet holds no key to spend what arrives here.</source>
        <translation>Dies ist ein Beobachtungskonto: Diese Wallet hat keinen Schlüssel, um auszugeben, was hier ankommt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SectionPages</name>
    <message>
        <source>Loading your chats…</source>
        <translation>Ihre Chats werden geladen…</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Your personal chats appear here.</source>
        <translation>Hier erscheinen Ihre persönlichen Chats.</translation>
    </message>
    <message>
        <source>This community&apos;s channels appear here.</source>
        <translation>Hier erscheinen die Kanäle dieser Community.</translation>
    </message>
    <message>
        <source>This section is not available in this version yet.</source>
        <translation>Dieser Bereich ist in dieser Version noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Your chats could not be loaded.</source>
        <translation>Ihre Chats konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>SeedPhraseBackup</name>
    <message>
        <source>Remove the seed phrase?</source>
        <translation>Seed-Phrase entfernen?</translation>
    </message>
    <message>
        <source>This cannot be undone. Once removed, only the words you wrote down can restore this profile and its wallet.</source>
        <translation>Das kann nicht rückgängig gemacht werden. Nach dem Entfernen können nur die aufgeschriebenen Wörter dieses Profil und seine Wallet wiederherstellen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>The seed phrase could not be removed. Try again.</source>
        <translation>Die Seed-Phrase konnte nicht entfernt werden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your seed phrase is backed up and no longer kept in the app.</source>
        <translation>Ihre Seed-Phrase ist gesichert und wird nicht mehr in der App aufbewahrt.</translation>
    </message>
    <message>
        <source>Write these words down in this order and keep them somewhere safe. Anyone who has them can take this profile and its wallet.</source>
        <translation>Schreiben Sie diese Wörter in dieser Reihenfolge auf und bewahren Sie sie sicher auf. Wer sie hat, kann dieses Profil und seine Wallet übernehmen.</translation>
    </message>
    <message>
        <source>Type these words from what you wrote down. Then the seed phrase can be removed from the app.</source>
        <translation>Geben Sie diese Wörter aus Ihrer Notiz ein. Danach kann die Seed-Phrase aus der App entfernt werden.</translation>
    </message>
    <message>
        <source>Back up your seed phrase: it is the only way to restore this profile and its wallet if this device is lost. Write it down and keep it safe; then it is removed from the app, and the dot on Settings goes.</source>
        <translation>Sichern Sie Ihre Seed-Phrase: Nur mit ihr lassen sich dieses Profil und seine Wallet wiederherstellen, wenn dieses Gerät verloren geht. Schreiben Sie sie auf und bewahren Sie sie sicher auf; dann wird sie aus der App entfernt, und der Punkt an den Einstellungen verschwindet.</translation>
    </message>
    <message>
        <source>Show seed phrase</source>
        <translation>Seed-Phrase anzeigen</translation>
    </message>
    <message>
        <source>Your card&apos;s PIN is asked first.</source>
        <translation>Zuerst wird die PIN Ihrer Karte abgefragt.</translation>
    </message>
    <message>
        <source>Your password is asked first.</source>
        <translation>Zuerst wird Ihr Passwort abgefragt.</translation>
    </message>
    <message>
        <source>Hide seed phrase</source>
        <translation>Seed-Phrase ausblenden</translation>
    </message>
    <message>
        <source>Show the words again</source>
        <translation>Wörter erneut anzeigen</translation>
    </message>
    <message>
        <source>I wrote it down</source>
        <translation>Ich habe sie aufgeschrieben</translation>
    </message>
    <message>
        <source>Remove it from the app</source>
        <translation>Aus der App entfernen</translation>
    </message>
</context>
<context>
    <name>SeedPhraseGrid</name>
    <message>
        <source>Word %1 is not in the word list.</source>
        <translation>Wort %1 steht nicht in der Wortliste.</translation>
    </message>
    <message>
        <source>Words %1 are not in the word list.</source>
        <translation>Die Wörter %1 stehen nicht in der Wortliste.</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
</context>
<context>
    <name>SeedPhraseWordCheck</name>
    <message>
        <source>Word %1</source>
        <translation>Wort %1</translation>
    </message>
    <message>
        <source>Not this word</source>
        <translation>Nicht dieses Wort</translation>
    </message>
</context>
<context>
    <name>SendBalances</name>
    <message>
        <source>Chain %1</source>
        <translation>Blockchain %1</translation>
    </message>
    <message>
        <source>Best route</source>
        <translation>Beste Route</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>Guthaben: %1</translation>
    </message>
    <message>
        <source>not known on %1, which cannot be reached</source>
        <translation>unbekannt auf %1 (nicht erreichbar)</translation>
    </message>
    <message>
        <source>%1 %2 on %3 (last known)</source>
        <translation>%1 %2 auf %3 (zuletzt bekannt)</translation>
    </message>
    <message>
        <source>%1 %2 on %3</source>
        <translation>%1 %2 auf %3</translation>
    </message>
</context>
<context>
    <name>SendRecipientField</name>
    <message>
        <source>No address is set for %1</source>
        <translation>Für %1 ist keine Adresse hinterlegt</translation>
    </message>
    <message>
        <source>Not an address or known name</source>
        <translation>Keine Adresse und kein bekannter Name</translation>
    </message>
    <message>
        <source>To (address, ENS name or saved address)</source>
        <translation>An (Adresse, ENS-Name oder aus dem Adressbuch)</translation>
    </message>
    <message>
        <source>Looking up %1…</source>
        <translation>%1 wird nachgeschlagen…</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
</context>
<context>
    <name>SendReviewDialog</name>
    <message>
        <source>Review the send</source>
        <translation>Überweisung prüfen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Chain %1</source>
        <translation>Blockchain %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>%1 (about %2)</source>
        <translation>%1 (etwa %2)</translation>
    </message>
</context>
<context>
    <name>SendSourceFields</name>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Blockchain</translation>
    </message>
</context>
<context>
    <name>SettingsAboutPage</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Sie haben die neueste Version.</translation>
    </message>
    <message>
        <source>Version %1 is available: %2</source>
        <translation>Version %1 ist verfügbar: %2</translation>
    </message>
    <message>
        <source>The check could not be made. Try again later.</source>
        <translation>Die Prüfung war nicht möglich. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>App version: %1</source>
        <translation>App-Version: %1</translation>
    </message>
    <message>
        <source>Node version: %1</source>
        <translation>Knotenversion: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
</context>
<context>
    <name>SettingsAdvancedPage</name>
    <message>
        <source>Switch to %1?</source>
        <translation>Zu %1 wechseln?</translation>
    </message>
    <message>
        <source>The app will close to switch the fleet. Start it again to use %1.</source>
        <translation>Die App wird geschlossen, um die Flotte zu wechseln. Starten Sie sie erneut, um %1 zu verwenden.</translation>
    </message>
    <message>
        <source>The fleet could not be switched. You are still on %1.</source>
        <translation>Die Flotte konnte nicht gewechselt werden. Sie sind weiterhin auf %1.</translation>
    </message>
    <message>
        <source>Telemetry could not be turned off. Try again.</source>
        <translation>Die Telemetrie konnte nicht ausgeschaltet werden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Telemetry could not be turned on. A telemetry server must be set for this installation.</source>
        <translation>Die Telemetrie konnte nicht eingeschaltet werden. Für diese Installation muss ein Telemetrie-Server festgelegt sein.</translation>
    </message>
    <message>
        <source>%1 could not be changed. Try again.</source>
        <translation>%1 konnte nicht geändert werden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Messaging network</source>
        <translation>Nachrichtennetz</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>Flotte</translation>
    </message>
    <message>
        <source>Bloom filter level</source>
        <translation>Bloom-Filter-Stufe</translation>
    </message>
    <message>
        <source>Use the %1 bloom level?</source>
        <translation>Die Bloom-Stufe %1 verwenden?</translation>
    </message>
    <message>
        <source>The app will close to change the bloom level. Start it again to use it.</source>
        <translation>Die App wird geschlossen, um die Bloom-Stufe zu ändern. Starten Sie sie erneut, um sie zu verwenden.</translation>
    </message>
    <message>
        <source>The bloom level could not be changed. Only fleets of the first messaging version use it.</source>
        <translation>Die Bloom-Stufe konnte nicht geändert werden. Nur Flotten der ersten Nachrichtenversion verwenden sie.</translation>
    </message>
    <message>
        <source>Light client (version 2)</source>
        <translation>Light Client (Version 2)</translation>
    </message>
    <message>
        <source>Turn the light client on?</source>
        <translation>Light Client einschalten?</translation>
    </message>
    <message>
        <source>Turn the light client off?</source>
        <translation>Light Client ausschalten?</translation>
    </message>
    <message>
        <source>The app will close to change the light client. Start it again to use it.</source>
        <translation>Die App wird geschlossen, um den Light Client umzustellen. Starten Sie sie erneut, um ihn zu verwenden.</translation>
    </message>
    <message>
        <source>The light client could not be changed.</source>
        <translation>Der Light Client konnte nicht umgestellt werden.</translation>
    </message>
    <message>
        <source>Keep a message store (version 2)</source>
        <translation>Nachrichtenspeicher führen (Version 2)</translation>
    </message>
    <message>
        <source>The message store</source>
        <translation>Der Nachrichtenspeicher</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Send telemetry</source>
        <translation>Telemetrie senden</translation>
    </message>
    <message>
        <source>Send automatic messages</source>
        <translation>Automatische Nachrichten senden</translation>
    </message>
    <message>
        <source>Automatic messages</source>
        <translation>Automatische Nachrichten</translation>
    </message>
    <message>
        <source>Debug logging</source>
        <translation>Debug-Protokollierung</translation>
    </message>
    <message>
        <source>Kept log files</source>
        <translation>Aufbewahrte Protokolldateien</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>%1 will be kept.</source>
        <translation>Aufbewahrt: %1.</translation>
    </message>
    <message>
        <source>%1 log file</source>
        <translation>%1 Protokolldatei</translation>
    </message>
    <message>
        <source>%1 log files</source>
        <translation>%1 Protokolldateien</translation>
    </message>
    <message>
        <source>The number of kept log files could not be changed.</source>
        <translation>Die Anzahl der aufbewahrten Protokolldateien konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>Protokolldateien</translation>
    </message>
    <message>
        <source>The log folder could not be opened. It is %1</source>
        <translation>Der Protokollordner konnte nicht geöffnet werden. Er liegt unter %1</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Node management</source>
        <translation>Knotenverwaltung</translation>
    </message>
    <message>
        <source>Developer features</source>
        <translation>Entwicklerfunktionen</translation>
    </message>
    <message>
        <source>Turns on telemetry, automatic messages and debug logging at once.</source>
        <translation>Schaltet Telemetrie, automatische Nachrichten und Debug-Protokollierung auf einmal ein.</translation>
    </message>
    <message>
        <source>Enable developer features</source>
        <translation>Entwicklerfunktionen aktivieren</translation>
    </message>
    <message>
        <source>Enable developer features?</source>
        <translation>Entwicklerfunktionen aktivieren?</translation>
    </message>
    <message>
        <source>The app will close once they are stored. Start it again to use them.</source>
        <translation>Die App wird geschlossen, sobald sie gespeichert sind. Starten Sie sie erneut, um sie zu verwenden.</translation>
    </message>
    <message>
        <source>Developer features could not all be stored; the switches above show what changed.</source>
        <translation>Nicht alle Entwicklerfunktionen konnten gespeichert werden; die Schalter oben zeigen, was sich geändert hat.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close the app</source>
        <translation>App schließen</translation>
    </message>
    <message>
        <source>light</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>full</source>
        <translation>voll</translation>
    </message>
</context>
<context>
    <name>SettingsBrowserPage</name>
    <message>
        <source>Connected sites</source>
        <translation>Verbundene Websites</translation>
    </message>
    <message>
        <source>A site is its scheme, host and port: the same host on another port, or over http instead of https, is another site and asks again.</source>
        <translation>Eine Website besteht aus Schema, Host und Port: Derselbe Host auf einem anderen Port oder über http statt https ist eine andere Website und fragt erneut.</translation>
    </message>
    <message>
        <source>No site is connected.</source>
        <translation>Keine Website ist verbunden.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Disconnect this account</source>
        <translation>Dieses Konto trennen</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>No bookmarks yet. The star beside the browser&apos;s address keeps a page here.</source>
        <translation>Noch keine Lesezeichen. Der Stern neben der Adresse im Browser legt eine Seite hier ab.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>SettingsChatPartners</name>
    <message>
        <source>Others you chat with</source>
        <translation>Weitere Personen, mit denen Sie chatten</translation>
    </message>
    <message>
        <source>contact request sent</source>
        <translation>Kontaktanfrage gesendet</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Zu den Kontakten hinzufügen</translation>
    </message>
    <message>
        <source>Contact request sent.</source>
        <translation>Kontaktanfrage gesendet.</translation>
    </message>
    <message>
        <source>The request could not be sent. Check the chat key.</source>
        <translation>Die Anfrage konnte nicht gesendet werden. Prüfen Sie den Chat-Schlüssel.</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blockieren</translation>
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
        <translation>Sie sind noch keiner Community beigetreten.</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Stummgeschaltet</translation>
    </message>
    <message>
        <source>Notifications on</source>
        <translation>Benachrichtigungen an</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Personen einladen</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Public keys of the people to invite, one a line or separated by commas.</source>
        <translation>Öffentliche Schlüssel der einzuladenden Personen, einer pro Zeile oder durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>Public keys</source>
        <translation>Öffentliche Schlüssel</translation>
    </message>
    <message>
        <source>A message with the invitation (optional)</source>
        <translation>Eine Nachricht zur Einladung (optional)</translation>
    </message>
    <message>
        <source>Send invitations</source>
        <translation>Einladungen senden</translation>
    </message>
    <message>
        <source>Invitations sent.</source>
        <translation>Einladungen gesendet.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Leave %1?</source>
        <translation>%1 verlassen?</translation>
    </message>
    <message>
        <source>You will no longer see its channels or messages.</source>
        <translation>Sie sehen dann ihre Kanäle und Nachrichten nicht mehr.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SettingsContactsPage</name>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Send a contact request</source>
        <translation>Kontaktanfrage senden</translation>
    </message>
    <message>
        <source>Chat key (0x…)</source>
        <translation>Chat-Schlüssel (0x…)</translation>
    </message>
    <message>
        <source>Say who you are</source>
        <translation>Sagen Sie, wer Sie sind</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Anfrage senden</translation>
    </message>
    <message>
        <source>This person is in your contacts already.</source>
        <translation>Diese Person ist schon in Ihren Kontakten.</translation>
    </message>
    <message>
        <source>Contact request sent.</source>
        <translation>Kontaktanfrage gesendet.</translation>
    </message>
    <message>
        <source>The request could not be sent. Check the chat key.</source>
        <translation>Die Anfrage konnte nicht gesendet werden. Prüfen Sie den Chat-Schlüssel.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blockiert</translation>
    </message>
    <message>
        <source>No contacts yet.</source>
        <translation>Noch keine Kontakte.</translation>
    </message>
    <message>
        <source>No requests waiting for you.</source>
        <translation>Keine Anfragen warten auf Sie.</translation>
    </message>
    <message>
        <source>No requests waiting for others.</source>
        <translation>Keine Anfragen warten auf andere.</translation>
    </message>
    <message>
        <source>Nobody is blocked.</source>
        <translation>Niemand ist blockiert.</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verifiziert</translation>
    </message>
    <message>
        <source>untrustworthy</source>
        <translation>nicht vertrauenswürdig</translation>
    </message>
    <message>
        <source>asks you to verify your identity</source>
        <translation>bittet Sie, Ihre Identität zu verifizieren</translation>
    </message>
    <message>
        <source>identity check answered</source>
        <translation>Identitätsprüfung beantwortet</translation>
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
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Verify identity</source>
        <translation>Identität verifizieren</translation>
    </message>
    <message>
        <source>Remove mark</source>
        <translation>Markierung entfernen</translation>
    </message>
    <message>
        <source>Untrustworthy</source>
        <translation>Nicht vertrauenswürdig</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1 from your contacts?</source>
        <translation>%1 aus Ihren Kontakten entfernen?</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blockieren</translation>
    </message>
    <message>
        <source>Block %1? You will not get their messages.</source>
        <translation>%1 blockieren? Sie erhalten dann keine Nachrichten mehr von dieser Person.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Nicht mehr blockieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Only you see it.</source>
        <translation>Nur Sie sehen ihn.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>%1 asks you to verify your identity</source>
        <translation>%1 bittet Sie, Ihre Identität zu verifizieren</translation>
    </message>
    <message>
        <source>Verify %1&apos;s identity</source>
        <translation>Identität von %1 verifizieren</translation>
    </message>
    <message>
        <source>Question: </source>
        <translation>Frage: </translation>
    </message>
    <message>
        <source>Answer: </source>
        <translation>Antwort: </translation>
    </message>
    <message>
        <source>You have answered.</source>
        <translation>Sie haben geantwortet.</translation>
    </message>
    <message>
        <source>Waiting for the answer…</source>
        <translation>Warten auf die Antwort…</translation>
    </message>
    <message>
        <source>Answered: do you trust this answer?</source>
        <translation>Beantwortet: Vertrauen Sie dieser Antwort?</translation>
    </message>
    <message>
        <source>You marked the answer as trusted.</source>
        <translation>Sie haben die Antwort als vertrauenswürdig markiert.</translation>
    </message>
    <message>
        <source>You marked the answer as untrustworthy.</source>
        <translation>Sie haben die Antwort als nicht vertrauenswürdig markiert.</translation>
    </message>
    <message>
        <source>The request was declined.</source>
        <translation>Die Anfrage wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Ask a question only the real person can answer.</source>
        <translation>Stellen Sie eine Frage, die nur die echte Person beantworten kann.</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Ihre Frage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Send answer</source>
        <translation>Antwort senden</translation>
    </message>
    <message>
        <source>Send question</source>
        <translation>Frage senden</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>Anfrage zurückziehen</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>Vertrauenswürdig</translation>
    </message>
</context>
<context>
    <name>SettingsCurrencyList</name>
    <message>
        <source>Balances, prices, fees and charts of the wallet are shown in this currency.</source>
        <translation>Guthaben, Preise, Gebühren und Diagramme der Wallet werden in dieser Währung angezeigt.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No currency is known yet.</source>
        <translation>Noch ist keine Währung bekannt.</translation>
    </message>
    <message>
        <source>%1 could not be saved; amounts stay in %2.</source>
        <translation>%1 konnte nicht gespeichert werden; Beträge bleiben in %2.</translation>
    </message>
</context>
<context>
    <name>SettingsDevicesPage</name>
    <message>
        <source>The devices could not connect.</source>
        <translation>Die Geräte konnten sich nicht verbinden.</translation>
    </message>
    <message>
        <source>Connected to the other device.</source>
        <translation>Mit dem anderen Gerät verbunden.</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>Die Übertragung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Device details sent.</source>
        <translation>Gerätedetails gesendet.</translation>
    </message>
    <message>
        <source>Profile sent.</source>
        <translation>Profil gesendet.</translation>
    </message>
    <message>
        <source>Profile received.</source>
        <translation>Profil empfangen.</translation>
    </message>
    <message>
        <source>Details of the other device received.</source>
        <translation>Details des anderen Geräts empfangen.</translation>
    </message>
    <message>
        <source>The other device is set up.</source>
        <translation>Das andere Gerät ist eingerichtet.</translation>
    </message>
    <message>
        <source>Profile stored.</source>
        <translation>Profil gespeichert.</translation>
    </message>
    <message>
        <source>The other device could not be set up.</source>
        <translation>Das andere Gerät konnte nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>Pairing goes on…</source>
        <translation>Kopplung läuft weiter…</translation>
    </message>
    <message>
        <source>Pairing…</source>
        <translation>Kopplung läuft…</translation>
    </message>
    <message>
        <source>Pairing failed: %1</source>
        <translation>Kopplung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>Paired with %1. It is listed above.</source>
        <translation>Mit %1 gekoppelt. Es ist oben aufgeführt.</translation>
    </message>
    <message>
        <source>The profile was received. Log in to it on this device to use it.</source>
        <translation>Das Profil wurde empfangen. Melden Sie sich auf diesem Gerät damit an, um es zu verwenden.</translation>
    </message>
    <message>
        <source>Waiting for the other device…</source>
        <translation>Warten auf das andere Gerät…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>Your devices could not be synced.</source>
        <translation>Ihre Geräte konnten nicht synchronisiert werden.</translation>
    </message>
    <message>
        <source>This device could not be announced.</source>
        <translation>Dieses Gerät konnte nicht bekannt gegeben werden.</translation>
    </message>
    <message>
        <source>Pairing with that device could not be changed.</source>
        <translation>Die Kopplung mit diesem Gerät konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>No connection string: it was not confirmed.</source>
        <translation>Kein Verbindungscode: Er wurde nicht bestätigt.</translation>
    </message>
    <message>
        <source>No connection string: %1</source>
        <translation>Kein Verbindungscode: %1</translation>
    </message>
    <message>
        <source>Enter this string on the other device, or scan the code.</source>
        <translation>Geben Sie diesen Code auf dem anderen Gerät ein oder scannen Sie den QR-Code.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>The devices your profile runs on. Pairing a device shares your chats and settings with it.</source>
        <translation>Die Geräte, auf denen Ihr Profil läuft. Beim Koppeln werden Ihre Chats und Einstellungen mit dem Gerät geteilt.</translation>
    </message>
    <message>
        <source>Loading your devices…</source>
        <translation>Ihre Geräte werden geladen…</translation>
    </message>
    <message>
        <source>Your devices could not be loaded.</source>
        <translation>Ihre Geräte konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>No devices are listed yet.</source>
        <translation>Noch keine Geräte aufgeführt.</translation>
    </message>
    <message>
        <source>Unnamed device</source>
        <translation>Unbenanntes Gerät</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Dieses Gerät</translation>
    </message>
    <message>
        <source>Name this device</source>
        <translation>Dieses Gerät benennen</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Namen speichern</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Gekoppelt</translation>
    </message>
    <message>
        <source>Not paired</source>
        <translation>Nicht gekoppelt</translation>
    </message>
    <message>
        <source>Sync all devices</source>
        <translation>Alle Geräte synchronisieren</translation>
    </message>
    <message>
        <source>Your devices are being synced.</source>
        <translation>Ihre Geräte werden synchronisiert.</translation>
    </message>
    <message>
        <source>Announce this device</source>
        <translation>Dieses Gerät bekannt geben</translation>
    </message>
    <message>
        <source>This device was announced to your other devices.</source>
        <translation>Dieses Gerät wurde Ihren anderen Geräten bekannt gegeben.</translation>
    </message>
    <message>
        <source>Pair a device</source>
        <translation>Gerät koppeln</translation>
    </message>
    <message>
        <source>Give this profile to another device</source>
        <translation>Dieses Profil an ein anderes Gerät übertragen</translation>
    </message>
    <message>
        <source>Show connection string</source>
        <translation>Verbindungscode anzeigen</translation>
    </message>
    <message>
        <source>Confirm it is you to continue…</source>
        <translation>Bestätigen Sie, dass Sie es sind, um fortzufahren…</translation>
    </message>
    <message>
        <source>No connection string</source>
        <translation>Kein Verbindungscode</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Take a profile from another device</source>
        <translation>Profil von einem anderen Gerät übernehmen</translation>
    </message>
    <message>
        <source>Connection string of the other device</source>
        <translation>Verbindungscode des anderen Geräts</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>This is not a connection string: %1</source>
        <translation>Das ist kein Verbindungscode: %1</translation>
    </message>
</context>
<context>
    <name>SettingsEnsPage</name>
    <message>
        <source>This name is available.</source>
        <translation>Dieser Name ist verfügbar.</translation>
    </message>
    <message>
        <source>This name is taken by someone else.</source>
        <translation>Dieser Name ist bereits vergeben.</translation>
    </message>
    <message>
        <source>You own this name. You can connect it to your chat key.</source>
        <translation>Dieser Name gehört Ihnen. Sie können ihn mit Ihrem Chat-Schlüssel verbinden.</translation>
    </message>
    <message>
        <source>This name is already connected to your chat key.</source>
        <translation>Dieser Name ist bereits mit Ihrem Chat-Schlüssel verbunden.</translation>
    </message>
    <message>
        <source>You own this name, but it points to another key.</source>
        <translation>Dieser Name gehört Ihnen, verweist aber auf einen anderen Schlüssel.</translation>
    </message>
    <message>
        <source>This name is already in your list.</source>
        <translation>Dieser Name ist schon in Ihrer Liste.</translation>
    </message>
    <message>
        <source>The name could not be checked.</source>
        <translation>Der Name konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Chain %1</source>
        <translation>Blockchain %1</translation>
    </message>
    <message>
        <source>Register %1</source>
        <translation>%1 registrieren</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>%1 freigeben</translation>
    </message>
    <message>
        <source>Connect %1 to your chat key</source>
        <translation>%1 mit Ihrem Chat-Schlüssel verbinden</translation>
    </message>
    <message>
        <source>The resolver of %1</source>
        <translation>Der Resolver von %1</translation>
    </message>
    <message>
        <source>ENS registrar</source>
        <translation>ENS-Registrar</translation>
    </message>
    <message>
        <source>Confirm it is you to send the transaction…</source>
        <translation>Bestätigen Sie, dass Sie es sind, um die Transaktion zu senden…</translation>
    </message>
    <message>
        <source>Sent, waiting for the chain.</source>
        <translation>Gesendet, wartet auf die Blockchain.</translation>
    </message>
    <message>
        <source>Nothing was sent: it was not confirmed.</source>
        <translation>Es wurde nichts gesendet: Es wurde nicht bestätigt.</translation>
    </message>
    <message>
        <source>The transaction failed: %1</source>
        <translation>Die Transaktion ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 is confirmed.</source>
        <translation>%1 ist bestätigt.</translation>
    </message>
    <message>
        <source>The transaction for %1 was reverted.</source>
        <translation>Die Transaktion für %1 wurde rückgängig gemacht.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>ENS usernames</source>
        <translation>ENS-Namen</translation>
    </message>
    <message>
        <source>Find a name</source>
        <translation>Namen suchen</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>Network fee about %1</source>
        <translation>Netzwerkgebühr etwa %1</translation>
    </message>
    <message>
        <source>Register %1.velkor.eth</source>
        <translation>%1.velkor.eth registrieren</translation>
    </message>
    <message>
        <source>Connect %1 to my chat key</source>
        <translation>%1 mit meinem Chat-Schlüssel verbinden</translation>
    </message>
    <message>
        <source>My names</source>
        <translation>Meine Namen</translation>
    </message>
    <message>
        <source>You have no ENS names yet.</source>
        <translation>Sie haben noch keine ENS-Namen.</translation>
    </message>
    <message>
        <source>Pending…</source>
        <translation>Ausstehend…</translation>
    </message>
    <message>
        <source>Shown as my name</source>
        <translation>Als mein Name angezeigt</translation>
    </message>
    <message>
        <source>Show as my name</source>
        <translation>Als meinen Namen anzeigen</translation>
    </message>
    <message>
        <source>Set key</source>
        <translation>Schlüssel setzen</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Freigeben</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>The name could not be removed.</source>
        <translation>Der Name konnte nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>SettingsLanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of menus, buttons and messages of the app.</source>
        <translation>Die Sprache der Menüs, Schaltflächen und Meldungen der App.</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Am kleinsten</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Am größten</translation>
    </message>
    <message>
        <source>No other language is installed.</source>
        <translation>Keine andere Sprache ist installiert.</translation>
    </message>
    <message>
        <source>This language could not be switched on.</source>
        <translation>Diese Sprache konnte nicht eingeschaltet werden.</translation>
    </message>
    <message>
        <source>The new language applies after a restart.</source>
        <translation>Die neue Sprache gilt nach einem Neustart.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>The size of the text on every screen.</source>
        <translation>Die Größe des Textes auf allen Bildschirmen.</translation>
    </message>
</context>
<context>
    <name>SettingsMondrelPage</name>
    <message>
        <source>Account not in this wallet %1</source>
        <translation>Konto nicht in dieser Wallet %1</translation>
    </message>
    <message>
        <source>Smart cards</source>
        <translation>Smartcards</translation>
    </message>
    <message>
        <source>Keep the keys of a key pair on a smart card: signing then needs the card and its PIN.</source>
        <translation>Bewahren Sie die Schlüssel eines Schlüsselpaars auf einer Smartcard auf: Zum Signieren braucht es dann die Karte und ihre PIN.</translation>
    </message>
    <message>
        <source>A smart-card operation is still open. Finish or cancel it first.</source>
        <translation>Ein Smartcard-Vorgang ist noch offen. Schließen Sie ihn zuerst ab oder brechen Sie ihn ab.</translation>
    </message>
    <message>
        <source>Set up or import</source>
        <translation>Einrichten oder importieren</translation>
    </message>
    <message>
        <source>Move a key pair onto a card</source>
        <translation>Schlüsselpaar auf eine Karte verschieben</translation>
    </message>
    <message>
        <source>New key pair on a card</source>
        <translation>Neues Schlüsselpaar auf einer Karte</translation>
    </message>
    <message>
        <source>Seed phrase onto a card</source>
        <translation>Seed-Phrase auf eine Karte</translation>
    </message>
    <message>
        <source>Import a card&apos;s key pair</source>
        <translation>Schlüsselpaar einer Karte importieren</translation>
    </message>
    <message>
        <source>Show a card&apos;s content</source>
        <translation>Inhalt einer Karte anzeigen</translation>
    </message>
    <message>
        <source>Factory reset a card</source>
        <translation>Karte auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Key pairs on smart cards</source>
        <translation>Schlüsselpaare auf Smartcards</translation>
    </message>
    <message>
        <source>No key pair of this profile is kept on a smart card yet.</source>
        <translation>Noch kein Schlüsselpaar dieses Profils liegt auf einer Smartcard.</translation>
    </message>
    <message>
        <source>%1, none locked.</source>
        <translation>%1, keines gesperrt.</translation>
    </message>
    <message>
        <source>%1 key pair</source>
        <translation>%1 Schlüsselpaar</translation>
    </message>
    <message>
        <source>%1 key pairs</source>
        <translation>%1 Schlüsselpaare</translation>
    </message>
    <message>
        <source>%1, %2 locked.</source>
        <translation>%1, %2 gesperrt.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>%1 account</source>
        <translation>%1 Konto</translation>
    </message>
    <message>
        <source>%1 accounts</source>
        <translation>%1 Konten</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Cards of %1</source>
        <translation>Karten von %1</translation>
    </message>
    <message>
        <source>No card of this key pair is known any more.</source>
        <translation>Keine Karte dieses Schlüsselpaars ist mehr bekannt.</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Entsperrt</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>PIN ändern</translation>
    </message>
    <message>
        <source>Change PUK</source>
        <translation>PUK ändern</translation>
    </message>
    <message>
        <source>New pairing code</source>
        <translation>Neuer Kopplungscode</translation>
    </message>
    <message>
        <source>Make a backup copy</source>
        <translation>Sicherungskopie erstellen</translation>
    </message>
</context>
<context>
    <name>SettingsNotificationsPage</name>
    <message>
        <source>Alert me</source>
        <translation>Benachrichtigen</translation>
    </message>
    <message>
        <source>Quietly</source>
        <translation>Lautlos</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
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
        <translation>Gruppenchat</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Send a test notification</source>
        <translation>Testbenachrichtigung senden</translation>
    </message>
    <message>
        <source>Test notification</source>
        <translation>Testbenachrichtigung</translation>
    </message>
    <message>
        <source>Notifications reach you.</source>
        <translation>Benachrichtigungen erreichen Sie.</translation>
    </message>
    <message>
        <source>Sent. It shows if your desktop allows notifications.</source>
        <translation>Gesendet. Sie erscheint, wenn Ihr Desktop Benachrichtigungen zulässt.</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Ausnahmen</translation>
    </message>
    <message>
        <source>You have no communities or chats yet.</source>
        <translation>Sie haben noch keine Communities oder Chats.</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source> · own rules</source>
        <translation> · eigene Regeln</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Mentions of me</source>
        <translation>Erwähnungen von mir</translation>
    </message>
    <message>
        <source>@everyone</source>
        <translation>@everyone</translation>
    </message>
    <message>
        <source>Other messages</source>
        <translation>Andere Nachrichten</translation>
    </message>
</context>
<context>
    <name>SettingsPrivacyPage</name>
    <message>
        <source>Your password has been changed.</source>
        <translation>Ihr Passwort wurde geändert.</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>Das Passwort konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Your PIN is kept in the keychain.</source>
        <translation>Ihre PIN wird im Schlüsselbund aufbewahrt.</translation>
    </message>
    <message>
        <source>Your PIN is no longer in the keychain.</source>
        <translation>Ihre PIN ist nicht mehr im Schlüsselbund.</translation>
    </message>
    <message>
        <source>Your password is kept in the keychain.</source>
        <translation>Ihr Passwort wird im Schlüsselbund aufbewahrt.</translation>
    </message>
    <message>
        <source>Your password is no longer in the keychain.</source>
        <translation>Ihr Passwort ist nicht mehr im Schlüsselbund.</translation>
    </message>
    <message>
        <source>The keychain was not changed.</source>
        <translation>Der Schlüsselbund wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Saving to the keychain…</source>
        <translation>Wird im Schlüsselbund gespeichert…</translation>
    </message>
    <message>
        <source>Privacy and security</source>
        <translation>Datenschutz und Sicherheit</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
    <message>
        <source>Type your current password.</source>
        <translation>Geben Sie Ihr aktuelles Passwort ein.</translation>
    </message>
    <message>
        <source>The new password needs at least 10 characters.</source>
        <translation>Das neue Passwort braucht mindestens 10 Zeichen.</translation>
    </message>
    <message>
        <source>The new passwords do not match.</source>
        <translation>Die neuen Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>The new password is the current one.</source>
        <translation>Das neue Passwort ist das aktuelle.</translation>
    </message>
    <message>
        <source>Changing the password…</source>
        <translation>Passwort wird geändert…</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Seed-Phrase</translation>
    </message>
    <message>
        <source>Keychain</source>
        <translation>Schlüsselbund</translation>
    </message>
    <message>
        <source>Keep my card PIN in the keychain to log in without typing it</source>
        <translation>Meine Karten-PIN im Schlüsselbund aufbewahren, um mich ohne Eingabe anzumelden</translation>
    </message>
    <message>
        <source>Keep my password in the keychain to log in without typing it</source>
        <translation>Mein Passwort im Schlüsselbund aufbewahren, um mich ohne Eingabe anzumelden</translation>
    </message>
    <message>
        <source>Confirm it is you to continue…</source>
        <translation>Bestätigen Sie, dass Sie es sind, um fortzufahren…</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Accept messages from my contacts only</source>
        <translation>Nur Nachrichten von meinen Kontakten annehmen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Back up my profile now</source>
        <translation>Mein Profil jetzt sichern</translation>
    </message>
    <message>
        <source>Backup sent.</source>
        <translation>Sicherung gesendet.</translation>
    </message>
    <message>
        <source>The backup could not be made.</source>
        <translation>Die Sicherung konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>SettingsProfilePage</name>
    <message>
        <source>Bio saved.</source>
        <translation>Bio gespeichert.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Share your profile</source>
        <translation>Ihr Profil teilen</translation>
    </message>
    <message>
        <source>Anyone with your chat key or link can start a chat with you.</source>
        <translation>Jeder mit Ihrem Chat-Schlüssel oder Link kann einen Chat mit Ihnen beginnen.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Choose picture…</source>
        <translation>Bild wählen…</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Picture removed.</source>
        <translation>Bild entfernt.</translation>
    </message>
    <message>
        <source>or type the path of a picture file</source>
        <translation>oder geben Sie den Pfad einer Bilddatei ein</translation>
    </message>
    <message>
        <source>Choose a profile picture</source>
        <translation>Profilbild wählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.webp *.gif)</translation>
    </message>
    <message>
        <source>Drag and zoom to choose the part to keep.</source>
        <translation>Ziehen und zoomen Sie, um den Ausschnitt zu wählen.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Picture saved.</source>
        <translation>Bild gespeichert.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This file could not be read as a picture.</source>
        <translation>Diese Datei konnte nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Namen speichern</translation>
    </message>
    <message>
        <source>A display name has at least 5 characters.</source>
        <translation>Ein Anzeigename hat mindestens 5 Zeichen.</translation>
    </message>
    <message>
        <source>Bio</source>
        <translation>Bio</translation>
    </message>
    <message>
        <source>Tell others about yourself</source>
        <translation>Erzählen Sie anderen von sich</translation>
    </message>
    <message>
        <source>Save bio</source>
        <translation>Bio speichern</translation>
    </message>
    <message>
        <source>The bio could not be saved.</source>
        <translation>Die Bio konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Social links</source>
        <translation>Social-Media-Links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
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
        <translation>Link hinzufügen</translation>
    </message>
    <message>
        <source>This link is on the list already.</source>
        <translation>Dieser Link ist schon in der Liste.</translation>
    </message>
    <message>
        <source>Save links</source>
        <translation>Links speichern</translation>
    </message>
    <message>
        <source>Links saved.</source>
        <translation>Links gespeichert.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Privacy and security</source>
        <translation>Datenschutz und Sicherheit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>Diese Seite gibt es in dieser Version noch nicht.</translation>
    </message>
    <message>
        <source>Language and text</source>
        <translation>Sprache und Text</translation>
    </message>
    <message>
        <source>History nodes</source>
        <translation>Verlaufsknoten</translation>
    </message>
    <message>
        <source>Messaging nodes</source>
        <translation>Nachrichtenknoten</translation>
    </message>
    <message>
        <source>ENS usernames</source>
        <translation>ENS-Namen</translation>
    </message>
    <message>
        <source>Communities</source>
        <translation>Communities</translation>
    </message>
    <message>
        <source>Smart card</source>
        <translation>Smartcard</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Back up your seed phrase</source>
        <translation>Seed-Phrase sichern</translation>
    </message>
</context>
<context>
    <name>SettingsSyncPage</name>
    <message>
        <source>History nodes</source>
        <translation>Verlaufsknoten</translation>
    </message>
    <message>
        <source>History nodes keep your chats&apos; messages while you are offline and send them when you come back.</source>
        <translation>Verlaufsknoten bewahren die Nachrichten Ihrer Chats auf, während Sie offline sind, und senden sie, wenn Sie zurück sind.</translation>
    </message>
    <message>
        <source>Use history nodes</source>
        <translation>Verlaufsknoten verwenden</translation>
    </message>
    <message>
        <source>No history node is in use yet.</source>
        <translation>Noch kein Verlaufsknoten in Verwendung.</translation>
    </message>
    <message>
        <source>In use: %1</source>
        <translation>In Verwendung: %1</translation>
    </message>
    <message>
        <source>Choose a node automatically</source>
        <translation>Knoten automatisch wählen</translation>
    </message>
    <message>
        <source>Pick the node to use on this fleet.</source>
        <translation>Wählen Sie den Knoten für diese Flotte.</translation>
    </message>
    <message>
        <source>No history nodes are known on this fleet.</source>
        <translation>Auf dieser Flotte sind keine Verlaufsknoten bekannt.</translation>
    </message>
    <message>
        <source>Use this node</source>
        <translation>Diesen Knoten verwenden</translation>
    </message>
    <message>
        <source>The node could not be pinned. Try again.</source>
        <translation>Der Knoten konnte nicht festgelegt werden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 is pinned on this fleet. The switch shows above once the node answers.</source>
        <translation>%1 ist für diese Flotte festgelegt. Der Wechsel erscheint oben, sobald der Knoten antwortet.</translation>
    </message>
    <message>
        <source>Add a node</source>
        <translation>Knoten hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>/dns4/host/tcp/30303/p2p/16Uiu2… or enr:…</source>
        <translation>/dns4/host/tcp/30303/p2p/16Uiu2… oder enr:…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Node added.</source>
        <translation>Knoten hinzugefügt.</translation>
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
        <translation>Konten</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>Netzwerke</translation>
    </message>
    <message>
        <source>There are no wallet accounts.</source>
        <translation>Es gibt keine Wallet-Konten.</translation>
    </message>
    <message>
        <source>%1 account from the same key</source>
        <translation>%1 Konto aus demselben Schlüssel</translation>
    </message>
    <message>
        <source>%1 accounts from the same key</source>
        <translation>%1 Konten aus demselben Schlüssel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Kontoname</translation>
    </message>
    <message>
        <source>An account needs a name.</source>
        <translation>Ein Konto braucht einen Namen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Use test networks</source>
        <translation>Testnetzwerke verwenden</translation>
    </message>
    <message>
        <source>The network mode could not be changed.</source>
        <translation>Der Netzwerkmodus konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>The wallet works on test networks.</source>
        <translation>Die Wallet arbeitet mit Testnetzwerken.</translation>
    </message>
    <message>
        <source>The wallet works on main networks.</source>
        <translation>Die Wallet arbeitet mit Hauptnetzwerken.</translation>
    </message>
    <message>
        <source>chain %1, layer %2</source>
        <translation>Blockchain %1, Layer %2</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>The account leaves this wallet. Its funds stay on the chain.</source>
        <translation>Das Konto wird aus dieser Wallet entfernt. Sein Guthaben bleibt auf der Blockchain.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
</context>
<context>
    <name>SettingsZuvoNodesPage</name>
    <message>
        <source>Messaging nodes</source>
        <translation>Nachrichtenknoten</translation>
    </message>
    <message>
        <source>The nodes your messages travel through.</source>
        <translation>Die Knoten, über die Ihre Nachrichten laufen.</translation>
    </message>
    <message>
        <source>No messaging nodes are configured.</source>
        <translation>Keine Nachrichtenknoten eingerichtet.</translation>
    </message>
    <message>
        <source>Add a node</source>
        <translation>Knoten hinzufügen</translation>
    </message>
    <message>
        <source>/dns4/host/tcp/30303/p2p/16Uiu2… or enrtree://…</source>
        <translation>/dns4/host/tcp/30303/p2p/16Uiu2… oder enrtree://…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Node added. It is used from the next start.</source>
        <translation>Knoten hinzugefügt. Er wird ab dem nächsten Start verwendet.</translation>
    </message>
</context>
<context>
    <name>ShareProfilePanel</name>
    <message>
        <source>Chat key</source>
        <translation>Chat-Schlüssel</translation>
    </message>
    <message>
        <source>Full chat key</source>
        <translation>Vollständiger Chat-Schlüssel</translation>
    </message>
    <message>
        <source>Profile link</source>
        <translation>Profil-Link</translation>
    </message>
    <message>
        <source>Scanning it opens this profile.</source>
        <translation>Ein Scan öffnet dieses Profil.</translation>
    </message>
</context>
<context>
    <name>ShellTopBar</name>
    <message>
        <source>Find a chat</source>
        <translation>Chat suchen</translation>
    </message>
    <message>
        <source>Open a link: velkor-app://…</source>
        <translation>Einen Link öffnen: velkor-app://…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>SigningDialog</name>
    <message>
        <source>Send a transaction?</source>
        <translation>Transaktion senden?</translation>
    </message>
    <message>
        <source>Sign this message?</source>
        <translation>Diese Nachricht signieren?</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>Höchstens %1</translation>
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
        <translation>Höchstens %1 ETH (%2)</translation>
    </message>
    <message>
        <source>At most %1 ETH</source>
        <translation>Höchstens %1 ETH</translation>
    </message>
    <message>
        <source>Cannot be estimated: %1</source>
        <translation>Nicht abschätzbar: %1</translation>
    </message>
    <message>
        <source>Estimating…</source>
        <translation>Wird geschätzt…</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Message (not text, shown as hex)</source>
        <translation>Nachricht (kein Text, als Hex angezeigt)</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>A new contract</source>
        <translation>Ein neuer Vertrag</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Token contract</source>
        <translation>Token-Vertrag</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Blockchain</translation>
    </message>
    <message>
        <source>%1 (chain %2)</source>
        <translation>%1 (Blockchain %2)</translation>
    </message>
    <message>
        <source>Chain %1</source>
        <translation>Blockchain %1</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Contract data</source>
        <translation>Vertragsdaten</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signieren</translation>
    </message>
</context>
<context>
    <name>SpectatePopup</name>
    <message>
        <source>Show a community?</source>
        <translation>Community anzeigen?</translation>
    </message>
    <message>
        <source>A link asks to show a community you have not joined. Show it?</source>
        <translation>Ein Link möchte eine Community anzeigen, der Sie nicht beigetreten sind. Anzeigen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>StartupDetails</name>
    <message>
        <source>Sync code</source>
        <translation>Sync-Code</translation>
    </message>
    <message>
        <source>The sync code from the other device</source>
        <translation>Der Sync-Code vom anderen Gerät</translation>
    </message>
    <message>
        <source>Transfer: %1</source>
        <translation>Übertragung: %1</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>transferring</source>
        <translation>wird übertragen</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Gerät: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Smart-card data flags: %1</source>
        <translation>Smartcard-Datenflags: %1</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Enter a display name</source>
        <translation>Geben Sie einen Anzeigenamen ein</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Geben Sie ein Passwort ein</translation>
    </message>
    <message>
        <source>Your password needs at least %1 characters; this one has %2.</source>
        <translation>Ihr Passwort braucht mindestens %1 Zeichen; dieses hat %2.</translation>
    </message>
    <message>
        <source>This seed phrase is not valid</source>
        <translation>Diese Seed-Phrase ist ungültig</translation>
    </message>
    <message>
        <source>The PINs differ</source>
        <translation>Die PINs stimmen nicht überein</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>Fehler (%1): %2</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Anmeldung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Keychain: %1 (%2)</source>
        <translation>Schlüsselbund: %1 (%2)</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>How others see you, for example Alex</source>
        <translation>Wie andere Sie sehen, zum Beispiel Alex</translation>
    </message>
    <message>
        <source>Chat key: %1</source>
        <translation>Chat-Schlüssel: %1</translation>
    </message>
    <message>
        <source>Opening your profile…</source>
        <translation>Ihr Profil wird geöffnet…</translation>
    </message>
</context>
<context>
    <name>StartupScreenTable</name>
    <message>
        <source>Allow notifications</source>
        <translation>Benachrichtigungen erlauben</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>I am new to Velkor</source>
        <translation>Ich bin neu bei Velkor</translation>
    </message>
    <message>
        <source>I already use Velkor</source>
        <translation>Ich nutze Velkor bereits</translation>
    </message>
    <message>
        <source>Get your keys</source>
        <translation>Ihre Schlüssel</translation>
    </message>
    <message>
        <source>Generate new keys</source>
        <translation>Neue Schlüssel erzeugen</translation>
    </message>
    <message>
        <source>Generate keys on a smart card</source>
        <translation>Schlüssel auf einer Smartcard erzeugen</translation>
    </message>
    <message>
        <source>Import a seed phrase</source>
        <translation>Seed-Phrase importieren</translation>
    </message>
    <message>
        <source>Existing user</source>
        <translation>Sie nutzen Velkor bereits</translation>
    </message>
    <message>
        <source>Sync with another device</source>
        <translation>Mit einem anderen Gerät synchronisieren</translation>
    </message>
    <message>
        <source>Recover my profile</source>
        <translation>Mein Profil wiederherstellen</translation>
    </message>
    <message>
        <source>Recover your profile</source>
        <translation>Ihr Profil wiederherstellen</translation>
    </message>
    <message>
        <source>Use my smart card</source>
        <translation>Meine Smartcard verwenden</translation>
    </message>
    <message>
        <source>Enter my seed phrase</source>
        <translation>Meine Seed-Phrase eingeben</translation>
    </message>
    <message>
        <source>Your profile</source>
        <translation>Ihr Profil</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Same chat key</source>
        <translation>Derselbe Chat-Schlüssel</translation>
    </message>
    <message>
        <source>Your chat key</source>
        <translation>Ihr Chat-Schlüssel</translation>
    </message>
    <message>
        <source>Create a password</source>
        <translation>Passwort erstellen</translation>
    </message>
    <message>
        <source>Confirm your password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Type my seed phrase</source>
        <translation>Meine Seed-Phrase eingeben</translation>
    </message>
    <message>
        <source>Load it into a smart card</source>
        <translation>Auf eine Smartcard laden</translation>
    </message>
    <message>
        <source>Enter your seed phrase</source>
        <translation>Geben Sie Ihre Seed-Phrase ein</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>This seed phrase belongs to another profile</source>
        <translation>Diese Seed-Phrase gehört zu einem anderen Profil</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Keep the password in the keychain?</source>
        <translation>Passwort im Schlüsselbund aufbewahren?</translation>
    </message>
    <message>
        <source>Yes, keep it</source>
        <translation>Ja, aufbewahren</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>Nein, danke</translation>
    </message>
    <message>
        <source>The smart-card service is not running</source>
        <translation>Der Smartcard-Dienst läuft nicht</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Plug in a card reader</source>
        <translation>Schließen Sie ein Kartenlesegerät an</translation>
    </message>
    <message>
        <source>Insert your smart card</source>
        <translation>Stecken Sie Ihre Smartcard ein</translation>
    </message>
    <message>
        <source>Smart card inserted</source>
        <translation>Smartcard eingesteckt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Reading the smart card</source>
        <translation>Smartcard wird gelesen</translation>
    </message>
    <message>
        <source>Smart card recognized</source>
        <translation>Smartcard erkannt</translation>
    </message>
    <message>
        <source>This is not the right smart card</source>
        <translation>Das ist nicht die richtige Smartcard</translation>
    </message>
    <message>
        <source>Create a PIN (6 digits)</source>
        <translation>PIN erstellen (6 Ziffern)</translation>
    </message>
    <message>
        <source>Repeat the PIN</source>
        <translation>PIN wiederholen</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>PIN festlegen</translation>
    </message>
    <message>
        <source>PIN set</source>
        <translation>PIN festgelegt</translation>
    </message>
    <message>
        <source>Enter the smart card&apos;s PIN</source>
        <translation>Geben Sie die PIN der Smartcard ein</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Wrong PIN</source>
        <translation>Falsche PIN</translation>
    </message>
    <message>
        <source>Enter the PUK</source>
        <translation>Geben Sie die PUK ein</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Wrong PUK</source>
        <translation>Falsche PUK</translation>
    </message>
    <message>
        <source>Write down your seed phrase</source>
        <translation>Schreiben Sie Ihre Seed-Phrase auf</translation>
    </message>
    <message>
        <source>I wrote it down</source>
        <translation>Ich habe sie aufgeschrieben</translation>
    </message>
    <message>
        <source>Confirm words of your seed phrase</source>
        <translation>Wörter Ihrer Seed-Phrase bestätigen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>This smart card already holds keys</source>
        <translation>Diese Smartcard enthält bereits Schlüssel</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Use the keys on it</source>
        <translation>Die Schlüssel darauf verwenden</translation>
    </message>
    <message>
        <source>This smart card is empty</source>
        <translation>Diese Smartcard ist leer</translation>
    </message>
    <message>
        <source>This is not a Velkor smart card</source>
        <translation>Das ist keine Velkor-Smartcard</translation>
    </message>
    <message>
        <source>This smart card is locked</source>
        <translation>Diese Smartcard ist gesperrt</translation>
    </message>
    <message>
        <source>Recover the smart card</source>
        <translation>Smartcard wiederherstellen</translation>
    </message>
    <message>
        <source>With the seed phrase</source>
        <translation>Mit der Seed-Phrase</translation>
    </message>
    <message>
        <source>With the PUK</source>
        <translation>Mit der PUK</translation>
    </message>
    <message>
        <source>No pairing slots left on the card</source>
        <translation>Keine Kopplungsplätze mehr auf der Karte</translation>
    </message>
    <message>
        <source>No PIN attempts left</source>
        <translation>Keine PIN-Versuche mehr</translation>
    </message>
    <message>
        <source>No PUK attempts left</source>
        <translation>Keine PUK-Versuche mehr</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Geben Sie Ihre PIN ein</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Geben Sie Ihr Passwort ein</translation>
    </message>
    <message>
        <source>PIN verified</source>
        <translation>PIN bestätigt</translation>
    </message>
    <message>
        <source>This is not the card of this profile</source>
        <translation>Das ist nicht die Karte dieses Profils</translation>
    </message>
    <message>
        <source>Create a profile on it</source>
        <translation>Ein Profil darauf erstellen</translation>
    </message>
    <message>
        <source>Your profile now uses a password</source>
        <translation>Ihr Profil verwendet jetzt ein Passwort</translation>
    </message>
    <message>
        <source>Fetching your profile</source>
        <translation>Ihr Profil wird abgerufen</translation>
    </message>
    <message>
        <source>Your profile arrived</source>
        <translation>Ihr Profil ist angekommen</translation>
    </message>
    <message>
        <source>Fetching took too long</source>
        <translation>Das Abrufen hat zu lange gedauert</translation>
    </message>
    <message>
        <source>Your profile was not found</source>
        <translation>Ihr Profil wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Create it again</source>
        <translation>Neu erstellen</translation>
    </message>
    <message>
        <source>Lost your smart card?</source>
        <translation>Smartcard verloren?</translation>
    </message>
    <message>
        <source>Use a new card</source>
        <translation>Eine neue Karte verwenden</translation>
    </message>
    <message>
        <source>Use a password instead</source>
        <translation>Stattdessen ein Passwort verwenden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronisierung</translation>
    </message>
</context>
<context>
    <name>StickerBuyPanel</name>
    <message>
        <source>%1 (%2) at %3 gwei</source>
        <translation>%1 (%2) bei %3 gwei</translation>
    </message>
    <message>
        <source>Chain %1</source>
        <translation>Blockchain %1</translation>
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
        <translation>Bestätigen Sie mit Ihrem Passwort, um das Paket zu kaufen…</translation>
    </message>
    <message>
        <source>Sent, waiting for the chain: the pack stays pending until the purchase is mined.</source>
        <translation>Gesendet, wartet auf die Blockchain: Das Paket bleibt ausstehend, bis der Kauf in einem Block steht.</translation>
    </message>
    <message>
        <source>Nothing was bought: the password was not confirmed.</source>
        <translation>Es wurde nichts gekauft: Das Passwort wurde nicht bestätigt.</translation>
    </message>
    <message>
        <source>The password is not right. Nothing was bought.</source>
        <translation>Das Passwort ist falsch. Es wurde nichts gekauft.</translation>
    </message>
    <message>
        <source>Purchase failed: %1</source>
        <translation>Kauf fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Buy %1</source>
        <translation>%1 kaufen</translation>
    </message>
    <message>
        <source>Stickers are unavailable: no wallet account, token or network for stickers.</source>
        <translation>Sticker sind nicht verfügbar: Es gibt kein Wallet-Konto, keinen Token oder kein Netzwerk für Sticker.</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Paid from</source>
        <translation>Bezahlt von</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation>wird geschätzt…</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Netzwerkgebühr</translation>
    </message>
    <message>
        <source>fees unavailable</source>
        <translation>Gebühren nicht verfügbar</translation>
    </message>
    <message>
        <source>Not enough %1: this pack costs %2 and the account holds %3.</source>
        <translation>Nicht genug %1: Dieses Paket kostet %2, und das Konto hat %3.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Review the purchase of %1</source>
        <translation>Kauf von %1 prüfen</translation>
    </message>
    <message>
        <source>Sticker market</source>
        <translation>Sticker-Markt</translation>
    </message>
</context>
<context>
    <name>StickerMarket</name>
    <message>
        <source>The pack is installed.</source>
        <translation>Das Paket ist installiert.</translation>
    </message>
    <message>
        <source>Purchase confirmed. The pack is installed.</source>
        <translation>Kauf bestätigt. Das Paket ist installiert.</translation>
    </message>
    <message>
        <source>Purchase failed: the transaction was reverted.</source>
        <translation>Kauf fehlgeschlagen: Die Transaktion wurde rückgängig gemacht.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Sticker market</source>
        <translation>Sticker-Markt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stickers are unavailable.</source>
        <translation>Sticker sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>Loading sticker packs…</source>
        <translation>Sticker-Pakete werden geladen…</translation>
    </message>
    <message>
        <source>The sticker packs could not be loaded.</source>
        <translation>Die Sticker-Pakete konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Kostenlos</translation>
    </message>
    <message>
        <source>%1 VLK</source>
        <translation>%1 VLK</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>by %1 · %2</source>
        <translation>von %1 · %2</translation>
    </message>
    <message>
        <source>free</source>
        <translation>kostenlos</translation>
    </message>
    <message>
        <source>Pending…</source>
        <translation>Ausstehend…</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>The pack is uninstalled.</source>
        <translation>Das Paket ist deinstalliert.</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Wird installiert…</translation>
    </message>
</context>
<context>
    <name>StickerPicker</name>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Stickers are unavailable.</source>
        <translation>Sticker sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>No recent stickers yet. Pick one from a pack, or get stickers.</source>
        <translation>Noch keine zuletzt verwendeten Sticker. Wählen Sie einen aus einem Paket oder holen Sie sich Sticker.</translation>
    </message>
    <message>
        <source>This pack has no stickers.</source>
        <translation>Dieses Paket enthält keine Sticker.</translation>
    </message>
    <message>
        <source>Get stickers</source>
        <translation>Sticker holen</translation>
    </message>
</context>
<context>
    <name>TokenHistoryDialog</name>
    <message>
        <source>7D</source>
        <translation>7T</translation>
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
        <translation>1J</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Choose one account to see its balance history.</source>
        <translation>Wählen Sie ein Konto, um seinen Guthabenverlauf zu sehen.</translation>
    </message>
    <message>
        <source>Loading the history…</source>
        <translation>Verlauf wird geladen…</translation>
    </message>
    <message>
        <source>No history has come for this range.</source>
        <translation>Für diesen Zeitraum ist kein Verlauf eingetroffen.</translation>
    </message>
    <message>
        <source>The history could not be loaded: %1</source>
        <translation>Der Verlauf konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>No history for this range.</source>
        <translation>Kein Verlauf für diesen Zeitraum.</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Guthaben</translation>
    </message>
</context>
<context>
    <name>TokenPermissionPopup</name>
    <message>
        <source>Name at least one token to hold.</source>
        <translation>Nennen Sie mindestens einen Token, der zu halten ist.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Choose the channels it opens.</source>
        <translation>Wählen Sie die Kanäle, die sie öffnet.</translation>
    </message>
    <message>
        <source>New permission</source>
        <translation>Neue Berechtigung</translation>
    </message>
    <message>
        <source>Edit the permission</source>
        <translation>Berechtigung bearbeiten</translation>
    </message>
    <message>
        <source>It grants</source>
        <translation>Sie gewährt</translation>
    </message>
    <message>
        <source>To whoever holds</source>
        <translation>Jedem, der hält</translation>
    </message>
    <message>
        <source>Amount of %1</source>
        <translation>Menge von %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>And another token</source>
        <translation>Und noch ein Token</translation>
    </message>
    <message>
        <source>Add a token</source>
        <translation>Token hinzufügen</translation>
    </message>
    <message>
        <source>In the channels</source>
        <translation>In den Kanälen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>TransactionCommandCard</name>
    <message>
        <source>Transaction %1</source>
        <translation>Transaktion %1</translation>
    </message>
    <message>
        <source>Show in wallet</source>
        <translation>In der Wallet zeigen</translation>
    </message>
    <message>
        <source>Account to receive into</source>
        <translation>Konto für den Empfang</translation>
    </message>
    <message>
        <source>Share address</source>
        <translation>Adresse teilen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Accept and pay</source>
        <translation>Annehmen und zahlen</translation>
    </message>
    <message>
        <source>The wallet cannot be opened here.</source>
        <translation>Die Wallet lässt sich hier nicht öffnen.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>TransactionCommands</name>
    <message>
        <source>You asked for an address to send %1 to.</source>
        <translation>Sie haben um eine Adresse gebeten, um %1 dorthin zu senden.</translation>
    </message>
    <message>
        <source>%1 wants to send you %2 and asks for an address.</source>
        <translation>%1 möchte Ihnen %2 senden und bittet um eine Adresse.</translation>
    </message>
    <message>
        <source>You declined to share an address for %1.</source>
        <translation>Sie haben abgelehnt, eine Adresse für %1 zu teilen.</translation>
    </message>
    <message>
        <source>%1 declined to share an address for %2.</source>
        <translation>%1 hat abgelehnt, eine Adresse für %2 zu teilen.</translation>
    </message>
    <message>
        <source>You shared %1 to receive %2.</source>
        <translation>Sie haben %1 geteilt, um %2 zu empfangen.</translation>
    </message>
    <message>
        <source>%1 shared %2 to receive %3.</source>
        <translation>%1 hat %2 geteilt, um %3 zu empfangen.</translation>
    </message>
    <message>
        <source>You asked for %1, to be paid to %2.</source>
        <translation>Sie haben um %1 gebeten, zu zahlen an %2.</translation>
    </message>
    <message>
        <source>%1 asks you for %2, to be paid to %3.</source>
        <translation>%1 bittet Sie um %2, zu zahlen an %3.</translation>
    </message>
    <message>
        <source>You declined the request for %1.</source>
        <translation>Sie haben die Anfrage über %1 abgelehnt.</translation>
    </message>
    <message>
        <source>%1 declined your request for %2.</source>
        <translation>%1 hat Ihre Anfrage über %2 abgelehnt.</translation>
    </message>
    <message>
        <source>You sent %1 to %2.</source>
        <translation>Sie haben %1 an %2 gesendet.</translation>
    </message>
    <message>
        <source>%1 sent you %2 to %3.</source>
        <translation>%1 hat Ihnen %2 an %3 gesendet.</translation>
    </message>
    <message>
        <source>A request for money</source>
        <translation>Eine Bitte um Geld</translation>
    </message>
    <message>
        <source>An amount takes digits and one point only, such as 1.5</source>
        <translation>Ein Betrag besteht nur aus Ziffern und einem Punkt, etwa 1.5</translation>
    </message>
    <message>
        <source>%1 takes at most %2 digits after the point</source>
        <translation>%1 erlaubt höchstens %2 Nachkommastellen</translation>
    </message>
    <message>
        <source>Ask for more than nothing</source>
        <translation>Bitten Sie um mehr als nichts</translation>
    </message>
</context>
<context>
    <name>TransactionErrors</name>
    <message>
        <source>Cancelled: nothing was sent.</source>
        <translation>Abgebrochen: Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The password was not right. Nothing was sent.</source>
        <translation>Das Passwort war falsch. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Not enough to pay for this and its network fee. Nothing was sent.</source>
        <translation>Nicht genug für diesen Betrag und seine Netzwerkgebühr. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The network cannot be reached. Nothing was sent; try again later.</source>
        <translation>Das Netzwerk ist nicht erreichbar. Es wurde nichts gesendet; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>An earlier transaction of this account is still on its way. Nothing was sent; try again once it is mined.</source>
        <translation>Eine frühere Transaktion dieses Kontos ist noch unterwegs. Es wurde nichts gesendet; versuchen Sie es erneut, sobald sie in einem Block steht.</translation>
    </message>
    <message>
        <source>Not sent, and no reason was given.</source>
        <translation>Nicht gesendet, und es wurde kein Grund angegeben.</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Nicht gesendet: %1</translation>
    </message>
</context>
<context>
    <name>TransactionOutcome</name>
    <message>
        <source>Show in the history</source>
        <translation>Im Verlauf anzeigen</translation>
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
        <translation>Bestätigen und signieren</translation>
    </message>
    <message>
        <source>Review before signing</source>
        <translation>Vor dem Signieren prüfen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Netzwerkgebühr</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>TransferArrivals</name>
    <message>
        <source>%1 arrived in %2</source>
        <translation>%1 auf %2 eingegangen</translation>
    </message>
    <message>
        <source>On %1</source>
        <translation>Auf %1</translation>
    </message>
</context>
<context>
    <name>TransferDetailsDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Transaktionsdetails</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Not mined yet</source>
        <translation>Noch in keinem Block</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>Known once mined</source>
        <translation>Bekannt, sobald sie in einem Block steht</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Blockchain</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Transaction hash</source>
        <translation>Transaktions-Hash</translation>
    </message>
</context>
<context>
    <name>TransferFollower</name>
    <message>
        <source>Chain %1</source>
        <translation>Blockchain %1</translation>
    </message>
</context>
<context>
    <name>TransferRow</name>
    <message>
        <source>Received from %1</source>
        <translation>Empfangen von %1</translation>
    </message>
    <message>
        <source>Moved between own accounts</source>
        <translation>Zwischen eigenen Konten verschoben</translation>
    </message>
    <message>
        <source>Sent to %1</source>
        <translation>Gesendet an %1</translation>
    </message>
</context>
<context>
    <name>TransferStates</name>
    <message>
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Finalized</source>
        <translation>Finalisiert</translation>
    </message>
    <message>
        <source>Sent, waiting for the chain.</source>
        <translation>Gesendet, wartet auf die Blockchain.</translation>
    </message>
    <message>
        <source>Confirmed: the chain carried out the transfer.</source>
        <translation>Bestätigt: Die Blockchain hat die Überweisung ausgeführt.</translation>
    </message>
    <message>
        <source>Failed: the chain reverted the transfer. Nothing moved, but its network fee is spent.</source>
        <translation>Fehlgeschlagen: Die Blockchain hat die Überweisung rückgängig gemacht. Es wurde nichts bewegt, aber die Netzwerkgebühr ist verbraucht.</translation>
    </message>
    <message>
        <source>Sent, waiting for the chains.</source>
        <translation>Gesendet, wartet auf die Blockchains.</translation>
    </message>
    <message>
        <source>Confirmed: every chain of the route carried out its part.</source>
        <translation>Bestätigt: Jede Blockchain der Route hat ihren Teil ausgeführt.</translation>
    </message>
    <message>
        <source>Failed: every chain of the route reverted its part. Nothing moved, but the network fees are spent.</source>
        <translation>Fehlgeschlagen: Jede Blockchain der Route hat ihren Teil rückgängig gemacht. Es wurde nichts bewegt, aber die Netzwerkgebühren sind verbraucht.</translation>
    </message>
    <message>
        <source>Failed in part: %1 reverted its part, which did not move, but its network fee is spent. The other chains carried out theirs.</source>
        <translation>Teilweise fehlgeschlagen: Auf %1 wurde der Teil rückgängig gemacht und nicht bewegt, die Netzwerkgebühr dafür ist aber verbraucht. Die anderen Blockchains haben ihren Teil ausgeführt.</translation>
    </message>
</context>
<context>
    <name>VelkorAccountSelector</name>
    <message>
        <source>Choose account</source>
        <translation>Konto wählen</translation>
    </message>
    <message>
        <source>Balance: </source>
        <translation>Guthaben: </translation>
    </message>
</context>
<context>
    <name>VelkorActivityCenterButton</name>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
</context>
<context>
    <name>VelkorAddressOrEnsValidator</name>
    <message>
        <source>Please enter a valid address or ENS name.</source>
        <translation>Bitte geben Sie eine gültige Adresse oder einen ENS-Namen ein.</translation>
    </message>
</context>
<context>
    <name>VelkorAddressValidator</name>
    <message>
        <source>Please enter a valid address.</source>
        <translation>Bitte geben Sie eine gültige Adresse ein.</translation>
    </message>
</context>
<context>
    <name>VelkorAsyncEnsValidator</name>
    <message>
        <source>ENS name could not be resolved in to an address</source>
        <translation>Der ENS-Name konnte nicht in eine Adresse aufgelöst werden</translation>
    </message>
</context>
<context>
    <name>VelkorAsyncValidator</name>
    <message>
        <source>invalid input</source>
        <translation>ungültige Eingabe</translation>
    </message>
</context>
<context>
    <name>VelkorAudioMessage</name>
    <message>
        <source>Audio Message</source>
        <translation>Sprachnachricht</translation>
    </message>
</context>
<context>
    <name>VelkorBackButton</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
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
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pinned message(s)</source>
        <translation>
            <numerusform>%Ln angeheftete Nachricht</numerusform>
            <numerusform>%Ln angeheftete Nachrichten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VelkorChatListCategoryItem</name>
    <message>
        <source>Add channel inside category</source>
        <translation>Kanal in der Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>VelkorChatListItem</name>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaktion</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Sie: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Erwähnt</translation>
    </message>
</context>
<context>
    <name>VelkorColorDialog</name>
    <message>
        <source>Select Colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>This is not a valid colour</source>
        <translation>Das ist keine gültige Farbe</translation>
    </message>
    <message>
        <source>Standard colours</source>
        <translation>Standardfarben</translation>
    </message>
</context>
<context>
    <name>VelkorColorSelector</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>VelkorContactVerificationIcons</name>
    <message>
        <source>Verified contact</source>
        <translation>Verifizierter Kontakt</translation>
    </message>
    <message>
        <source>Untrustworthy contact</source>
        <translation>Nicht vertrauenswürdiger Kontakt</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Untrustworthy</source>
        <translation>Nicht vertrauenswürdig</translation>
    </message>
</context>
<context>
    <name>VelkorDatePicker</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Select year/month</source>
        <translation>Jahr/Monat wählen</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
</context>
<context>
    <name>VelkorDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No to all</source>
        <translation>Nein, für alle</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save all</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Ja, für alle</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>VelkorEditMessage</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>VelkorEmojiPopup</name>
    <message>
        <source>Search emoji</source>
        <translation>Emoji suchen</translation>
    </message>
    <message>
        <source>No emoji is called that.</source>
        <translation>Kein Emoji heißt so.</translation>
    </message>
</context>
<context>
    <name>VelkorFloatValidator</name>
    <message>
        <source>Please enter a valid numeric value.</source>
        <translation>Bitte geben Sie einen gültigen Zahlenwert ein.</translation>
    </message>
</context>
<context>
    <name>VelkorImageSelector</name>
    <message>
        <source>Supported image formats (%1)</source>
        <translation>Unterstützte Bildformate (%1)</translation>
    </message>
</context>
<context>
    <name>VelkorIntValidator</name>
    <message>
        <source>Please enter a valid numeric value.</source>
        <translation>Bitte geben Sie einen gültigen Zahlenwert ein.</translation>
    </message>
</context>
<context>
    <name>VelkorListPicker</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>VelkorMacNotification</name>
    <message>
        <source>My latest message
 with a return</source>
        <translation>Meine neueste Nachricht
 mit Zeilenumbruch</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>VelkorMessageEmojiReactions</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>%1 reacted with %2</source>
        <translation>Reaktion %2 von %1</translation>
    </message>
    <message>
        <source>Add reaction</source>
        <translation>Reaktion hinzufügen</translation>
    </message>
</context>
<context>
    <name>VelkorMessageHeader</name>
    <message>
        <source>Resend</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
</context>
<context>
    <name>VelkorMessageOwnState</name>
    <message>
        <source>Failed to resend: %1</source>
        <translation>Erneutes Senden fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
</context>
<context>
    <name>VelkorMessageReply</name>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
</context>
<context>
    <name>VelkorPasswordStrengthIndicator</name>
    <message>
        <source>Very weak</source>
        <translation>Sehr schwach</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>So-so</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Sehr gut</translation>
    </message>
</context>
<context>
    <name>VelkorQrCodeScanner</name>
    <message>
        <source>Camera is not available</source>
        <translation>Die Kamera ist nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>VelkorRegularExpressionValidator</name>
    <message>
        <source>Must match regex(%1)</source>
        <translation>Muss dem regulären Ausdruck (%1) entsprechen</translation>
    </message>
</context>
<context>
    <name>VelkorSearchLocationMenu</name>
    <message>
        <source>Anywhere</source>
        <translation>Überall</translation>
    </message>
</context>
<context>
    <name>VelkorSearchPopup</name>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Überall</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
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
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
</context>
<context>
    <name>VelkorSyncDeviceDelegate</name>
    <message>
        <source>Unknown device</source>
        <translation>Unbekanntes Gerät</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Dieses Gerät</translation>
    </message>
    <message>
        <source>Online now</source>
        <translation>Jetzt online</translation>
    </message>
    <message numerus="yes">
        <source>Online %n minute(s) ago</source>
        <translation>
            <numerusform>Vor %n Minute online</numerusform>
            <numerusform>Vor %n Minuten online</numerusform>
        </translation>
    </message>
    <message>
        <source>Last seen earlier today</source>
        <translation>Heute zuletzt gesehen</translation>
    </message>
    <message>
        <source>Last online yesterday</source>
        <translation>Gestern zuletzt online</translation>
    </message>
    <message>
        <source>Last online: %1</source>
        <translation>Zuletzt online: %1</translation>
    </message>
    <message>
        <source>Setup syncing</source>
        <translation>Synchronisierung einrichten</translation>
    </message>
</context>
<context>
    <name>VelkorTextMessage</name>
    <message>
        <source>(edited)</source>
        <translation>(bearbeitet)</translation>
    </message>
</context>
<context>
    <name>VelkorTokenInlineSelector</name>
    <message>
        <source>Hold</source>
        <translation>Halten Sie</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>to post</source>
        <translation>um zu schreiben</translation>
    </message>
</context>
<context>
    <name>VelkorUrlValidator</name>
    <message>
        <source>Please enter a valid URL</source>
        <translation>Bitte geben Sie eine gültige URL ein</translation>
    </message>
</context>
<context>
    <name>VelkorValidator</name>
    <message>
        <source>invalid input</source>
        <translation>ungültige Eingabe</translation>
    </message>
</context>
<context>
    <name>VelkorWalletColorSelect</name>
    <message>
        <source>Account color</source>
        <translation>Kontofarbe</translation>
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
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>Add watch-only account</source>
        <translation>Beobachtungskonto hinzufügen</translation>
    </message>
    <message>
        <source>watch-only</source>
        <translation>nur beobachten</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Remove the account?</source>
        <translation>Konto entfernen?</translation>
    </message>
    <message>
        <source>%1 leaves this wallet. Its funds stay on the chain.</source>
        <translation>%1 wird aus dieser Wallet entfernt. Das Guthaben bleibt auf der Blockchain.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>WalletActivityPage</name>
    <message>
        <source>Chain %1</source>
        <translation>Blockchain %1</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Alle Arten</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>All states</source>
        <translation>Alle Status</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>The activity could not be loaded. Press Apply to try again.</source>
        <translation>Die Aktivität konnte nicht geladen werden. Drücken Sie „Anwenden“, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>No activity to show.</source>
        <translation>Keine Aktivität vorhanden.</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Mehr laden</translation>
    </message>
</context>
<context>
    <name>WalletAssetsPage</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>not known: its chains cannot be reached</source>
        <translation>unbekannt: Seine Blockchains sind nicht erreichbar</translation>
    </message>
    <message>
        <source>value not known</source>
        <translation>Wert unbekannt</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>cannot be reached</source>
        <translation>nicht erreichbar</translation>
    </message>
    <message>
        <source>cannot be reached, last known %1</source>
        <translation>nicht erreichbar, zuletzt bekannt %1</translation>
    </message>
</context>
<context>
    <name>WalletCollectiblesPage</name>
    <message>
        <source>Collectibles could not be loaded.</source>
        <translation>Sammlerstücke konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>%1 · token %2 on %3</source>
        <translation>%1 · Token %2 auf %3</translation>
    </message>
</context>
<context>
    <name>WalletHistoryPage</name>
    <message>
        <source>Chain %1</source>
        <translation>Blockchain %1</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>No transactions to show.</source>
        <translation>Keine Transaktionen vorhanden.</translation>
    </message>
    <message>
        <source>A collectible</source>
        <translation>Ein Sammlerstück</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Mehr laden</translation>
    </message>
</context>
<context>
    <name>WalletSavedAddressesPage</name>
    <message>
        <source>This is not a wallet address: it starts with 0x and has 40 hexadecimal digits.</source>
        <translation>Das ist keine Wallet-Adresse: Sie beginnt mit 0x und hat 40 Hexadezimalziffern.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>WalletSection</name>
    <message>
        <source>%1 (last known)</source>
        <translation>%1 (zuletzt bekannt)</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>not known while the chains cannot be reached</source>
        <translation>unbekannt, solange die Blockchains nicht erreichbar sind</translation>
    </message>
    <message>
        <source>not known while prices cannot be fetched</source>
        <translation>unbekannt, solange keine Preise abrufbar sind</translation>
    </message>
    <message>
        <source>%1 (without %2)</source>
        <translation>%1 (ohne %2)</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>Alle Konten</translation>
    </message>
    <message>
        <source>Hide watch-only</source>
        <translation>Beobachtungskonten ausblenden</translation>
    </message>
    <message>
        <source>Wallet total: %1</source>
        <translation>Wallet gesamt: %1</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Bestände</translation>
    </message>
    <message>
        <source>Collectibles</source>
        <translation>Sammlerstücke</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>Netzwerke</translation>
    </message>
    <message>
        <source>Saved addresses</source>
        <translation>Adressbuch</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Test networks</source>
        <translation>Testnetzwerke</translation>
    </message>
    <message>
        <source>Main networks</source>
        <translation>Hauptnetzwerke</translation>
    </message>
    <message numerus="yes">
        <source>%1 (without %n chain(s))</source>
        <translation>
            <numerusform>%1 (ohne %n Blockchain)</numerusform>
            <numerusform>%1 (ohne %n Blockchains)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WalletSendPage</name>
    <message>
        <source>%1 takes at most %2 digits after the point</source>
        <translation>%1 erlaubt höchstens %2 Nachkommastellen</translation>
    </message>
    <message>
        <source>Type an amount such as 1.5</source>
        <translation>Geben Sie einen Betrag ein, etwa 1.5</translation>
    </message>
    <message>
        <source>No route: %1 cannot be reached now. Try again later.</source>
        <translation>Keine Route: %1 ist gerade nicht erreichbar. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>No route: the network cannot be reached now. Try again later.</source>
        <translation>Keine Route: Das Netzwerk ist gerade nicht erreichbar. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>No route: %1</source>
        <translation>Keine Route: %1</translation>
    </message>
    <message>
        <source>No route: %1 does not hold enough %2 for this amount and its network fee.</source>
        <translation>Keine Route: Auf %1 liegt nicht genug %2 für diesen Betrag und seine Netzwerkgebühr.</translation>
    </message>
    <message>
        <source>No route: no chain holds enough %1 for this amount and its network fee.</source>
        <translation>Keine Route: Keine Blockchain hat genug %1 für diesen Betrag und seine Netzwerkgebühr.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Finding a route…</source>
        <translation>Route wird gesucht…</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>An amount takes digits and one point only, such as 1.5</source>
        <translation>Ein Betrag besteht nur aus Ziffern und einem Punkt, etwa 1.5</translation>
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
        <translation>Ihre Profile konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Logging in…</source>
        <translation>Anmeldung läuft…</translation>
    </message>
    <message>
        <source>Loading your profile…</source>
        <translation>Ihr Profil wird geladen…</translation>
    </message>
    <message>
        <source>Re-encrypting the database…</source>
        <translation>Die Datenbank wird neu verschlüsselt…</translation>
    </message>
    <message>
        <source>Opening Velkor…</source>
        <translation>Velkor wird geöffnet…</translation>
    </message>
    <message>
        <source>Velkor cannot open your profiles</source>
        <translation>Velkor kann Ihre Profile nicht öffnen</translation>
    </message>
    <message>
        <source>Velkor has changed nothing in your data folder. Quit, and restore the folder from a backup before you start Velkor again.</source>
        <translation>Velkor hat in Ihrem Datenordner nichts geändert. Beenden Sie Velkor und stellen Sie den Ordner aus einer Sicherung wieder her, bevor Sie Velkor erneut starten.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
