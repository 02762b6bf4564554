// The UI layer's two hot calls, as the game makes them:
// - reading a scene file of 200 nodes (widgets, library buttons with sheet frames, texts with a
//   shadow, clipping nodes) with the library's loaders, file reading included: read again (its
//   parsed form kept) and for the first time (parsing included);
// - a dialog's push over a scene of 500 nodes: the request alone (will-show, the pause walk),
//   and with the frame that shows it (did-show); its pop with the frame that hides it (the
//   resume walk, did-hide). A frame of the same scene without a dialog is measured apart: the
//   push's work per frame is the difference.
#include <benchmark/benchmark.h>

#include <zo/ui/ButtonLoader.hpp>
#include <zo/ui/ClippingRectangleNodeLoader.hpp>
#include <zo/ui/Dialog.hpp>
#include <zo/ui/GenericLoader.hpp>
#include <zo/ui/NodeV3Loader.hpp>
#include <zo/ui/UiButtonLoader.hpp>
#include <zo/ui/UiTextLoader.hpp>
#include <zo/ui/UiWidgetLoader.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/AutoreleasePool.hpp>
#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/Node.hpp>
#include <engine/NodeLoaderLibrary.hpp>
#include <engine/Reader.hpp>
#include <engine/Scene.hpp>
#include <engine/Sprite.hpp>
#include <engine/testing/Driver.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60;

std::string property(const std::string& key, const std::string& kind, const std::string& value) {
  return R"({"key": ")" + key + R"(", "kind": ")" + kind + R"(", "value": )" + value + "}";
}

std::string position(int x, int y) {
  return property(
      "position", "position",
      R"({"x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) + R"(, "corner": 0, "xUnit": 0, "yUnit": 0})");
}

std::string size(int w, int h) {
  return property("contentSize", "size",
                  R"({"w": )" + std::to_string(w) + R"(, "h": )" + std::to_string(h) + R"(, "type": 0})");
}

std::string node(const std::string& cls, const std::string& name, const std::vector<std::string>& properties,
                 const std::vector<std::string>& children = {}) {
  std::ostringstream out;
  out << R"({"class": ")" << cls << R"(", "properties": [)" << property("name", "string", '"' + name + '"');
  for (const auto& p : properties) out << ", " << p;
  out << "]";
  if (!children.empty()) {
    out << R"(, "children": [)";
    for (std::size_t i = 0; i < children.size(); ++i) out << (i ? ", " : "") << children[i];
    out << "]";
  }
  out << "}";
  return out.str();
}

// 1 + 33 x 6 + 1 = 200 nodes: a panel of rows, each a widget holding a library button, a text, a
// plain node, a clipping node and an engine button.
std::string panel200() {
  std::vector<std::string> rows;
  const std::string frame = R"({"sheet": "test/ui.plist", "file": "btn_normal.png"})";
  const std::string pressed = R"({"sheet": "test/ui.plist", "file": "btn_pressed.png"})";
  for (int r = 0; r < 33; ++r) {
    const std::string n = std::to_string(r);
    const int y = 300 - 9 * r;
    std::vector<std::string> cells = {
        node("ButtonEx", "button" + n,
             {position(60, 4), size(80, 8), property("scale9Enabled", "bool", "true"),
              property("normalSpriteFrameEnabled", "bool", "true"), property("normalSpriteFrame", "spriteFrame", frame),
              property("pressedSpriteFrame", "spriteFrame", pressed), property("pressedActionEnabled", "bool", "true"),
              property("titleText", "string", "\"Buy\""),
              property("titleFontSize", "floatScale", R"({"v": 8, "type": 0})"),
              property("block", "block", R"({"selector": "onBuy", "target": "root"})")}),
        node("Text", "label" + n,
             {position(200, 4), property("string", "text", "\"Row " + n + "\""),
              property("fontSize", "floatScale", R"({"v": 8, "type": 0})"),
              property("textColor", "color3", "[255, 240, 200]"), property("shadowEnabled", "bool", "true"),
              property("shadowColor", "color3", "[0, 0, 0]"), property("shadowOpacity", "byte", "128"),
              property("shadowOffset", "point", "[1, -1]"), property("shadowBlurRadius", "int", "0")}),
        node("Node", "icon" + n, {position(300, 4), size(8, 8), property("opacity", "byte", "200")}),
        node("ClippingRectangleNode", "clip" + n,
             {position(320, 0), size(60, 8), property("clippingEnabled", "bool", "true")}),
        node("Button", "more" + n,
             {position(420, 4), property("normalSpriteFrameEnabled", "bool", "true"),
              property("normalSpriteFrame", "spriteFrame", frame), property("titleText", "string", "\"+\"")}),
    };
    rows.push_back(
        node("Widget", "row" + n, {position(240, y), size(460, 9), property("touchEnabled", "bool", "false")}, cells));
  }
  rows.push_back(node("Text", "title", {position(240, 310), property("string", "text", "\"Shop\"")}));
  return R"({"format": "zo-scene", "version": 1, "root": )" +
         node("Widget", "panel", {size(480, 320), property("anchorPoint", "point", "[0, 0]")}, rows) + "}";
}

struct Fixture {
  engine::testing::Driver driver;
  engine::NodeLoaderLibrary* library = nullptr;
  engine::Scene* scene = nullptr;

  Fixture() {
    driver.setResourceRoot(std::string(ZO_SOURCE_DIR) + "/tests/zo/ui/assets/");
    const auto dir = std::filesystem::temp_directory_path() / "zo_ui_bench";
    std::filesystem::create_directories(dir / "bench");
    std::ofstream(dir / "bench" / "Panel200.scene.json") << panel200();
    engine::FileUtils::getInstance()->addSearchPath(dir.string() + "/");

    library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->retain();
    library->registerNodeLoader("Node", zo::NodeV3Loader::loader());
    library->registerNodeLoader("Widget", zo::UiWidgetLoader::loader());
    library->registerNodeLoader("Button", zo::UiButtonLoader::loader());
    library->registerNodeLoader("Text", zo::UiTextLoader::loader());
    library->registerNodeLoader("ClippingRectangleNode", zo::ClippingRectangleNodeLoader::loader());
    library->registerNodeLoader("ButtonEx", zo::GenericLoader<zo::detail::ButtonEx, zo::UiButtonLoader>::loader<>());

    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    driver.step();
    // 500 nodes: the scene, a screen node, 20 rows of 24 sprites and their row nodes.
    engine::Node* screen = engine::Node::create();
    scene->addChild(screen);
    int nodes = 2;
    for (int row = 0; nodes < 500; ++row) {
      engine::Node* line = engine::Node::create();
      screen->addChild(line);
      ++nodes;
      for (int col = 0; col < 24 && nodes < 500; ++col, ++nodes) {
        engine::Sprite* tile = engine::Sprite::create();
        tile->setContentSize(engine::Size(18, 14));
        tile->setPosition(10.0f + 19.0f * col, 10.0f + 15.0f * row);
        line->addChild(tile);
      }
    }
    driver.step();
  }
};

Fixture& fixture() {
  static auto* f = new Fixture();
  return *f;
}

// `again`: the file was read before, so its parsed form is kept (the game reads dialogs and list
// items many times); otherwise the first reading, parsing included. cache_bytes: what the kept
// parsed form and text of this file cost in memory.
void readSceneFile(benchmark::State& state, bool again) {
  Fixture& f = fixture();
  engine::Reader::purgeParsedFileCache();
  for (auto _ : state) {
    if (!again) {
      state.PauseTiming();
      engine::Reader::purgeParsedFileCache();
      state.ResumeTiming();
    }
    auto* reader = new engine::Reader(f.library);
    engine::Node* root = reader->readNodeGraphFromFile("bench/Panel200");
    benchmark::DoNotOptimize(root);
    reader->release();
    state.PauseTiming();
    if (!root) state.SkipWithError("the scene file did not read");
    engine::AutoreleasePool::getInstance()->clear();
    state.ResumeTiming();
  }
  state.counters["cache_bytes"] = static_cast<double>(engine::Reader::getParsedFileCacheBytes());
}

void BM_ReadSceneFile200Nodes(benchmark::State& state) { readSceneFile(state, true); }
BENCHMARK(BM_ReadSceneFile200Nodes)->Unit(benchmark::kMicrosecond);

void BM_ReadSceneFile200NodesFirstTime(benchmark::State& state) { readSceneFile(state, false); }
BENCHMARK(BM_ReadSceneFile200NodesFirstTime)->Unit(benchmark::kMicrosecond);

// A dialog as the game's are: a panel with a button and a text.
zo::ui::Dialog* makeDialog() {
  auto* dialog = zo::ui::Dialog::create();
  dialog->setContentSize(engine::Size(300, 200));
  dialog->setPosition(240, 160);
  dialog->addChild(zo::detail::ButtonEx::create("btn_normal.png", "", "", engine::Widget::TextureResType::PLIST));
  dialog->addDialogDidShowCallback([](zo::ui::Dialog*) {}, 0);
  dialog->retain();
  return dialog;
}

// The request (will-show, the pause walk, the container added, the transition sequence run).
void BM_DialogShowRequestOver500Nodes(benchmark::State& state) {
  Fixture& f = fixture();
  zo::ui::Dialog* dialog = makeDialog();
  for (auto _ : state) {
    dialog->show(zo::ui::Dialog::TopLevel);
    state.PauseTiming();
    f.driver.step();
    dialog->hide();
    f.driver.step();
    state.ResumeTiming();
  }
  dialog->release();
}
BENCHMARK(BM_DialogShowRequestOver500Nodes)->Unit(benchmark::kMicrosecond);

// The request and the frame that shows the dialog (its action step runs did-show); the frame's
// own cost is BM_FrameOf500Nodes.
void BM_DialogPushToShownOver500Nodes(benchmark::State& state) {
  Fixture& f = fixture();
  zo::ui::Dialog* dialog = makeDialog();
  for (auto _ : state) {
    dialog->show(zo::ui::Dialog::TopLevel);
    f.driver.step();
    state.PauseTiming();
    if (!dialog->isActive()) state.SkipWithError("not shown");
    dialog->hide();
    f.driver.step();
    state.ResumeTiming();
  }
  dialog->release();
}
BENCHMARK(BM_DialogPushToShownOver500Nodes)->Unit(benchmark::kMicrosecond);

// The request and the frame that removes the dialog (the resume walk and did-hide).
void BM_DialogPopToHiddenOver500Nodes(benchmark::State& state) {
  Fixture& f = fixture();
  zo::ui::Dialog* dialog = makeDialog();
  for (auto _ : state) {
    state.PauseTiming();
    dialog->show(zo::ui::Dialog::TopLevel);
    f.driver.step();
    state.ResumeTiming();
    dialog->hide();
    f.driver.step();
    state.PauseTiming();
    if (dialog->isLocked() || dialog->getParent()) state.SkipWithError("not hidden");
    state.ResumeTiming();
  }
  dialog->release();
}
BENCHMARK(BM_DialogPopToHiddenOver500Nodes)->Unit(benchmark::kMicrosecond);

// For scale: one whole frame of the same scene (visit and draw included), no dialog.
void BM_FrameOf500Nodes(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) f.driver.step();
}
BENCHMARK(BM_FrameOf500Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
