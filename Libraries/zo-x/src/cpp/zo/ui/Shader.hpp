#pragma once

#include <memory>
#include <string>

namespace engine {
class EventListenerCustom;
class GLProgram;
class GLProgramState;
}  // namespace engine

namespace zo {

/// A GL program known by name: its two shader texts, and a listener that rebuilds the program
/// whenever the engine reports that the renderer was recreated (after a lost GL context). The
/// program lives in the engine's program cache under the name; it is built on first use.
class Shader {
 public:
  static std::unique_ptr<Shader> create(const std::string& name, const std::string& vertexSource,
                                        const std::string& fragmentSource);
  Shader(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  /// The cached program, built from the texts when the cache has none; null (and an assertion
  /// line) when it does not compile.
  engine::GLProgram* getProgram();
  /// A new (autoreleased) state of the program; null without a program.
  engine::GLProgramState* createProgramState();
  /// Compiles and links the cached program again from the texts; nothing when none is cached
  /// (the next getProgram builds it).
  void rebind();

  const std::string& getName() const { return name_; }
  const std::string& getVertexSource() const { return vertexSource_; }
  const std::string& getFragmentSource() const { return fragmentSource_; }

 private:
  void listen();

  std::string name_;
  std::string vertexSource_;
  std::string fragmentSource_;
  engine::EventListenerCustom* listener_ = nullptr;
};

}  // namespace zo
