/*
 * Checks which back key callback runs when several nodes in a scene, or several components on one
 * node, could answer. Nodes with components go into the fixture's scene, the driver sends the
 * keys, and the callbacks write their names to a journal that is compared with the names expected.
 * The journal gathers names until it is cleared, so the tests clear it before they judge a later
 * key.
 */
#include "DialogFixture.hpp"

#include <zo/ui/BackButtonComponent.hpp>

#include <engine/EventKeyboard.hpp>
#include <engine/Node.hpp>

namespace zo {
namespace {

using ui::Dialog;
using ui::testing::DialogFixture;
using Journal = std::vector<std::string>;
using Key = engine::EventKeyboard::KeyCode;

class BackButtonTest : public DialogFixture {
 protected:
  engine::Node* owner(const std::string& name, int z, Journal& heard) {
    auto* n = engine::Node::create();
    scene_->addChild(n, z);
    // The callback holds `heard` by reference and `name` by copy, so the journal must outlive any
    // key sent while this component is listening.
    n->addComponent(BackButtonComponent::create([&heard, name] { heard.push_back(name); }));
    return n;
  }
};

TEST_F(BackButtonTest, OnlyAReleasedBackKeyReachesTheFrontMostRunningOwner) {
  Journal heard;
  owner("back", 1, heard);
  engine::Node* front = owner("front", 2, heard);
  struct Step {
    const char* name;
    std::function<void()> act;
    Journal heard;
  };
  // The order of the rows matters, as they share one scene: the release in the third row ends the
  // press of the second, and the last row needs "front" to be gone.
  const Step steps[] = {
      {"another key", [&] { driver_.releaseKey(Key::KEY_ENTER); }, {}},
      {"a press alone", [&] { driver_.pressKey(Key::KEY_BACK); }, {}},
      {"a release, and the front-most stops it", [&] { driver_.releaseKey(Key::KEY_BACK); }, {"front"}},
      {"the front owner leaves the scene", [&] { front->retain(), front->removeFromParent(); }, {}},
      {"then the other one hears it", [&] { driver_.back(); }, {"back"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    heard.clear();
    step.act();
    EXPECT_EQ(heard, step.heard);
  }
  // Pays back the retain() in the fourth row, which kept the node alive after its parent let go of
  // it.
  front->release();
}

TEST_F(BackButtonTest, ACoveredScreenIsDeafWhileTheTopDialogHears) {
  Journal heard;
  owner("screen", 0, heard);
  auto* d = dialog("dialog");
  d->addComponent(BackButtonComponent::create([&] { heard.push_back("dialog"); }));
  d->show(Dialog::TopLevel);
  // A frame passes after show(), and again after hide(), so that the key meets the new state.
  driver_.step();
  driver_.back();
  EXPECT_EQ(heard, (Journal{"dialog"}));
  d->hide();
  driver_.step();
  heard.clear();
  driver_.back();
  EXPECT_EQ(heard, (Journal{"screen"}));
}

TEST_F(BackButtonTest, ARemovedComponentIsSilentAndASecondOneTakesOver) {
  Journal heard;
  engine::Node* n = owner("first", 0, heard);
  n->addComponent(BackButtonComponent::create([&] { heard.push_back("second"); }));
  driver_.back();
  EXPECT_EQ(heard, (Journal{"second"})) << "one callback per key, the newer component's";

  auto* lone = engine::Node::create();
  scene_->addChild(lone);
  auto* component = BackButtonComponent::create([&] { heard.push_back("lone"); });
  lone->addComponent(component);
  EXPECT_TRUE(component->isListening());
  lone->removeComponent(component);
  heard.clear();
  driver_.back();
  EXPECT_EQ(heard, (Journal{"second"}));

  // The component that was taken over goes without an assertion line, and the newer one stays.
  auto* twice = engine::Node::create();
  // At z 1 this node stands before "second" at z 0, so its own newer component has to answer the
  // key below.
  scene_->addChild(twice, 1);
  auto* older = BackButtonComponent::create([&] { heard.push_back("older"); });
  twice->addComponent(older);
  twice->addComponent(BackButtonComponent::create([&] { heard.push_back("newer"); }));
  driver_.clearLogs();
  twice->removeComponent(older);
  EXPECT_EQ(driver_.assertionCount(), 0u);
  heard.clear();
  driver_.back();
  EXPECT_EQ(heard, (Journal{"newer"}));
}

}  // namespace
}  // namespace zo
