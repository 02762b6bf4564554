#pragma once

#include "dialogs/DialogBase.hpp"
#include "menus/SoundToggles.hpp"

#include <zo/ui/UiWidgetLoader.hpp>

#include <engine/ControlButton.hpp>
#include <engine/MemberVariableAssigner.hpp>
#include <engine/SelectorResolver.hpp>

#include <memory>

namespace engine {
class Text;
}
namespace zo::detail {
class ButtonEx;
}
class AdsManager;

/// Sound and music switches, the language switch, the version and the about dialog (pop-out over
/// a dimmed screen). The back key stops at the dialog while it runs.
class SettingDialog : public DialogBase, public engine::MemberVariableAssigner, public engine::SelectorResolver {
 public:
  /// The loader it is read with (`SceneNodeLoader`).
  using Loader = zo::UiWidgetLoader;

  static constexpr const char* SceneFile = "SettingDialog";
  static constexpr const char* BackgroundMusic = sound_toggles::BackgroundMusic;

  /// Read from its scene file, not shown; null when the root is not this dialog.
  static SettingDialog* openNode();
  static SettingDialog* create();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  void pause() override;
  void resume() override;
  void update(float) override {}

  bool usePopOutTransition() const override { return true; }
  bool fadeBackground() const override { return true; }

  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
  engine::SEL_ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

  void refreshUI();
  void onMusicButtonPressed();
  void onSoundButtonPressed();
  /// The language switch (the scene files name it so).
  void onRateButtonPressed();
  void onAboutButtonPressed();
  void onCloseButtonPressed();
  void onBtnClosePressed(engine::Ref* sender, engine::ControlButton::EventType event);
  /// The banner beside the dialog across the window width (nothing calls it).
  void showBanner();
  /// Applies the music setting (nothing calls it).
  void turnOffMusic();

 private:
  engine::Text* versionName_ = nullptr;
  zo::detail::ButtonEx* btnMusicOn_ = nullptr;
  zo::detail::ButtonEx* btnMusicOff_ = nullptr;
  zo::detail::ButtonEx* btnSoundOff_ = nullptr;
  zo::detail::ButtonEx* btnSoundOn_ = nullptr;
  engine::Node* bgNode_ = nullptr;
  engine::Node* rectTop_ = nullptr;
  std::shared_ptr<AdsManager> ads_;
};
