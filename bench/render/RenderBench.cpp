// One frame of a play-screen-like scene at 960 x 640 (480 x 320 points, fixed height), drawn by the
// OpenGL ES renderer on the machine's EGL (Mesa's llvmpipe here): 190 tiles from one sheet (the
// blank tile and a picture each), 20 labels, 10 buttons, a progress bar and a clipping node. Each
// iteration is Director::step (the game's frame: visit, draw, after-draw) followed by a one-pixel
// read-back, which waits until the GPU has finished the frame.
//
// Counters: draw_calls per frame, material_runs (the draw calls that the visit order forces:
// changes of texture, program, blend or clip), triangles. BM_Frame/batched draws consecutive
// quads of one material in one call; BM_Frame/per_quad draws one call per quad. The CPU column is
// the engine thread's share (visit, vertices, draw calls); the real time adds llvmpipe's
// rasterising threads, which the shared machine's load slows: compare figures from one run with
// --benchmark_enable_random_interleaving=true --benchmark_repetitions=10.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include <engine/Button.hpp>
#include <engine/ClippingRectangleNode.hpp>
#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/GLView.hpp>
#include <engine/Label.hpp>
#include <engine/LayerColor.hpp>
#include <engine/LogCapture.hpp>
#include <engine/ProgressTimer.hpp>
#include <engine/Renderer.hpp>
#include <engine/Scene.hpp>
#include <engine/Sprite.hpp>
#include <engine/SpriteFrameCache.hpp>

namespace {

using namespace engine;

constexpr int kRows = 10, kColumns = 19;

struct PlayScene {
  bool drawing = false;

  PlayScene() {
    LogCapture::setEcho(false);
    auto* director = Director::getInstance();
    director->reset();
    director->getRenderer()->setDrawingEnabled(true);
    drawing = director->getRenderer()->startDrawing();
    FileUtils::getInstance()->setDefaultResourceRootPath(ZO_RESOURCES_DIR);
    auto* view = GLView::createWithRect("bench", Rect(0, 0, 960, 640));
    director->setOpenGLView(view);
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("character.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("general.plist");

    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(24, 40, 64, 255)));
    // The board: 190 squares, each the blank tile with a picture on it.
    Node* board = Node::create();
    board->setScale(0.5f);
    board->setPosition(20, 40);
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < kColumns; ++col) {
        Node* cell = Node::create();
        cell->setPosition(22.0f + 44.0f * static_cast<float>(col), 22.0f + 44.0f * static_cast<float>(row));
        cell->addChild(Sprite::createWithSpriteFrameName("item_blank.png"), 1);
        cell->addChild(
            Sprite::createWithSpriteFrameName("char" + std::to_string(1 + (row * kColumns + col) % 34) + ".png"), 2);
        board->addChild(cell);
      }
    }
    scene->addChild(board);
    // Score, level, time and the rest: 20 labels of one font and size.
    for (int i = 0; i < 20; ++i) {
      Label* label = Label::createWithTTF("Score " + std::to_string(1000 * i), "fonts/DejaVuSans.ttf", 12);
      label->setPosition(40.0f + 100.0f * static_cast<float>(i % 5), 260.0f + 14.0f * static_cast<float>(i / 5));
      scene->addChild(label);
    }
    // Ten buttons: a nine-slice background and a title each.
    for (int i = 0; i < 10; ++i) {
      Button* button = Button::create("button_blue.png", "button_green.png", "", Widget::TextureResType::PLIST);
      button->setScale9Enabled(true);
      button->setContentSize(Size(60, 24));
      button->setTitleText("Play " + std::to_string(i));
      button->setTitleFontName("fonts/DejaVuSans.ttf");
      button->setTitleFontSize(10);
      button->setPosition(Vec2(40.0f + 44.0f * static_cast<float>(i), 20));
      scene->addChild(button);
    }
    // The time bar: a track and its fill.
    Sprite* track = Sprite::createWithSpriteFrameName("Rectangle_2.png");
    track->setAnchorPoint(Vec2::ZERO);
    track->setScale(8, 1);
    track->setPosition(300, 300);
    scene->addChild(track);
    ProgressTimer* fill = ProgressTimer::create(Sprite::createWithSpriteFrameName("Rectangle_1.png"));
    fill->setType(ProgressTimer::Type::BAR);
    fill->setMidpoint(Vec2(0, 0));
    fill->setBarChangeRate(Vec2(1, 0));
    fill->setPercentage(60);
    fill->setAnchorPoint(Vec2::ZERO);
    fill->setScale(8, 1);
    fill->setPosition(300, 300);
    scene->addChild(fill);
    // A clipped strip (the gift bar's window).
    auto* clip = ClippingRectangleNode::create(Rect(0, 0, 120, 30));
    clip->setPosition(340, 250);
    for (int i = 0; i < 6; ++i) {
      Sprite* icon = Sprite::createWithSpriteFrameName("time-bar-gift.png");
      icon->setPosition(10.0f + 25.0f * static_cast<float>(i), 15);
      clip->addChild(icon);
    }
    scene->addChild(clip);

    director->runWithScene(scene);
    director->step(1.0f / 60);
    director->step(1.0f / 60);
  }
  ~PlayScene() {
    Director::getInstance()->getRenderer()->setBatchingEnabled(true);
    Director::getInstance()->reset();
  }
};

void BM_Frame(benchmark::State& state) {
  PlayScene scene;
  if (!scene.drawing) {
    state.SkipWithError(
        ("no usable EGL display: " + Director::getInstance()->getRenderer()->getDrawingFailure()).c_str());
    return;
  }
  auto* director = Director::getInstance();
  Renderer* renderer = director->getRenderer();
  renderer->setBatchingEnabled(state.range(0) == 1);
  director->step(1.0f / 60);
  for (auto _ : state) {
    director->step(1.0f / 60);
    benchmark::DoNotOptimize(renderer->readPixels(0, 0, 1, 1));
  }
  const Renderer::FrameStats& stats = renderer->getFrameStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["material_runs"] = stats.materialRuns;
  state.counters["triangles"] = stats.triangles;
  state.SetLabel(state.range(0) == 1 ? "batched" : "per_quad");
}
BENCHMARK(BM_Frame)->Arg(1)->Arg(0)->ArgName("batched")->Unit(benchmark::kMillisecond)->UseRealTime();

// The board alone: its 190 tiles (380 quads of one sheet) in one draw call.
void BM_BoardOnly(benchmark::State& state) {
  PlayScene scene;
  if (!scene.drawing) {
    state.SkipWithError("no usable EGL display");
    return;
  }
  auto* director = Director::getInstance();
  Scene* running = director->getRunningScene();
  Node* board = running->getChildren()[1];
  for (Node* child : running->getChildren()) child->setVisible(child == board);
  director->step(1.0f / 60);
  for (auto _ : state) {
    director->step(1.0f / 60);
    benchmark::DoNotOptimize(director->getRenderer()->readPixels(0, 0, 1, 1));
  }
  state.counters["draw_calls"] = director->getRenderer()->getFrameStats().drawCalls;
}
BENCHMARK(BM_BoardOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
