#include <zo/ui/IDialogManager.hpp>
#include <zo/ui/LegacyDialogManager.hpp>
#include <zo/ui/TreeComponent.hpp>

#include <engine/Director.hpp>
#include <engine/Log.hpp>
#include <engine/Scene.hpp>
#include <engine/TransitionScene.hpp>

namespace zo::ui {

std::shared_ptr<IDialogManager>& LegacyDialogManager::getInstance() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) {
    ENGINE_ASSERT(false, "a dialog requested during a scene transition goes to the incoming scene");
    scene = transition->getInScene();
  }
  return getManager(scene);
}

std::shared_ptr<IDialogManager>& LegacyDialogManager::getManager(engine::Scene* scene) {
  static auto* none = new std::shared_ptr<IDialogManager>();
  ENGINE_ASSERT(scene != nullptr, "a scene");
  if (!scene) {
    none->reset();
    return *none;
  }
  auto* component = dynamic_cast<TreeComponent*>(scene->getComponent(TreeComponent::Name));
  if (!component) {
    component = TreeComponent::create();
    if (!component || !scene->addComponent(component)) {
      none->reset();
      return *none;
    }
  }
  return component->getManager();
}

}  // namespace zo::ui
