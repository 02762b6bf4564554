#pragma once

#include "dialogs/DialogBase.hpp"

#include <zo/ui/UiWidgetLoader.hpp>

#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>

namespace engine {
class Text;
}

/// The version and four links: the maker's social page, its store-listing page, its about page
/// and a feedback mail (pop-out over a dimmed screen). Opened from the settings dialog only.
class AboutDialog : public DialogBase,
                    public engine::NodeLoaderListener,
                    public engine::MemberVariableAssigner,
                    public engine::SelectorResolver {
 public:
  /// The loader it is read with (`SceneNodeLoader`).
  using Loader = zo::UiWidgetLoader;

  static constexpr const char* SceneFile = "AboutDialog";
  static constexpr const char* FeedbackSubject = "PairoClassic";

  static AboutDialog* openNode();
  static AboutDialog* create();
  bool init() override;
  void update(float) override {}

  bool usePopOutTransition() const override { return true; }
  bool fadeBackground() const override { return true; }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;

  void onFacebookButtonPressed();
  void onGoogleButtonPressed();
  void onRavelightButtonPressed();
  void onFeedBackButtonPressed();
  void onBtnClosePress();
  void onCloseButtonPressed();

 private:
  engine::Text* versionCode_ = nullptr;
};
