/*
 * Supplies a running scene and dialogs that append one line per notification to a journal, so a
 * test can compare the exact order of events across several dialogs. The dialogs write through a
 * plain pointer to the fixture's journal, and a count of live instances lets a test see when the
 * last reference to a dialog is gone.
 */
#pragma once

#include <support/SystemLogCapture.hpp>
#include <zo/ui/Dialog.hpp>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/Scene.hpp>
#include <engine/testing/Driver.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zo::ui::testing {

/// A dialog that writes its notifications into a shared journal and counts live instances.
class JournalDialog : public Dialog {
 public:
  static inline int alive = 0;

  // Name and journal are set before init(), so both are in place for whatever init() triggers.
  static JournalDialog* create(const std::string& name, std::vector<std::string>* journal) {
    return engine::createWithInit<JournalDialog>([&](JournalDialog* d) {
      d->setName(name);
      d->journal_ = journal;
      return d->init();
    });
  }
  JournalDialog() { ++alive; }
  ~JournalDialog() override { --alive; }

  // Each handler journals before calling the base, so lines caused by the base handler come after
  // its own.
  void onDialogWillShow() override {
    note("will-show");
    Dialog::onDialogWillShow();
  }
  void onDialogDidShow() override {
    note("did-show");
    Dialog::onDialogDidShow();
  }
  void onDialogWillHide() override {
    note("will-hide");
    Dialog::onDialogWillHide();
  }
  void onDialogDidHide() override {
    note("did-hide");
    Dialog::onDialogDidHide();
  }

 private:
  void note(const char* what) {
    if (journal_) journal_->push_back(getName() + " " + what);
  }
  std::vector<std::string>* journal_ = nullptr;
};

/// A running 480 x 320 scene, the captured system log and a journal of notifications.
class DialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene_);
    driver_.step();
  }
  // At 300 x 200 the dialog is smaller than the 480 x 320 scene, which leaves room for taps beside
  // it.
  JournalDialog* dialog(const std::string& name) {
    auto* d = JournalDialog::create(name, &journal_);
    d->setContentSize(engine::Size(300, 200));
    return d;
  }

  engine::testing::Driver driver_;
  zo::testing::SystemLogCapture log_;
  engine::Scene* scene_ = nullptr;
  std::vector<std::string> journal_;
};

}  // namespace zo::ui::testing
