/*
 * Forwards each request to the menu class that serves it, so that callers deal in plain
 * zo::ui::Dialog pointers and need none of the menu headers.
 */
#include "dialogs/MenuCalls.hpp"

#include "menus/AppRateDialog.hpp"
#include "menus/MainScene.hpp"
#include "menus/SaveLoadGameDialog.hpp"
#include "menus/SettingDialog.hpp"
#include "menus/Shop.hpp"
#include "menus/ShopDialog.hpp"

namespace menu_calls {

void openMainMenu() { MainScene::openScene(); }

zo::ui::Dialog* shopDialog(int tab) { return ShopDialog::openNode(Shop{tab}); }

zo::ui::Dialog* settingDialog() { return SettingDialog::openNode(); }

zo::ui::Dialog* rateDialog() { return AppRateDialog::openNode(); }

zo::ui::Dialog* saveLoadDialog(bool save) {
  SaveLoadGameDialog* dialog = SaveLoadGameDialog::openNode();
  // The null check comes first because setTypeBuild is called on the dialog itself.
  return dialog ? dialog->setTypeBuild(save) : nullptr;
}

}  // namespace menu_calls
