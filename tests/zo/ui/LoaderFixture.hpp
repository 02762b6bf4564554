/*
 * Gives the loader tests a running scene, a library of loaders keyed by class name, and root
 * classes that record the handlers and member variables a reading asks them for. SetUp fills the
 * library, so it has to run before read, which puts a new reader over that library on each call.
 * During a reading the root answers a handler name by leaving a lambda in the shared
 * UiWidgetCallback and returning a dummy selector; the widget's loader then picks the lambda up
 * from there. After the reading, tests look at calls and members on the root.
 */
#pragma once

#include <support/SystemLogCapture.hpp>
#include <zo/ui/ButtonLoader.hpp>
#include <zo/ui/ClippingRectangleNodeLoader.hpp>
#include <zo/ui/Dialog.hpp>
#include <zo/ui/GenericLoader.hpp>
#include <zo/ui/NodeV3Loader.hpp>
#include <zo/ui/UiButtonLoader.hpp>
#include <zo/ui/UiTextLoader.hpp>
#include <zo/ui/UiWidgetLoader.hpp>
#include <zo/ui/detail/ButtonEx.hpp>
#include <zo/ui/detail/DummyRef.hpp>
#include <zo/ui/detail/UiWidgetCallback.hpp>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderLibrary.hpp>
#include <engine/Reader.hpp>
#include <engine/Scene.hpp>
#include <engine/SelectorResolver.hpp>
#include <engine/Text.hpp>
#include <engine/testing/Driver.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace zo::ui::testing {

/// Resolves "<Class>::<handler>" names by the part after the last "::", as the game's owners do,
/// handing the bound handler over through UiWidgetCallback.
template <typename Self>
class HandlerTable : public engine::SelectorResolver, public engine::MemberVariableAssigner {
 public:
  struct Handler {
    const char* name;
    bool touch;  // a touch handler, else a click handler
  };

  // The wanted name must equal the part behind the last "::", so "TestOwner::onFirst" is cut at
  // index 11 and answers only to "onFirst". Names in the table therefore need a "::". The first
  // match wins, and an unknown name returns null without touching either slot.
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override {
    // The cast to Self comes first because the owner has several base classes: this table and the
    // engine object can lie at different addresses inside it.
    if (target != static_cast<Self*>(this)) return nullptr;
    for (const Handler& h : handlers()) {
      const std::string full = h.name;
      if (full.substr(full.rfind("::") + 2) != selector) continue;
      auto& pending = detail::UiWidgetCallback::getInstance();
      const std::string name = full;
      if (h.touch) {
        // The lambda holds a plain pointer to the owner, so the owner has to outlive the widget
        // that takes it. The event type is added as a number, and onHandler is bypassed, so an
        // override of it sees clicks only.
        pending.setActiveTouchCallback([this, name](engine::Ref*, engine::Widget::TouchEventType type) {
          calls.push_back(name + " " + std::to_string(static_cast<int>(type)));
        });
      } else {
        pending.setActiveClickCallback([this, name](engine::Ref*) { onHandler(name); });
      }
      // The selector only signals that a handler was found; what will really run is the lambda
      // waiting in the slot.
      return detail::DummyRef::selector();
    }
    return nullptr;
  }
  // Accepts every name, known or not. The name is copied, while the node is kept as a plain
  // pointer without a reference.
  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override {
    members.emplace_back(name, node);
    return true;
  }
  virtual void onHandler(const std::string& name) { calls.push_back(name); }
  virtual std::vector<Handler> handlers() const = 0;

  std::vector<std::string> calls;
  std::vector<std::pair<std::string, engine::Node*>> members;
};

/// The root of "test/TwoButtons".
class TestOwner : public engine::Widget, public HandlerTable<TestOwner> {
 public:
  static TestOwner* create() { return engine::createDefault<TestOwner>(); }
  std::vector<Handler> handlers() const override {
    return {{"TestOwner::onFirst", false}, {"TestOwner::onSecond", false}, {"TestOwner::onTouch", true}};
  }
};

/// The root of "test/Dialog": OK hides it.
class TestDialog : public Dialog, public HandlerTable<TestDialog> {
 public:
  static TestDialog* create() { return engine::createDefault<TestDialog>(); }
  std::vector<Handler> handlers() const override { return {{"TestDialog::onOkButtonPressed", false}}; }
  // The cast leaves the field null when the file gives the name to a node of another class, so a
  // null check in a test catches a wrong type as well as a missing node. The base call still
  // records the assignment.
  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override {
    if (std::strcmp(name, "okButton") == 0) okButton = dynamic_cast<detail::ButtonEx*>(node);
    if (std::strcmp(name, "contentLabel") == 0) contentLabel = dynamic_cast<engine::Text*>(node);
    return HandlerTable::onAssignMemberVariable(target, name, node);
  }
  void onHandler(const std::string& name) override {
    HandlerTable::onHandler(name);
    hide();
  }

  detail::ButtonEx* okButton = nullptr;
  engine::Text* contentLabel = nullptr;
};

/// A loader library as a dialog or screen registers it, reading from tests/zo/ui/assets.
class LoaderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_.setResourceRoot(std::string(ZO_SOURCE_DIR) + "/tests/zo/ui/assets/");
    scene_ = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene_);
    driver_.step();
    library_ = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    // This reference is given back in TearDown, so the library stays alive while a test steps
    // frames.
    library_->retain();
    library_->registerNodeLoader("Node", NodeV3Loader::loader());
    library_->registerNodeLoader("Widget", UiWidgetLoader::loader());
    library_->registerNodeLoader("Button", UiButtonLoader::loader());
    library_->registerNodeLoader("ZOButton", UiButtonLoader::loader());
    library_->registerNodeLoader("Text", UiTextLoader::loader());
    library_->registerNodeLoader("ClippingRectangleNode", ClippingRectangleNodeLoader::loader());
    library_->registerNodeLoader("ButtonEx", GenericLoader<detail::ButtonEx, UiButtonLoader>::loader<>());
    library_->registerNodeLoader("BrightButton", ButtonLoader::loader());
    // Pairs a button loader with a factory for plain nodes on purpose, so that button keys meet a
    // node that is not a button.
    library_->registerNodeLoader(
        "WrongButton", GenericLoader<engine::Node, UiButtonLoader>::create([] { return engine::Node::create(); }));
    library_->registerNodeLoader("TestOwner", GenericLoader<TestOwner, UiWidgetLoader>::loader<>());
    library_->registerNodeLoader("TestDialog", GenericLoader<TestDialog, UiWidgetLoader>::loader<>());
  }
  void TearDown() override { library_->release(); }

  /// Reads a test file; the reader stays for inspection until the next read.
  engine::Node* read(const std::string& name) {
    reader_ = new engine::Reader(library_);
    // The reference goes to the autorelease pool, so reader_ is a borrowed pointer; the tests look
    // at it straight after read.
    reader_->autorelease();
    return reader_->readNodeGraphFromFile(name);
  }
  engine::Node* child(engine::Node* root, const std::string& name) { return driver_.findByName(name, root); }

  engine::testing::Driver driver_;
  zo::testing::SystemLogCapture log_;
  engine::Scene* scene_ = nullptr;
  engine::NodeLoaderLibrary* library_ = nullptr;
  engine::Reader* reader_ = nullptr;
};

}  // namespace zo::ui::testing
