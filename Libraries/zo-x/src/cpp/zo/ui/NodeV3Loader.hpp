#pragma once

#include <engine/NodeLoader.hpp>

namespace zo {

/// The scene-file loader of plain nodes: cascade flags, colour, opacity, and "localZOrder",
/// which is applied only after a true "localZOrderOverridden" (otherwise dropped). A loader
/// serves every node of its class in a reading, so the flag carries over between them.
class NodeV3Loader : public engine::NodeLoader {
 public:
  static NodeV3Loader* loader();

  engine::Node* createNode(engine::Node* parent, engine::Reader* reader) override;
  void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* key, bool value,
                             engine::Reader* reader) override;
  void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* key, int value,
                               engine::Reader* reader) override;
  void onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const char* key, engine::Color3B value,
                              engine::Reader* reader) override;
  void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* key, unsigned char value,
                            engine::Reader* reader) override;

  bool localZOrderOverridden = false;
};

}  // namespace zo
