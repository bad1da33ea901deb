#include "app_delegate.h"

namespace QB::app_delegate {

void install() {}

}  // namespace QB::app_delegate
