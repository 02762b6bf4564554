/*
 * Checks the SHA-1 helper, the functions that walk and measure node trees, and the image download,
 * on an engine whose frames are stepped by hand. The tree tests hang small named trees under a
 * running scene. The download tests script the answer for a URL first, then call downloadImage and
 * step frames until the callback has come; only a cached URL is answered inside the call. The
 * download size limit is global state, which is why those tests restore it after each run.
 */
#include <zo/ui/DownloadImage.hpp>
#include <zo/ui/NodeUtils.hpp>
#include <zo/ui/Sha1.hpp>

#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListenerCustom.hpp>
#include <engine/FileUtils.hpp>
#include <engine/Image.hpp>
#include <engine/Node.hpp>
#include <engine/Scene.hpp>
#include <engine/Texture2D.hpp>
#include <engine/TextureCache.hpp>
#include <engine/testing/Driver.hpp>

#include <support/SystemLogCapture.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zo {
namespace {

TEST(Sha1Test, StandardVectorsAndThePaddingBoundaries) {
  // The lengths sit around the padding limits. A block has 64 bytes and the padding needs 9, so 55
  // characters just fit into one block and 56 need a second. 63, 64 and 65 do the same for the
  // block size itself. The last text has a zero byte inside and is built with an explicit length,
  // so a helper that stops at the first zero would fail.
  const std::pair<std::string, const char*> cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
      {std::string(56, 'a'), "c2db330f6083854c99d4b5bfb6e8f29f201be699"},
      {std::string(63, 'a'), "03f09f5b158a7a8cdad920bddc29b81c18a551f5"},
      {std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
      {std::string(65, 'a'), "11655326c708d70319be2610e8a57d9a5b959d3b"},
      {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
      {std::string("a\0b", 3), "4a3dec2d1f8245280855c42db0ee4239f917fdb8"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(generateSha1(text), digest) << "length " << text.size();

  unsigned char bytes[detail::kSha1Length];
  // The values run from 0x0f to 19 * 13 + 15 = 262, which wraps to 0x06. Both ends have a leading
  // zero digit, which the conversion must keep.
  for (std::size_t i = 0; i < detail::kSha1Length; ++i) bytes[i] = static_cast<unsigned char>(i * 13 + 0x0f);
  // Twenty bytes give 40 digits, and the last place is for the terminating zero.
  char hex[41];
  detail::convertByteToHexString(bytes, hex);
  EXPECT_STREQ(hex, "0f1c293643505d6a7784919eabb8c5d2dfecf906");
}

struct NodeUtilsTest : ::testing::Test {
  engine::testing::Driver driver;
  engine::Scene* scene = nullptr;

  void SetUp() override {
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    driver.step();
  }
  static engine::Node* named(const std::string& name, engine::Node* parent) {
    auto* n = engine::Node::create();
    n->setName(name);
    if (parent) parent->addChild(n);
    return n;
  }
};

// A node is visited after all its children, so "A1" comes before "A" and the root comes last.
TEST_F(NodeUtilsTest, WalksRegularChildrenInPostOrderAndPausesAndResumesThem) {
  engine::Node* root = named("root", scene);
  engine::Node* a = named("A", root);
  named("A1", a);
  engine::Node* b = named("B", root);
  auto* part = engine::Node::create();
  part->setName("part");
  // Protected children are kept apart from the regular ones, so "part" shows up neither in the
  // order nor among the paused nodes.
  root->addProtectedChild(part);
  std::vector<std::string> order;
  doRecursively(root, [&](engine::Node* n) { order.push_back(n->getName()); });
  EXPECT_EQ(order, (std::vector<std::string>{"A1", "A", "B", "root"}));

  // Paused before pauseAll to show that resumeAll does not remember who was paused already.
  b->pause();
  pauseAll(root);
  EXPECT_TRUE(a->isPaused());
  EXPECT_TRUE(root->isPaused());
  EXPECT_FALSE(part->isPaused()) << "protected children are not walked";
  resumeAll(root);
  EXPECT_FALSE(a->isPaused());
  EXPECT_FALSE(b->isPaused()) << "a node paused before is resumed too";
}

// The child covers x 80 to 130 and y -10 to 40. Joined with the box's 0 to 100, that is 130 wide
// and 110 high, starting at y -10. The grandchild lies at x 80 + 200 = 280 and ends at 290, so it
// counts only from depth 2.
TEST_F(NodeUtilsTest, CascadeContentSizeGrowsByChildrenToTheGivenDepth) {
  auto* box = named("box", scene);
  box->setContentSize(engine::Size(100, 100));
  auto* child = named("child", box);
  child->setContentSize(engine::Size(50, 50));
  child->setPosition(80, -10);
  auto* grandchild = named("grandchild", child);
  grandchild->setContentSize(engine::Size(10, 10));
  grandchild->setPosition(200, 0);

  EXPECT_EQ(getCascadeContentSize(box, 0), engine::Rect(0, 0, 100, 100));
  EXPECT_EQ(getCascadeContentSize(box, 1), engine::Rect(0, -10, 130, 110)) << "the grandchild is ignored";
  EXPECT_EQ(getCascadeContentSize(box, 2), engine::Rect(0, -10, 290, 110));
  // At scale 2 the child spans x 80 to 180 and y -10 to 90, so the width grows while the height
  // stays at 110.
  child->setScale(2);
  EXPECT_EQ(getCascadeContentSize(box, 1), engine::Rect(0, -10, 180, 110));
}

TEST_F(NodeUtilsTest, ActualVisibilityNeedsTheRunningSceneAndVisibleAncestors) {
  engine::Node* grandparent = named("g", scene);
  engine::Node* parent = named("p", grandparent);
  engine::Node* leaf = named("l", parent);
  EXPECT_TRUE(isActuallyVisible(leaf));
  // The leaf's own flag is still true here; hiding an ancestor two levels up is enough.
  grandparent->setVisible(false);
  EXPECT_FALSE(isActuallyVisible(leaf));
  grandparent->setVisible(true);
  auto* detached = engine::Node::create();
  EXPECT_FALSE(isActuallyVisible(detached)) << "not in the running scene";
  EXPECT_FALSE(isActuallyVisible(nullptr));
}

TEST_F(NodeUtilsTest, AListenerOwnerRemovesItsListener) {
  auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  int calls = 0;
  auto* listener = engine::EventListenerCustom::create("test_event", [&](engine::EventCustom*) { ++calls; });
  dispatcher->addEventListenerWithFixedPriority(listener, 1);
  {
    // The listener is registered before the owner takes it. The owner's only part is to remove it
    // from the dispatcher at the end of this block, so the second event finds nobody.
    auto owner = make_unique_listener(listener);
    dispatcher->dispatchCustomEvent("test_event");
    EXPECT_EQ(calls, 1);
  }
  dispatcher->dispatchCustomEvent("test_event");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(dispatcher->getListenerCount(), 0u);
}

struct DownloadTest : NodeUtilsTest {
  std::string png() const {
    return engine::FileUtils::getInstance()->getStringFromFile(std::string(ZO_SOURCE_DIR) +
                                                               "/tests/zo/ui/assets/test/plain.png");
  }
  // A test lowers this process-wide limit, so it is set back to 8 MiB for whatever runs next.
  void TearDown() override { setDownloadImageMaxBytes(8u * 1024 * 1024); }
  static engine::testing::FakeHttpTransport::Answer answer(long status, const std::string& body) {
    engine::testing::FakeHttpTransport::Answer a;
    a.status = status;
    a.body = body;
    return a;
  }
};

TEST_F(DownloadTest, DeliversADecodedImageOnALaterTickAndCachesIt) {
  driver.http().script("https://images.test/ok.png", answer(200, png()));
  // The optional tells "not called yet" apart from "called with null".
  std::optional<engine::Texture2D*> got;
  downloadImage("https://images.test/ok.png", [&](engine::Texture2D* t) { got = t; });
  ASSERT_EQ(driver.http().requests().size(), 1u);
  EXPECT_EQ(driver.http().requests()[0].method, "GET");
  driver.step();
  EXPECT_FALSE(got.has_value()) << "the response arrives in this frame, the texture in the next";
  driver.step();
  ASSERT_TRUE(got.has_value());
  ASSERT_NE(*got, nullptr);
  EXPECT_EQ(*got, engine::TextureCache::getInstance()->getTextureForKey("https://images.test/ok.png"));
  EXPECT_EQ((*got)->getContentSize(), engine::Size(8, 8));

  std::optional<engine::Texture2D*> again;
  downloadImage("https://images.test/ok.png", [&](engine::Texture2D* t) { again = t; });
  // No frame is stepped between the call and this check, and the request count stays at 1, so the
  // texture came from the cache.
  EXPECT_EQ(again, got) << "a cached URL is answered inside the call";
  EXPECT_EQ(driver.http().requests().size(), 1u);
}

TEST_F(DownloadTest, EveryBadAnswerGivesNoneAndCachesNothing) {
  // Leaves 16 bytes of room above the good image. The "huge" answer adds 64 bytes and goes over
  // the limit, while the others stay below it and fail for their own reason.
  setDownloadImageMaxBytes(png().size() + 16);
  engine::testing::FakeHttpTransport::Answer failed;
  failed.fail = true;
  struct Case {
    const char* url;
    engine::testing::FakeHttpTransport::Answer answer;
    bool sent;
  };
  // The first two answers carry a valid image, so the status alone must reject them: only 200 will
  // do, not just any success code. The last three are refused before a request goes out. The
  // scheme is compared with its case, so "HTTPS" is refused too.
  const Case cases[] = {
      {"https://images.test/missing.png", answer(404, png()), true},
      {"https://images.test/redirect.png", answer(204, png()), true},
      {"https://images.test/anim.gif", answer(200, "GIF89a\x01\x00\x01\x00"), true},
      {"https://images.test/short.png", answer(200, "\x89P"), true},
      {"https://images.test/garbage.png", answer(200, "not an image at all"), true},
      {"https://images.test/huge.png", answer(200, png() + std::string(64, '\0')), true},
      {"https://images.test/offline.png", failed, true},
      {"file:///etc/passwd", answer(200, png()), false},
      {"ftp://images.test/ok.png", answer(200, png()), false},
      {"HTTPS://images.test/ok.png", answer(200, png()), false},
  };
  zo::testing::SystemLogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    log.clear();
    // Requests and logs are cleared for every case, so the exact counts below belong to one URL.
    driver.http().clear();
    driver.http().script(c.url, c.answer);
    int calls = 0;
    // A marker that is never followed. Only the callback can turn it into null, so the later check
    // cannot pass by accident.
    engine::Texture2D* got = reinterpret_cast<engine::Texture2D*>(1);
    downloadImage(c.url, [&](engine::Texture2D* t) {
      ++calls;
      got = t;
    });
    EXPECT_EQ(calls, 0) << "never inside the call";
    // One frame more than a good download needs, so a second callback would show up in the count
    // as well.
    driver.step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(driver.http().requests().size(), c.sent ? 1u : 0u);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(c.url), nullptr);
    EXPECT_EQ(log.count("zo::downloadImage(const ", core::LogLevel::Warn), 1u)
        << "one warning, under the full signature";
  }

  driver.http().script("https://images.test/quiet.png", answer(200, png()));
  downloadImage("https://images.test/quiet.png", nullptr);
  driver.step(3);
  EXPECT_EQ(driver.http().requests().size(), 1u) << "an empty callback is allowed";
}

}  // namespace
}  // namespace zo
