/*
 * Builds a node tree from a JSON scene file. readNodeGraphFromFile takes a parsed document from
 * the cache or parses the text, and readDocument checks it and calls readNode, which recurses
 * through readBody for the children. In a body the properties go through the Property parsers to
 * the loader's handlers, then come custom properties, the binding, the children and the load
 * notifications. The reading's state (owner, root, animated names, queued strings) lives in the
 * reader, so the steps must keep their order. End-of-reading hooks run after success, failure or
 * an exception.
 */
#include <engine/Reader.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <engine/AnimationManager.hpp>
#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/JsonNesting.hpp>
#include <engine/Log.hpp>
#include <engine/MemberVariableAssigner.hpp>
#include <engine/Node.hpp>
#include <engine/NodeLoader.hpp>
#include <engine/NodeLoaderLibrary.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/Scene.hpp>
#include <engine/SelectorResolver.hpp>
#include <engine/SpriteFrame.hpp>
#include <engine/Texture2D.hpp>
#include <engine/TextureCache.hpp>

#include "scene/SceneDocument.hpp"

namespace engine {

using scene::SceneDocument;
using scene::SceneValue;

namespace {

// Shared by all readers and not deleted, so the hooks stay usable while static objects are
// destroyed at exit.
std::vector<std::function<void()>>& endHooks() {
  static auto* hooks = new std::vector<std::function<void()>>();
  return *hooks;
}

// The fallback also covers a member of the wrong type. scaleLock passes 1, so an axis left out
// keeps its normal size.
float number(const SceneValue& v, std::string_view key, float fallback = 0) {
  const SceneValue m = v.member(key);
  return m.isNumber() ? m.asFloat() : fallback;
}

// A string member's text ("" when absent or not a string), NUL-terminated: it lives in the
// document.
std::string_view text(const SceneValue& v, std::string_view key) { return v.member(key).text(); }

// Both coordinates count or neither does: [3] and [3, "a"] give zero, not (3, 0). Elements after
// the second are ignored.
Vec2 pair(const SceneValue& v) {
  if (!v.isArray() || v.size() < 2) return Vec2::ZERO;
  const SceneValue x = v[0], y = v[1];
  if (x.isNumber() && y.isNumber()) return Vec2(x.asFloat(), y.asFloat());
  return Vec2::ZERO;
}

// Scene files parsed before, by full path, each with the text it was parsed from: the game reads
// some files many times (a dialog at every showing, a list's item per row), and a file whose text
// is unchanged is not parsed again. Each reading still reads the file and compares its text with
// the kept one, so a changed file is parsed anew. The cache holds at most kMaxBytes of texts and
// parsed forms (about 3.7 times the file's size for a scene file: the text, 24 bytes a JSON
// value, and the keys and strings), dropping the least recently read first.
class ParsedFiles {
 public:
  static constexpr std::size_t kMaxBytes = 4u << 20;

  std::shared_ptr<const SceneDocument> find(const std::string& path, const std::string& text) {
    auto it = files_.find(path);
    if (it == files_.end()) return nullptr;
    if (it->second.text != text) {
      // The entry is dropped here because its text no longer matches the file; the iterator is
      // dead after this, so the method returns at once.
      erase(path);
      return nullptr;
    }
    // A counter stands in for a time: a larger number means a later use, and no two entries share
    // one.
    it->second.lastUse = ++clock_;
    return it->second.document;
  }
  void store(const std::string& path, std::string text, std::shared_ptr<const SceneDocument> document) {
    // The old entry goes first, so its bytes are not counted alongside those of its replacement.
    erase(path);
    // Capacity, not length, because that is the memory the string really holds. The size is taken
    // before the text is moved away and stored with the entry, so erase later subtracts the same
    // amount.
    const std::size_t size = text.capacity() + document->memoryBytes();
    // Without this, a file larger than the whole budget would empty the cache and the loop would
    // then look for the oldest entry of an empty map.
    if (size > kMaxBytes) return;
    // With 3 MiB held and 2 MiB arriving, entries go until at most 2 MiB remain. It ends at the
    // latest when the map is empty, since bytes_ is then 0 and size fits.
    while (bytes_ + size > kMaxBytes) {
      auto oldest = std::min_element(files_.begin(), files_.end(),
                                     [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
      erase(oldest->first);
    }
    bytes_ += size;
    files_.emplace(path, File{std::move(text), std::move(document), size, ++clock_});
  }
  std::size_t bytes() const { return bytes_; }
  void clear() {
    files_.clear();
    bytes_ = 0;
  }

 private:
  struct File {
    std::string text;
    std::shared_ptr<const SceneDocument> document;
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;
  };
  // The path may be a reference to the key inside the entry itself, as in store's loop, so it must
  // not be used after the entry is erased.
  void erase(const std::string& path) {
    auto it = files_.find(path);
    if (it == files_.end()) return;
    bytes_ -= it->second.bytes;
    files_.erase(it);
  }

  std::unordered_map<std::string, File> files_;
  std::size_t bytes_ = 0;
  std::uint64_t clock_ = 0;
};

ParsedFiles& parsedFiles() {
  static auto* files = new ParsedFiles();
  return *files;
}

// Runs every end-of-reading hook once the reading is over, however it ends.
struct EndOfReading {
  ~EndOfReading() {
    for (auto& hook : endHooks()) {
      // A destructor that lets an exception out while another is unwinding ends the program, so it
      // is caught here; the hooks that follow still run.
      try {
        hook();
      } catch (...) {
        logWithPriority(LogPriority::Error, kLogTag, "Reader: an end-of-reading hook threw");
      }
    }
  }
};

// The whole number of a JSON number when it lies in [lo, hi] (a fraction is cut off, as a
// conversion to int does); never converts a number outside the range.
bool wholeIn(const SceneValue& v, long long lo, long long hi, int& out) {
  if (v.isUnsigned()) {
    const auto u = v.asUint64();
    // Compared as unsigned before any conversion, so a value above the range of long long is
    // refused and not wrapped. This relies on hi not being negative.
    if (u > static_cast<std::uint64_t>(hi) || static_cast<long long>(u) < lo) return false;
    out = static_cast<int>(u);
  } else if (v.isInteger()) {
    const auto i = v.asInt64();
    if (i < lo || i > hi) return false;
    out = static_cast<int>(i);
  } else {
    const double t = std::trunc(v.asDouble());
    // The fraction is cut before the test: 255.9 passes for 0..255 as 255, and 256.0 does not.
    // Written as a negated range so that a NaN fails too.
    if (!(t >= static_cast<double>(lo) && t <= static_cast<double>(hi))) return false;
    out = static_cast<int>(t);
  }
  return true;
}

// A custom property's value as its kind says ("float" 2 is a float, not an int); without a
// known kind, as the JSON value is. False for a whole number outside the range of int.
bool customValue(std::string_view kind, const SceneValue& v, Value& out) {
  // Starts at 0, which is what an "int" property gets when its value is not a number.
  int whole = 0;
  if (kind == "bool") {
    out = Value(v.boolean());
  } else if (kind == "int") {
    if (v.isNumber() && !wholeIn(v, INT_MIN, INT_MAX, whole)) return false;
    out = Value(whole);
  } else if (kind == "float") {
    out = Value(v.isNumber() ? v.asDouble() : 0.0);
  } else if (kind == "string") {
    out = Value(std::string(v.text()));
  } else if (v.isBoolean()) {
    out = Value(v.boolean());
  } else if (v.isInteger()) {
    if (!wholeIn(v, INT_MIN, INT_MAX, whole)) return false;
    out = Value(whole);
  } else if (v.isNumber()) {
    out = Value(v.asDouble());
  } else if (v.isString()) {
    out = Value(std::string(v.text()));
  } else {
    // A null, an array or an object ends up as a default value and still counts as success.
    out = Value();
  }
  return true;
}

}  // namespace

void Reader::addEndOfReadingHook(const std::function<void()>& hook) {
  // An empty function is skipped, since calling one would throw at the end of a reading. A hook
  // stays registered and runs after each later reading of any reader.
  if (hook) endHooks().push_back(hook);
}

Reader::Reader(NodeLoaderLibrary* library, MemberVariableAssigner* assigner, SelectorResolver* resolver,
               NodeLoaderListener* listener)
    : library_(library),
      assigner_(assigner),
      resolver_(resolver),
      listener_(listener),
      animationManager_(new AnimationManager()) {
  // The library is retained and released again in the destructor. The assigner, the resolver and
  // the listener are plain pointers and must outlive their use by the reader.
  if (library_) library_->retain();
}

Reader::~Reader() {
  safeRelease(library_);
  safeRelease(animationManager_);
}

Node* Reader::getRootNode() const { return animationManager_->getRootNode(); }

// Takes strings in the order they were queued. An empty queue gives "", which
// parsePropTypeSpriteFrame treats as a name not given.
std::string Reader::readCachedString() {
  if (cachedStrings_.empty()) return "";
  std::string s = cachedStrings_.front();
  cachedStrings_.pop_front();
  return s;
}

Node* Reader::readNodeGraphFromFile(const std::string& name, Ref* owner) {
  return readNodeGraphFromFile(name, owner, Director::getInstance()->getWinSize());
}

Node* Reader::readNodeGraphFromFile(const std::string& name, Ref* owner, const Size& rootContainerSize) {
  auto* files = FileUtils::getInstance();
  const std::string path = files->fullPathForFilename(name + FILE_SUFFIX);
  if (path.empty()) {
    // Declared before the log line so that the hooks run for a missing file too, after the error
    // is written.
    EndOfReading end;
    logWithPriority(LogPriority::Error, kLogTag, "Reader: scene file %s%s not found", name.c_str(), FILE_SUFFIX);
    return nullptr;
  }
  std::string content = files->getStringFromFile(path);
  EndOfReading end;
  // A file read before with the same text is not parsed again.
  std::shared_ptr<const SceneDocument> document = parsedFiles().find(path, content);
  if (!document) {
    // Needed on a cache miss alone, because a kept document passed this test when it was first
    // read.
    if (!parseable(content)) return nullptr;
    document = SceneDocument::parse(content);
    // The content is moved into the cache and must not be used below this line. A text that does
    // not parse is not kept.
    if (document) parsedFiles().store(path, std::move(content), document);
  }
  return readDocument(document.get(), owner, rootContainerSize);
}

Node* Reader::readNodeGraphFromString(const std::string& content, Ref* owner, const Size& rootContainerSize) {
  EndOfReading end;
  if (!parseable(content)) return nullptr;
  // The temporary document lives until the end of this statement, which covers the whole reading.
  // Text given directly is not put in the cache.
  return readDocument(SceneDocument::parse(content).get(), owner, rootContainerSize);
}

bool Reader::parseable(const std::string& content) {
  // Checked before parsing; it also bounds the recursion of readNode. Nesting of exactly
  // MAX_NESTING levels is still accepted.
  if (!jsonNestsDeeperThan(content, MAX_NESTING)) return true;
  logWithPriority(LogPriority::Error, kLogTag, "Reader: the scene file nests deeper than %zu levels; not read",
                  MAX_NESTING);
  return false;
}

std::size_t Reader::getParsedFileCacheBytes() { return parsedFiles().bytes(); }

void Reader::purgeParsedFileCache() { parsedFiles().clear(); }

Node* Reader::readDocument(const SceneDocument* parsed, Ref* owner, const Size& rootContainerSize) {
  // A failed parse becomes an empty value, so it ends in the same "not a scene file" error as a
  // wrong format.
  const SceneValue document = parsed ? parsed->root() : SceneValue();
  const SceneValue format = document.member("format");
  if (!format.isString() || format.text() != "zo-scene" || !document.contains("root")) {
    logWithPriority(LogPriority::Error, kLogTag, "Reader: not a scene file");
    return nullptr;
  }
  // Set before any node is read, because bindings and selectors may name the owner as their
  // target.
  owner_ = owner;
  Size container = rootContainerSize;
  // A size in the file takes precedence over the caller's, and it must be known before the first
  // position or size given in percent.
  if (const SceneValue size = document.member("rootContainerSize"); size.isArray()) {
    const Vec2 v = pair(size);
    container = Size(v.x, v.y);
  }
  animationManager_->setRootContainerSize(container);
  // The empty root is the mark by which readNode recognizes the first node, so a root from an
  // earlier reading has to be cleared here.
  animationManager_->setRootNode(nullptr);
  Node* root = nullptr;
  try {
    root = readNode(document.member("root"), nullptr);
  } catch (...) {
    // The half-built tree goes with the reading's exception.
    if (Node* partial = animationManager_->getRootNode()) partial->release();
    animationManager_->setRootNode(nullptr);
    throw;
  }
  if (!root) {
    // readNode does not release the root when it fails, so its reference is given up here. If no
    // node was made at all, there is nothing to release.
    if (Node* partial = animationManager_->getRootNode()) partial->release();
    animationManager_->setRootNode(nullptr);
    return nullptr;
  }
  // A caller that wants to keep the tree must retain it or add it to a parent.
  root->autorelease();  // the reader held it while reading
  return root;
}

Scene* Reader::createSceneWithNodeGraphFromFile(const std::string& name, Ref* owner) {
  Node* root = readNodeGraphFromFile(name, owner);
  Scene* scene = Scene::create();
  // When the reading fails, the caller still gets a scene, just without the node graph in it.
  if (root && scene) scene->addChild(root);
  return scene;
}

Ref* Reader::resolveTarget(std::string_view name) const {
  // Already set while the root's own properties and descendants are read, so they can name it as a
  // target. A name other than "root" or "owner" gives nullptr.
  if (name == "root") return animationManager_->getRootNode();
  if (name == "owner") return owner_;
  return nullptr;
}

Node* Reader::readNode(const SceneValue& description, Node* parent) {
  const std::string_view className = text(description, "class");
  NodeLoader* loader = library_ ? library_->getNodeLoader(std::string(className)) : nullptr;
  if (!loader) {
    logWithPriority(LogPriority::Error, kLogTag, "Reader: no loader for class '%s'", className.data());
    return nullptr;
  }
  // The parent is passed for information; the node is attached to it later, in the parent's
  // readBody, once its own subtree is complete.
  Node* node = loader->loadNode(parent, this);
  if (!node) {
    logWithPriority(LogPriority::Error, kLogTag, "Reader: the loader of class '%s' made no node", className.data());
    return nullptr;
  }
  // Held while its subtree is read; the root is held by the reading itself.
  node->retain();
  // Decided before the root is set and remembered, because after the next line the test would be
  // false for the root as well. It settles who releases the node on failure.
  const bool isRoot = animationManager_->getRootNode() == nullptr;
  if (isRoot) animationManager_->setRootNode(node);
  bool complete = false;
  try {
    complete = readBody(description, loader, node, parent);
  } catch (...) {
    if (!isRoot) node->release();  // the root is released by the reading
    throw;
  }
  if (!complete) {
    if (!isRoot) node->release();
    return nullptr;
  }
  // Returned with the reference taken above: readBody releases a child after adding it, and
  // readDocument autoreleases the root.
  return node;
}

bool Reader::readBody(const SceneValue& description, NodeLoader* loader, Node* node, Node* parent) {
  // One list serves the whole recursion. A child's readBody overwrites it, which does no harm
  // because this node's properties are read before its children.
  animated_.clear();
  if (const SceneValue names = description.member("animatedProperties"); names.isArray()) {
    for (const SceneValue p : names) {
      if (p.isString()) animated_.emplace_back(p.text());
    }
  }
  if (const SceneValue properties = description.member("properties"); properties.isArray()) {
    for (const SceneValue property : properties) readProperty(loader, node, parent, property);
  }
  if (const SceneValue customs = description.member("customProperties"); customs.isArray()) {
    for (const SceneValue c : customs) {
      // Views into the document: NUL-terminated.
      const char* name = text(c, "name").data();
      Value value;
      const SceneValue given = c.member("value");
      // A missing value skips the conversion, and the assigners receive a default one. A number
      // out of range loses this property alone; the node is still read.
      if (given && !customValue(text(c, "kind"), given, value)) {
        logWithPriority(LogPriority::Error, kLogTag,
                        "Reader: custom property '%s' is %s, outside the range of int; skipped", name,
                        given.dump().c_str());
        continue;
      }
      bool taken = false;
      // The node itself is asked first, and the reader's assigner gets the property only if the
      // node does not take it.
      if (auto* a = dynamic_cast<MemberVariableAssigner*>(node)) taken = a->onAssignCustomProperty(node, name, value);
      if (!taken && assigner_) assigner_->onAssignCustomProperty(node, name, value);
    }
  }
  if (const SceneValue binding = description.member("binding"); binding.isObject()) {
    const char* name = text(binding, "name").data();
    // The target may be null, for an unknown name or a null owner; the cast then fails and the
    // reader's assigner is called with the null target.
    Ref* target = resolveTarget(text(binding, "target"));
    bool taken = false;
    if (auto* a = dynamic_cast<MemberVariableAssigner*>(target)) taken = a->onAssignMemberVariable(target, name, node);
    if (!taken && assigner_) assigner_->onAssignMemberVariable(target, name, node);
  }
  if (const SceneValue children = description.member("children"); children.isArray()) {
    for (const SceneValue childDescription : children) {
      // A node that cannot be made fails the whole reading (its error line is written).
      Node* child = readNode(childDescription, node);
      if (!child) return false;
      node->addChild(child);
      // Gives up the reference that readNode returned. Before addChild it could be the last one,
      // and the child would be destroyed.
      child->release();
    }
  }
  // Called after the children are in place, so a child hears of its loading before its parent
  // does, and the node before the reader's listener.
  if (auto* l = dynamic_cast<NodeLoaderListener*>(node)) l->onNodeLoaded(node, loader);
  if (listener_) listener_->onNodeLoaded(node, loader);
  return true;
}

// A property being read, and the parsers of the kinds. Each parser reads the value's JSON shape,
// records the base value of an animated property and calls the loader's handler for its kind; a
// parser that finds a number out of range writes an error line and hands nothing to the loader.
struct Reader::Property {
  // Holds references and views into the document, and lives just for the one call made in
  // readProperty.
  Reader& reader;
  NodeLoader* loader;
  Node* node;
  Node* parent;
  std::string_view key;  // NUL-terminated, as every text of the document
  std::string_view kind;
  const SceneValue& value;
  bool animated;

  const char* name() const { return key.data(); }
  float scale() const { return reader.resolutionScale_; }
  Size container() const { return reader.animationManager_->getContainerSize(parent); }
  void base(const Value& v) const {
    // The base value is kept under the node and key, and just for properties listed in
    // animatedProperties.
    if (animated) reader.animationManager_->setBaseValue(v, node, std::string(key));
  }
  void baseObject(Ref* object) const {
    if (animated && object) reader.animationManager_->setBaseValue(object, node, std::string(key));
  }

  // A whole number in [lo, hi] read from `v` (0 when `v` is not a number). False, after an error
  // line naming `what`, when the number lies outside the range.
  bool whole(const SceneValue& v, long long lo, long long hi, const char* what, int& out) const {
    // A member that is absent or not a number counts as 0 and succeeds, so an omitted corner, unit
    // or type takes the default branch of its parser.
    out = 0;
    if (!v.isNumber()) return true;
    if (wholeIn(v, lo, hi, out)) return true;
    logWithPriority(LogPriority::Error, kLogTag, "Reader: %s of property '%s' (%s) is %s, outside %lld..%lld; skipped",
                    what, name(), kind.data(), v.dump().c_str(), lo, hi);
    return false;
  }
  // A whole-number member of the value, as `whole` reads it.
  bool member(const char* field, long long lo, long long hi, int& out) const {
    return whole(value.member(field), lo, hi, field, out);
  }

  using FloatHandler = void (NodeLoader::*)(Node*, Node*, const char*, float, Reader*);
  using IntHandler = void (NodeLoader::*)(Node*, Node*, const char*, int, Reader*);
  using TextHandler = void (NodeLoader::*)(Node*, Node*, const char*, const char*, Reader*);

  static void check(const Property& p) {
    const bool v = p.value.boolean();
    p.base(Value(v));
    p.loader->onHandlePropTypeCheck(p.node, p.parent, p.name(), v, &p.reader);
  }
  template <IntHandler handle>
  static void integer(const Property& p) {
    int v = 0;
    if (!p.whole(p.value, INT_MIN, INT_MAX, "the value", v)) return;
    p.base(Value(v));
    (p.loader->*handle)(p.node, p.parent, p.name(), v, &p.reader);
  }
  template <FloatHandler handle>
  static void real(const Property& p) {
    const float v = p.value.isNumber() ? p.value.asFloat() : 0;
    p.base(Value(v));
    (p.loader->*handle)(p.node, p.parent, p.name(), v, &p.reader);
  }
  static void floatScale(const Property& p) {
    int type = 0;
    if (!p.member("type", INT_MIN, INT_MAX, type)) return;
    float v = number(p.value, "v");
    // Type 1 ties the value to the resolution: 10 at a scale of 2 becomes 20. Other types pass the
    // number through, and the base value is the scaled one.
    if (type == 1) v *= p.scale();
    p.base(Value(v));
    p.loader->onHandlePropTypeFloatScale(p.node, p.parent, p.name(), v, &p.reader);
  }
  static void byte(const Property& p) {
    int v = 0;
    // 255.9 is cut to 255 and accepted, 300 is refused; the cast to unsigned char below therefore
    // cannot wrap.
    if (!p.whole(p.value, 0, 255, "the value", v)) return;
    p.base(Value(v));
    p.loader->onHandlePropTypeByte(p.node, p.parent, p.name(), static_cast<unsigned char>(v), &p.reader);
  }
  static void color3(const Property& p) {
    int rgb[3] = {0, 0, 0};
    if (p.value.isArray()) {
      static const char* const channels[] = {"red", "green", "blue"};
      for (std::size_t i = 0; i < 3; ++i) {
        // One channel out of range drops the whole colour. A value that is not an array gives
        // black.
        if (!p.whole(p.value[i], 0, 255, channels[i], rgb[i])) return;
      }
    }
    const Color3B c(static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                    static_cast<std::uint8_t>(rgb[2]));
    p.base(Value(ValueVector{Value(int(c.r)), Value(int(c.g)), Value(int(c.b))}));
    p.loader->onHandlePropTypeColor3(p.node, p.parent, p.name(), c, &p.reader);
  }
  static void point(const Property& p) {
    const Vec2 v = pair(p.value);
    p.base(Value(ValueVector{Value(v.x), Value(v.y)}));
    p.loader->onHandlePropTypePoint(p.node, p.parent, p.name(), v, &p.reader);
  }
  // Units are applied first, then the corner. In a 480 by 320 container, corner 2 with x = 10 in
  // unit 0 and y = 25 in unit 2 gives y = 80, and then the flips lead to (470, 240). Corners 1 and
  // 2 measure y from the far side, corners 2 and 3 measure x from there.
  static void position(const Property& p) {
    int corner = 0, xUnit = 0, yUnit = 0;
    if (!p.member("corner", 0, 3, corner) || !p.member("xUnit", 0, 2, xUnit) || !p.member("yUnit", 0, 2, yUnit)) return;
    const Size container = p.container();
    // Unit 1 multiplies by the resolution scale, unit 2 takes a percentage of the container's
    // extent, and unit 0 leaves the number as it is.
    auto unit = [&](float v, int u, float extent) { return u == 1 ? v * p.scale() : u == 2 ? v / 100.0f * extent : v; };
    float x = unit(number(p.value, "x"), xUnit, container.width);
    float y = unit(number(p.value, "y"), yUnit, container.height);
    if (corner == 1 || corner == 2) y = container.height - y;
    if (corner == 2 || corner == 3) x = container.width - x;
    p.base(Value(ValueVector{Value(x), Value(y)}));
    p.loader->onHandlePropTypePosition(p.node, p.parent, p.name(), Vec2(x, y), &p.reader);
  }
  static void size(const Property& p) {
    int type = 0;
    if (!p.member("type", INT_MIN, INT_MAX, type)) return;
    float w = number(p.value, "w"), h = number(p.value, "h");
    // Type 1 means percent of the parent's container: a width of 50 in a container 480 wide
    // becomes 240.
    if (type == 1) {
      const Size container = p.container();
      w = w / 100.0f * container.width;
      h = h / 100.0f * container.height;
    }
    p.base(Value(ValueVector{Value(w), Value(h)}));
    p.loader->onHandlePropTypeSize(p.node, p.parent, p.name(), Size(w, h), &p.reader);
  }
  static void scaleLock(const Property& p) {
    int type = 0;
    if (!p.member("type", INT_MIN, INT_MAX, type)) return;
    // The handler gets a pointer to this local array, so it is valid during the call alone.
    float v[2] = {number(p.value, "x", 1), number(p.value, "y", 1)};
    if (type == 1) {
      v[0] *= p.scale();
      v[1] *= p.scale();
    }
    p.base(Value(ValueVector{Value(v[0]), Value(v[1])}));
    p.loader->onHandlePropTypeScaleLock(p.node, p.parent, p.name(), v, &p.reader);
  }
  template <TextHandler handle>
  static void string(const Property& p) {
    const std::string_view s = p.value.text();
    // base tests the flag as well; testing it here avoids building a string that would be thrown
    // away.
    if (p.animated) p.base(Value(std::string(s)));
    (p.loader->*handle)(p.node, p.parent, p.name(), s.data(), &p.reader);
  }
  static void spriteFrame(const Property& p) {
    auto& cached = p.reader.cachedStrings_;
    // The queue is the channel to parsePropTypeSpriteFrame, which takes the sheet and then the
    // file. It is emptied before, so leftovers cannot shift the order, and after, in case a loader
    // did not take both.
    cached.clear();
    cached.emplace_back(text(p.value, "sheet"));
    cached.emplace_back(text(p.value, "file"));
    SpriteFrame* frame = p.loader->parsePropTypeSpriteFrame(p.node, p.parent, &p.reader, p.name());
    cached.clear();
    // A null frame is not recorded as a base value, but the handler below is still called with it.
    // The texture parser does the same.
    p.baseObject(frame);
    p.loader->onHandlePropTypeSpriteFrame(p.node, p.parent, p.name(), frame, &p.reader);
  }
  static void texture(const Property& p) {
    const std::string_view file = p.value.text();
    Texture2D* texture =
        file.empty() ? nullptr : TextureCache::getInstance()->addImage(p.reader.resourceRoot_ + std::string(file));
    p.baseObject(texture);
    p.loader->onHandlePropTypeTexture(p.node, p.parent, p.name(), texture, &p.reader);
  }
  static void flip(const Property& p) {
    auto at = [&](std::size_t i) { return p.value[i].boolean(); };
    bool v[2] = {at(0), at(1)};
    p.loader->onHandlePropTypeFlip(p.node, p.parent, p.name(), v, &p.reader);
  }
  static void blendFunc(const Property& p) {
    int factors[2] = {0, 0};
    if (p.value.isArray()) {
      static const char* const names[] = {"the source factor", "the destination factor"};
      for (std::size_t i = 0; i < 2; ++i) {
        if (!p.whole(p.value[i], INT_MIN, INT_MAX, names[i], factors[i])) return;
      }
    }
    // Negative factors become 0 before the cast, which would otherwise turn -1 into a huge
    // unsigned number.
    const BlendFunc b{static_cast<unsigned int>(std::max(0, factors[0])),
                      static_cast<unsigned int>(std::max(0, factors[1]))};
    p.loader->onHandlePropTypeBlendFunc(p.node, p.parent, p.name(), b, &p.reader);
  }
  static void block(const Property& p) {
    const char* selector = text(p.value, "selector").data();
    Ref* target = p.reader.resolveTarget(text(p.value, "target"));
    SEL_MenuHandler handler = nullptr;
    // The target resolves its own selector first, and the reader's resolver is asked if that gives
    // nothing. The same order holds for control selectors.
    if (auto* r = dynamic_cast<SelectorResolver*>(target)) handler = r->onResolveMenuItemSelector(target, selector);
    if (!handler && p.reader.resolver_) handler = p.reader.resolver_->onResolveMenuItemSelector(target, selector);
    BlockData data{handler, target};
    // Without a handler the loader gets a null pointer in place of a block with an empty one. The
    // data is a local, so a loader must copy what it wants to keep.
    p.loader->onHandlePropTypeBlock(p.node, p.parent, p.name(), handler ? &data : nullptr, &p.reader);
  }
  static void blockControl(const Property& p) {
    int events = 0;
    // An events number out of range ends the parser here, before any selector is resolved.
    if (!p.member("events", INT_MIN, INT_MAX, events)) return;
    const char* selector = text(p.value, "selector").data();
    Ref* target = p.reader.resolveTarget(text(p.value, "target"));
    SEL_ControlHandler handler = nullptr;
    if (auto* r = dynamic_cast<SelectorResolver*>(target)) handler = r->onResolveControlSelector(target, selector);
    if (!handler && p.reader.resolver_) handler = p.reader.resolver_->onResolveControlSelector(target, selector);
    BlockControlData data{handler, target, events};
    p.loader->onHandlePropTypeBlockControl(p.node, p.parent, p.name(), handler ? &data : nullptr, &p.reader);
  }

  using Parser = void (*)(const Property&);
  // The link between the kind names of the file and their parsers. A new kind needs an entry here,
  // or readProperty reports it as unknown.
  static constexpr std::pair<std::string_view, Parser> kinds[] = {
      {"bool", check},
      {"int", integer<&NodeLoader::onHandlePropTypeInteger>},
      {"intLabeled", integer<&NodeLoader::onHandlePropTypeIntegerLabeled>},
      {"float", real<&NodeLoader::onHandlePropTypeFloat>},
      {"floatScale", floatScale},
      {"degrees", real<&NodeLoader::onHandlePropTypeDegrees>},
      {"byte", byte},
      {"color3", color3},
      {"point", point},
      {"position", position},
      {"size", size},
      {"scaleLock", scaleLock},
      {"text", string<&NodeLoader::onHandlePropTypeText>},
      {"string", string<&NodeLoader::onHandlePropTypeString>},
      {"fontName", string<&NodeLoader::onHandlePropTypeFontTTF>},
      {"spriteFrame", spriteFrame},
      {"texture", texture},
      {"flip", flip},
      {"blendFunc", blendFunc},
      {"block", block},
      {"blockControl", blockControl},
  };
};

void Reader::readProperty(NodeLoader* loader, Node* node, Node* parent, const SceneValue& property) {
  const std::string_view key = text(property, "key");
  const std::string_view kind = text(property, "kind");
  auto entry = std::find_if(std::begin(Property::kinds), std::end(Property::kinds),
                            [&](const auto& k) { return k.first == kind; });
  // An unknown kind costs just this property and a warning, whereas a child of an unknown class
  // fails the whole reading.
  if (entry == std::end(Property::kinds)) {
    logWithPriority(LogPriority::Warn, kLogTag, "Reader: unknown property kind '%s' for '%s'", kind.data(), key.data());
    return;
  }
  const SceneValue value = property.member("value");
  // Relies on animated_ still holding this node's names, which is true until readBody moves on to
  // the children.
  const bool animated = std::find(animated_.begin(), animated_.end(), key) != animated_.end();
  entry->second(Property{*this, loader, node, parent, key, kind, value, animated});
}

}  // namespace engine
