// The menus' scene files, art and texts as the package ships them: every menu dialog reads,
// shows and hides without a warning, an error or an assertion line (no missing frame, no failed
// binding, no unknown class), and every text the menus look up in code exists in both languages.

#include "game/menus/MenuFixture.hpp"

#include "common/LanguageSwitcher.hpp"
#include "menus/AboutDialog.hpp"
#include "menus/AppRateDialog.hpp"
#include "menus/FeedBackDialog.hpp"
#include "menus/SaveLoadGameDialog.hpp"
#include "menus/SettingDialog.hpp"
#include "menus/ShopDialog.hpp"
#include "menus/WaitingDialog.hpp"
#include "menus/WaitingNode.hpp"

#include <engine/Log.hpp>
#include <engine/LogCapture.hpp>

#include <functional>

namespace {

using menustest::MenuFixture;

class MenuFilesTest : public MenuFixture {
 protected:
  // Returns the lines themselves and not a count, so a failed comparison with the empty list
  // prints what was logged. Entries below Warn are left out.
  static std::vector<std::string> warningsAndErrors() {
    std::vector<std::string> lines;
    for (const auto& entry : engine::LogCapture::entries()) {
      if (entry.priority >= static_cast<int>(engine::LogPriority::Warn))
        lines.push_back(entry.tag + ": " + entry.message);
    }
    return lines;
  }
};

TEST_F(MenuFilesTest, EveryMenuDialogReadsShowsAndHidesCleanly) {
  // Functions and not finished dialogs: each dialog has to be built inside the loop, after the log
  // is cleared, so that problems while reading its scene file are counted for that dialog.
  const std::vector<std::pair<const char*, std::function<zo::ui::Dialog*()>>> dialogs = {
      {"shop on gems", [] { return ShopDialog::openNode(Shop{Shop::Gems}); }},
      {"shop on hints", [] { return ShopDialog::openNode(Shop{Shop::Hints}); }},
      {"shop on shuffles", [] { return ShopDialog::openNode(Shop{Shop::Shuffles}); }},
      {"settings", [] { return SettingDialog::openNode(); }},
      {"about", [] { return AboutDialog::openNode(); }},
      {"rate", [] { return AppRateDialog::openNode(); }},
      {"feedback form", [] { return FeedBackDialog::dialog(0); }},
      {"thank-you", [] { return FeedBackDialog::dialog(1); }},
      {"save", [] { return SaveLoadGameDialog::openNode()->setTypeBuild(true); }},
      {"load", [] { return SaveLoadGameDialog::openNode()->setTypeBuild(false); }},
      {"waiting", [] { return WaitingDialog::dialog(); }},
  };
  for (const auto& [name, open] : dialogs) {
    SCOPED_TRACE(name);
    engine::LogCapture::clear();
    zo::ui::Dialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->show(zo::ui::Dialog::TopLevel);
    ASSERT_TRUE(untilShown(dialog));
    dialog->hide();
    settle();
    // The dialog must be gone before the next one opens, or the top dialog and the log would mix
    // two cases.
    EXPECT_EQ(topDialog(), nullptr);
    // Covers everything since the log was cleared: building, showing and hiding.
    EXPECT_EQ(warningsAndErrors(), std::vector<std::string>{});
    EXPECT_EQ(engine::LogCapture::assertionCount(), 0u);
  }
}

TEST_F(MenuFilesTest, TheSpinnerFindsBothFramesInTheSheets) {
  // Cleared before create(), since a frame that cannot be found would be reported while the
  // spinner is built.
  engine::LogCapture::clear();
  WaitingNode* spinner = WaitingNode::create();
  ASSERT_NE(spinner, nullptr);
  EXPECT_EQ(spinner->getChildrenCount(), 2u);
  EXPECT_EQ(engine::LogCapture::assertionCount(), 0u);
}

TEST_F(MenuFilesTest, EveryTextTheMenusLookUpExistsInBothLanguages) {
  auto* texts = LanguageSwitcher::getInstance();
  for (const char* key : {"iap_ok", "watch_ads_failed", "feedback_dialog_content3"}) {
    for (Language language : {Language::English, Language::Vietnamese}) {
      // A lookup that fails yields the MissingText marker, so comparing with it finds a key that
      // one language lacks. The loops stop at no failure, so one run lists all the gaps.
      EXPECT_NE(texts->getText(language, key), LanguageSwitcher::MissingText) << key;
    }
  }
}

}  // namespace
