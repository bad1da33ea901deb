/*
 * Sorts a contact record into the groups that the service filters by, using only the flags of the
 * record itself.
 */
#include "app_service/service/contacts/dto/contact_details.h"

namespace velkor::contacts {

bool inGroup(const ContactsDto& c, ContactsGroup group) {
  switch (group) {
    case ContactsGroup::AllKnown:
      return true;
    case ContactsGroup::MutualContacts:
      return isContact(c);
    case ContactsGroup::PendingIncoming:
      // A record with requests both sent and received is in neither pending group.
      return isContactRequestReceived(c) && !isContactRequestSent(c) && !isContactRemoved(c) &&
             !isReceivedContactRequestRejected(c) && !isBlocked(c);
    case ContactsGroup::PendingOutgoing:
      return isContactRequestSent(c) && !isContactRequestReceived(c) && !isContactRemoved(c) &&
             !isBlocked(c);
    case ContactsGroup::RejectedIncoming:
      return isContactRequestReceived(c) && isReceivedContactRequestRejected(c) && !isBlocked(c);
    // No record matches this group, so filtering by it gives an empty list.
    case ContactsGroup::RejectedOutgoing:
      return false;
    case ContactsGroup::BlockedContacts:
      return isBlocked(c);
  }
  return false;
}

}  // namespace velkor::contacts
