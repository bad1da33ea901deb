// The composer's view as QML sees it: its slots in their order, with the
// names their parameters are registered under.
#include <gtest/gtest.h>

#include "app/modules/main/chat_section/chat_content/input_area/view.h"
#include "support/slot_signatures.h"

namespace velkor::chat_section::test {
namespace {

// Reads the slot signatures out of the meta-object that InputAreaView registers and compares them
// with a literal list, so a slot renamed, added, dropped or moved, or a parameter registered under
// another name, fails here.
TEST(InputAreaViewTest, SlotsComeInTheirOrderWithTheirParameterNames) {
  const std::vector<std::string> expected = {
      "sendMessage(msg,replyTo,contentType)",
      "sendImages(imagePathsAndDataJson,msg,replyTo)",
      "acceptAddressRequest(messageId,address)",
      "declineAddressRequest(messageId)",
      "requestAddress(fromAddress,amount,tokenAddress)",
      "request(fromAddress,amount,tokenAddress)",
      "declineRequest(messageId)",
      "acceptRequestTransaction(transactionHash,messageId,signature)",
      "getGifColumnA()",
      "getGifColumnB()",
      "getGifColumnC()",
      "getGifLoading()",
      "searchGifs(query)",
      "getTrendingsGifs()",
      "getRecentsGifs()",
      "getFavoritesGifs()",
      "toggleFavoriteGif(id,reload)",
      "addToRecentsGif(id)",
      "isFavorite(id)",
      "getPreservedProperties()",
  };
  // Vector equality checks order and count as well as text. bridgedType() is static, so no view
  // has to be built for it.
  EXPECT_EQ(velkor::test::slotSignatures(InputAreaView::bridgedType().metaObject()), expected);
}

}  // namespace
}  // namespace velkor::chat_section::test
