#include <zo/ui/DialogManager.hpp>
#include <zo/ui/TreeComponent.hpp>

#include <engine/Create.hpp>

namespace zo::ui {

TreeComponent* TreeComponent::create() { return engine::createDefault<TreeComponent>(); }

bool TreeComponent::init() {
  if (!Component::init()) return false;
  setName(Name);
  return true;
}

void TreeComponent::onAdd() {
  Component::onAdd();
  manager_ = std::make_shared<DialogManager>(getOwner());
}

void TreeComponent::onRemove() {
  Component::onRemove();
  // The dialogs hold the manager and the manager holds their containers: break the cycle.
  if (auto manager = std::dynamic_pointer_cast<DialogManager>(manager_)) manager->reset();
  manager_.reset();
}

}  // namespace zo::ui
