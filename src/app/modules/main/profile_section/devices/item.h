#pragma once

#include <string>
#include <utility>

#include "codecs/devices/installation_dto.h"

namespace velkor::profile_section::devices {

// One row of the devices list: an installation as the devices service
// reported it, and whether it is the installation this program runs on
// (fixed when the row is made).
class DevicesItem {
 public:
  DevicesItem() = default;
  DevicesItem(::velkor::devices::InstallationDto installation, bool isCurrentDevice)
      : installation_(std::move(installation)), isCurrentDevice_(isCurrentDevice) {}

  [[nodiscard]] const ::velkor::devices::InstallationDto& installation() const {
    return installation_;
  }
  [[nodiscard]] bool isCurrentDevice() const { return isCurrentDevice_; }
  [[nodiscard]] const std::string& name() const { return installation_.metadata.name; }

  // Replaces the whole record; whether it is this device stays.
  void setInstallation(::velkor::devices::InstallationDto installation) {
    installation_ = std::move(installation);
  }
  void setName(std::string name) { installation_.metadata.name = std::move(name); }

 private:
  ::velkor::devices::InstallationDto installation_;
  bool isCurrentDevice_ = false;
};

[[nodiscard]] inline DevicesItem initItem(::velkor::devices::InstallationDto installation,
                                          bool isCurrentDevice) {
  return DevicesItem(std::move(installation), isCurrentDevice);
}

}  // namespace velkor::profile_section::devices
