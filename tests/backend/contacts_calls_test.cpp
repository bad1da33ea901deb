// What the contact calls send (bare identifiers or {"id"} objects, per
// method), and how their failures come back.
#include "backend/contacts/contacts.h"
#include "calls_table.h"

namespace velkor::backend::contacts {
namespace {

using test::CallCase;

// Each row is read by position: the test name, the call to make, the RPC method expected on the
// wire, and the expected parameter list as JSON text. The shape of the parameters matters as much
// as the value: blockContact("0x04a") must give ["0x04a"], while retractContactRequest("0x04a")
// must give [{"id":"0x04a"}]. The method name can't be derived from the C++ name either, since
// blockContact goes out as zuvoext_blockContactDesktop and getVerificationRequestFrom as
// zuvoext_getLatestVerificationRequestFrom. An empty message is still sent, as "message":"",
// rather than left out.
const CallCase kCases[] = {
    {"getContacts", [] { return getContacts(); }, "zuvoext_contacts", "[]"},
    {"getContactById", [] { return getContactById("0x04a"); }, "zuvoext_getContactByID",
     R"(["0x04a"])"},
    {"getTrustDuduve", [] { return getTrustDuduve("0x04a"); }, "zuvoext_getTrustDuduve",
     R"(["0x04a"])"},
    {"sendContactRequestWithEmptyMessage", [] { return sendContactRequest("0x04a", ""); },
     "zuvoext_sendContactRequest", R"([{"id":"0x04a","message":""}])"},
    {"acceptContactRequest", [] { return acceptContactRequest("req-1"); },
     "zuvoext_acceptContactRequest", R"([{"id":"req-1"}])"},
    {"acceptLatestContactRequestForContact",
     [] { return acceptLatestContactRequestForContact("0x04a"); },
     "zuvoext_acceptLatestContactRequestForContact", R"([{"id":"0x04a"}])"},
    {"declineContactRequest", [] { return declineContactRequest("req-1"); },
     "zuvoext_declineContactRequest", R"([{"id":"req-1"}])"},
    {"dismissLatestContactRequestForContact",
     [] { return dismissLatestContactRequestForContact("0x04a"); },
     "zuvoext_dismissLatestContactRequestForContact", R"([{"id":"0x04a"}])"},
    {"retractContactRequestSendsKeyUnderId", [] { return retractContactRequest("0x04a"); },
     "zuvoext_retractContactRequest", R"([{"id":"0x04a"}])"},
    {"blockContact", [] { return blockContact("0x04a"); }, "zuvoext_blockContactDesktop",
     R"(["0x04a"])"},
    {"unblockContact", [] { return unblockContact("0x04a"); }, "zuvoext_unblockContact",
     R"(["0x04a"])"},
    {"setContactLocalNickname", [] { return setContactLocalNickname("0x04a", "Bobby"); },
     "zuvoext_setContactLocalNickname", R"([{"id":"0x04a","nickname":"Bobby"}])"},
    {"markUntrustworthy", [] { return markUntrustworthy("0x04a"); }, "zuvoext_markAsUntrustworthy",
     R"(["0x04a"])"},
    {"removeTrustDuduve", [] { return removeTrustDuduve("0x04a"); }, "zuvoext_removeTrustDuduve",
     R"(["0x04a"])"},
    {"getVerificationRequestSentTo", [] { return getVerificationRequestSentTo("0x04a"); },
     "zuvoext_getVerificationRequestSentTo", R"(["0x04a"])"},
    {"getVerificationRequestFrom", [] { return getVerificationRequestFrom("0x04a"); },
     "zuvoext_getLatestVerificationRequestFrom", R"(["0x04a"])"},
    {"getReceivedVerificationRequests", [] { return getReceivedVerificationRequests(); },
     "zuvoext_getReceivedVerificationRequests", "[]"},
    {"sendVerificationRequest", [] { return sendVerificationRequest("0x04a", "Our first pet?"); },
     "zuvoext_sendContactVerificationRequest", R"(["0x04a","Our first pet?"])"},
    {"cancelVerificationRequestBare", [] { return cancelVerificationRequest("ver-1"); },
     "zuvoext_cancelVerificationRequest", R"(["ver-1"])"},
    {"acceptVerificationRequest", [] { return acceptVerificationRequest("ver-1", "Rex"); },
     "zuvoext_acceptContactVerificationRequest", R"(["ver-1","Rex"])"},
    {"declineVerificationRequestBare", [] { return declineVerificationRequest("ver-1"); },
     "zuvoext_declineContactVerificationRequest", R"(["ver-1"])"},
    {"verifiedTrustedWrapsId", [] { return verifiedTrusted("ver-1"); }, "zuvoext_verifiedTrusted",
     R"([{"id":"ver-1"}])"},
    {"verifiedUntrustworthy", [] { return verifiedUntrustworthy("ver-1"); },
     "zuvoext_verifiedUntrustworthy", R"([{"id":"ver-1"}])"},
    {"requestContactInfo", [] { return requestContactInfo("0x04a"); },
     "zuvoext_requestContactInfoFromMailserver", R"(["0x04a"])"},
    {"getImageServerURL", [] { return getImageServerURL(); }, "zuvoext_imageServerURL", "[]"},
};

// Adds nothing to the base, which supplies GetParam() and both checks. The separate type gives
// these rows a suite name of their own, so that they can be instantiated and filtered apart from
// the other call tables.
class ContactCallsTest : public test::CallTableTest {};

// Runs once per row of kCases, with GetParam() returning that row. A row added to the table is
// therefore covered both here and in the error test below, without new test code.
TEST_P(ContactCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
TEST_P(ContactCallsTest, ErrorReplyRaisesRpcException) { expectErrorReplyRaises(GetParam()); }

// Without this line googletest has no parameters for the suite and runs none of the rows. The
// suffix of each test name comes from test::caseName, and googletest accepts only unique suffixes
// made of letters, digits and underscores, so keep the name fields to that form when adding rows.
INSTANTIATE_TEST_SUITE_P(Contacts, ContactCallsTest, ::testing::ValuesIn(kCases), test::caseName);

}  // namespace
}  // namespace velkor::backend::contacts
