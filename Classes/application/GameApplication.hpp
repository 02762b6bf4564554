#pragma once

#include <engine/Application.hpp>

#include <cstdint>
#include <string>

/// The game's application object: the launch puts the whole game together in a fixed order
/// (the library, the services, the search paths, the settings, the texts, the game services, the
/// texture key and the sheets, the design resolution, the resource context, the saved game, the
/// level templates, the reminder, the first-launch gift, the launch count, the loading screen);
/// the background and foreground callbacks stop and restart the frame loop, the reminder and the
/// music. The preferences are flushed before the frame loop stops and right after the
/// first-launch gift, so a process killed in the background or after the gift loses nothing.
class GameApplication : public engine::Application {
 public:
  static constexpr const char* TAG = "GameApplication";
  static constexpr const char* ViewTitle = "My Game";
  static constexpr float FrameInterval = 1.0f / 60;
  static constexpr float MusicVolume = 0.4f;
  /// The one-time grant of the first launch's gift in the economy's file.
  static constexpr const char* FirstLaunchGiftGrant = "first-launch-gift";
  static constexpr const char* Sheets[] = {"general", "character", "vandrel", "vandrel-2"};

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  void initGLContextAttrs() override;

  void setupSearchPaths() const;
  void setupSearchResolutionOrders() const;
  void loadSpriteSheets();

  /// The texture key of this build, parts 0 to 3.
  static std::uint32_t textureKeyPart(int index);
};
