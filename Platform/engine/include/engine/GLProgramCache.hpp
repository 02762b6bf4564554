#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class GLProgram;

/// Programs by name; the built-in ones are there from the start.
class GLProgramCache {
 public:
  static GLProgramCache* getInstance();
  void addGLProgram(GLProgram* program, const std::string& key);
  GLProgram* getGLProgram(const std::string& key) const;
  /// Resets and rebuilds the engine's built-in programs (as after the GL context was
  /// recreated); other cached programs are left to their owners.
  void reloadDefaultGLPrograms();
  /// Every cached program loses its compiled state, as when the GL context is lost (tests).
  void loseContextForTesting();
  /// Compiles by GL every program compiled while the engine only recorded (drawing has started).
  void compileRecordedPrograms();
  /// Back to the built-in programs only (tests).
  void reset();

 private:
  GLProgramCache();
  void loadDefaults();
  std::unordered_map<std::string, GLProgram*> programs_;
};

}  // namespace engine
