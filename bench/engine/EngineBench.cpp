// A frame step of a scene of 500 nodes with 100 running actions and 200 touch listeners, and a
// tap dispatched through the same scene.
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
  BoardScene() {
    LogCapture::setEcho(false);
    auto* director = Director::getInstance();
    director->reset();
    auto* view = GLView::createWithRect("bench", Rect(0, 0, 960, 640));
    director->setOpenGLView(view);
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->step(1.0f / 60);
    // 20 rows of 24 tiles under one board node, plus a few containers: 500 nodes in all.
    Node* board = Node::create();
    scene->addChild(board);
    int nodes = 2;  // scene and board
    int actions = 0, listeners = 0;
    for (int row = 0; nodes < 500; ++row) {
      Node* line = Node::create();
      board->addChild(line, row);
      ++nodes;
      for (int col = 0; col < 24 && nodes < 500; ++col, ++nodes) {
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
          l->onTouchBegan = [tile](Touch* t, Event*) { return tile->getBoundingBox().containsPoint(tile->getParent()->convertToNodeSpace(t->getLocation())); };
          l->onTouchEnded = [](Touch*, Event*) {};
          l->setSwallowTouches(true);
          director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, tile);
          ++listeners;
        }
      }
    }
    director->step(1.0f / 60);
  }
  ~BoardScene() { Director::getInstance()->reset(); }
};

void BM_FrameStep(benchmark::State& state) {
  BoardScene scene;
  auto* director = Director::getInstance();
  for (auto _ : state) director->step(1.0f / 60);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

void BM_TapDispatch(benchmark::State& state) {
  BoardScene scene;
  auto* dispatcher = Director::getInstance()->getEventDispatcher();
  Touch touch;
  for (auto _ : state) {
    // A tap on an empty spot goes through all 200 listeners.
    touch.start(0, Vec2(470, 310));
    dispatcher->dispatchTouch(EventTouch::EventCode::BEGAN, &touch);
    dispatcher->dispatchTouch(EventTouch::EventCode::ENDED, &touch);
  }
}
BENCHMARK(BM_TapDispatch)->Unit(benchmark::kMicrosecond);

}  // namespace
