#include <engine/Reader.hpp>

#include <algorithm>
#include <exception>
#include <mutex>

#include <nlohmann/json.hpp>

#include <engine/AnimationManager.hpp>
#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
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

namespace engine {

using nlohmann::json;

namespace {

std::vector<std::function<void()>>& endHooks() {
  static auto* hooks = new std::vector<std::function<void()>>();
  return *hooks;
}

float number(const json& v, const char* key, float fallback = 0) {
  auto it = v.find(key);
  return it != v.end() && it->is_number() ? it->get<float>() : fallback;
}

int integer(const json& v, const char* key, int fallback = 0) {
  auto it = v.find(key);
  return it != v.end() && it->is_number() ? it->get<int>() : fallback;
}

std::string text(const json& v, const char* key) {
  auto it = v.find(key);
  return it != v.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Vec2 pair(const json& v) {
  if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number()) return Vec2(v[0].get<float>(), v[1].get<float>());
  return Vec2::ZERO;
}

// Runs every end-of-reading hook once the reading is over, however it ends.
struct EndOfReading {
  ~EndOfReading() {
    for (auto& hook : endHooks()) {
      try {
        hook();
      } catch (...) {
        logWithPriority(LogPriority::Error, kLogTag, "Reader: an end-of-reading hook threw");
      }
    }
  }
};

// A custom property's value as its kind says ("float" 2 is a float, not an int); without a
// known kind, as the JSON value is.
Value customValue(const std::string& kind, const json& v) {
  if (kind == "bool") return Value(v.is_boolean() && v.get<bool>());
  if (kind == "int") return Value(v.is_number() ? v.get<int>() : 0);
  if (kind == "float") return Value(v.is_number() ? v.get<double>() : 0.0);
  if (kind == "string") return Value(v.is_string() ? v.get<std::string>() : std::string());
  if (v.is_boolean()) return Value(v.get<bool>());
  if (v.is_number_integer()) return Value(v.get<int>());
  if (v.is_number()) return Value(v.get<double>());
  if (v.is_string()) return Value(v.get<std::string>());
  return Value();
}

// A whole number of an array entry, or 0 when the entry is not a number.
int intAt(const json& v, std::size_t i) { return i < v.size() && v[i].is_number() ? v[i].get<int>() : 0; }

}  // namespace

void Reader::addEndOfReadingHook(const std::function<void()>& hook) {
  if (hook) endHooks().push_back(hook);
}

Reader::Reader(NodeLoaderLibrary* library, MemberVariableAssigner* assigner, SelectorResolver* resolver,
               NodeLoaderListener* listener)
    : library_(library), assigner_(assigner), resolver_(resolver), listener_(listener),
      animationManager_(new AnimationManager()) {
  if (library_) library_->retain();
}

Reader::~Reader() {
  safeRelease(library_);
  safeRelease(animationManager_);
}

Node* Reader::getRootNode() const { return animationManager_->getRootNode(); }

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
    EndOfReading end;
    logWithPriority(LogPriority::Error, kLogTag, "Reader: scene file %s%s not found", name.c_str(), FILE_SUFFIX);
    return nullptr;
  }
  return readNodeGraphFromString(files->getStringFromFile(path), owner, rootContainerSize);
}

Node* Reader::readNodeGraphFromString(const std::string& content, Ref* owner, const Size& rootContainerSize) {
  EndOfReading end;
  json document = json::parse(content, nullptr, false);
  if (!document.is_object() || document.value("format", "") != "zo-scene" || !document.contains("root")) {
    logWithPriority(LogPriority::Error, kLogTag, "Reader: not a scene file");
    return nullptr;
  }
  owner_ = owner;
  Size container = rootContainerSize;
  if (auto it = document.find("rootContainerSize"); it != document.end() && it->is_array()) {
    const Vec2 v = pair(*it);
    container = Size(v.x, v.y);
  }
  animationManager_->setRootContainerSize(container);
  animationManager_->setRootNode(nullptr);
  Node* root = nullptr;
  try {
    root = readNode(document["root"], nullptr);
  } catch (...) {
    // The half-built tree goes with the reading's exception.
    if (Node* partial = animationManager_->getRootNode()) partial->release();
    animationManager_->setRootNode(nullptr);
    throw;
  }
  if (!root) {
    if (Node* partial = animationManager_->getRootNode()) partial->release();
    animationManager_->setRootNode(nullptr);
    return nullptr;
  }
  root->autorelease();  // the reader held it while reading
  return root;
}

Scene* Reader::createSceneWithNodeGraphFromFile(const std::string& name, Ref* owner) {
  Node* root = readNodeGraphFromFile(name, owner);
  Scene* scene = Scene::create();
  if (root && scene) scene->addChild(root);
  return scene;
}

Ref* Reader::resolveTarget(const std::string& name) const {
  if (name == "root") return animationManager_->getRootNode();
  if (name == "owner") return owner_;
  return nullptr;
}

Node* Reader::readNode(const json& description, Node* parent) {
  const std::string className = text(description, "class");
  NodeLoader* loader = library_ ? library_->getNodeLoader(className) : nullptr;
  if (!loader) {
    logWithPriority(LogPriority::Error, kLogTag, "Reader: no loader for class '%s'", className.c_str());
    return nullptr;
  }
  Node* node = loader->loadNode(parent, this);
  if (!node) {
    logWithPriority(LogPriority::Error, kLogTag, "Reader: the loader of class '%s' made no node", className.c_str());
    return nullptr;
  }
  // Held while its subtree is read; the root is held by the reading itself.
  node->retain();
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
  return node;
}

bool Reader::readBody(const json& description, NodeLoader* loader, Node* node, Node* parent) {

  animated_.clear();
  if (auto it = description.find("animatedProperties"); it != description.end() && it->is_array()) {
    for (const auto& p : *it) {
      if (p.is_string()) animated_.push_back(p.get<std::string>());
    }
  }
  if (auto it = description.find("properties"); it != description.end() && it->is_array()) {
    for (const auto& property : *it) readProperty(loader, node, parent, property);
  }
  if (auto it = description.find("customProperties"); it != description.end() && it->is_array()) {
    for (const auto& c : *it) {
      const std::string name = text(c, "name");
      const Value value = c.contains("value") ? customValue(text(c, "kind"), c["value"]) : Value();
      bool taken = false;
      if (auto* a = dynamic_cast<MemberVariableAssigner*>(node)) taken = a->onAssignCustomProperty(node, name.c_str(), value);
      if (!taken && assigner_) assigner_->onAssignCustomProperty(node, name.c_str(), value);
    }
  }
  if (auto it = description.find("binding"); it != description.end() && it->is_object()) {
    const std::string name = text(*it, "name");
    Ref* target = resolveTarget(text(*it, "target"));
    bool taken = false;
    if (auto* a = dynamic_cast<MemberVariableAssigner*>(target)) taken = a->onAssignMemberVariable(target, name.c_str(), node);
    if (!taken && assigner_) assigner_->onAssignMemberVariable(target, name.c_str(), node);
  }
  if (auto it = description.find("children"); it != description.end() && it->is_array()) {
    for (const auto& childDescription : *it) {
      // A node that cannot be made fails the whole reading (its error line is written).
      Node* child = readNode(childDescription, node);
      if (!child) return false;
      node->addChild(child);
      child->release();
    }
  }
  if (auto* l = dynamic_cast<NodeLoaderListener*>(node)) l->onNodeLoaded(node, loader);
  if (listener_) listener_->onNodeLoaded(node, loader);
  return true;
}

void Reader::readProperty(NodeLoader* loader, Node* node, Node* parent, const json& property) {
  const std::string keyText = text(property, "key");
  const std::string kind = text(property, "kind");
  const char* key = keyText.c_str();
  const json value = property.contains("value") ? property["value"] : json();
  const bool isAnimated = std::find(animated_.begin(), animated_.end(), keyText) != animated_.end();
  auto base = [&](const Value& v) {
    if (isAnimated) animationManager_->setBaseValue(v, node, keyText);
  };
  const Size container = animationManager_->getContainerSize(parent);
  const float scale = resolutionScale_;

  if (kind == "bool") {
    const bool v = value.is_boolean() && value.get<bool>();
    base(Value(v));
    loader->onHandlePropTypeCheck(node, parent, key, v, this);
  } else if (kind == "int" || kind == "intLabeled") {
    const int v = value.is_number() ? value.get<int>() : 0;
    base(Value(v));
    if (kind == "int") {
      loader->onHandlePropTypeInteger(node, parent, key, v, this);
    } else {
      loader->onHandlePropTypeIntegerLabeled(node, parent, key, v, this);
    }
  } else if (kind == "float" || kind == "degrees") {
    const float v = value.is_number() ? value.get<float>() : 0;
    base(Value(v));
    if (kind == "float") {
      loader->onHandlePropTypeFloat(node, parent, key, v, this);
    } else {
      loader->onHandlePropTypeDegrees(node, parent, key, v, this);
    }
  } else if (kind == "floatScale") {
    float v = number(value, "v");
    if (integer(value, "type") == 1) v *= scale;
    base(Value(v));
    loader->onHandlePropTypeFloatScale(node, parent, key, v, this);
  } else if (kind == "byte") {
    const int v = value.is_number() ? std::clamp(value.get<int>(), 0, 255) : 0;
    base(Value(v));
    loader->onHandlePropTypeByte(node, parent, key, static_cast<unsigned char>(v), this);
  } else if (kind == "color3") {
    Color3B c;
    if (value.is_array()) {
      c = Color3B(static_cast<std::uint8_t>(std::clamp(intAt(value, 0), 0, 255)),
                  static_cast<std::uint8_t>(std::clamp(intAt(value, 1), 0, 255)),
                  static_cast<std::uint8_t>(std::clamp(intAt(value, 2), 0, 255)));
    }
    base(Value(ValueVector{Value(int(c.r)), Value(int(c.g)), Value(int(c.b))}));
    loader->onHandlePropTypeColor3(node, parent, key, c, this);
  } else if (kind == "point") {
    const Vec2 v = pair(value);
    base(Value(ValueVector{Value(v.x), Value(v.y)}));
    loader->onHandlePropTypePoint(node, parent, key, v, this);
  } else if (kind == "position") {
    float x = number(value, "x"), y = number(value, "y");
    auto unit = [&](float v, int u, float extent) { return u == 1 ? v * scale : u == 2 ? v / 100.0f * extent : v; };
    x = unit(x, integer(value, "xUnit"), container.width);
    y = unit(y, integer(value, "yUnit"), container.height);
    switch (integer(value, "corner")) {
      case 1: y = container.height - y; break;
      case 2: x = container.width - x; y = container.height - y; break;
      case 3: x = container.width - x; break;
      default: break;
    }
    base(Value(ValueVector{Value(x), Value(y)}));
    loader->onHandlePropTypePosition(node, parent, key, Vec2(x, y), this);
  } else if (kind == "size") {
    float w = number(value, "w"), h = number(value, "h");
    if (integer(value, "type") == 1) {
      w = w / 100.0f * container.width;
      h = h / 100.0f * container.height;
    }
    base(Value(ValueVector{Value(w), Value(h)}));
    loader->onHandlePropTypeSize(node, parent, key, Size(w, h), this);
  } else if (kind == "scaleLock") {
    float v[2] = {number(value, "x", 1), number(value, "y", 1)};
    if (integer(value, "type") == 1) {
      v[0] *= scale;
      v[1] *= scale;
    }
    base(Value(ValueVector{Value(v[0]), Value(v[1])}));
    loader->onHandlePropTypeScaleLock(node, parent, key, v, this);
  } else if (kind == "text" || kind == "string" || kind == "fontName") {
    const std::string s = value.is_string() ? value.get<std::string>() : std::string();
    base(Value(s));
    if (kind == "text") {
      loader->onHandlePropTypeText(node, parent, key, s.c_str(), this);
    } else if (kind == "string") {
      loader->onHandlePropTypeString(node, parent, key, s.c_str(), this);
    } else {
      loader->onHandlePropTypeFontTTF(node, parent, key, s.c_str(), this);
    }
  } else if (kind == "spriteFrame") {
    cachedStrings_.clear();
    cachedStrings_.push_back(text(value, "sheet"));
    cachedStrings_.push_back(text(value, "file"));
    SpriteFrame* frame = loader->parsePropTypeSpriteFrame(node, parent, this, key);
    cachedStrings_.clear();
    if (isAnimated && frame) animationManager_->setBaseValue(frame, node, keyText);
    loader->onHandlePropTypeSpriteFrame(node, parent, key, frame, this);
  } else if (kind == "texture") {
    const std::string file = value.is_string() ? value.get<std::string>() : std::string();
    Texture2D* texture = file.empty() ? nullptr : TextureCache::getInstance()->addImage(resourceRoot_ + file);
    if (isAnimated && texture) animationManager_->setBaseValue(texture, node, keyText);
    loader->onHandlePropTypeTexture(node, parent, key, texture, this);
  } else if (kind == "flip") {
    bool v[2] = {value.is_array() && value.size() > 0 && value[0].is_boolean() && value[0].get<bool>(),
                 value.is_array() && value.size() > 1 && value[1].is_boolean() && value[1].get<bool>()};
    loader->onHandlePropTypeFlip(node, parent, key, v, this);
  } else if (kind == "blendFunc") {
    BlendFunc b;
    if (value.is_array()) {
      b = BlendFunc{static_cast<unsigned int>(std::max(0, intAt(value, 0))),
                    static_cast<unsigned int>(std::max(0, intAt(value, 1)))};
    }
    loader->onHandlePropTypeBlendFunc(node, parent, key, b, this);
  } else if (kind == "block" || kind == "blockControl") {
    const std::string selector = text(value, "selector");
    Ref* target = resolveTarget(text(value, "target"));
    if (kind == "block") {
      SEL_MenuHandler handler = nullptr;
      if (auto* r = dynamic_cast<SelectorResolver*>(target)) handler = r->onResolveMenuItemSelector(target, selector.c_str());
      if (!handler && resolver_) handler = resolver_->onResolveMenuItemSelector(target, selector.c_str());
      BlockData data{handler, target};
      loader->onHandlePropTypeBlock(node, parent, key, handler ? &data : nullptr, this);
    } else {
      SEL_ControlHandler handler = nullptr;
      if (auto* r = dynamic_cast<SelectorResolver*>(target)) handler = r->onResolveControlSelector(target, selector.c_str());
      if (!handler && resolver_) handler = resolver_->onResolveControlSelector(target, selector.c_str());
      BlockControlData data{handler, target, integer(value, "events")};
      loader->onHandlePropTypeBlockControl(node, parent, key, handler ? &data : nullptr, this);
    }
  } else {
    logWithPriority(LogPriority::Warn, kLogTag, "Reader: unknown property kind '%s' for '%s'", kind.c_str(), key);
  }
}

}  // namespace engine
