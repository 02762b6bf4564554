// A frame step of a scene of 500 nodes (or the count given as the argument) with 100 running
// actions and 200 touch listeners, and a tap dispatched through the same scene: with the scene
// unchanged since the last tap, and with a listener's node reordered before each tap.
#include <benchmark/benchmark.h>

#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListenerTouchOneByOne.hpp>
#include <engine/GLView.hpp>
#include <engine/LogCapture.hpp>
#include <engine/MoveBy.hpp>
#include <engine/Node.hpp>
#include <engine/RepeatForever.hpp>
#include <engine/RotateBy.hpp>
#include <engine/Scene.hpp>
#include <engine/Sequence.hpp>
#include <engine/Sprite.hpp>
#include <engine/Touch.hpp>

namespace {

using namespace engine;

struct BoardScene {
  explicit BoardScene(int nodeCount) {
    LogCapture::setEcho(false);
    auto* director = Director::getInstance();
    director->reset();
    auto* view = GLView::createWithRect("bench", Rect(0, 0, 960, 640));
    director->setOpenGLView(view);
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->step(1.0f / 60);
    // Rows of 24 tiles under one board node, plus a container per row: `nodeCount` nodes in all.
    Node* board = Node::create();
    scene->addChild(board);
    int nodes = 2;  // scene and board
    int actions = 0, listeners = 0;
    for (int row = 0; nodes < nodeCount; ++row) {
      Node* line = Node::create();
      board->addChild(line, row);
      ++nodes;
      for (int col = 0; col < 24 && nodes < nodeCount; ++col, ++nodes) {
        Sprite* tile = Sprite::create();
        tile->setContentSize(Size(18, 14));
        tile->setPosition(10.0f + 19.0f * col, 10.0f + 15.0f * row);
        line->addChild(tile, col % 3);
        if (actions < 100) {
          tile->runAction(RepeatForever::create(
              Sequence::create(MoveBy::create(0.5f, Vec2(1, 0)), MoveBy::create(0.5f, Vec2(-1, 0)), nullptr)));
          ++actions;
        }
        if (listeners < 200) {
          auto* l = EventListenerTouchOneByOne::create();
          l->onTouchBegan = [tile](Touch* t, Event*) {
            return tile->getBoundingBox().containsPoint(tile->getParent()->convertToNodeSpace(t->getLocation()));
          };
          l->onTouchEnded = [](Touch*, Event*) {};
          l->setSwallowTouches(true);
          director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, tile);
          ++listeners;
          listenedTile = tile;
        }
      }
    }
    director->step(1.0f / 60);
  }
  ~BoardScene() { Director::getInstance()->reset(); }
  Sprite* listenedTile = nullptr;  // a tile with a listener
};

void tap(EventDispatcher* dispatcher, Touch& touch) {
  // A tap on an empty spot goes through all 200 listeners.
  touch.start(0, Vec2(470, 310));
  dispatcher->dispatchTouch(EventTouch::EventCode::BEGAN, &touch);
  dispatcher->dispatchTouch(EventTouch::EventCode::ENDED, &touch);
}

void BM_FrameStep(benchmark::State& state) {
  BoardScene scene(static_cast<int>(state.range(0)));
  auto* director = Director::getInstance();
  for (auto _ : state) director->step(1.0f / 60);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond)->Arg(500)->Arg(10000);

void BM_TapDispatch(benchmark::State& state) {
  BoardScene scene(static_cast<int>(state.range(0)));
  auto* dispatcher = Director::getInstance()->getEventDispatcher();
  Touch touch;
  for (auto _ : state) tap(dispatcher, touch);
}
BENCHMARK(BM_TapDispatch)->Unit(benchmark::kMicrosecond)->Arg(500)->Arg(10000);

// The order is built again for every tap: a tile with a listener changes its z before it.
void BM_TapAfterReorder(benchmark::State& state) {
  BoardScene scene(static_cast<int>(state.range(0)));
  auto* dispatcher = Director::getInstance()->getEventDispatcher();
  Touch touch;
  int z = 0;
  for (auto _ : state) {
    scene.listenedTile->setLocalZOrder(z++ % 3);
    tap(dispatcher, touch);
  }
}
BENCHMARK(BM_TapAfterReorder)->Unit(benchmark::kMicrosecond)->Arg(500)->Arg(10000);

}  // namespace
