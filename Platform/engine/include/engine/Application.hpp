#pragma once

#include <string>
#include <vector>

namespace engine {

/// The game's application object: the engine calls it to launch and when the application goes
/// to the background or returns. One instance exists; it registers itself when constructed.
/// The runner (or a test) calls `launch()` once, then `enterBackground()` / `enterForeground()`,
/// which alternate: a repeated call in the same state does nothing. `enterBackground` waits, after
/// the application's hook, for every queued file write (DurableFile::flushAll).
class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* getInstance();

  /// Asked once, before the launch, for the GL context attributes (GLView::setGLContextAttrs).
  virtual void initGLContextAttrs() {}
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  /// Records the URL (the desktop opens nothing) and answers true.
  virtual bool openURL(const std::string& url);
  const std::vector<std::string>& getOpenedURLs() const { return openedUrls_; }
  void clearOpenedURLs() { openedUrls_.clear(); }

  /// initGLContextAttrs, then applicationDidFinishLaunching (only the first call does anything).
  bool launch();
  bool isLaunched() const { return launched_; }
  void enterBackground();
  void enterForeground();
  bool isInBackground() const { return background_; }

 private:
  std::vector<std::string> openedUrls_;
  bool launched_ = false;
  bool launchResult_ = false;
  bool background_ = false;
};

}  // namespace engine
