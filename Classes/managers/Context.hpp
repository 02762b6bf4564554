#pragma once

/// The resources every screen relies on and none owns, prepared once per process by the first
/// `getInstance()`: the search paths (the scene-file folder, fonts, level, sound and the two
/// language folders), the sprite frames of the four sheets, the screens' scene-file loaders in
/// the engine's shared loader library, and the preloaded effect sounds.
class Context {
 public:
  static constexpr const char* SceneFolder = "scenes";

  /// The context; the first call prepares the resources.
  static Context* getInstance();

  /// The four preparation steps in order; true.
  virtual bool initialize();
  void initSearchPaths();
  void initSpriteFrameCaches();
  void registerSceneLoaders();
  void loadSound();

  /// Makes the next `getInstance()` prepare again (tests reset the engine between cases).
  static void resetForTesting();

 private:
  Context() = default;
};
