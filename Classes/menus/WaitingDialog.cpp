/*
 * Reads the dialog from its scene file through a loader library made for that one call, and
 * answers the reader's binding callbacks with nothing.
 */
#include "menus/WaitingDialog.hpp"

#include "common/SceneNodeLoader.hpp"
#include "menus/MenuLoaders.hpp"

#include <engine/Create.hpp>

WaitingDialog* WaitingDialog::create() { return engine::createDefault<WaitingDialog>(); }

WaitingDialog* WaitingDialog::dialog() {
  auto* library = menus::newMenuLoaderLibrary();
  // Registered before readRoot(), because the reader needs a loader for the class name it meets at
  // the file's root.
  library->registerNodeLoader("WaitingDialog", SceneNodeLoader<WaitingDialog>::loader());
  return menus::readRoot<WaitingDialog>(library, SceneFile);
}

void WaitingDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

bool WaitingDialog::onAssignMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

engine::SEL_MenuHandler WaitingDialog::onResolveMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_ControlHandler WaitingDialog::onResolveControlSelector(engine::Ref*, const char*) { return nullptr; }

void WaitingDialog::onCloseEvent(float) {}
