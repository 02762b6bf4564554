// Every screen and dialog of the package reads from its scene file, shows and hides with a clean
// log (no missing frame, no failed binding, no unknown property), and every localised key of the
// scene files, and every key the code looks up, has a text in both languages.

#include "game/support/GameFixture.hpp"

#include "common/LanguageSwitcher.hpp"
#include "dialogs/GameOverDialog.hpp"
#include "dialogs/LevelCompleteDialog.hpp"
#include "dialogs/LuckyDealDialog.hpp"
#include "dialogs/LuckyGiftDialog.hpp"
#include "dialogs/PauseDialog.hpp"
#include "dialogs/PopupDialog.hpp"
#include "dialogs/ReviveDialog.hpp"
#include "dialogs/WatchAdsDialog.hpp"
#include "scenes/BoosterScene.hpp"
#include "scenes/GameScene.hpp"

#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/Scene.hpp>

#include <nlohmann/json.hpp>

#include <functional>
#include <regex>
#include <set>

namespace {

// Uses the fixture as it is, without the play screen's test variant, so the package's own scene
// files are read. No test here turns expectCleanLog_ off.
class SceneFilesTest : public gametest::GameFixture {};

TEST_F(SceneFilesTest, EveryDialogReadsShowsAndHidesCleanly) {
  // Functions, not finished dialogs, so each one is made inside the loop, under its own trace
  // name. The lucky deal is listed twice because its two deals are opened with different
  // arguments.
  const std::vector<std::pair<const char*, std::function<zo::ui::Dialog*()>>> dialogs = {
      {"PopupDialog", [] { return PopupDialog::dialog(); }},
      {"WatchAdsDialog", [] { return WatchAdsDialog::openNode(); }},
      {"LuckyDealDialog trial", [] { return LuckyDealDialog::openNode(0); }},
      {"LuckyDealDialog offer", [] { return LuckyDealDialog::openNode(1); }},
      {"LuckyGiftDialog", [] { return LuckyGiftDialog::openNode(); }},
      {"GameOverDialog", [] { return GameOverDialog::openNode(); }},
      {"ReviveDialog", [] { return ReviveDialog::openNode(); }},
      {"PauseDialog", [] { return PauseDialog::openNode(); }},
      {"LevelCompleteDialog", [] { return LevelCompleteDialog::openNode(); }},
  };
  for (const auto& [name, open] : dialogs) {
    SCOPED_TRACE(name);
    zo::ui::Dialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->show(zo::ui::Dialog::TopLevel);
    driver_->stepFor(0.5f);
    EXPECT_TRUE(dialog->isActive());
    dialog->hide();
    driver_->stepFor(0.5f);
    // Checked in each round: a dialog that stays open is reported under its own name and not found
    // in the way of the next.
    EXPECT_EQ(topDialog(), nullptr);
  }
}

TEST_F(SceneFilesTest, BothScreensReadAndRunCleanly) {
  // The wrapping gives both entries of the braced list one type, which the loop needs to deduce
  // it.
  for (const auto& make :
       {std::function<engine::Scene*()>(BoosterScene::scene), std::function<engine::Scene*()>(GameScene::scene)}) {
    engine::Scene* scene = make();
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->replaceScene(scene);
    // Long enough for the play screen's intro to run to its end, so its animations are covered as
    // well.
    driver_->stepFor(3.0f);
  }
}

TEST_F(SceneFilesTest, EveryKeyHasATextInBothLanguages) {
  // These keys are looked up from code and appear here by hand; a new one has to be added, as the
  // scan below sees only the scene files.
  std::set<std::string> keys = {"booster_scene_level", "watch_ads_failed", LuckyDealDialog::TrialKey};
  // Matches the files' exact spelling, including the spaces and the order of the fields. The
  // pattern contains a bracket followed by a quote, which would end a plain raw string, hence the
  // "re" delimiter.
  const std::regex key(R"re("name": "multilingual_key", "kind": "string", "value": "([^"]+)")re");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(ZO_RESOURCES_DIR) + "/scenes")) {
    if (!entry.is_regular_file()) continue;
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(entry.path().string());
    // With exceptions turned off, a broken file gives a discarded value, and the failure can name
    // its path.
    ASSERT_FALSE(nlohmann::json::parse(text, nullptr, false).is_discarded()) << entry.path();
    for (std::sregex_iterator match(text.begin(), text.end(), key), end; match != end; ++match)
      keys.insert((*match)[1]);
  }
  // Guards the scan itself: if the files' layout changed and the pattern matched nothing, the loop
  // below would pass with almost no keys.
  EXPECT_GT(keys.size(), 20u);
  auto* texts = LanguageSwitcher::getInstance();
  for (const std::string& k : keys) {
    for (Language language : {Language::English, Language::Vietnamese}) {
      EXPECT_NE(texts->getText(language, k), LanguageSwitcher::MissingText) << k;
    }
  }
  // The number is put into the text through the argument list, in each language's own wording.
  EXPECT_EQ(texts->getText(Language::English, "booster_scene_level", {"7"}), "Level 7");
  EXPECT_EQ(texts->getText(Language::Vietnamese, "booster_scene_level", {"7"}), "Màn 7");
}

TEST_F(SceneFilesTest, ThePlayScreensTestVariantIsTheShippedFileWithTheTestControlsOnly) {
  using Json = nlohmann::json;
  auto* files = engine::FileUtils::getInstance();
  const std::string shippedText =
      files->getStringFromFile(std::string(ZO_RESOURCES_DIR) + "/scenes/GameScene.scene.json");
  EXPECT_EQ(shippedText.find("onBtnForce"), std::string::npos) << "the shipped screen binds no test control";
  const Json shipped = Json::parse(shippedText);
  Json variant = Json::parse(
      files->getStringFromFile(std::string(ZO_SOURCE_DIR) + "/tests/game/scenes/assets/GameSceneTest.scene.json"));
  // The variant's test controls hang under "cheetNode"; without them it is the shipped file.
  std::function<Json*(Json&)> cheetNode = [&](Json& node) -> Json* {
    for (const Json& property : node.value("properties", Json::array())) {
      if (property["key"] == "name" && property["value"] == "cheetNode") return &node;
    }
    if (!node.contains("children")) return nullptr;
    for (Json& child : node.at("children")) {
      if (Json* found = cheetNode(child)) return found;
    }
    return nullptr;
  };
  Json* controls = cheetNode(variant["root"]);
  ASSERT_NE(controls, nullptr);
  std::set<std::string> selectors;
  // Collects the method each control is bound to; the set is compared whole, so both a missing and
  // an additional binding fail.
  for (const Json& control : (*controls)["children"]) {
    for (const Json& property : control["properties"]) {
      if (property["key"] == "blockControl") selectors.insert(property["value"]["selector"].get<std::string>());
    }
  }
  EXPECT_EQ(selectors, (std::set<std::string>{"onBtnForceHintPress", "onBtnForceShufflePress",
                                              "onBtnForceGameOverPress", "onBtnForceNextLevelPress"}));
  // Only the children go. The "cheetNode" itself stays and must match the shipped file like the
  // rest.
  controls->erase("children");
  // The comparison ignores the order of keys within an object but not the order of array entries,
  // so moved children count as a difference.
  EXPECT_EQ(variant, shipped) << "the test variant has drifted from the shipped file";
}

}  // namespace
