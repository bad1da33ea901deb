#pragma once

#include "app_service/service/mondrel/dto/response_types.h"

// The short names the card machines' rows use for the card's response types
// (`rt`) and result codes (`rc`); a machine's kit brings them in with
// `using namespace state_machine::card_words`.
namespace velkor::state_machine::card_words {

namespace rt = mondrel::response_type;
namespace rc = mondrel::result_code;

}  // namespace velkor::state_machine::card_words
