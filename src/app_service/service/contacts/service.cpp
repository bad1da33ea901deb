#include "app_service/service/contacts/service.h"

namespace velkor::contacts {

void ContactsService::init() { initialised_ = true; }

void ContactsService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::contacts
