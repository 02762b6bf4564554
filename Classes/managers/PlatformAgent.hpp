#pragma once

// The game's facade over the platform queries: version, tablet test, feedback mail, a
// connectivity flag measured once when the agent is made, and three flags of the play screen.

#include <string>

class PlatformAgent {
 public:
  static constexpr const char* FeedbackGreeting = "Hello Ravelight, ";
  static constexpr float ConnectionTimeOut = 1.0f;

  /// The agent; the first call makes it, which starts the connection test.
  static PlatformAgent* getInstance();

  bool isConnected() const { return connected_; }
  std::string getVersionName() const;
  std::string getVersionCode() const;
  bool isTablet() const;
  bool isAppInstalled(const std::string& applicationId) const;
  /// Mail to the feedback address: the subject, and the greeting followed by the text. A text the
  /// mail request cannot carry (not valid UTF-8) is logged and dropped.
  void sendFeedback(const std::string& subject, const std::string& text);
  float getMainScreenScale() const { return 1.0f; }
  bool isRelease() const { return true; }
  void openApplication(const std::string&) {}

  virtual bool getInitToTheGame() const { return initToTheGame_; }
  virtual void setInitToTheGame(bool value) { initToTheGame_ = value; }
  virtual bool getIsShowInterstital() const { return isShowInterstital_; }
  virtual void setIsShowInterstital(bool value) { isShowInterstital_ = value; }
  virtual bool getIsGameScene() const { return isGameScene_; }
  virtual void setIsGameScene(bool value) { isGameScene_ = value; }

  /// A new agent with its own connection test (the game's lives for the whole process).
  PlatformAgent();
  /// Tests: the game's agent forgets its connection answer and tests the connection again.
  void resetForTesting();
  // Never destroyed while its connection test can still answer.
  ~PlatformAgent() = default;

 private:
  bool initToTheGame_ = false;
  bool isShowInterstital_ = false;
  bool isGameScene_ = false;
  bool connected_ = false;
};
