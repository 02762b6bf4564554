/*
 * Builds the shop from its scene file, fills and switches its three tabs, and keeps the balance
 * labels current. Initialisation stores the opening tab and registers the balance listeners; once
 * the scene is read, onNodeLoaded makes the hint and shuffle rows, collects the bound tabs and
 * containers into lists and shows the opening tab. Showing a tab pushes a screen name, so a later
 * switch pops the old name before it shows the next tab, and leaving the scene pops the last one.
 * Purchases go through IAPManager, whose balances are read afresh when a change event arrives.
 */
#include "menus/ShopDialog.hpp"

#include "analytics/AnalyticsManager.hpp"
#include "analytics/AnalyticsUtils.hpp"
#include "common/LanguageSwitcher.hpp"
#include "dialogs/PopupDialog.hpp"
#include "economy/GStoreEventHandler.hpp"
#include "economy/IAPManager.hpp"
#include "game-service/GAchievement.hpp"
#include "menus/HintItem.hpp"
#include "common/SceneNodeLoader.hpp"
#include "menus/MenuLoaders.hpp"
#include "menus/MenuServices.hpp"
#include "menus/TurnItem.hpp"
#include "utils/SceneBinding.hpp"

#include <zo/core/ServiceLocator.hpp>
#include <zo/core/ToString.hpp>

#include <engine/Button.hpp>
#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListenerCustom.hpp>
#include <engine/Log.hpp>
#include <engine/Text.hpp>

#include <algorithm>
#include <new>

namespace {

// Indexed by the Shop constants, so the order must stay gems 0, hints 1, shuffles 2.
constexpr const char* kScreenNames[] = {"shop_gem_dialog", "shop_hint_dialog", "shop_shuffle_dialog"};

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

ShopDialog* ShopDialog::openNode(const Shop& shop) {
  auto* library = menus::newMenuLoaderLibrary();
  library->registerNodeLoader("ShopDialog", SceneNodeLoader<ShopDialog>::loader(shop));
  return menus::readRoot<ShopDialog>(library, SceneFile);
}

ShopDialog* ShopDialog::create(const Shop& shop) {
  return engine::createWithInit<ShopDialog>([&shop](ShopDialog* dialog) { return dialog->initWithParms(shop); });
}

// economy_ is set before the listeners are added because their callbacks read balances through it.
// Listening starts here, before the dialog enters a scene; an event that comes before the labels
// are bound does no harm, as setAmount skips null labels.
bool ShopDialog::initWithParms(const Shop& shop) {
  if (!DialogBase::init()) return false;
  // Keeps the tab the shop was opened on; later tab switches do not write it.
  tab_ = shop.tab;
  economy_ = IAPManager::getInstance();
  listeners_ = {
      dispatcher()->addCustomEventListener(GStoreEventHandler::CurrencyBalanceChanged,
                                           [this](engine::EventCustom*) { onCurrencyBalanceChanged(); }),
      dispatcher()->addCustomEventListener(EventUpdateUiShop, [this](engine::EventCustom*) { updateUI(); }),
      dispatcher()->addCustomEventListener(GStoreEventHandler::ItemBalanceChanged,
                                           [this](engine::EventCustom*) { onGoodBalanceChanged(); }),
  };
  return true;
}

// Covers a shop that is destroyed without having left a scene: the listeners capture this and must
// not outlive it.
ShopDialog::~ShopDialog() { removeListeners(); }

// Clearing the list makes a second call do nothing, so the destructor may run after onExit has
// already removed the listeners.
void ShopDialog::removeListeners() {
  for (engine::EventListenerCustom* listener : listeners_) dispatcher()->removeEventListener(listener);
  listeners_.clear();
}

void ShopDialog::onEnter() {
  DialogBase::onEnter();
  if (auto analytics = zo::core::ServiceLocator::impl_.getService<AnalyticsManager>()) {
    analytics->trackConversion(track::Conversion::VisitIapShopDialog);
  }
}

// The pop takes off the name pushed by the tab shown last.
void ShopDialog::onExit() {
  menus::popScreen();
  DialogBase::onExit();
  removeListeners();
}

// The chain stops at the first binding that succeeds; a name that matches none gives false.
bool ShopDialog::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  if (target != this) return false;
  return SCENE_BIND(name, node, containerGem_) || SCENE_BIND(name, node, containerHint_) ||
         SCENE_BIND(name, node, containerTurn_) || SCENE_BIND(name, node, gemTabActive_) ||
         SCENE_BIND(name, node, hintTabActive_) || SCENE_BIND(name, node, turnTabActive_) ||
         SCENE_BIND(name, node, gemTabHide_) || SCENE_BIND(name, node, hintTabHide_) ||
         SCENE_BIND(name, node, turnTabHide_) || SCENE_BIND(name, node, amountGem_) ||
         SCENE_BIND(name, node, amountHint_) || SCENE_BIND(name, node, amountShuffle_);
}

engine::SEL_MenuHandler ShopDialog::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveMenu<ShopDialog>(
      this, selector,
      {{"ShopDialog::onGemTabButtonPressed", &ShopDialog::onGemTabButtonPressed},
       {"ShopDialog::onHintTabButtonPressed", &ShopDialog::onHintTabButtonPressed},
       {"ShopDialog::onTurnTabButtonPressed", &ShopDialog::onTurnTabButtonPressed},
       {"ShopDialog::onCloseButtonPressed", &ShopDialog::onCloseButtonPressed}});
}

engine::SEL_ControlHandler ShopDialog::onResolveControlSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveControl<ShopDialog>(
      selector, {{"onCloseButtonClickListener:", &ShopDialog::onCloseButtonClickListener}});
}

// Replaces the container's children with one centred line of rows. With an area 1000 wide and four
// rows of 200, gap = (1000 - 800) / 5 = 40, the row centres fall at 140, 380, 620 and 860, and 40
// remains at the right edge.
void ShopDialog::layoutRows(engine::Node* container, const std::vector<engine::Node*>& rows) {
  if (!container) {
    ENGINE_ASSERT(false, "a container for the shop's rows");
    return;
  }
  container->removeAllChildren();
  // The first row's width stands for all of them, so without a first row the container is left
  // empty.
  if (rows.empty() || rows.front() == nullptr) return;
  const float w = rows.front()->getContentSize().width;
  const engine::Size area = container->getContentSize();
  const float n = static_cast<float>(rows.size());
  const float gap = (area.width - LayoutRowFactor * w) / (n + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) {
      ENGINE_ASSERT(false, "a shop row read from its scene file");
      // A null row still uses up its slot, since positions come from i, not from the number of
      // rows added.
      continue;
    }
    const float fi = static_cast<float>(i);
    rows[i]->setPosition(engine::Vec2(w * fi + w / 2 + gap + gap * fi, area.height / 2));
    container->addChild(rows[i]);
  }
}

// Needs the containers, tabs and labels already bound. Row i gets picture number i + 1 and index
// i: "hint_1.png" goes with index 0, "hint_4.png" with index 3.
void ShopDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  std::vector<engine::Node*> hintRows, turnRows;
  for (int i = 0; i < RowCount; ++i) {
    hintRows.push_back(HintItem::openNode("hint_" + std::to_string(i + 1) + ".png", static_cast<unsigned>(i)));
  }
  layoutRows(containerHint_, hintRows);
  for (int i = 0; i < RowCount; ++i) {
    turnRows.push_back(TurnItem::openNode("turn_" + std::to_string(i + 1) + ".png", static_cast<unsigned>(i)));
  }
  layoutRows(containerTurn_, turnRows);

  // The lists copy the pointers as they are now. They must be filled before showTab, because
  // showOne walks them to hide the other tabs; with empty lists those would keep the visibility
  // they had.
  activeTabs_ = {gemTabActive_, turnTabActive_, hintTabActive_};
  hiddenTabs_ = {gemTabHide_, hintTabHide_, turnTabHide_};
  containers_ = {containerGem_, containerHint_, containerTurn_};

  setAmount(amountGem_, IAPManager::GemId);
  setAmount(amountHint_, IAPManager::HintId);
  setAmount(amountShuffle_, IAPManager::ShuffleId);

  showTab(tab_);
  AnalyticsUtils::trackEvent(OpenEvent{});

  // The panel fits the window; a dialog without a size is left as it is.
  const engine::Size size = getContentSize();
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  if (getChildrenCount() > 0 && size.width > 0 && size.height > 0) {
    // The smaller ratio keeps both sides inside the window: a 800 by 600 dialog in a 1280 by 720
    // window gives min(1.6, 1.2) = 1.2. The size is the dialog's, but the scale goes to its first
    // child.
    getChildren().at(0)->setScale(std::min(window.width / size.width, window.height / size.height));
  } else {
    ENGINE_ASSERT(false, "a shop panel with a content size");
  }
}

void ShopDialog::setAmount(engine::Text* label, const char* itemId) {
  if (label) label->setString(zo::toString(economy_->getItemBalance(itemId)));
}

// A tab outside 0 to 2 pushes no screen name and changes no visibility.
void ShopDialog::showTab(int tab) {
  switch (tab) {
    case Shop::Shuffles: return showTabShuffle();
    case Shop::Hints: return showTabHint();
    case Shop::Gems: return showTabGem();
    default: return;
  }
}

namespace {

// t visible, every selected-state button visible exactly when it is t; every unselected-state
// button visible exactly when it is not u; every container visible exactly when it is c.
void showOne(engine::Button* t, engine::Button* u, engine::Node* c, const std::vector<engine::Button*>& active,
             const std::vector<engine::Button*>& hidden, const std::vector<engine::Node*>& containers) {
  // For the hint tab, hintTabActive_ shows and hintTabHide_ hides, while the gem and shuffle tabs
  // get the reverse. A null t hides all selected-state buttons, since no button in the list equals
  // it.
  if (t) t->setVisible(true);
  for (auto* b : active)
    if (b) b->setVisible(b == t);
  for (auto* b : hidden)
    if (b) b->setVisible(b != u);
  for (auto* n : containers)
    if (n) n->setVisible(n == c);
}

}  // namespace

// Pushes without popping, as do the other two showTab methods: a caller that switches tabs in an
// open shop has to pop the old screen name first.
void ShopDialog::showTabGem() {
  menus::pushScreen(kScreenNames[Shop::Gems]);
  showOne(gemTabActive_, gemTabHide_, containerGem_, activeTabs_, hiddenTabs_, containers_);
}

void ShopDialog::showTabHint() {
  menus::pushScreen(kScreenNames[Shop::Hints]);
  showOne(hintTabActive_, hintTabHide_, containerHint_, activeTabs_, hiddenTabs_, containers_);
}

void ShopDialog::showTabShuffle() {
  menus::pushScreen(kScreenNames[Shop::Shuffles]);
  showOne(turnTabActive_, turnTabHide_, containerTurn_, activeTabs_, hiddenTabs_, containers_);
}

// The pop must come first; after the push it would take off the new tab's name and leave the old
// one.
void ShopDialog::onGemTabButtonPressed() {
  menus::popScreen();
  showTabGem();
}

void ShopDialog::onHintTabButtonPressed() {
  menus::popScreen();
  showTabHint();
}

void ShopDialog::onTurnTabButtonPressed() {
  menus::popScreen();
  showTabShuffle();
}

void ShopDialog::chooseTab(const Shop& shop) {
  // The range is checked before the pop because showTab ignores other tabs: popping for tab 5
  // would remove a name and push none in its place.
  if (shop.tab >= Shop::Gems && shop.tab <= Shop::Shuffles) {
    menus::popScreen();
    showTab(shop.tab);
  }
  AnalyticsUtils::trackEvent(OpenEvent{});
}

void ShopDialog::onCloseButtonPressed() {
  menus::playClick();
  // A press while the dialog is not active plays the click but hides nothing.
  if (isActive()) hide();
}

void ShopDialog::onCloseButtonClickListener(engine::Ref*, engine::ControlButton::EventType) {
  menus::playClick();
  hide();
}

// Refreshes all three labels, then shows the "iap_ok" text in the current language on top of the
// other dialogs. When no popup can be had, the labels are still updated.
void ShopDialog::onCurrencyBalanceChanged() {
  setAmount(amountGem_, IAPManager::GemId);
  setAmount(amountShuffle_, IAPManager::ShuffleId);
  setAmount(amountHint_, IAPManager::HintId);
  auto* languages = LanguageSwitcher::getInstance();
  if (auto* popup = PopupDialog::dialog()) {
    popup->setContent(languages->getText(languages->getCurrentLanguage(), "iap_ok"));
    popup->show(zo::ui::Dialog::TopLevel);
  }
}

// Answers EventUpdateUiShop, which a shop row dispatches after giving its free item. The gem label
// is left alone.
void ShopDialog::updateUI() {
  setAmount(amountHint_, IAPManager::HintId);
  setAmount(amountShuffle_, IAPManager::ShuffleId);
}

void ShopDialog::onGoodBalanceChanged() {
  setAmount(amountShuffle_, IAPManager::ShuffleId);
  setAmount(amountHint_, IAPManager::HintId);
}

// Buys whatever pack the id names, then has the balance achievements checked against the result.
void ShopDialog::buyHint(const std::string& packId) {
  menus::playClick();
  economy_->buyItem(packId);
  GAchievement::getInstance()->checkAchievement(static_cast<int>(AchievementType::Balances));
}

// The id alone decides what is bought, so both kinds of pack share one path.
void ShopDialog::buyShuffle(const std::string& packId) { buyHint(packId); }
