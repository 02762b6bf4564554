#pragma once

#include "dialogs/DialogBase.hpp"
#include "menus/Shop.hpp"

#include <zo/ui/UiWidgetLoader.hpp>

#include <engine/ControlButton.hpp>
#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>

#include <string>
#include <vector>

namespace engine {
class Button;
class EventListenerCustom;
class Text;
}  // namespace engine
class IAPManager;

/// The shop (pop-out over a dimmed screen): a gem tab, a hint tab and a shuffle tab of four rows
/// each, and the three balances, kept current while the shop exists. It holds exactly one of the
/// screen names "shop_gem_dialog", "shop_hint_dialog", "shop_shuffle_dialog" on the screen stack
/// from its load to its exit. Its three balance listeners are its own: it removes them, and
/// only them, when it leaves the scene or is destroyed.
class ShopDialog : public DialogBase,
                   public engine::NodeLoaderListener,
                   public engine::MemberVariableAssigner,
                   public engine::SelectorResolver {
 public:
  /// The loader it is read with (`SceneNodeLoader`).
  using Loader = zo::UiWidgetLoader;

  static constexpr const char* SceneFile = "ShopDialog";
  static constexpr const char* EventUpdateUiShop = "event_update_ui_shop";
  static constexpr int RowCount = 4;
  /// The layout's gap takes four rows' width, whatever the number of rows.
  static constexpr float LayoutRowFactor = 4.0f;

  /// Read from its scene file, opened on `shop.tab`, not shown; null when the root is not a shop.
  static ShopDialog* openNode(const Shop& shop);
  static ShopDialog* create(const Shop& shop);
  virtual bool initWithParms(const Shop& shop);
  ~ShopDialog() override;

  void onEnter() override;
  void onExit() override;
  bool usePopOutTransition() const override { return true; }
  bool fadeBackground() const override { return true; }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
  engine::SEL_ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

  /// Switches an open shop to a tab (tabs 0 to 2; others change nothing) and tracks an open event.
  void chooseTab(const Shop& shop);
  void showTabGem();
  void showTabHint();
  void showTabShuffle();
  void onGemTabButtonPressed();
  void onHintTabButtonPressed();
  void onTurnTabButtonPressed();
  void onCloseButtonPressed();
  void onCloseButtonClickListener(engine::Ref* sender, engine::ControlButton::EventType event);
  void onCurrencyBalanceChanged();
  void updateUI();
  void onGoodBalanceChanged();
  void buyHint(const std::string& packId);
  void buyShuffle(const std::string& packId);

  /// Lays `rows` out in `container`: gap = (W - 4 w) / (n + 1), row i at
  /// (w i + w/2 + gap + gap i, H/2), w the first row's width.
  static void layoutRows(engine::Node* container, const std::vector<engine::Node*>& rows);

  int getTab() const { return tab_; }

 private:
  void showTab(int tab);
  void removeListeners();
  void setAmount(engine::Text* label, const char* itemId);

  int tab_ = Shop::Gems;
  IAPManager* economy_ = nullptr;
  engine::Node* containerGem_ = nullptr;
  engine::Node* containerHint_ = nullptr;
  engine::Node* containerTurn_ = nullptr;
  engine::Button* gemTabActive_ = nullptr;
  engine::Button* hintTabActive_ = nullptr;
  engine::Button* turnTabActive_ = nullptr;
  engine::Button* gemTabHide_ = nullptr;
  engine::Button* hintTabHide_ = nullptr;
  engine::Button* turnTabHide_ = nullptr;
  engine::Text* amountGem_ = nullptr;
  engine::Text* amountHint_ = nullptr;
  engine::Text* amountShuffle_ = nullptr;
  std::vector<engine::Button*> activeTabs_;
  std::vector<engine::Button*> hiddenTabs_;
  std::vector<engine::Node*> containers_;
  std::vector<engine::EventListenerCustom*> listeners_;
};
