/*
 * Checks how Platform turns its static functions into host messages and the replies into values.
 * Synchronous queries read the reply at once as text, number, bool or JSON; asynchronous ones
 * return a task that the test starts, answers by tag and then reads. Platform takes no bridge as
 * an argument, so the fixture's FakePluginManager has to exist before a query is made. Replies
 * that cannot be read surface as exceptions in the caller.
 */
#include <support/FakePluginManager.hpp>
#include <support/TaskProbe.hpp>

#include <zo/core/Platform.hpp>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using zo::core::Platform;
using zo::testing::startTask;

namespace {

class PlatformTest : public ::testing::Test {
 protected:
  zo::testing::FakePluginManager library;
  // Refers into library, so it has to be declared after it: members are initialised in the order
  // of their declaration.
  zo::testing::FakeMessageBridge& host = library.bridge;
};

TEST_F(PlatformTest, SyncQueriesUseTheirTagsAndReadTheReplies) {
  host.reply("Platform_getApplicationName", "Pairo Classic");
  host.reply("Platform_getVersionName", "1.0.0");
  host.reply("Platform_getDensity", "2.5");
  host.reply("Platform_isApplicationInstalled", "true");
  EXPECT_EQ(Platform::getApplicationName(), "Pairo Classic");
  EXPECT_EQ(Platform::getVersionName(), "1.0.0");
  EXPECT_FLOAT_EQ(Platform::getDensity(), 2.5f);
  EXPECT_TRUE(Platform::isApplicationInstalled("com.other"));
  // The argument of a query travels as the bare message, without JSON around it. A query without
  // an argument sends an empty one.
  EXPECT_EQ(host.lastMessage("Platform_isApplicationInstalled"), "com.other");
  EXPECT_EQ(host.lastMessage("Platform_getVersionName"), "");
}

TEST_F(PlatformTest, BoolRepliesAreTrueOnlyForExactTrue) {
  // The comparison is exact: different case, a number, an empty reply or a trailing space all read
  // as false.
  for (const char* reply : {"True", "1", "", "true "}) {
    host.reply("Platform_isTablet", reply);
    EXPECT_FALSE(Platform::isTablet()) << reply;
  }
  host.reply("Platform_isTablet", "true");
  EXPECT_TRUE(Platform::isTablet());
}

TEST_F(PlatformTest, BadRepliesThrowToTheCaller) {
  host.reply("Platform_getDensity", "abc");
  EXPECT_THROW(Platform::getDensity(), std::invalid_argument);
  // Valid JSON, but without a height, which has to fail rather than give a size with a zero in it.
  host.reply("Platform_getViewSize", "{\"width\":960}");
  EXPECT_THROW(Platform::getViewSize(), nlohmann::json::exception);
  host.reply("Platform_getScreenSize", "{oops");
  EXPECT_THROW(Platform::getScreenSize(), nlohmann::json::exception);
  // Numbers that do not fit an int are refused, never converted.
  for (const char* reply : {R"({"height":640,"width":1e10})", R"({"height":640,"width":-3000000000})",
                            R"({"height":18446744073709551615,"width":960})"}) {
    // 1e10 and -3000000000 are beyond a 32-bit int. 18446744073709551615 is the largest unsigned
    // 64-bit number, which a plain cast to int would turn into -1.
    host.reply("Platform_getViewSize", reply);
    EXPECT_THROW(Platform::getViewSize(), nlohmann::json::exception) << reply;
  }
  host.reply("Platform_getSafeInset", R"({"bottom":4,"left":1e300,"right":2,"top":3})");
  EXPECT_THROW(Platform::getSafeInset(), nlohmann::json::exception);
  // A fraction is not an error as long as the number fits: it is cut off, so 960.5 becomes 960.
  // The pair is width first, although height comes first in the text.
  host.reply("Platform_getViewSize", R"({"height":640.0,"width":960.5})");
  EXPECT_EQ(Platform::getViewSize(), std::make_pair(960, 640));
}

TEST_F(PlatformTest, SizesAndInsetsComeFromJson) {
  host.reply("Platform_getViewSize", "{\"height\":640,\"width\":960}");
  EXPECT_EQ(Platform::getViewSize(), std::make_pair(960, 640));
  host.reply("Platform_getSafeInset", "{\"bottom\":4,\"left\":1,\"right\":2,\"top\":3}");
  const auto inset = Platform::getSafeInset();
  EXPECT_EQ(inset.left, 1);
  EXPECT_EQ(inset.right, 2);
  EXPECT_EQ(inset.top, 3);
  EXPECT_EQ(inset.bottom, 4);
}

TEST_F(PlatformTest, MessagesAreCompactJsonWithSortedKeys) {
  host.reply("Platform_sendMail", "true");
  EXPECT_TRUE(Platform::sendMail("a@b.c", "Subject", "Hello\n"));
  // The keys are in alphabetical order, not in the order of the parameters, and the line break in
  // the body is escaped. A host that compares whole texts depends on both.
  EXPECT_EQ(host.lastMessage("Platform_sendMail"), R"({"body":"Hello\n","recipient":"a@b.c","subject":"Subject"})");
  Platform::showInstallPrompt("https://u", "ref");
  EXPECT_EQ(host.lastMessage("Platform_showInstallPrompt"), R"({"referrer":"ref","url":"https://u"})");
}

TEST_F(PlatformTest, TestConnectionSendsTheTimeOutWidenedToDouble) {
  auto probe = startTask(Platform::testConnection("example.org", 0.2f));
  // 0.2f is the float nearest to 0.2. Widened to double it keeps the float's rounding error, and
  // the JSON shows it with all the digits a double needs.
  EXPECT_EQ(host.lastMessage("Platform_testConnection"),
            R"({"host_name":"example.org","time_out":0.20000000298023224})");
  ASSERT_TRUE(host.answerOldest("Platform_testConnection", "true"));
  EXPECT_TRUE(probe->get());
}

TEST_F(PlatformTest, InstallReferrerKeepsTheLaterValueAndDoesNotDecode) {
  auto probe = startTask(Platform::getInstallReferrer());
  // The text is split at "&" and then at "=". The second utm_source replaces "a", and its value
  // ends at the next "=", so "b=c" gives "b". "junk" has no "=" and sets nothing, and "%20" stays
  // as it is.
  const std::string raw = "utm_source=a&utm_medium=m%20x&utm_source=b=c&junk";
  ASSERT_TRUE(host.answerOldest("Platform_getInstallReferrer", raw));
  const auto referrer = probe->get();
  EXPECT_EQ(referrer.raw, raw);
  EXPECT_EQ(referrer.utm_source, "b");
  EXPECT_EQ(referrer.utm_medium, "m%20x");
  EXPECT_EQ(referrer.utm_term, "");
  EXPECT_EQ(referrer.utm_content, "");
  EXPECT_EQ(referrer.utm_campaign, "");

  // An empty reply is not an error; it gives a referrer whose fields are empty.
  auto empty = startTask(Platform::getInstallReferrer());
  ASSERT_TRUE(host.answerOldest("Platform_getInstallReferrer", ""));
  EXPECT_EQ(empty->get().utm_source, "");
}

TEST_F(PlatformTest, TrackingAuthorizationSendsNothing) {
  auto probe = startTask(Platform::requestTrackingAuthorization());
  // The task ends without an answer from a host, which the empty transcript below confirms.
  ASSERT_TRUE(probe->done);
  EXPECT_EQ(static_cast<int>(probe->get()), 4);
  EXPECT_TRUE(host.transcript().empty());
}

TEST_F(PlatformTest, DeviceIdIsAsync) {
  auto probe = startTask(Platform::getDeviceId());
  // One request is waiting under the tag, so the id is not available until the host answers.
  ASSERT_EQ(host.pending("Platform_getDeviceId").size(), 1u);
  host.answerOldest("Platform_getDeviceId", "device");
  EXPECT_EQ(probe->get(), "device");
}

}  // namespace
