// Settings, about, rate, feedback and save/load through the engine's test driver.

#include "game/menus/MenuFixture.hpp"

#include "common/LanguageSwitcher.hpp"
#include "config/GameConfig.hpp"
#include "managers/AppRateManager.hpp"
#include "managers/GameSettings.hpp"
#include "menus/AboutDialog.hpp"
#include "menus/AppRateDialog.hpp"
#include "menus/FeedBackDialog.hpp"
#include "menus/SaveLoadGameDialog.hpp"
#include "menus/SettingDialog.hpp"
#include "menus/ShopDialog.hpp"

#include <zo/core/DataInfo.hpp>

#include <functional>

#include <engine/Application.hpp>
#include <engine/Clock.hpp>
#include <engine/ControlButton.hpp>
#include <engine/Director.hpp>
#include <engine/EditBox.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventKeyboard.hpp>
#include <engine/EventListenerKeyboard.hpp>
#include <engine/Label.hpp>
#include <engine/LayerColor.hpp>
#include <engine/LogCapture.hpp>
#include <engine/RenderTexture.hpp>
#include <engine/Renderer.hpp>
#include <engine/Image.hpp>
#include <engine/Scene.hpp>
#include <engine/Text.hpp>
#include <engine/UserDefault.hpp>

namespace {

using menustest::MenuFixture;

class MenuDialogsTest : public MenuFixture {
 protected:
  // Uses EXPECT because gtest's ASSERT macros need a void function. A null dialog is reported and
  // returned as null. One that does not become active in time is reported too but still returned,
  // so the test goes on with it.
  template <typename D>
  D* show(D* dialog) {
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return nullptr;
    dialog->show(zo::ui::Dialog::TopLevel);
    EXPECT_TRUE(untilShown(dialog));
    return dialog;
  }
  // A name that is not found also gives false, so EXPECT_FALSE(shown(...)) cannot tell a hidden
  // node from an absent one.
  bool shown(const char* name) {
    engine::Node* node = driver_->findByName(name);
    return node && node->isVisible();
  }
  std::string text(const char* name) {
    auto* label = dynamic_cast<engine::Text*>(driver_->findByName(name));
    return label ? label->getString() : "<none>";
  }
  const std::vector<std::string>& urls() { return engine::Application::getInstance()->getOpenedURLs(); }
  // Taps a control button through its own handlers (touch-up-inside).
  void tapControl(const char* name) {
    // A failed ASSERT leaves just this helper; the calling test carries on, with the failure
    // recorded under the control's name.
    auto* button = dynamic_cast<engine::ControlButton*>(driver_->findByName(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(driver_->tapNode(button)) << name;
  }
};

TEST_F(MenuDialogsTest, SettingsSwitchSoundMusicAndLanguage) {
  show(SettingDialog::openNode());
  EXPECT_EQ(text("versionName"), "Version 1.2.3");
  ASSERT_TRUE(zo::get<SoundEnabled>());
  EXPECT_TRUE(shown("btnSoundOn"));
  EXPECT_FALSE(shown("btnSoundOff"));

  // The click comes before the switch: off clicks, on is silent.
  driver_->clearAudioCalls();
  ASSERT_TRUE(driver_->tapNode("btnSoundOn"));
  EXPECT_FALSE(zo::get<SoundEnabled>());
  EXPECT_TRUE(shown("btnSoundOff"));
  EXPECT_EQ(effects(), std::vector<std::string>{"button-click.wav"});
  ASSERT_TRUE(driver_->tapNode("btnSoundOff"));
  EXPECT_TRUE(zo::get<SoundEnabled>());
  // Still the one click from switching off. The recording is not cleared between the two taps, so
  // a click on switching on would make this 2.
  EXPECT_EQ(effects().size(), 1u);

  // Music off -> on starts the looped music; on -> off stops it.
  zo::set<MusicEnabled>(false);
  driver_->clearAudioCalls();
  // The setting was changed behind the open dialog, so either button is accepted. The short
  // circuit matters: once the first tap succeeds the second is not tried, as a second switch would
  // undo the first.
  ASSERT_TRUE(driver_->tapNode("btnMusicOn") || driver_->tapNode("btnMusicOff"));
  EXPECT_TRUE(zo::get<MusicEnabled>());
  const auto& audio = driver_->audioCalls();
  ASSERT_FALSE(audio.empty());
  bool started = false;
  for (const auto& call : audio) started |= call.name == "playBackgroundMusic" && call.file == "background-music.mp3";
  EXPECT_TRUE(started);
  driver_->clearAudioCalls();
  // Music is on now, so this tap switches it off. The recording was cleared just before, so a stop
  // call found below belongs to this tap.
  ASSERT_TRUE(driver_->tapNode("btnMusicOn"));
  bool stopped = false;
  for (const auto& call : driver_->audioCalls()) stopped |= call.name == "stopBackgroundMusic";
  EXPECT_TRUE(stopped);

  // A stored "0" counts as English and switches to Vietnamese; then back.
  zo::set<LanguageSetting>(std::string("0"));
  ASSERT_TRUE(driver_->tapNode("btnLanguage"));
  EXPECT_EQ(zo::get<LanguageSetting>(), "vi");
  EXPECT_EQ(text("lblTitle"), "Cài đặt") << "the dialog's own texts follow";
  ASSERT_TRUE(driver_->tapNode("btnLanguage"));
  EXPECT_EQ(zo::get<LanguageSetting>(), "en");
  EXPECT_EQ(text("lblTitle"), "Settings");
}

TEST_F(MenuDialogsTest, TheBackKeyStopsAtTheSettingsDialog) {
  // Counts the back keys that reach a listener attached to the scene, which stands for the screen
  // under the dialog. A count of 0 shows that the dialog kept the key to itself.
  int screenBacks = 0;
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [&](engine::EventKeyboard::KeyCode code, engine::Event*) {
    if (code == engine::EventKeyboard::KeyCode::KEY_BACK) ++screenBacks;
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene_);
  SettingDialog* settings = show(SettingDialog::openNode());
  driver_->back();
  EXPECT_EQ(screenBacks, 0);
  EXPECT_TRUE(settings->isActive());
}

TEST_F(MenuDialogsTest, AboutHandsOverToAFreshSettingsDialogAndIsInertWhileShowing) {
  // Pressed while the settings dialog still grows: nothing, and nothing stays paused.
  SettingDialog* growing = SettingDialog::openNode();
  growing->show(zo::ui::Dialog::TopLevel);
  // One step starts the showing transition without finishing it, which gives the state the next
  // checks need: on its way up, not yet active.
  driver_->step();
  ASSERT_FALSE(growing->isActive());
  driver_->clearAudioCalls();
  // Calling the handler directly tests its own guard. The checks after it show that the early
  // press has no effect: no pause, no click, and the transition still completes.
  growing->onAboutButtonPressed();
  EXPECT_FALSE(growing->isPaused());
  EXPECT_TRUE(effects().empty());
  ASSERT_TRUE(untilShown(growing));
  EXPECT_DOUBLE_EQ(growing->getScale(), 1.0) << "the pop-out finished";

  ASSERT_TRUE(driver_->tapNode("btnAbout"));
  // The two dialogs follow one another. Right after the tap the settings dialog is still on top,
  // and the about dialog takes its place within the second that settle() steps.
  EXPECT_EQ(topDialog(), growing) << "about waits for the settings dialog to hide";
  settle();
  auto* about = dynamic_cast<AboutDialog*>(topDialog());
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(text("versionCode"), "Version 1.2.3");

  // Each link opens once per press and the dialog stays; feedback sends one mail.
  ASSERT_TRUE(driver_->tapNode("btnSocial"));
  ASSERT_TRUE(driver_->tapNode("btnGames"));
  ASSERT_TRUE(driver_->tapNode("btnMaker"));
  // The whole list is compared, so this checks the order of the three taps and also that no link
  // opened twice.
  EXPECT_EQ(urls(), (std::vector<std::string>{config::GameConfig::makerSocialPageUrl(),
                                              config::GameConfig::makerStoreListingUrl(),
                                              config::GameConfig::makerAboutPageUrl()}));
  ASSERT_TRUE(driver_->tapNode("btnFeedback"));
  EXPECT_EQ(host().sent("Platform_sendMail").size(), 1u);
  // Mail from the about dialog is the bare greeting. The feedback form adds a line break and the
  // typed text after it.
  EXPECT_EQ(lastMail("body"), "Hello Ravelight, ");
  EXPECT_EQ(lastMail("subject"), "PairoClassic");
  EXPECT_EQ(lastMail("recipient"), config::GameConfig::feedbackMail());
  EXPECT_TRUE(about->isActive());

  // Changed while the about dialog is up. A settings dialog built earlier would still show sound
  // as on, so btnSoundOff below proves that a new one read the stored value.
  zo::set<SoundEnabled>(false);
  ASSERT_TRUE(driver_->tapNode("btnOk"));
  settle();
  ASSERT_NE(dynamic_cast<SettingDialog*>(topDialog()), nullptr);
  EXPECT_TRUE(shown("btnSoundOff")) << "the fresh dialog shows the stored switches";
}

TEST_F(MenuDialogsTest, EveryCloseButtonHidesItsDialogWithItsOwnSound) {
  // One way to close one dialog: how to build it, the name of the button to tap, and whether that
  // button plays the click. A dialog with two buttons has two rows, since their sounds can differ,
  // as with the settings dialog's btnClose and btnOk.
  struct Case {
    const char* name;
    std::function<zo::ui::Dialog*()> open;
    const char* button;
    bool click;
  };
  const Case cases[] = {
      {"shop", [] { return ShopDialog::openNode(Shop{Shop::Gems}); }, "btnClose", true},
      {"shop control", [] { return ShopDialog::openNode(Shop{Shop::Gems}); }, "btnCloseControl", true},
      {"settings", [] { return SettingDialog::openNode(); }, "btnClose", false},
      {"settings control", [] { return SettingDialog::openNode(); }, "btnOk", true},
      {"about", [] { return AboutDialog::openNode(); }, "btnClose", true},
      {"about ok", [] { return AboutDialog::openNode(); }, "btnOk", true},
      {"rate", [] { return AppRateDialog::openNode(); }, "btnClose", false},
      {"feedback form", [] { return FeedBackDialog::dialog(0); }, "rightCloseButton", false},
      {"thank-you", [] { return FeedBackDialog::dialog(1); }, "okButton", false},
      {"save", [] { return SaveLoadGameDialog::openNode()->setTypeBuild(true); }, "btnClose", false},
  };
  // Each pass must end with no dialog on top, or the next one would start over a leftover dialog.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zo::ui::Dialog* dialog = show(c.open());
    ASSERT_NE(dialog, nullptr);
    driver_->clearAudioCalls();
    // The search starts at this dialog because names such as btnClose are used by several dialogs.
    engine::Node* button = driver_->findByName(c.button, dialog);
    ASSERT_NE(button, nullptr);
    button->setVisible(true);  // the form's close buttons are hidden until the thanks
    ASSERT_TRUE(driver_->tapNode(button));
    settle();
    EXPECT_EQ(topDialog(), nullptr);
    // Comparing the full list catches a wrong sound, a doubled click, and a sound from a button
    // that should be silent.
    EXPECT_EQ(effects(), c.click ? std::vector<std::string>{"button-click.wav"} : std::vector<std::string>{});
  }
}

TEST_F(MenuDialogsTest, StarsHideTheSpritesUpToTheChoice) {
  AppRateDialog* rate = show(AppRateDialog::openNode());
  ASSERT_TRUE(driver_->tapNode("btnStar3"));
  // For a choice of 3, star1 to star3 are hidden and star4 and star5 stay visible, hence i > 3.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(shown(("star" + std::to_string(i)).c_str()), i > 3) << i;
  // The latest choice counts: five stars sets the flag and a later two stars clears it.
  rate->onRating5StarButtonPressed();
  EXPECT_TRUE(rate->isFiveStar());
  rate->onRating2StarButtonPressed();
  EXPECT_FALSE(rate->isFiveStar());
}

TEST_F(MenuDialogsTest, RatingBelowFiveStarsLeadsToTheFeedbackFormOnce) {
  auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // Collects the two dialog events in the order they arrive. The listeners hold this vector by
  // reference but copy the name, which changes with each round of the loop.
  std::vector<std::string> bookkeeping;
  for (const char* name : {AppRateManager::EventDialogShow, AppRateManager::EventDialogDismissed}) {
    dispatcher->addCustomEventListener(name,
                                       [&bookkeeping, name](engine::EventCustom*) { bookkeeping.push_back(name); });
  }
  AppRateDialog* rate = show(AppRateDialog::openNode());
  EXPECT_EQ(bookkeeping, std::vector<std::string>{AppRateManager::EventDialogShow});
  EXPECT_EQ(screenStack().back(), "apprate_dialog");
  ASSERT_TRUE(driver_->tapNode("btnStar3"));
  ASSERT_TRUE(driver_->tapNode("btnRate"));
  // A repeated press must add nothing. The single track_rating action and the single dismissed
  // event checked below would each become two if the handler ran again.
  rate->onRateButtonPressed();  // again, while hiding: nothing
  // The rating is reported under the rate dialog's own screen name. This is checked before
  // settle(), after which that screen is no longer on the stack.
  EXPECT_EQ(analytics_->events.back().at("category"),
            zo::firebase::analytics::ParameterValue(std::string("apprate_dialog")));
  settle();
  auto* feedback = dynamic_cast<FeedBackDialog*>(topDialog());
  ASSERT_NE(feedback, nullptr);
  EXPECT_EQ(feedback->getMode(), 0);
  const auto actions = analytics_->actions();
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "track_rating below_five_star"), 1);
  EXPECT_EQ(bookkeeping,
            (std::vector<std::string>{AppRateManager::EventDialogShow, AppRateManager::EventDialogDismissed}));
  // Just the bottom entry that the fixture's set-up leaves remains: the rate dialog has removed
  // its screen and the feedback form adds none.
  EXPECT_EQ(screenStack(), std::vector<std::string>{"Transition"});
  EXPECT_TRUE(urls().empty());
  EXPECT_TRUE(effects().empty()) << "the rate dialog plays no sound";
}

TEST_F(MenuDialogsTest, FiveStarsThankThePlayerThenOpenTheStorePage) {
  show(AppRateDialog::openNode());
  ASSERT_TRUE(driver_->tapNode("btnStar5"));
  ASSERT_TRUE(driver_->tapNode("btnRate"));
  // Five steps are too few for the rate dialog to hide and the thank-you to show, so an address
  // opened by the button press itself would already be in the list here.
  driver_->step(5);  // hiding
  EXPECT_TRUE(urls().empty()) << "the page opens once the thank-you has shown";
  settle();
  auto* feedback = dynamic_cast<FeedBackDialog*>(topDialog());
  ASSERT_NE(feedback, nullptr);
  EXPECT_EQ(feedback->getMode(), 1);
  // Comparing the whole list also proves that the store page opened just once.
  EXPECT_EQ(urls(), std::vector<std::string>{config::GameConfig::storePageUrl()});
  EXPECT_EQ(analytics_->actions().back(), "track_rating five_star");
}

TEST_F(MenuDialogsTest, TheThreeAnswersReachTheBookkeeping) {
  // The answer to tap and what the manager must hold afterwards: the two flags, the time of the
  // reminder request (0 for none) and the number of pages opened.
  struct Case {
    const char* control;
    bool rated, declined;
    double reminder;
    std::size_t urls;
  };
  for (const Case& c : {Case{"btnRateNow", true, false, 0, 1}, Case{"btnRemind", false, false, 1700000000.0, 0},
                        Case{"btnNo", false, true, 0, 0}}) {
    SCOPED_TRACE(c.control);
    // The cases share one process, so the last answer has to be wiped first. The stored file is
    // deleted before reload(), or the old values would be read back. Removing the listeners also
    // drops the prompt counter of the previous pass, which refers to a variable that no longer
    // exists.
    AppRateManager::resetForTesting();
    engine::Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
    std::filesystem::remove(engine::UserDefault::getInstance()->getFilePath());
    engine::UserDefault::getInstance()->reload();
    auto* manager = AppRateManager::getInstance();
    engine::Application::getInstance()->clearOpenedURLs();
    show(AppRateDialog::openNode());
    tapControl(c.control);
    EXPECT_EQ(manager->getRatedCurrentVersion(), c.rated);
    EXPECT_EQ(manager->getDeclinedToRate(), c.declined);
    // A reminder stores the clock's time at the tap, 1700000000. The first case moves the clock
    // two days on, so each pass has to put it back at its end for this value to hold.
    EXPECT_DOUBLE_EQ(manager->getTimeOfReminderRequest(), c.reminder);
    EXPECT_EQ(urls().size(), c.urls);
    settle();
    EXPECT_EQ(topDialog(), nullptr);

    // Under the play screen's thresholds, with the counts and the first use long met: a
    // reminder holds the prompt back for two days, a rating or a refusal for good.
    int prompts = 0;
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        AppRateManager::EventShowRateAppDialog, [&prompts](engine::EventCustom*) { ++prompts; });
    // Everything except the answer is made ready to prompt: the first use lies 10 days back
    // against a limit of 2, the 3 uses meet the limit of 3, and 9 stored events plus the next one
    // reach 10. What holds the prompt back below is therefore the player's answer.
    manager->setDaysUntilPrompt(2.0);
    manager->setDaysUntilReminer(2.0);
    manager->setSignificantEventsUntilPrompt(10);
    manager->setUsesUntilPrompt(3);
    manager->addSignificantEventName(AppRateManager::EventSignificant);
    manager->setDebug(false);
    manager->setTimeOfFirstUse(1700000000.0 - 10 * AppRateManager::SecondsPerDay);
    manager->setUseCount(3);
    manager->setSignificantEventsCount(9);
    auto significant = [] {
      engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(AppRateManager::EventSignificant);
    };
    // One second short of two days after the reminder was asked for, no answer may lead to a
    // prompt.
    driver_->setClock(1700000000.0 + 2 * AppRateManager::SecondsPerDay - 1);
    significant();
    EXPECT_EQ(prompts, 0);
    driver_->setClock(1700000000.0 + 2 * AppRateManager::SecondsPerDay);
    significant();
    // The limit is inclusive: at exactly two days the reminder case prompts once. The rated and
    // declined cases have a reminder time of 0 and stay at no prompts.
    EXPECT_EQ(prompts, c.reminder > 0 ? 1 : 0);
    driver_->setClock(1700000000.0);
  }
}

TEST_F(MenuDialogsTest, TheFeedbackFormMailsTheTextAndTurnsToThanks) {
  // The text typed into the form and the complete mail body expected for it: greeting, line break,
  // text. An empty text is still sent, and its body then ends at the line break.
  struct Case {
    const char* typed;
    const char* body;
  };
  // A byte that is not UTF-8 is sent as U+FFFD rather than losing the mail.
  for (const Case& c : {Case{"abc", "Hello Ravelight, \nabc"}, Case{"", "Hello Ravelight, \n"},
                        Case{"Zq7 only for the maker", "Hello Ravelight, \nZq7 only for the maker"},
                        Case{"ab\xff", "Hello Ravelight, \nab\xEF\xBF\xBD"}}) {
    SCOPED_TRACE(c.body);
    FeedBackDialog* feedback = show(FeedBackDialog::dialog(0));
    engine::EditBox* box = feedback->getEditBox();
    ASSERT_NE(box, nullptr);
    // A 300 x 100 container at (200, 150): a 240 x 80 box with its top-left corner at (80, 190).
    EXPECT_FLOAT_EQ(box->getContentSize().width, 240);
    EXPECT_FLOAT_EQ(box->getContentSize().height, 80);
    // The box is centred on the container and placed by its top-left corner: x is 200 - 240 / 2 =
    // 80 and y is 150 + 80 / 2 = 190.
    EXPECT_FLOAT_EQ(box->getPositionX(), 80);
    EXPECT_FLOAT_EQ(box->getPositionY(), 190);
    // 400 x 260 in 480 x 320: scaled by 1.2, centred, over a faint black layer.
    EXPECT_FLOAT_EQ(feedback->getScale(), 1.2f);
    // The scale checked above is the smaller of 480 / 400 = 1.2 and 320 / 260 = 1.23, so the width
    // decides and the height still fits. Half of 480 gives the centre at 240.
    EXPECT_FLOAT_EQ(feedback->getPositionX(), 240);
    // Exactly one layer is expected: none would leave the screen behind undimmed, and two would
    // darken it twice. The order of -1 puts it behind the form's other children.
    int layers = 0;
    for (engine::Node* child : feedback->getContainer()->getChildren()) {
      if (auto* layer = dynamic_cast<engine::LayerColor*>(child)) {
        ++layers;
        EXPECT_EQ(layer->getOpacity(), 100);
        EXPECT_EQ(layer->getLocalZOrder(), -1);
      }
    }
    EXPECT_EQ(layers, 1);

    // Editing hides the hint at once, before a character is typed. This first round types nothing,
    // so that leaving the box empty can be seen to bring the hint back.
    driver_->editBegin(box);
    EXPECT_FALSE(shown("placeHolderText"));
    driver_->editReturn(box);
    EXPECT_TRUE(shown("placeHolderText")) << "empty: the hint comes back";
    driver_->editBegin(box);
    driver_->editType(box, c.typed);
    driver_->editReturn(box);
    // The hint shows exactly when the box was left empty.
    EXPECT_EQ(shown("placeHolderText"), std::string(c.typed).empty());

    ASSERT_TRUE(driver_->tapNode("sendButton"));
    EXPECT_EQ(lastMail("body"), c.body);
    EXPECT_EQ(lastMail("recipient"), config::GameConfig::feedbackMail());
    // The case without text is left out, as there is nothing to look for in the log.
    if (*c.typed) {
      EXPECT_EQ(engine::LogCapture::count(c.typed), 0u) << "the player's text is never logged";
    }
    EXPECT_EQ(lastMail("subject"), "PairoClassic");
    // Sending does not open another dialog. The same one changes in place: the box and the send
    // button go, the OK button appears and the hint's label carries the thanks.
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(shown("sendButton"));
    EXPECT_TRUE(shown("okButton"));
    EXPECT_EQ(text("placeHolderText"), "Thank you for your feedback!");
    ASSERT_TRUE(driver_->tapNode("okButton"));
    settle();
    EXPECT_EQ(topDialog(), nullptr);
  }
}

TEST_F(MenuDialogsTest, TheThankYouViewIsReadyBeforeTheFirstFrame) {
  // Neither shown nor stepped, so whatever is visible below was set up by dialog(1) itself.
  FeedBackDialog* feedback = FeedBackDialog::dialog(1);
  ASSERT_NE(feedback, nullptr);
  // The thank-you view has no edit box, so code that calls getEditBox() has to allow for null in
  // mode 1.
  EXPECT_EQ(feedback->getEditBox(), nullptr);
  for (const char* name :
       {"okButton", "topCloseButton", "bottomCloseButton", "leftCloseButton", "rightCloseButton", "lblThank"}) {
    // The search is given the dialog as its root because the dialog has not been shown.
    engine::Node* node = driver_->findByName(name, feedback);
    ASSERT_NE(node, nullptr) << name;
    EXPECT_TRUE(node->isVisible()) << name;
  }
  EXPECT_FALSE(driver_->findByName("sendButton", feedback)->isVisible());
}

TEST_F(MenuDialogsTest, SaveAndLoadShowTheirTitleAndClearButtonsAndOnlyClose) {
  for (bool save : {false, true}) {
    SCOPED_TRACE(save ? "save" : "load");
    SaveLoadGameDialog* dialog = SaveLoadGameDialog::openNode();
    ASSERT_NE(dialog, nullptr);
    dialog->setTypeBuild(save)->show(zo::ui::Dialog::TopLevel);
    driver_->step();
    // Closed while it still grows: refused with a warning, and the dialog goes on showing.
    engine::LogCapture::clear();
    // The handler is called directly, with a null sender. The log is cleared just before, so the
    // one warning counted next comes from this call.
    dialog->onBtnClosePress(nullptr, engine::ControlButton::TOUCH_UP_INSIDE);
    EXPECT_EQ(engine::LogCapture::count("attempted to hide an inactive dialog"), 1u);
    ASSERT_TRUE(untilShown(dialog));
    // This title is an engine::Label, whereas the text() helper casts to engine::Text.
    auto* title = dynamic_cast<engine::Label*>(driver_->findByName("lblTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), save ? "SAVE GAME" : "LOAD GAME");
    for (int i = 1; i <= 4; ++i) {
      engine::Node* clean = driver_->findByName("btnCleanSlot" + std::to_string(i));
      ASSERT_NE(clean, nullptr);
      // The clear buttons are visible for saving and hidden for loading; their order among the
      // children is the same in both.
      EXPECT_EQ(clean->isVisible(), save);
      EXPECT_EQ(clean->getLocalZOrder(), SaveLoadGameDialog::CleanButtonZOrder);
      // Tapping a slot must leave the dialog open in both modes, which is checked after the loop.
      ASSERT_TRUE(driver_->tapNode("btnSlot" + std::to_string(i)));
    }
    EXPECT_TRUE(dialog->isActive()) << "slots start nothing";
    tapControl("btnClose");
    settle();
    EXPECT_EQ(topDialog(), nullptr);
  }
}

TEST_F(MenuDialogsTest, ASlotThumbnailIsBlackUnlessItsTokensAreWhole) {
  // The checks below read real pixels, so drawing has to be switched on before any texture is
  // asked for.
  ASSERT_TRUE(driver_->enablePixels()) << driver_->pixelsUnavailableReason();
  SaveLoadGameDialog* dialog = SaveLoadGameDialog::openNode();
  ASSERT_NE(dialog, nullptr);
  // Slots count from 0 here, so 4 is out of range although the buttons are named 1 to 4. A bad
  // slot or a zero width gives null instead of a texture.
  EXPECT_EQ(dialog->getTextureSlot(4, 170, 80), nullptr);
  EXPECT_EQ(dialog->getTextureSlot(0, 0, 80), nullptr);
  // Whether something is drawn in the first six cells of the bottom row and in the top right
  // cell of an 850 x 400 thumbnail (cells of 50 x 50 points, wider than a tile's picture).
  auto drawn = [&](const std::vector<std::string>& tokens) {
    std::vector<bool> lit;
    dialog->setSlotTokens(0, tokens);
    engine::RenderTexture* texture = dialog->getTextureSlot(0, 850, 400);
    // The empty result differs from each seven-value list expected below, so a null texture fails
    // the test without being read.
    if (!texture) return lit;
    // Drawing is carried out here; the pixels can be read back only afterwards.
    engine::Director::getInstance()->getRenderer()->render();
    engine::Image* image = texture->newImage(false);  // bottom row first
    const int width = image->getWidth();
    // Taken from the image's width, as its pixels need not match the points asked for. With 17
    // columns and 8 rows a full board has 136 cells; at 850 pixels a cell is 50 wide.
    const int cell = width / 17;
    EXPECT_EQ(image->getHeight(), 8 * cell);
    // Reads the pixel in the middle of a cell, at four bytes a pixel, and ignores alpha. At 850
    // wide, column 2 of row 0 is pixel 25 * 850 + 125 = 21375, which starts at byte 85500.
    auto at = [&](int column, int row) {
      const auto* p = image->getData().data() +
                      (static_cast<std::size_t>(row * cell + cell / 2) * width + column * cell + cell / 2) * 4;
      return p[0] + p[1] + p[2] > 0;
    };
    for (int column = 0; column < 6; ++column) lit.push_back(at(column, 0));
    // Column 16 of row 7 is cell 7 * 17 + 16 = 135, the last of the 136 tokens.
    lit.push_back(at(16, 7));
    // newImage() hands the image to the caller, so it is released here, after the last read of its
    // pixels.
    image->release();
    return lit;
  };
  std::vector<std::string> tokens(135, "3_1");
  EXPECT_EQ(drawn(tokens), std::vector<bool>(7, false)) << "fewer than 136: black";
  // The 136th token completes the board, so it is drawn from now on. Tokens 1 to 5 are then spoilt
  // in different ways: unknown number, no number, nothing after the underscore, a zero there, no
  // underscore.
  tokens.push_back("3_1");
  tokens[1] = "99_1";
  tokens[2] = "_1";
  tokens[3] = "7_";
  tokens[4] = "3_0";
  tokens[5] = "bad";
  // Each spoilt token leaves just its own cell black. Cell 0 before them and cell 135 after them
  // are still drawn, so one bad token does not stop the rest.
  EXPECT_EQ(drawn(tokens), (std::vector<bool>{true, false, false, false, false, false, true}));
}

}  // namespace
