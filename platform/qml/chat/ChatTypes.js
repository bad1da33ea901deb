.pragma library

// The kinds of chat, as the chat models' "type" role and a chat's details
// number them: the backend's numbers, where there is no 5.
var Unknown = 0
var OneToOne = 1
var Public = 2
var PrivateGroupChat = 3
var Profile = 4
var CommunityChat = 6
