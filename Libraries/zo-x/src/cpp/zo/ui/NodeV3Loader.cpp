#include <zo/ui/NodeV3Loader.hpp>
#include <zo/ui/detail/LoaderKeys.hpp>

#include <engine/Create.hpp>
#include <engine/Node.hpp>

namespace zo {

using detail::isKey;

NodeV3Loader* NodeV3Loader::loader() {
  return engine::createWithInit<NodeV3Loader>([](NodeV3Loader*) { return true; });
}

engine::Node* NodeV3Loader::createNode(engine::Node*, engine::Reader*) { return engine::Node::create(); }

void NodeV3Loader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* key, bool value,
                                         engine::Reader* reader) {
  if (isKey(key, "cascadeColorEnabled")) return node->setCascadeColorEnabled(value);
  if (isKey(key, "cascadeOpacityEnabled")) return node->setCascadeOpacityEnabled(value);
  if (isKey(key, "localZOrderOverridden")) {
    localZOrderOverridden = value;
    return;
  }
  NodeLoader::onHandlePropTypeCheck(node, parent, key, value, reader);
}

void NodeV3Loader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* key, int value,
                                           engine::Reader* reader) {
  if (isKey(key, "localZOrder")) {
    if (localZOrderOverridden) node->setLocalZOrder(value);
    return;
  }
  NodeLoader::onHandlePropTypeInteger(node, parent, key, value, reader);
}

void NodeV3Loader::onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const char* key,
                                          engine::Color3B value, engine::Reader* reader) {
  if (isKey(key, "color")) return node->setColor(value);
  NodeLoader::onHandlePropTypeColor3(node, parent, key, value, reader);
}

void NodeV3Loader::onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* key, unsigned char value,
                                        engine::Reader* reader) {
  if (isKey(key, "opacity")) return node->setOpacity(value);
  NodeLoader::onHandlePropTypeByte(node, parent, key, value, reader);
}

}  // namespace zo
