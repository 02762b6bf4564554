#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <engine/Ref.hpp>
#include <engine/Size.hpp>

namespace engine::scene {
class SceneDocument;
class SceneValue;
}  // namespace engine::scene

namespace engine {

class AnimationManager;
class MemberVariableAssigner;
class Node;
class NodeLoader;
class NodeLoaderLibrary;
class NodeLoaderListener;
class Scene;
class SelectorResolver;

/// Reads scene files (the JSON format of SCENE_FORMAT.md, "<name>.scene.json" found through
/// the search paths). Per node, in this order: loader by class (unknown, or a loader that makes
/// no node: error line, and the whole reading answers null), loadNode, properties in file order
/// (animated ones also recorded as base values), custom properties, member binding, children
/// (addChild), node-loaded callbacks.
/// End-of-reading hooks run after every read, also when it ends by an exception; a half-built
/// tree is released then and the exception goes on. A fresh reader per read.
/// A text nested deeper than MAX_NESTING levels of JSON (about 60 levels of nodes) is refused
/// with an error line before it is parsed, and the reading answers null as for a malformed file.
class Reader : public Ref {
 public:
  static constexpr const char* FILE_SUFFIX = ".scene.json";
  static constexpr std::size_t MAX_NESTING = 128;

  explicit Reader(NodeLoaderLibrary* library, MemberVariableAssigner* assigner = nullptr,
                  SelectorResolver* resolver = nullptr, NodeLoaderListener* listener = nullptr);
  ~Reader() override;

  /// The root node (autoreleased), or null.
  Node* readNodeGraphFromFile(const std::string& name, Ref* owner = nullptr);
  Node* readNodeGraphFromFile(const std::string& name, Ref* owner, const Size& rootContainerSize);
  /// The same from JSON text.
  Node* readNodeGraphFromString(const std::string& text, Ref* owner, const Size& rootContainerSize);
  /// The root wrapped in a new scene.
  Scene* createSceneWithNodeGraphFromFile(const std::string& name, Ref* owner = nullptr);

  Ref* getOwner() const { return owner_; }
  Node* getRootNode() const;
  /// Inside a sprite-frame parse: the sheet, then the file of the current property.
  std::string readCachedString();
  const std::string& getResourceRootPath() const { return resourceRoot_; }
  void setResourceRootPath(const std::string& path) { resourceRoot_ = path; }
  std::set<std::string>& getLoadedSpriteSheets() { return loadedSheets_; }
  /// The animated property names of the node being read.
  const std::vector<std::string>& getAnimatedProperties() const { return animated_; }
  AnimationManager* getAnimationManager() const { return animationManager_; }
  void setResolutionScale(float scale) { resolutionScale_ = scale; }
  float getResolutionScale() const { return resolutionScale_; }
  NodeLoaderLibrary* getNodeLoaderLibrary() const { return library_; }

  /// Run at the end of every reading of every reader (registered once, kept for the process).
  static void addEndOfReadingHook(const std::function<void()>& hook);

  /// Files read by name keep their parsed form (up to 4 MiB of texts and parsed forms, the least
  /// recently read dropped first), so a file read again with the same text is not parsed again.
  static std::size_t getParsedFileCacheBytes();
  static void purgeParsedFileCache();

 private:
  /// False, with an error line, for a text nested deeper than MAX_NESTING.
  static bool parseable(const std::string& content);
  /// The reading of a parsed text (null: the text is not JSON).
  Node* readDocument(const scene::SceneDocument* document, Ref* owner, const Size& rootContainerSize);
  Node* readNode(const scene::SceneValue& description, Node* parent);
  /// False when a node below could not be made (the reading then answers null).
  bool readBody(const scene::SceneValue& description, NodeLoader* loader, Node* node, Node* parent);
  /// One property: parsed by the parser its kind names in the table of kinds (Reader.cpp), then
  /// handed to the loader. A number out of its kind's range skips the property with an error line.
  void readProperty(NodeLoader* loader, Node* node, Node* parent, const scene::SceneValue& property);
  Ref* resolveTarget(std::string_view name) const;

  struct Property;

  NodeLoaderLibrary* library_;
  MemberVariableAssigner* assigner_;
  SelectorResolver* resolver_;
  NodeLoaderListener* listener_;
  AnimationManager* animationManager_;
  Ref* owner_ = nullptr;
  std::string resourceRoot_;
  std::set<std::string> loadedSheets_;
  std::vector<std::string> animated_;
  std::deque<std::string> cachedStrings_;
  float resolutionScale_ = 1.0f;
};

}  // namespace engine
