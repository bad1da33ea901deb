#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/global/key_operations.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::global {

// The small conversions and helpers the QML screens share, in one stateless
// object: wallet amounts (exact), hexadecimal and text, QR codes, clipboard
// and images, text files, rich text, and the visual identity and compression
// of chat and community keys. QML sees it as "globalUtils"; the logic calls
// some operations directly. One per process, owned by the global singleton;
// GUI thread only. Operations that cannot read their input throw; QML then
// gets an empty result and the failure is logged.
class Utils : public qml::Bridged<Utils> {
 public:
  [[nodiscard]] static std::shared_ptr<Utils> newUtils();
  [[nodiscard]] static const qml::BridgedType<Utils>& bridgedType();

  [[nodiscard]] bool isAlias(const std::string& value) const;
  [[nodiscard]] std::string urlFromUserInput(const std::string& input) const;
  [[nodiscard]] std::string eth2Wei(const std::string& eth, std::int64_t decimals) const;
  [[nodiscard]] std::string eth2Hex(double eth) const;
  [[nodiscard]] std::string wei2Eth(const std::string& wei, std::int64_t decimals) const;
  [[nodiscard]] std::string hex2Ascii(const std::string& value) const;
  [[nodiscard]] std::string ascii2Hex(const std::string& value) const;
  [[nodiscard]] std::string hex2Eth(const std::string& value) const;
  [[nodiscard]] std::string hex2Gwei(const std::string& value) const;
  [[nodiscard]] std::string gwei2Hex(double gwei) const;
  [[nodiscard]] std::string hex2Dec(const std::string& value) const;
  [[nodiscard]] std::string generateAlias(const std::string& pk) const;
  [[nodiscard]] std::string readTextFile(const std::string& filepath) const;
  [[nodiscard]] bool writeTextFile(const std::string& filepath, const std::string& text) const;
  void copyToClipboard(const std::string& content) const;
  // Ends the program and starts it again once it is torn down.
  void restartApplication() const;
  [[nodiscard]] std::string getFromClipboard() const;
  void copyImageToClipboard(const std::string& content) const;
  void copyImageToClipboardByUrl(const std::string& url) const;
  void downloadImage(const std::string& content, const std::string& path) const;
  void downloadImageByUrl(const std::string& url, const std::string& path) const;
  [[nodiscard]] std::string qrCode(const std::string& text) const;
  [[nodiscard]] std::string plainText(const std::string& text) const;
  [[nodiscard]] std::string escapeHtml(const std::string& text) const;
  [[nodiscard]] std::string getEmojiHashAsJson(const std::string& publicKey) const;
  [[nodiscard]] std::string getColorHashAsJson(const std::string& publicKey) const;
  [[nodiscard]] std::int64_t getColorId(const std::string& publicKey) const;
  [[nodiscard]] std::string getCompressedPk(const std::string& publicKey) const;
  [[nodiscard]] std::string getDecompressedPk(const std::string& compressedKey) const;
  [[nodiscard]] std::string decompressCommunityKey(const std::string& publicKey) const;
  [[nodiscard]] std::string compressCommunityKey(const std::string& publicKey) const;
  [[nodiscard]] bool isCompressedPubKey(const std::string& publicKey) const;
  [[nodiscard]] std::string changeCommunityKeyCompression(const std::string& publicKey) const;

  // The key names, key forms and visual identity come from these; the app
  // controller sets them at start. Until then those operations answer empty
  // (false, "" or 0).
  void setKeyOperations(std::shared_ptr<const KeyOperations> operations) {
    keys_ = std::move(operations);
  }

  // Only the logic calls these.
  [[nodiscard]] static std::string stripTrailingZeroes(const std::string& value);
  [[nodiscard]] static std::string generateQRCodeSVG(const std::string& text, int border);
  [[nodiscard]] static std::string formatImagePath(const std::string& imagePath);

 private:
  std::shared_ptr<const KeyOperations> keys_;
};

}  // namespace velkor::global
