#include "app_service/service/contacts/service.h"

namespace velkor::contacts {

void ContactsService::init() { initialised_ = true; }

void ContactsService::dispose() noexcept { disposed_ = true; }

std::vector<ContactsDto> ContactsService::getContactsByGroup(ContactsGroup) const { return {}; }

std::tuple<std::string, std::string, std::string> ContactsService::getContactNameAndImage(
    const std::string&) const {
  return {};
}

}  // namespace velkor::contacts
