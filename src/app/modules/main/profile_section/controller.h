#pragma once

#include "app/modules/main/profile_section/io_interface.h"

namespace velkor::profile_section {

// The settings root's controller: it holds only its delegate; the pages
// have controllers of their own.
class ProfileSectionController {
 public:
  explicit ProfileSectionController(ProfileSectionInterface& delegate) : delegate_(delegate) {}
  [[nodiscard]] ProfileSectionInterface& delegate() const { return delegate_; }

 private:
  ProfileSectionInterface& delegate_;
};

}  // namespace velkor::profile_section
