/*
 * Sends message texts through the asynchronous link preview request and checks the response that
 * comes back as an event. Each test goes through previews(), which starts a request, waits for its
 * answer and hands back the response, except the last, which calls the answer slot directly. A
 * local fake site serves the one page that is really fetched. The recorded backend calls show
 * which links were looked up there and which were answered without it.
 */
#include "app_service/service/message/message_service_fixture.h"
#include "support/fake_site.h"

namespace velkor::message::test {
namespace {

// The recorder and the last request id are shared by all calls of previews() within a test, so
// several requests can follow one another.
class MessageLinkPreviewsTest : public MessageServiceTest {
 protected:
  // Requests previews and waits for the answer's response.
  Json previews(const std::string& links, const std::string& whiteList, const std::string& endings,
                bool unfurlImages, const std::string& uuid = "req-1") {
    // Remembering the count lets the wait below end on the answer to this request and not on one
    // recorded earlier.
    const std::size_t before = loaded_.size();
    const std::string id =
        messages_->asyncGetLinkPreviewData(links, uuid, whiteList, endings, unfurlImages);
    EXPECT_EQ(id.size(), 24u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Each request must get a fresh id. lastId_ starts empty, so the first request passes this
    // check anyway.
    EXPECT_NE(id, lastId_);
    lastId_ = id;
    // If no answer comes in time, the null value makes the caller's checks on the response fail.
    if (!waitFor([&] { return loaded_.size() > before; })) return nullptr;
    const auto& args = as<LinkPreviewDataArgs>(loaded_.back());
    EXPECT_EQ(args.uuid, uuid);
    return args.response;
  }

  // The recorder is attached while the fixture is being constructed, before any SetUp() runs, so
  // no answer can come before it.
  velkor::test::Recorded<decltype(kEventMessageLinkPreviewDataLoaded)>& loaded_ =
      record(kEventMessageLinkPreviewDataLoaded);
  std::string lastId_;
};

const std::string kWhiteList = R"({"github.com": true, "youtube.com": false, "velkor.app": true,
  "velkor-app": true, "docs.example.com": true, "127.0.0.1": true})";

TEST_F(MessageLinkPreviewsTest, EachLinkIsPreviewedByItsRule) {
  velkor::test::FakeSite site;
  site.page("/desktop", "text/html", "<title>Desktop</title>");
  // Seven of these eleven come back. Indexes 2, 4, 6 and 7 are left out: the profile link, the
  // upper-case ending, the unlisted host "u" and the link without a host.
  const std::vector<std::string> links = {
      site.origin() + "/desktop",                             // fetched from the backend
      "https://youtube.com/watch",                            // listed, not unfurled
      "https://GitHub.com/u/someone",                         // a profile link: never
      "https://example.org/cat.png",                          // an image elsewhere
      "https://example.org/cat.PNG",                          // the ending's case counts
      "https://velkor.app/c/xyz",                             // our own deep link
      "velkor-app://u/zQ3abc",                                // host "u", which no list names
      "github.com/no-scheme",                                 // no host
      "https://docs.example.com/x",                           // the backend has no preview
      "https://GITHUB.com/logo.jpg",                          // an image on an unfurled host
      "https://example.org/a.png,https://example.org/b.jpg",  // a comma separates nothing
  };
  std::string text;
  // Two spaces after each link, the last included, leave empty pieces when the text is split. They
  // must not turn into entries.
  for (const auto& link : links) text += link + "  ";
  clearCalls();
  // The list of endings closes with a comma. The empty piece after it must not count as an ending:
  // every link ends in an empty text, and cat.PNG would then be listed.
  const Json response = previews(text, kWhiteList, ".png,.jpg,", false);
  ASSERT_TRUE(response.contains("links"));
  // Entries keep the order of the text. The first has no "result" here because that comes from the
  // fetched page and is checked on its own below. For GITHUB.com the site is in lower case, while
  // the link keeps its spelling.
  const Json want = Json::array({
      {{"link", links[0]}, {"success", true}, {"unfurl", true}, {"isVelkorDeepLink", false}},
      {{"link", links[1]},
       {"success", true},
       {"unfurl", false},
       {"isVelkorDeepLink", false},
       {"result", Json::object()}},
      {{"link", links[3]},
       {"success", true},
       {"unfurl", false},
       {"isVelkorDeepLink", false},
       {"result", Json::object()}},
      {{"link", links[5]},
       {"success", true},
       {"unfurl", true},
       {"isVelkorDeepLink", true},
       {"result", {{"site", "velkor.app"}, {"contentType", "text/html"}}}},
      {{"link", links[8]},
       {"success", false},
       {"unfurl", true},
       {"isVelkorDeepLink", false},
       {"result", Json::object()}},
      {{"link", links[9]},
       {"success", true},
       {"unfurl", true},
       {"isVelkorDeepLink", false},
       {"result",
        {{"site", "github.com"}, {"thumbnailUrl", links[9]}, {"contentType", "image/jpg"}}}},
      {{"link", links[10]},
       {"success", true},
       {"unfurl", false},
       {"isVelkorDeepLink", false},
       {"result", Json::object()}},
  });
  const Json& got = response["links"];
  ASSERT_EQ(got.size(), want.size()) << got.dump(2);
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i]["link"].get<std::string>());
    for (const auto& [key, value] : want[i].items()) EXPECT_EQ(got[i][key], value) << key;
    // Five fields in each entry means that "result" is present even where the expected value
    // leaves it out, and that nothing extra was added.
    EXPECT_EQ(got[i].size(), 5u);
  }
  EXPECT_EQ(got[0]["result"].value("title", ""), "Desktop");
  // Only the fake page and the docs.example.com link need the backend. Images, the deep link and
  // hosts that are not unfurled are answered without it.
  EXPECT_EQ(rpcCalls("zuvoext_getLinkPreviewData"),
            (std::vector<Json>{Json::array({links[0]}), Json::array({links[8]})}));
}

TEST_F(MessageLinkPreviewsTest, ImagesElsewhereAreDescribedWhenImagesUnfurl) {
  clearCalls();
  // The white list is empty, so the ending alone admits the link. With the last flag true the
  // image is described from its address; with false, as for cat.png in the test above, the result
  // is an empty object.
  const Json response = previews("https://example.org/pics/cat.png", "{}", ".png", true);
  ASSERT_EQ(response["links"].size(), 1u);
  EXPECT_EQ(response["links"][0]["result"],
            Json({{"site", "example.org"},
                  {"thumbnailUrl", "https://example.org/pics/cat.png"},
                  {"contentType", "image/png"}}));
  EXPECT_TRUE(rpcCalls("zuvoext_getLinkPreviewData").empty());
}

TEST_F(MessageLinkPreviewsTest, NothingToPreviewStillAnswersTheRequest) {
  // The three cases are no links at all, a white list that does not parse, and one that parses but
  // is no object. Each still has to give an answer, or the requester would wait for ever.
  for (const auto& [links, whiteList] :
       std::vector<std::pair<std::string, std::string>>{{"", kWhiteList},
                                                        {"https://github.com/x", "not json"},
                                                        {"https://github.com/x", "[]"}}) {
    SCOPED_TRACE(links + " / " + whiteList);
    const Json response = previews(links, whiteList, ".png", true, "req-" + whiteList);
    EXPECT_EQ(response, Json({{"links", Json::array()}}));
  }
}

TEST_F(MessageLinkPreviewsTest, ASlotAnswerThatIsNoObjectIsDropped) {
  // The text is valid JSON but an array. It is logged once at Info level and no event goes out.
  messages_->onAsyncGetLinkPreviewData("[1, 2]");
  EXPECT_TRUE(loaded_.empty());
  EXPECT_EQ(logs_.count(logging::LogLevel::Info,
                        {"expected response is not a json object", "onAsyncGetLinkPreviewData"}),
            1);
}

}  // namespace
}  // namespace velkor::message::test
