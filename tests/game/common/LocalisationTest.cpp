// The dictionary of the game's texts, its placeholders, the stored language, and the localised
// label and button read from a scene file and re-texted by a language change.

#include "zo/data/DataFixture.hpp"

#include "common/FlexibleListener.hpp"
#include "common/LanguageSwitcher.hpp"
#include "common/LocaleController.hpp"
#include "common/MultilingualButton.hpp"
#include "common/MultilingualLabel.hpp"
#include "common/SceneNodeLoader.hpp"
#include "managers/GPreferences.hpp"
#include "managers/GameSettings.hpp"

#include <zo/core/DataHandler.hpp>

#include <engine/Label.hpp>
#include <engine/LogCapture.hpp>
#include <engine/NodeLoaderLibrary.hpp>
#include <engine/Reader.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Adds nothing to GPreferences; it is the concrete type the fixture can make and destroy for each
// test.
struct Store final : GPreferences {};

// Builds a whole property list by joining strings. Keys and values go in unescaped, so a text with
// "<" or "&" would break the XML; no entries give an empty dict.
std::string plist(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [key, value] : entries) text += "  <key>" + key + "</key><string>" + value + "</string>\n";
  return text + "</dict>\n</plist>\n";
}

class LocalisationTest : public datatest::DataFixture {
 protected:
  // The order matters: the base comes first, and both string tables are on disk before
  // loadDictionary() looks for them. The switcher is one shared instance that outlives a test, so
  // it is reset before it loads.
  void SetUp() override {
    DataFixture::SetUp();
    store_ = std::make_unique<Store>();
    store_->initialize();
    // A single "%" is a placeholder and "%%" stands for a percent sign. "%d" and "100%" are here
    // because they look like a format or end in a placeholder.
    writeFile(package("en.lproj/strings.plist"), plist({{"title", "Level complete"},
                                                        {"level", "Level %"},
                                                        {"percent", "%% of %"},
                                                        {"letter", "%d"},
                                                        {"trailing", "100%"},
                                                        {"two", "% and %"},
                                                        {"english_only", "Only here"},
                                                        {"long", "A title far too long for its button"}}));
    // Holds four of the eight English keys, so a lookup of one of the others shows what a language
    // answers for a text it does not have.
    writeFile(package("vi.lproj/strings.plist"),
              plist({{"title", "Hoàn thành"}, {"level", "Màn %"}, {"percent", "%% của %"}, {"long", "Tiêu đề"}}));
    switcher()->resetForTesting();
    switcher()->loadDictionary();
  }
  // Undoes SetUp() in reverse: the switcher is reset while the store still exists, then the store
  // goes, then the base.
  void TearDown() override {
    switcher()->resetForTesting();
    store_.reset();
    DataFixture::TearDown();
  }
  static LanguageSwitcher* switcher() { return LanguageSwitcher::getInstance(); }
  std::string package(const std::string& name) const { return (dir_ / "package" / name).string(); }
  // Failed checks are seen through the captured log: it counts entries that carry the switcher's
  // path and the function name. The count grows until LogCapture::clear(), so a test with several
  // cases clears it between them.
  static std::size_t assertions(const char* function) {
    return engine::LogCapture::count(std::string("Classes/common/LanguageSwitcher function:") + function);
  }

  std::unique_ptr<Store> store_;
};

TEST_F(LocalisationTest, LookupsAnswerTheTextOrMarkWhatIsMissing) {
  EXPECT_EQ(switcher()->getText(Language::English, "title"), "Level complete");
  EXPECT_EQ(switcher()->getText(Language::Vietnamese, "title"), "Hoàn thành");
  // The null key is a valid key in both languages: it answers "null" and logs nothing. A key that
  // is not found answers "{null}", with braces, and is logged.
  for (Language language : {Language::English, Language::Vietnamese}) {
    EXPECT_EQ(switcher()->getText(language, LanguageSwitcher::NullKey), "null");
  }
  EXPECT_EQ(assertions("getText"), 0u);

  EXPECT_EQ(switcher()->getText(Language::English, "english_only"), "Only here");
  // There is no fallback to the English text, although that table has the key.
  EXPECT_EQ(switcher()->getText(Language::Vietnamese, "english_only"), "{null}");
  EXPECT_EQ(switcher()->getText(Language::English, "no_such_key"), "{null}");
  // One entry for each of the two misses above; the key that was found adds none.
  EXPECT_EQ(assertions("getText"), 2u);
}

TEST_F(LocalisationTest, PlaceholdersTakeTheArgumentsInOrderAndAreNeverFormats) {
  struct Case {
    const char* key;
    std::vector<std::string> arguments;
    const char* text;
    // Entries expected from this case alone, not a running total.
    std::size_t assertions;
  };
  // In "%% of %" the doubled sign becomes one "%" and uses up no argument, so "10" goes to the
  // last placeholder and gives "% of 10". A placeholder with no argument left becomes empty text
  // and logs once: "% and %" with "a" gives "a and ". Surplus arguments are dropped without a log
  // entry.
  const Case cases[] = {
      {"level", {"3"}, "Level 3", 0},
      {"level", {"3", "left over"}, "Level 3", 0},
      {"percent", {"10"}, "% of 10", 0},
      {"letter", {"7"}, "7d", 0},            // the letter after "%" is ordinary text
      {"level", {"%s%n"}, "Level %s%n", 0},  // an argument is put in as it is
      {"trailing", {}, "100", 1},            // a placeholder at the very end, no argument
      {"two", {"a"}, "a and ", 1},
      {"no_such_key", {"x"}, "{null}", 1},
      {LanguageSwitcher::NullKey, {"x"}, "null", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    engine::LogCapture::clear();
    EXPECT_EQ(switcher()->getText(Language::English, c.key, c.arguments), c.text);
    EXPECT_EQ(assertions("getText"), c.assertions);
  }
  EXPECT_EQ(switcher()->getText(Language::Vietnamese, "percent", {"5"}), "% của 5");
}

TEST_F(LocalisationTest, TheStoredLanguageIsReadAndAlwaysEndsAsACode) {
  struct Case {
    const char* stored;
    Language language;
    const char* after;
  };
  // "0" is accepted as English, and the unsupported "fr" falls back to English. In both cases
  // initialize() also writes "en" back, so later readers of the setting find a language code.
  const Case cases[] = {
      {"0", Language::English, "en"}, {"vi", Language::Vietnamese, "vi"}, {"fr", Language::English, "en"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Puts the raw text straight under the setting's id, so initialize() can meet values that are
    // not language codes.
    zo::detail::set0(LanguageSetting::id, "", c.stored);
    switcher()->initialize();
    EXPECT_EQ(switcher()->getCurrentLanguage(), c.language);
    EXPECT_EQ(zo::get<LanguageSetting>(), c.after);
    // The locale controller reads the same setting, so it must agree with the switcher after the
    // rewrite.
    EXPECT_EQ(LocaleController::getInstance()->getStoredLocale().getLanguageCode(), c.after);
  }
}

TEST_F(LocalisationTest, LocaleListenersHearChangesInOrderAndTheCodeIsStored) {
  // Nothing here registers the listeners: constructing one is enough, and destroying it ends its
  // calls.
  struct Listener final : FlexibleListener {
    Listener(std::vector<std::string>& heard, std::string name) : heard(heard), name(std::move(name)) {}
    void onLocaleChanged(const Locale& locale) override { heard.push_back(name + ":" + locale.getLanguageCode()); }
    // Both listeners append to one list, which is how their relative order shows. The list has to
    // outlive them, so it is declared outside their block.
    std::vector<std::string>& heard;
    std::string name;
  };
  std::vector<std::string> heard;
  auto controller = LocaleController::getInstance();
  {
    Listener first(heard, "first");
    Listener second(heard, "second");
    controller->changeLocale(Locale::Vietnamese());
    EXPECT_EQ(heard, (std::vector<std::string>{"first:vi", "second:vi"}));
    EXPECT_EQ(zo::get<LanguageSetting>(), "vi");
    EXPECT_EQ(controller->getCurrentLocale().getName(), "Vietnamese");
  }
  heard.clear();
  // "xx" is no known code and yields the English locale. The setting changing to "en" proves that
  // the change took place, so the empty list is not due to a change that was skipped.
  controller->changeLocale(Locale::getLocaleForLanguageCode("xx"));
  EXPECT_TRUE(heard.empty()) << "listeners leave when destroyed";
  EXPECT_EQ(zo::get<LanguageSetting>(), "en");
}

// A delegate that counts what it is shown.
struct CountingText final : MultilingualDelegate {
  // Keeps each text, not just the latest, so a refresh that brings the same text again can still
  // be counted.
  void setText(const std::string& text) override { shown.push_back(text); }
  std::string getText() const override { return shown.empty() ? "" : shown.back(); }
  std::vector<std::string> shown;
};

TEST_F(LocalisationTest, EveryLanguageChangeRefreshesEveryLiveDelegate) {
  auto counted = std::make_unique<CountingText>();
  counted->setKey("title");
  EXPECT_EQ(counted->shown, (std::vector<std::string>{"Level complete"})) << "no arguments: the text as it is";
  switcher()->changeLanguage(Language::English);
  switcher()->changeLanguage(Language::English);
  // One text from setKey() and one from each change: naming the language that is already set still
  // refreshes the delegates.
  EXPECT_EQ(counted->shown.size(), 3u);
  EXPECT_EQ(zo::get<LanguageSetting>(), "en");
  // The delegate keeps its arguments along with the key, so after the change "4" is put into the
  // other language's pattern, "Màn %".
  counted->setKey("level", {"4"});
  switcher()->changeLanguage(Language::Vietnamese);
  EXPECT_EQ(counted->getText(), "Màn 4");
  counted.reset();
  switcher()->changeLanguage(Language::English);  // the destroyed delegate is no longer called
}

TEST_F(LocalisationTest, LocalisedNodesOfASceneFileShowTheirKeysTextInTheCurrentLanguage) {
  // The children are fetched by index below, so their order counts: a label with a key, a button
  // with a key, a label without one, and a label whose key is an int. The first label also has a
  // text of its own, which the key's text must replace.
  writeFile(package("scenes/Localised.scene.json"), R"({"format": "zo-scene", "version": 1, "root": {
    "class": "Node", "properties": [{"key": "contentSize", "kind": "size", "value": {"w": 480, "h": 320, "type": 0}}],
    "children": [
      {"class": "MultilingualLabel", "properties": [{"key": "string", "kind": "text", "value": "from the file"}],
       "customProperties": [{"name": "multilingual_key", "kind": "string", "value": "title"}]},
      {"class": "MultilingualButton",
       "properties": [{"key": "scale9Enabled", "kind": "bool", "value": true},
                      {"key": "contentSize", "kind": "size", "value": {"w": 100, "h": 40, "type": 0}},
                      {"key": "titleFontSize", "kind": "floatScale", "value": {"v": 20, "type": 0}}],
       "customProperties": [{"name": "multilingual_key", "kind": "string", "value": "long"}]},
      {"class": "MultilingualLabel", "properties": [{"key": "string", "kind": "text", "value": "no key"}]},
      {"class": "MultilingualLabel", "customProperties": [{"name": "multilingual_key", "kind": "int", "value": 7}]}
    ]}})");
  // Lets the reader find the scene by its bare name, without folder or extension.
  engine::FileUtils::getInstance()->addSearchPath("scenes");
  auto* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
  // The names must match the "class" values in the scene, and both loaders must be registered
  // before the file is read.
  library->registerNodeLoader("MultilingualLabel", SceneNodeLoader<MultilingualLabel>::loader());
  library->registerNodeLoader("MultilingualButton", SceneNodeLoader<MultilingualButton>::loader());
  auto* reader = new engine::Reader(library);
  engine::Node* root = reader->readNodeGraphFromFile("Localised");
  delete reader;
  ASSERT_NE(root, nullptr);
  // The test holds its own reference until release() at the end. The four pointers taken below are
  // not retained and depend on the tree staying alive.
  root->retain();
  ASSERT_EQ(root->getChildrenCount(), 4u);
  auto* label = dynamic_cast<MultilingualLabel*>(root->getChildren()[0]);
  auto* button = dynamic_cast<MultilingualButton*>(root->getChildren()[1]);
  auto* unkeyed = dynamic_cast<MultilingualLabel*>(root->getChildren()[2]);
  auto* numbered = dynamic_cast<MultilingualLabel*>(root->getChildren()[3]);
  ASSERT_TRUE(label && button && unkeyed && numbered);

  EXPECT_EQ(label->getString(), "Level complete");
  EXPECT_EQ(button->getTitleText(), "A title far too long for its button");
  // Without a key the text from the file survives loading; the missing key is merely logged.
  EXPECT_EQ(unkeyed->getString(), "no key");
  EXPECT_EQ(engine::LogCapture::count("Classes/common/MultilingualText function:onNodeLoaded"), 1u)
      << "the unkeyed label";
  // This entry comes from the fourth node: a key of kind int is logged but still used, and "7" is
  // not in the dictionary.
  EXPECT_EQ(engine::LogCapture::count("Classes/common/MultilingualText function:onAssignCustomProperty"), 1u);
  EXPECT_EQ(numbered->getString(), "{null}") << "a key that is not a text is used in its text form, \"7\"";

  // The button's title fits: 90 % of its width by its height, shrunk, centred.
  engine::Label* title = button->getTitleLabel();
  // The button is 100 x 40, so the title gets 100 * 0.9 = 90 by the full 40. The long English
  // title does not fit there at size 20, which is why the rendered size must come out smaller.
  EXPECT_FLOAT_EQ(title->getDimensions().width, 90.0f);
  EXPECT_FLOAT_EQ(title->getDimensions().height, 40.0f);
  EXPECT_EQ(title->getOverflow(), engine::Label::Overflow::SHRINK);
  EXPECT_EQ(title->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
  EXPECT_EQ(title->getVerticalAlignment(), engine::TextVAlignment::CENTER);
  EXPECT_LT(title->getRenderingFontSize(), 20.0f);

  // The scene is not read again; the change alone gives the live nodes their new texts.
  switcher()->changeLanguage(Language::Vietnamese);
  EXPECT_EQ(label->getString(), "Hoàn thành");
  EXPECT_EQ(button->getTitleText(), "Tiêu đề");
  EXPECT_EQ(unkeyed->getString(), "null") << "a node without a key shows the null key's text after a change";
  root->release();
}

}  // namespace
