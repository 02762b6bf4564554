/*
 * Registers the single application of the process and drives its lifecycle hooks, with flags that
 * stop repeated launch, background and foreground calls from running a hook twice.
 */
#include <engine/Application.hpp>

#include <engine/DurableFile.hpp>
#include <engine/Log.hpp>

namespace engine {
namespace {
Application* instance = nullptr;
}

Application::Application() {
  ENGINE_ASSERT(instance == nullptr, "one application per process");
  instance = this;
}

Application::~Application() {
  if (instance == this) instance = nullptr;
}

Application* Application::getInstance() { return instance; }

bool Application::openURL(const std::string& url) {
  openedUrls_.push_back(url);
  return true;
}

bool Application::launch() {
  if (launched_) return launchResult_;
  // Set before the hooks run, so a nested or later call returns the stored result instead of
  // launching again.
  launched_ = true;
  initGLContextAttrs();
  launchResult_ = applicationDidFinishLaunching();
  return launchResult_;
}

void Application::enterBackground() {
  if (background_) return;
  background_ = true;
  // Runs before the flush, so that writes queued by the hook are flushed too.
  applicationDidEnterBackground();
  // A process in the background may be ended without notice: what is queued reaches the disk now.
  DurableFile::flushAll();
}

void Application::enterForeground() {
  if (!background_) return;
  background_ = false;
  applicationWillEnterForeground();
}

}  // namespace engine
