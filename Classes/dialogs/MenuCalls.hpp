#pragma once

// What the play screens and dialogs open of the menus: the main menu, the shop on a tab, the
// settings, rate and save/load dialogs. Each dialog comes unshown (null when it cannot be made),
// for the caller to show at the top level.

namespace zo::ui {
class Dialog;
}

namespace menu_calls {

void openMainMenu();
/// The shop on tab 0 (gems), 1 (hints) or 2 (shuffles).
zo::ui::Dialog* shopDialog(int tab);
zo::ui::Dialog* settingDialog();
zo::ui::Dialog* rateDialog();
/// The save/load slots: the save dialog when `save`, else the load dialog.
zo::ui::Dialog* saveLoadDialog(bool save);

}  // namespace menu_calls
