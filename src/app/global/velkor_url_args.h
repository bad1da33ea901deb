#pragma once

#include "app/core/custom_urls/velkor_url_args.h"

namespace velkor::global {

// Payload of "velkorUrlRequested" and its action: one record, defined next to
// the deep-link manager that emits it.
using core::VelkorUrlAction;
using core::VelkorUrlArgs;

}  // namespace velkor::global
