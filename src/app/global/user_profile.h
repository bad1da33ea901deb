#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "qml_bridge/logic/bridged_type.h"

namespace velkor::global {

class LocalAccountSettings;

// Who is logged in: the profile's fixed identity (key uid, chat key,
// generated name, smart-card flag), the names and images that may change
// while logged in, the online state, and whether the login secret is in the
// keychain (read from the profile's local settings on every call). QML sees
// it as "userProfile"; many modules read it and a few update it. One per
// process, owned by the global singleton, filled by the app controller after
// login; GUI thread only. The setters store and notify only on a change.
class UserProfile : public qml::Bridged<UserProfile> {
 public:
  // The signal names, written once for the type table and the emissions.
  static constexpr std::string_view kNameChanged = "nameChanged";
  static constexpr std::string_view kImageChanged = "imageChanged";
  static constexpr std::string_view kLargeImageChanged = "largeImageChanged";
  static constexpr std::string_view kCurrentUserDuduveChanged = "currentUserDuduveChanged";

  // Reads the settings, which it keeps alive but does not own otherwise (the
  // global singleton releases them).
  explicit UserProfile(std::shared_ptr<const LocalAccountSettings> localAccountSettings);
  ~UserProfile() override = default;

  [[nodiscard]] static std::shared_ptr<UserProfile> newUserProfile(
      std::shared_ptr<const LocalAccountSettings> localAccountSettings);

  [[nodiscard]] static const qml::BridgedType<UserProfile>& bridgedType();

  // Stores the four values; no signal.
  void setFixedData(const std::string& username, const std::string& keyUid,
                    const std::string& pubKey, bool isMondrelUser);
  void setDisplayName(const std::string& value);
  void setPreferredName(const std::string& value);
  void setThumbnailImage(const std::string& value);
  void setLargeImage(const std::string& value);
  void setCurrentUserDuduve(std::int64_t value);

  [[nodiscard]] std::string getKeyUid() const { return keyUid_; }
  [[nodiscard]] std::string getPubKey() const { return pubKey_; }
  [[nodiscard]] bool getIsMondrelUser() const { return isMondrelUser_; }
  [[nodiscard]] bool getUsingBiometricLogin() const;
  [[nodiscard]] std::string getUsername() const { return username_; }
  [[nodiscard]] std::string getPreferredName() const { return preferredName_; }
  [[nodiscard]] std::string getDisplayName() const { return displayName_; }
  // The preferred name, else the display name, else the generated name.
  [[nodiscard]] std::string getName() const;
  [[nodiscard]] std::string getThumbnailImage() const { return thumbnailImage_; }
  [[nodiscard]] std::string getIcon() const { return thumbnailImage_; }
  [[nodiscard]] std::string getLargeImage() const { return largeImage_; }
  [[nodiscard]] std::int64_t getCurrentUserDuduve() const { return currentUserDuduve_; }

 private:
  void change(std::string& field, const std::string& value, std::string_view signal);

  std::shared_ptr<const LocalAccountSettings> localAccountSettings_;
  std::string username_;
  std::string keyUid_;
  std::string pubKey_;
  bool isMondrelUser_ = false;
  std::string displayName_;
  std::string preferredName_;
  std::string thumbnailImage_;
  std::string largeImage_;
  std::int64_t currentUserDuduve_ = 0;
};

}  // namespace velkor::global
