/*
 * Runs the spinner and the waiting dialog in a bare scene with just the art they need, and steps
 * the engine's test driver instead of waiting in real time. The fixture prepares the resources and
 * runs an empty scene before each test, so a test can add a node under the root or show a dialog
 * at once.
 */
#include "menus/WaitingDialog.hpp"
#include "menus/WaitingNode.hpp"

#include <zo/ui/IDialogManager.hpp>
#include <zo/ui/LegacyDialogManager.hpp>

#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/Scene.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/testing/Driver.hpp>

#include <gtest/gtest.h>

namespace {

class BusyIndicatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_.setResourceRoot(std::string(ZO_RESOURCES_DIR) + "/");
    engine::FileUtils::getInstance()->addSearchPath("scenes");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("general.plist");
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    driver_.step();
  }
  engine::testing::Driver driver_;
};

TEST_F(BusyIndicatorTest, TheSpinnerTurnsItsUpperSpriteForEver) {
  auto* spinner = WaitingNode::create();
  ASSERT_NE(spinner, nullptr);
  driver_.root()->addChild(spinner);
  ASSERT_EQ(spinner->getChildrenCount(), 2u);
  engine::Node* run = spinner->getChildren().at(1);
  driver_.stepFor(0.3f);
  // Half a turn in 0.3 s is 600 degrees a second. The 6 s that follow add 3600, so the angle is
  // 3780: it accumulates and does not wrap at 360.
  EXPECT_NEAR(run->getRotation(), 180.0f, 1.0f);
  driver_.stepFor(6.0f);  // ten turns later it still turns
  EXPECT_NEAR(run->getRotation(), 3780.0f, 2.0f);
  EXPECT_EQ(spinner->getChildren().at(0)->getRotation(), 0.0f);
}

TEST_F(BusyIndicatorTest, TheWaitingDialogStaysUntilHidden) {
  auto* dialog = WaitingDialog::dialog();
  ASSERT_NE(dialog, nullptr);
  dialog->show(zo::ui::Dialog::TopLevel);
  driver_.stepFor(1.0f);
  ASSERT_TRUE(dialog->isActive());
  // Neither a tap in the middle nor one near the corner may close it; hide() does.
  driver_.tap(engine::Vec2(240, 160));
  driver_.tap(engine::Vec2(10, 10));
  driver_.stepFor(5.0f);
  EXPECT_TRUE(dialog->isActive());
  EXPECT_EQ(zo::ui::LegacyDialogManager::getInstance()->getTopDialog(), dialog);
  dialog->hide();
  driver_.stepFor(1.0f);
  EXPECT_EQ(zo::ui::LegacyDialogManager::getInstance()->getTopDialog(), nullptr);
}

}  // namespace
