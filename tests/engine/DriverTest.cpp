/*
 * Drives the engine through its test driver and checks what listeners, callbacks and logs see. The
 * fixture gives each test a fresh driver over a temporary folder and an empty running scene, while
 * Director, GLProgramCache, HttpClient and AudioEngine are reached as shared instances. Taps,
 * touches and keys have taken effect when the driver call returns; posted functions and HTTP
 * answers arrive in later steps, so those tests must step frames before they check.
 */
#include <engine/testing/Driver.hpp>

#include <engine/AudioEngine.hpp>
#include <engine/Button.hpp>
#include <engine/Clock.hpp>
#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListenerCustom.hpp>
#include <engine/EventListenerKeyboard.hpp>
#include <engine/EventListenerTouchOneByOne.hpp>
#include <engine/GLProgram.hpp>
#include <engine/GLProgramCache.hpp>
#include <engine/HttpClient.hpp>
#include <engine/HttpRequest.hpp>
#include <engine/HttpResponse.hpp>
#include <engine/Random.hpp>
#include <engine/Scene.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

using namespace engine;
using engine::testing::Driver;

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("engine-driver-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    driver_.setResourceRoot(dir_.string());
    driver_.setWritablePath((dir_ / "w").string());
    scene_ = Scene::create();
    Director::getInstance()->runWithScene(scene_);
    driver_.step();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  Driver driver_;
  std::filesystem::path dir_;
  Scene* scene_ = nullptr;
};

TEST_F(DriverTest, TapsANamedNodeThroughProtectedChildren) {
  auto* dialog = Node::create();
  dialog->setName("dialog");
  scene_->addChild(dialog);
  auto* holder = Node::create();
  // The holder has no name and sits among the protected children, so the path dialog/okButton
  // matches only if the search goes through nodes that the path does not mention.
  dialog->addProtectedChild(holder);
  auto* ok = Button::create();
  ok->setName("okButton");
  ok->setScale9Enabled(true);
  ok->setContentSize(Size(80, 30));
  ok->setPosition(200, 100);
  holder->addChild(ok);
  int clicks = 0;
  ok->addClickEventListener([&](Ref*) { ++clicks; });
  EXPECT_TRUE(driver_.tapNode("dialog/okButton"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(driver_.tapNode("dialog/none"));
  EXPECT_EQ(driver_.findByPath("okButton"), ok);
  EXPECT_EQ(driver_.worldCenter(ok), Vec2(200, 100));
  EXPECT_NE(driver_.dump().find("'okButton'"), std::string::npos);
  EXPECT_EQ(driver_.touchListeners().size(), 1u);
}

// Shows the children of one of its parts as its own, as the library's button does.
class Redirecting : public Node {
 public:
  static Redirecting* create() { return createDefault<Redirecting>(); }
  // part_ is made here because addChild and getChildren both go through it and would dereference
  // null before init. The label then hangs under a protected child and is also reported by
  // getChildren, so a walk over both lists meets it twice unless it drops duplicates.
  bool init() override {
    part_ = Node::create();
    addProtectedChild(part_);
    return true;
  }
  using Node::addChild;
  void addChild(Node* child, int z, int tag) override { part_->addChild(child, z, tag); }
  const std::vector<Node*>& getChildren() const override { return part_->getChildren(); }

 private:
  Node* part_ = nullptr;
};

TEST_F(DriverTest, FindsEachNodeOnceAndReportsRepeatedMoves) {
  auto* button = Redirecting::create();
  scene_->addChild(button);
  auto* label = Node::create();
  label->setName("label");
  button->addChild(label);
  EXPECT_EQ(driver_.findAll([](Node* n) { return n->getName() == "label"; }).size(), 1u);
  const std::string dump = driver_.dump();
  EXPECT_EQ(dump.find("'label'"), dump.rfind("'label'")) << dump;

  // A device repeats moves at the same place; the touch's delta is then zero.
  std::vector<Vec2> deltas;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [](Touch*, Event*) { return true; };
  l->onTouchMoved = [&](Touch* t, Event*) { deltas.push_back(t->getDelta()); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(l, 1);
  driver_.touchBegan(Vec2(10, 10));
  driver_.touchMoved(Vec2(10, 10));
  // Deltas count from the previous position: (10, 10) to (10, 10) gives (0, 0), then (15, 10)
  // gives (5, 0). Ending at the same place adds no third move.
  driver_.touchMoved(Vec2(15, 10));
  driver_.touchEnded(Vec2(15, 10));
  EXPECT_EQ(deltas, (std::vector<Vec2>{Vec2(0, 0), Vec2(5, 0)}));
  deltas.clear();
  driver_.drag(Vec2(0, 0), Vec2(0, 50), 2);
  EXPECT_EQ(deltas, (std::vector<Vec2>{Vec2(0, 25), Vec2(0, 25)}));
}

TEST_F(DriverTest, ALostContextLeavesOwnProgramsToTheirOwners) {
  auto* cache = GLProgramCache::getInstance();
  cache->addGLProgram(GLProgram::createWithByteArrays("void main(){}", "void main(){}"), "own_program");
  // Both start as the opposite of what is expected, so the test also fails if the event never
  // arrives.
  bool ownLinked = true, builtInLinked = false;
  Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
      EventListenerCustom::create(EventDispatcher::EVENT_RENDERER_RECREATED,
                                  [&](EventCustom*) {
                                    // Read inside the event because the order matters: when this
                                    // listener runs the built-in program must be linked again,
                                    // while own_program still waits for whoever added it.
                                    ownLinked = cache->getGLProgram("own_program")->isLinked();
                                    builtInLinked =
                                        cache->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR)->isLinked();
                                  }),
      -1);
  driver_.fireRendererRecreated();
  EXPECT_FALSE(ownLinked) << "rebuilt by its owner on the event, not by the engine";
  EXPECT_TRUE(builtInLinked);
}

TEST_F(DriverTest, BackKeyClockRandomAndQueue) {
  int backs = 0;
  auto* l = EventListenerKeyboard::create();
  l->onKeyReleased = [&](EventKeyboard::KeyCode code, Event*) { backs += code == EventKeyboard::KeyCode::KEY_BACK; };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene_);
  driver_.back();
  EXPECT_EQ(backs, 1);

  // The clock stands where it is put: 31536000 seconds plus 10 gives 31536010, with no real time
  // added.
  driver_.setClock(86400.0 * 365);
  driver_.advanceClock(10);
  EXPECT_DOUBLE_EQ(Clock::now(), 86400.0 * 365 + 10);
  driver_.seedRandom(7);
  const int a = Random::randomInt(0, 1000);
  driver_.seedRandom(7);
  EXPECT_EQ(Random::randomInt(0, 1000), a);

  int ran = 0;
  std::thread([&] { Driver::post([&] { ++ran; }); }).join();
  EXPECT_TRUE(driver_.stepUntil([&] { return ran == 1; }, 3));
  const auto before = driver_.frames();
  // Half a second at the default step of 1/60 makes 30 frames; the explicit step below takes 2
  // times 0.25 seconds instead.
  driver_.stepFor(0.5f);
  EXPECT_EQ(driver_.frames() - before, 30u);
  const double t0 = driver_.time();
  driver_.step(2, 0.25f);
  EXPECT_DOUBLE_EQ(driver_.time() - t0, 0.5);
}

TEST_F(DriverTest, ScriptedHttpAnswersAfterTheirDelay) {
  // Registered under the front part of the URL requested below. The last value is the delay: three
  // steps bring nothing and the fourth delivers.
  driver_.http().script("https://cdn.example.invalid/", {200, "PNG", false, "", 3});
  std::string got;
  auto* request = new HttpRequest();
  request->setUrl("https://cdn.example.invalid/a.png");
  request->setResponseCallback([&](HttpClient*, HttpResponse* r) {
    got = std::to_string(r->getResponseCode()) + std::string(r->getBody().begin(), r->getBody().end());
  });
  HttpClient::getInstance()->send(request);
  // Gives up the reference that new created; the client needs its own until the answer comes.
  request->release();
  ASSERT_EQ(driver_.http().requests().size(), 1u);
  EXPECT_EQ(driver_.http().requests()[0].method, "GET");
  driver_.step(3);
  EXPECT_TRUE(got.empty());
  driver_.step(1);
  EXPECT_EQ(got, "200PNG");
}

TEST_F(DriverTest, AudioLogIsReadableAndResetBetweenDrivers) {
  AudioEngine::getInstance()->playEffect("positive.wav");
  ASSERT_EQ(driver_.audioCalls().size(), 1u);
  EXPECT_EQ(driver_.audioCalls()[0].name, "playEffect");
  // The call is logged even though the file cannot be found, with an empty path in place of the
  // resolved one.
  EXPECT_EQ(driver_.audioCalls()[0].path, "") << "not in the package";
  driver_.clearAudioCalls();
  EXPECT_TRUE(driver_.audioCalls().empty());
}

}  // namespace
