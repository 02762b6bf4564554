/*
 * Builds a chain of three nodes with distinct rotations and scales, so that each expected number
 * shows which nodes took part.
 */
#include "zo/data/DataFixture.hpp"

#include "utils/NodeConversions.hpp"

#include <engine/Node.hpp>

#include <gtest/gtest.h>

namespace {

class NodeConversionsTest : public datatest::DataFixture {};

TEST_F(NodeConversionsTest, RotationsAndScalesAddUpAlongTheParentChain) {
  engine::Node* root = engine::Node::create();
  // The test holds the root itself, and the root holds the other two as its children.
  root->retain();
  engine::Node* parent = engine::Node::create();
  engine::Node* node = engine::Node::create();
  root->addChild(parent);
  parent->addChild(node);
  root->setRotation(5);
  parent->setRotation(15);
  node->setRotation(30);
  root->setScale(2);
  parent->setScale(3);
  node->setScale(0.5f);

  // 5 + 15 + 30 from root to node; the next line undoes it.
  EXPECT_FLOAT_EQ(convertToWorldRotation(node, 0), 50);
  EXPECT_FLOAT_EQ(convertToNodeRotation(node, 50), 0);
  // The ancestor's own rotation is left out: 15 + 30.
  EXPECT_FLOAT_EQ(convertToAncestorRotation(node, root, 0), 45);
  EXPECT_FLOAT_EQ(convertToAncestorRotation(node, node, 7), 7);
  // Scales multiply: 2 * 3 * 0.5, or 3 * 0.5 below the root.
  EXPECT_FLOAT_EQ(convertToWorldScale(node, 1), 3);
  EXPECT_FLOAT_EQ(convertToNodeScale(node, 3), 1);
  EXPECT_FLOAT_EQ(convertToAncestorScale(node, root, 1), 1.5f);
  root->release();
}

}  // namespace
