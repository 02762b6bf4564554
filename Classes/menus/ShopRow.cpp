/*
 * Fills one shop row by its index and carries out its buy button. Row 0 runs a rewarded video as a
 * coroutine, and on completion raises the daily count, gives the item and sends an event that
 * makes the shop reread its balances. Rows 1 to 3 buy a pack, or turn the shop to its gem tab if
 * the player cannot pay. What differs between hint and shuffle rows comes from the ShopRowKind
 * given at construction, so this code serves both.
 */
#include "menus/ShopRow.hpp"

#include "ads/AdsManager.hpp"
#include "analytics/AnalyticsManager.hpp"
#include "analytics/AnalyticsUtils.hpp"
#include "common/LanguageSwitcher.hpp"
#include "dialogs/PopupDialog.hpp"
#include "economy/IAPManager.hpp"
#include "game-service/GAchievement.hpp"
#include "menus/MenuServices.hpp"
#include "menus/ShopDialog.hpp"
#include "utils/SceneBinding.hpp"

#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/ServiceLocator.hpp>
#include <zo/core/ToString.hpp>
#include <zo/ui/IDialogManager.hpp>
#include <zo/ui/LegacyDialogManager.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/Log.hpp>
#include <engine/Scale9Sprite.hpp>
#include <engine/Sprite.hpp>
#include <engine/Text.hpp>

namespace {

// title names a sprite frame; amount is shown as label text.
struct RowContent {
  const char* title;
  const char* amount;
};
// Indexed by the row's index. Entries 1 to 3 must stay in step with ShopRowKind::packIds, which is
// read at index - 1.
constexpr RowContent kRows[] = {
    {"Daily gift.png", "1"},
    {"Package 2.png", "10"},
    {"Package 3.png", "25"},
    {"Package 4.png", "40"},
};

void showMessage(const char* key) {
  auto* languages = LanguageSwitcher::getInstance();
  if (auto* popup = PopupDialog::dialog()) {
    popup->setContent(languages->getText(languages->getCurrentLanguage(), key));
    popup->show(zo::ui::Dialog::TopLevel);
  }
}

}  // namespace

bool ShopRow::initWithParams(const std::string& picture, const unsigned& index) {
  if (!Dialog::init()) return false;
  picture_ = picture;
  index_ = static_cast<int>(index);
  // The row holds the only strong reference, so the weak copy given to a running video expires
  // when the row is destroyed.
  alive_ = std::make_shared<bool>(true);
  ads_ = zo::core::ServiceLocator::impl_.getService<AdsManager>();
  return true;
}

bool ShopRow::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  if (target != this) return false;
  return SCENE_BIND(name, node, sprPackge_) || SCENE_BIND(name, node, title_) || SCENE_BIND(name, node, amountGem_) ||
         SCENE_BIND(name, node, buyButton_) || SCENE_BIND(name, node, iconBuyButton_);
}

engine::SEL_MenuHandler ShopRow::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveMenu<ShopRow>(this, selector,
                                             {{"ShopRow::onBuyButtonPressed", &ShopRow::onBuyButtonPressed}});
}

// The bound sprites and labels can be filled only once the scene has been read.
void ShopRow::onNodeLoaded(engine::Node*, engine::NodeLoader*) { reFreshItem(); }

// Reads the stored count on each call: "1/3" after one free item today.
std::string ShopRow::dailyTitle() const { return zo::toString(kind_.dailyCount()) + "/" + zo::toString(DailyLimit); }

void ShopRow::reFreshItem() {
  if (sprPackge_) sprPackge_->setSpriteFrame(picture_);
  // Guards both kRows and packIds; a row with another index gets its picture only.
  if (index_ >= 0 && index_ <= 3) {
    const RowContent& row = kRows[index_];
    if (title_) title_->setSpriteFrame(row.title);
    if (amountGem_) amountGem_->setString(row.amount);
    if (index_ == 0) {
      if (buyButton_) buyButton_->setTitleText(dailyTitle());
      if (iconBuyButton_) {
        iconBuyButton_->setSpriteFrame("Rounded_Rectangle_2.png");
        iconBuyButton_->setScale(IconScale);
      }
    } else if (buyButton_) {
      // Packs start at row 1, hence the shift: row 2 shows the price of packIds[1].
      buyButton_->setTitleText(zo::toString(IAPManager::getInstance()->getCurrencyPrice(kind_.packIds[index_ - 1])));
    }
  }
  if (kind_.alignPicture && sprPackge_) {
    // Row 2 is measured against "hint_3.png"; row 0 uses "hint_1.png".
    const std::string frame = index_ >= 1 && index_ <= 3 ? "hint_" + zo::toString(index_ + 1) + ".png" : "hint_1.png";
    if (auto* reference = engine::Sprite::createWithSpriteFrameName(frame)) {
      const float h = reference->getContentSize().height;
      const float s = sprPackge_->getContentSize().height;
      // Moves the picture by half the height difference: a reference 120 high and a picture 100
      // high raise it by 10. The picture's frame has to be set before this, as its height is read
      // here.
      sprPackge_->setPositionY(sprPackge_->getPositionY() + (h - s) / 2);
    } else {
      ENGINE_ASSERT(false, "the hint pictures for a shuffle row's alignment");
    }
  }
}

// Climbs the parents, since a row sits inside a tab container and not directly under the shop.
ShopDialog* ShopRow::owningShop() const {
  for (engine::Node* node = getParent(); node != nullptr; node = node->getParent()) {
    if (auto* shop = dynamic_cast<ShopDialog*>(node)) return shop;
  }
  // A row outside a shop: the top dialog, when it is one.
  auto manager = zo::ui::LegacyDialogManager::getInstance();
  return manager ? dynamic_cast<ShopDialog*>(manager->getTopDialog()) : nullptr;
}

void ShopRow::buyOrShowGems(const std::string& packId) {
  auto* economy = IAPManager::getInstance();
  if (economy->canBuy(packId)) {
    // The achievements are checked only after a purchase that succeeds. One that fails although
    // canBuy agreed ends here, without a turn to the gem tab.
    if (economy->buyItem(packId))
      GAchievement::getInstance()->checkAchievement(static_cast<int>(AchievementType::Balances));
    return;
  }
  if (ShopDialog* shop = owningShop()) shop->chooseTab(Shop{Shop::Gems});
}

void ShopRow::onBuyButtonPressed() {
  menus::playClick();
  if (index_ == 0) {
    AnalyticsUtils::trackEvent(ClickEvent{"hint_watch_ads_button"});
    watchAdReward();
  } else if (index_ >= 1 && index_ <= 3) {
    buyOrShowGems(kind_.packIds[index_ - 1]);
  }
}

void ShopRow::swapTab(const std::string& packId) { buyOrShowGems(packId); }

void ShopRow::watchAdReward() {
  // With a limit of 3, a count of 2 still allows the last video and a count of 3 stops here.
  if (kind_.dailyCount() > DailyLimit - 1) return;
  if (!ads_) {
    ENGINE_ASSERT(false, "the ads service for a free item");
    return;
  }
  // Starts the video without waiting for it. alive_ is passed on as a weak pointer, so the task
  // does not prolong the row's life, while the shared ads service stays alive until the task ends.
  zo::core::noAwait(rewardForVideo(this, alive_, ads_));
}

zo::core::Task<void> ShopRow::rewardForVideo(ShopRow* row, std::weak_ptr<bool> alive, std::shared_ptr<AdsManager> ads) {
  const AdsShowResult result = co_await ads->showRewardedAd();
  // The row may have been destroyed during the video, so this check has to come before the first
  // use of row after the wait.
  if (alive.expired()) co_return;
  const ShopRowKind* kind = &row->kind_;
  if (result == AdsShowResult::Completed) {
    if (auto analytics = zo::core::ServiceLocator::impl_.getService<AnalyticsManager>()) {
      analytics->trackConversion(track::Conversion::WatchVideoAd);
    }
    // The count is stored before the button text is rebuilt from it below.
    kind->setDailyCount(kind->dailyCount() + 1);
    AnalyticsUtils::trackEvent(RewardEvent{"reward_done", kind->rewardName, 1});
    AnalyticsUtils::trackEvent(WatchEvent{"watch_done"});
    AnalyticsUtils::trackEvent(ItemSourceEvent{kind->sourceType, kind->itemId, 1});
    IAPManager::getInstance()->giveItem(kind->itemId, 1);
    if (row->buyButton_) row->buyButton_->setTitleText(row->dailyTitle());
    // Sent after giveItem, so that an open shop's updateUI reads the new balance.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(ShopDialog::EventUpdateUiShop);
    co_return;
  }
  // A video that was not completed leaves the daily count and the balance untouched. The two cases
  // differ in the tracked event only; the player sees the same message.
  AnalyticsUtils::trackEvent(WatchEvent{result == AdsShowResult::Unavailable ? "watch_no_ads" : "watch_error"});
  showMessage("watch_ads_failed");
}
