/*
 * Gives the QML screens one object for small shared jobs and passes each call on to the function
 * that does the work. Amount, hexadecimal, QR and file calls go to the free functions in utils::,
 * while clipboard, image, URL and rich text calls go to helpers in qml::. Calls about keys, except
 * isCompressedPubKey, go through keys_, the object's one piece of state, which stays empty until
 * setKeyOperations runs and is tested before each use. QML reaches a method through its slot in
 * bridgedType; C++ callers use the class directly.
 */
#include "app/global/utils.h"

#include "app/global/restart_request.h"
#include "app/global/utils_conversions.h"
#include "codecs/conversion.h"
#include "qml_bridge/logic/gui_utilities.h"
#include "qml_bridge/logic/url_helpers.h"

namespace velkor::global {

// The new object holds no key operations, so setKeyOperations has to follow before the key methods
// can give real answers.
std::shared_ptr<Utils> Utils::newUtils() { return qml::makeBridged<Utils>(); }

// Describes the class to the QML bridge. Each slot ties the name QML calls to a member function
// and lists its argument names in parameter order, so renaming a method or changing its parameters
// means changing its entry too. stripTrailingZeroes, generateQRCodeSVG and formatImagePath have no
// slot, so this table does not offer them to QML.
const qml::BridgedType<Utils>& Utils::bridgedType() {
  using B = qml::BridgedType<Utils>;
  // Built on the first call and kept until the process ends, so the returned reference stays valid
  // for callers that hold on to it.
  static const B type{
      "Utils",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("isAlias", &Utils::isAlias, {"value"}),
       B::slot("urlFromUserInput", &Utils::urlFromUserInput, {"input"}),
       B::slot("eth2Wei", &Utils::eth2Wei, {"eth", "decimals"}),
       B::slot("eth2Hex", &Utils::eth2Hex, {"eth"}),
       B::slot("wei2Eth", &Utils::wei2Eth, {"wei", "decimals"}),
       B::slot("hex2Ascii", &Utils::hex2Ascii, {"value"}),
       B::slot("ascii2Hex", &Utils::ascii2Hex, {"value"}),
       B::slot("hex2Eth", &Utils::hex2Eth, {"value"}),
       B::slot("hex2Gwei", &Utils::hex2Gwei, {"value"}),
       B::slot("gwei2Hex", &Utils::gwei2Hex, {"gwei"}),
       B::slot("hex2Dec", &Utils::hex2Dec, {"value"}),
       B::slot("generateAlias", &Utils::generateAlias, {"pk"}),
       B::slot("readTextFile", &Utils::readTextFile, {"filepath"}),
       B::slot("writeTextFile", &Utils::writeTextFile, {"filepath", "text"}),
       B::slot("copyToClipboard", &Utils::copyToClipboard, {"content"}),
       B::slot("getFromClipboard", &Utils::getFromClipboard),
       B::slot("copyImageToClipboard", &Utils::copyImageToClipboard, {"content"}),
       B::slot("copyImageToClipboardByUrl", &Utils::copyImageToClipboardByUrl, {"url"}),
       B::slot("downloadImage", &Utils::downloadImage, {"content", "path"}),
       B::slot("downloadImageByUrl", &Utils::downloadImageByUrl, {"url", "path"}),
       B::slot("qrCode", &Utils::qrCode, {"text"}),
       B::slot("plainText", &Utils::plainText, {"text"}),
       B::slot("escapeHtml", &Utils::escapeHtml, {"text"}),
       B::slot("getEmojiHashAsJson", &Utils::getEmojiHashAsJson, {"publicKey"}),
       B::slot("getColorHashAsJson", &Utils::getColorHashAsJson, {"publicKey"}),
       B::slot("getColorId", &Utils::getColorId, {"publicKey"}),
       B::slot("getCompressedPk", &Utils::getCompressedPk, {"publicKey"}),
       B::slot("getDecompressedPk", &Utils::getDecompressedPk, {"compressedKey"}),
       B::slot("decompressCommunityKey", &Utils::decompressCommunityKey, {"publicKey"}),
       B::slot("compressCommunityKey", &Utils::compressCommunityKey, {"publicKey"}),
       B::slot("isCompressedPubKey", &Utils::isCompressedPubKey, {"publicKey"}),
       B::slot("changeCommunityKeyCompression", &Utils::changeCommunityKeyCompression,
               {"publicKey"}),
       // After the shared ones: the language page offers a restart to apply a new language.
       B::slot("restartApplication", &Utils::restartApplication)},
      {}};
  return type;
}

// The pointer test comes first, so a missing keys_ gives false and is never dereferenced.
bool Utils::isAlias(const std::string& value) const { return keys_ && keys_->isAlias(value); }

std::string Utils::urlFromUserInput(const std::string& input) const {
  return qml::url_fromUserInput(input);
}

std::string Utils::eth2Wei(const std::string& eth, std::int64_t decimals) const {
  // The utils:: prefix matters here and in the similar methods below: inside the class a plain
  // eth2Wei would find this member first and call itself. With 6 decimals, "1.5" becomes
  // "1500000".
  return utils::eth2Wei(eth, decimals);
}

// Takes no decimals, unlike eth2Wei, because the free function fixes them at 18.
std::string Utils::eth2Hex(double eth) const { return utils::eth2Hex(eth); }

// The reverse of eth2Wei: "1500000" with 6 decimals becomes "1.500000", the fraction kept at full
// length. hex2Eth and hex2Gwei strip such zeroes, this one does not.
std::string Utils::wei2Eth(const std::string& wei, std::int64_t decimals) const {
  return utils::wei2Eth(wei, decimals);
}

std::string Utils::hex2Ascii(const std::string& value) const { return utils::hex2Ascii(value); }

std::string Utils::ascii2Hex(const std::string& value) const { return utils::ascii2Hex(value); }

std::string Utils::hex2Eth(const std::string& value) const { return utils::hex2Eth(value); }

std::string Utils::hex2Gwei(const std::string& value) const { return utils::hex2Gwei(value); }

std::string Utils::gwei2Hex(double gwei) const { return utils::gwei2Hex(gwei); }

std::string Utils::hex2Dec(const std::string& value) const { return utils::hex2Dec(value); }

std::string Utils::generateAlias(const std::string& pk) const {
  return keys_ ? keys_->generateAlias(pk) : std::string();
}

// A failed read gives an empty text and no exception, so the caller can't tell it from an empty
// file.
std::string Utils::readTextFile(const std::string& filepath) const {
  return utils::readTextFile(filepath);
}

bool Utils::writeTextFile(const std::string& filepath, const std::string& text) const {
  return utils::writeTextFile(filepath, text);
}

void Utils::copyToClipboard(const std::string& content) const { qml::setClipboardText(content); }

void Utils::restartApplication() const { requestRestart(); }

std::string Utils::getFromClipboard() const { return qml::getClipboardText(); }

void Utils::copyImageToClipboard(const std::string& content) const {
  qml::setClipboardImage(content);
}

void Utils::copyImageToClipboardByUrl(const std::string& url) const {
  qml::setClipboardImageByUrl(url);
}

void Utils::downloadImage(const std::string& content, const std::string& path) const {
  qml::downloadImage(content, path);
}

void Utils::downloadImageByUrl(const std::string& url, const std::string& path) const {
  qml::downloadImageByUrl(url, path);
}

// Returns a data URI with a fixed border of 2 modules; generateQRCodeSVG below returns the bare
// SVG and lets the caller choose the border.
std::string Utils::qrCode(const std::string& text) const { return utils::qrCode(text); }

std::string Utils::plainText(const std::string& text) const { return qml::plain_text(text); }

std::string Utils::escapeHtml(const std::string& text) const { return qml::escape_html(text); }

std::string Utils::getEmojiHashAsJson(const std::string& publicKey) const {
  return keys_ ? keys_->emojiHashAsJson(publicKey) : std::string();
}

std::string Utils::getColorHashAsJson(const std::string& publicKey) const {
  return keys_ ? keys_->colorHashAsJson(publicKey) : std::string();
}

// Without key operations the answer is 0, so a caller can't take 0 alone as proof that an id was
// worked out from the key.
std::int64_t Utils::getColorId(const std::string& publicKey) const {
  return keys_ ? keys_->colorId(publicKey) : 0;
}

std::string Utils::getCompressedPk(const std::string& publicKey) const {
  return keys_ ? keys_->compressPk(publicKey) : std::string();
}

std::string Utils::getDecompressedPk(const std::string& compressedKey) const {
  return keys_ ? keys_->decompressPk(compressedKey) : std::string();
}

std::string Utils::decompressCommunityKey(const std::string& publicKey) const {
  return keys_ ? keys_->decompressCommunityKey(publicKey) : std::string();
}

std::string Utils::compressCommunityKey(const std::string& publicKey) const {
  return keys_ ? keys_->compressCommunityKey(publicKey) : std::string();
}

// Needs no keys_: the check is a free function, so it already works before setKeyOperations has
// run, when the key conversions around it still return empty texts.
bool Utils::isCompressedPubKey(const std::string& publicKey) const {
  return common::isCompressedPubKey(publicKey);
}

std::string Utils::changeCommunityKeyCompression(const std::string& publicKey) const {
  return keys_ ? keys_->changeCommunityKeyCompression(publicKey) : std::string();
}

// Static, like the two functions below, so the logic can call it without holding the shared
// object.
std::string Utils::stripTrailingZeroes(const std::string& value) {
  return utils::stripTrailingZeroes(value);
}

std::string Utils::generateQRCodeSVG(const std::string& text, int border) {
  return utils::generateQRCodeSVG(text, border);
}

std::string Utils::formatImagePath(const std::string& imagePath) {
  return utils::formatImagePath(imagePath);
}

}  // namespace velkor::global
