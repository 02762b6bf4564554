/*
 * Tests how the scene reader turns JSON text into a node tree: order of work, value conversion,
 * refusal of bad input, and its caches. Most tests build a reader over the fixture's loader
 * library, read a scene and compare the resulting nodes, the captured log, or a shared journal.
 * Recording loaders, listeners and a root class write into that journal through one global
 * pointer, so the journal shows the order of calls across all of them. Readers are created with
 * new and given back with release(), while the root's later life depends on the scene that holds
 * it.
 */
#include <engine/AnimationManager.hpp>
#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/GLView.hpp>
#include <engine/LayerLoader.hpp>
#include <engine/LogCapture.hpp>
#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoader.hpp>
#include <engine/NodeLoaderLibrary.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/Reader.hpp>
#include <engine/SelectorResolver.hpp>
#include <engine/Sprite.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/Text.hpp>
#include <engine/Touch.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/FileUtils.hpp>
#include <engine/Scene.hpp>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "KernelFixture.hpp"

namespace {

using namespace engine;

// Points at the running test's log_, and is null outside ReaderTest's setup and teardown.
std::vector<std::string>* journal = nullptr;

// A root that records the reader's calls in order.
class Screen : public Layer, public MemberVariableAssigner, public SelectorResolver, public NodeLoaderListener {
 public:
  static Screen* create() { return createDefault<Screen>(); }
  // Claims only names bound to this object. The tag is recorded to show that a child's properties
  // are already set when it is bound.
  bool onAssignMemberVariable(Ref* target, const char* name, Node* node) override {
    if (target != this) return false;
    journal->push_back(std::string("bind ") + name + " tag " + std::to_string(node->getTag()));
    return true;
  }
  // Marks doubles, because asString alone would write 2.0 and the integer 2 alike.
  bool onAssignCustomProperty(Ref*, const char* name, const Value& v) override {
    journal->push_back(std::string("custom ") + name + "=" + v.asString() +
                       (v.getType() == Value::Type::DOUBLE ? " (double)" : ""));
    return true;
  }
  // Knows a single name; for any other it answers null, and the block then reaches the loader as
  // null data.
  SEL_MenuHandler onResolveMenuItemSelector(Ref* target, const char* name) override {
    journal->push_back(std::string("resolve ") + name);
    return target == this && std::string(name) == "onOk" ? static_cast<SEL_MenuHandler>(&Screen::onOk) : nullptr;
  }
  // Unlike the menu resolver it accepts every name, as long as the target is this root.
  SEL_ControlHandler onResolveControlSelector(Ref* target, const char* name) override {
    return target == this ? static_cast<SEL_ControlHandler>(&Screen::onControl) : nullptr;
  }
  // The child count proves that all children were attached before the root's own callback ran.
  void onNodeLoaded(Node*, NodeLoader*) override {
    journal->push_back("loaded root with " + std::to_string(getChildrenCount()) + " children");
  }
  // A root can outlive the test's journal, hence the null check.
  ~Screen() override {
    if (journal) journal->push_back("root destroyed");
  }
  void onOk(Ref*) {}
  void onControl(Ref*, ControlButton::EventType e) { journal->push_back("control " + std::to_string(e)); }
};

// Records each call before passing it on to LayerLoader, so the tag and visibility still take
// effect. Blocks are only recorded. Kinds without an override here leave no "prop" line in the
// journal.
class RecordingLoader : public NodeLoaderFor<Screen, LayerLoader> {
 public:
  void onHandlePropTypeCheck(Node* n, Node* p, const char* key, bool v, Reader* r) override {
    journal->push_back(std::string("prop ") + key);
    LayerLoader::onHandlePropTypeCheck(n, p, key, v, r);
  }
  void onHandlePropTypeInteger(Node* n, Node* p, const char* key, int v, Reader* r) override {
    journal->push_back(std::string("prop ") + key);
    LayerLoader::onHandlePropTypeInteger(n, p, key, v, r);
  }
  void onHandlePropTypeBlock(Node*, Node*, const char* key, BlockData* data, Reader*) override {
    journal->push_back(std::string("block ") + key + (data ? " resolved" : " none"));
  }
};

// The reader's own node-loaded listener: called for every node, after the node's own.
struct ReaderListener : NodeLoaderListener {
  // Would add " parented" if a node already had its parent, so the expected lines without it show
  // that the callback comes before the node is added.
  void onNodeLoaded(Node* node, NodeLoader*) override {
    journal->push_back("reader loaded tag " + std::to_string(node->getTag()) + (node->getParent() ? " parented" : ""));
  }
};

// The root carries two blocks, one whose selector resolves and one whose selector does not, and a
// float custom property written as the integer 2, which must still arrive as a double. The first
// child uses a percentage position and size; the Text child has no tag, so it appears in the
// journal with -1.
constexpr const char* kScene = R"({
  "format": "zo-scene", "version": 1, "designSize": [480, 320], "rootContainerSize": null,
  "root": {
    "class": "Screen",
    "properties": [
      {"key": "visible", "kind": "bool", "value": true},
      {"key": "tag", "kind": "int", "value": 7},
      {"key": "block", "kind": "block", "value": {"selector": "onOk", "target": "root"}},
      {"key": "block", "kind": "block", "value": {"selector": "nobody", "target": "root"}}
    ],
    "customProperties": [{"name": "textKey", "kind": "string", "value": "hello"},
                         {"name": "ratio", "kind": "float", "value": 2}],
    "children": [
      {"class": "Node", "binding": {"target": "root", "name": "first"},
       "properties": [{"key": "tag", "kind": "int", "value": 1},
                      {"key": "position", "kind": "position",
                       "value": {"x": 10, "y": 20, "corner": 1, "xUnit": 2, "yUnit": 0}},
                      {"key": "contentSize", "kind": "size", "value": {"w": 50, "h": 25, "type": 1}},
                      {"key": "anchorPoint", "kind": "point", "value": [0.5, 0.5]},
                      {"key": "opacity", "kind": "byte", "value": 128}],
       "animatedProperties": ["opacity"]},
      {"class": "ControlButton", "binding": {"target": "root", "name": "go"},
       "properties": [{"key": "tag", "kind": "int", "value": 2},
                      {"key": "title", "kind": "string", "value": "Go"},
                      {"key": "preferredSize", "kind": "size", "value": {"w": 100, "h": 40, "type": 0}},
                      {"key": "position", "kind": "position", "value": {"x": 240, "y": 160, "corner": 0, "xUnit": 0, "yUnit": 0}},
                      {"key": "ccControl", "kind": "blockControl", "value": {"selector": "onGo", "target": "root", "events": 32}}]},
      {"class": "Text", "properties": [{"key": "string", "kind": "text", "value": "Hi"},
                                       {"key": "fontSize", "kind": "floatScale", "value": {"v": 10, "type": 1}}]}
    ]
  }
})";

class ReaderTest : public enginetest::KernelFixture {
 protected:
  void SetUp() override {
    KernelFixture::SetUp();
    journal = &log_;
    useStandardWindow();
    library_ = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    // Scenes name their classes by text, and the library maps "Screen" to the recording loader.
    // Loaders live in the library, so each test can add its own under further names.
    library_->registerNodeLoader("Screen", createWithInit<RecordingLoader>([](RecordingLoader*) { return true; }));
  }
  // The base teardown goes first: resetting the director can destroy nodes whose destructor writes
  // to the journal, and log_ must still be reachable then. Only afterwards is the pointer cleared.
  void TearDown() override {
    KernelFixture::TearDown();
    journal = nullptr;
  }
  std::vector<std::string> log_;
  NodeLoaderLibrary* library_ = nullptr;
};

TEST_F(ReaderTest, OrderOfWorkPerNodeAndValueKinds) {
  ReaderListener listener;
  auto* reader = new Reader(library_, nullptr, nullptr, &listener);
  // Affects only values whose unit or type asks for scaling, such as the Text child's font size of
  // 10, which becomes 20.
  reader->setResolutionScale(2);
  Node* root = reader->readNodeGraphFromString(kScene, nullptr, Size(480, 320));
  ASSERT_NE(root, nullptr);
  // Each child is read whole (binding, loaded callbacks) before it is added to its parent; the
  // parent's own loaded callback sees all its children.
  EXPECT_EQ(log_, (std::vector<std::string>{"prop visible", "prop tag", "resolve onOk", "block block resolved",
                                            "resolve nobody", "block block none", "custom textKey=hello",
                                            "custom ratio=2 (double)", "bind first tag 1", "reader loaded tag 1",
                                            "bind go tag 2", "reader loaded tag 2", "reader loaded tag -1",
                                            "loaded root with 3 children", "reader loaded tag 7"}));
  ASSERT_EQ(root->getChildrenCount(), 3u);
  Node* first = root->getChildByTag(1);
  // x: 10 % of the container's 480; y: from the top of 320.
  EXPECT_EQ(first->getPosition(), Vec2(48, 300));
  // Type 1 takes both sides as percentages of the container: 50 % of 480 is 240 and 25 % of 320 is
  // 80.
  EXPECT_EQ(first->getContentSize(), Size(240, 80));
  EXPECT_EQ(first->getOpacity(), 128);
  // The scene lists opacity under animatedProperties, so the value read from the file is also kept
  // as the node's base value in the animation manager.
  EXPECT_EQ(reader->getAnimationManager()->getBaseValue(first, "opacity").asInt(), 128);
  auto* text = dynamic_cast<Text*>(root->getChildren()[2]);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getFontSize(), 20) << "floatScale type 1 uses the resolution scale";

  // The control selector was attached for the file's mask.
  auto* scene = Scene::create();
  scene->addChild(root);
  Director::getInstance()->runWithScene(scene);
  stepFrames(1);
  // Drops the lines from loading, so that the comparison below sees only what the touch causes.
  log_.clear();
  Touch t;
  // The touch hits the button's position. Began and ended are both sent, yet a single line is
  // expected, because the file attaches the handler with events 32 only.
  t.start(0, Vec2(240, 160));
  Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::BEGAN, &t);
  Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::ENDED, &t);
  EXPECT_EQ(log_, std::vector<std::string>{"control 32"});
  // The reader goes before the scene is replaced, so it cannot be what keeps the root alive in the
  // next check.
  reader->release();

  // The control button does not keep its handler's target (the root) alive.
  log_.clear();
  // Replacing the scene and stepping one frame must free the root. If the button retained its
  // target, root and button would hold each other and the line would never appear.
  Director::getInstance()->replaceScene(Scene::create());
  stepFrames(1);
  EXPECT_EQ(log_, std::vector<std::string>{"root destroyed"});
}

TEST_F(ReaderTest, UnknownClassAnswersNullAndHooksRunAfterEveryReading) {
  int hooks = 0;
  // The hook stays registered after this test, so it reaches the count through a static pointer
  // instead of capturing the local variable, which would be gone by then.
  static int* counter = nullptr;
  counter = &hooks;
  // Registers once per process; when the test is repeated in the same run, a second hook would
  // count each reading twice.
  static bool registered = false;
  if (!registered) {
    Reader::addEndOfReadingHook([] {
      if (counter) ++*counter;
    });
    registered = true;
  }
  auto* reader = new Reader(library_);
  EXPECT_EQ(reader->readNodeGraphFromString(R"({"format": "zo-scene", "version": 1, "root": {"class": "Nope"}})",
                                            nullptr, Size(480, 320)),
            nullptr);
  EXPECT_EQ(LogCapture::count("no loader for class 'Nope'", 6), 1u);
  EXPECT_EQ(hooks, 1);
  // A file that cannot be found never yields a tree, yet the reading still ends with the hooks.
  EXPECT_EQ(reader->readNodeGraphFromFile("missing/Scene"), nullptr);
  EXPECT_EQ(hooks, 2);
  // Anywhere in the tree, not only at the root; the half-built tree goes (ASan).
  EXPECT_EQ(reader->readNodeGraphFromString(R"({"format": "zo-scene", "version": 1, "root": {"class": "Node",
      "children": [{"class": "Node"}, {"class": "Node", "children": [{"class": "Gone"}]}]}})",
                                            nullptr, Size(480, 320)),
            nullptr);
  EXPECT_EQ(LogCapture::count("no loader for class 'Gone'", 6), 1u);
  EXPECT_EQ(hooks, 3);
  // Steps a frame so that nodes waiting in the autorelease pool are freed within the test.
  stepFrames(1);

  // A loader that throws: the hooks run, the exception goes on, nothing leaks (ASan).
  struct Throwing : NodeLoader {
    // Fails while a parent node already exists, so the reader has to unwind a partly built tree.
    Node* createNode(Node*, Reader*) override { throw std::bad_function_call(); }
  };
  library_->registerNodeLoader("Boom", createWithInit<Throwing>([](Throwing*) { return true; }));
  EXPECT_THROW(
      reader->readNodeGraphFromString(
          R"({"format": "zo-scene", "version": 1, "root": {"class": "Node", "children": [{"class": "Boom"}]}})",
          nullptr, Size(480, 320)),
      std::bad_function_call);
  // The count rises even though the reading left by an exception, so the hooks must run on that
  // way out too.
  EXPECT_EQ(hooks, 4);
  reader->release();
  stepFrames(1);
  // Must happen before hooks goes out of scope; later readings in this process still call the
  // hook, which then finds null and does nothing.
  counter = nullptr;
}

// Records every handler call as "<handler> <key> <value>".
class EveryKindLoader : public NodeLoader {
 public:
  void onHandlePropTypeCheck(Node*, Node*, const char* k, bool v, Reader*) override {
    put("check", k, v ? "true" : "false");
  }
  void onHandlePropTypeInteger(Node*, Node*, const char* k, int v, Reader*) override {
    put("int", k, std::to_string(v));
  }
  void onHandlePropTypeIntegerLabeled(Node*, Node*, const char* k, int v, Reader*) override {
    put("intLabeled", k, std::to_string(v));
  }
  void onHandlePropTypeFloat(Node*, Node*, const char* k, float v, Reader*) override { put("float", k, num(v)); }
  void onHandlePropTypeFloatScale(Node*, Node*, const char* k, float v, Reader*) override {
    put("floatScale", k, num(v));
  }
  void onHandlePropTypeDegrees(Node*, Node*, const char* k, float v, Reader*) override { put("degrees", k, num(v)); }
  void onHandlePropTypeByte(Node*, Node*, const char* k, unsigned char v, Reader*) override {
    put("byte", k, std::to_string(v));
  }
  void onHandlePropTypeColor3(Node*, Node*, const char* k, Color3B v, Reader*) override {
    put("color3", k, std::to_string(v.r) + "," + std::to_string(v.g) + "," + std::to_string(v.b));
  }
  void onHandlePropTypePoint(Node*, Node*, const char* k, Vec2 v, Reader*) override {
    put("point", k, num(v.x) + "," + num(v.y));
  }
  void onHandlePropTypePosition(Node*, Node*, const char* k, Vec2 v, Reader*) override {
    put("position", k, num(v.x) + "," + num(v.y));
  }
  void onHandlePropTypeSize(Node*, Node*, const char* k, Size v, Reader*) override {
    put("size", k, num(v.width) + "," + num(v.height));
  }
  // v points at two floats, x and then y.
  void onHandlePropTypeScaleLock(Node*, Node*, const char* k, float* v, Reader*) override {
    put("scaleLock", k, num(v[0]) + "," + num(v[1]));
  }
  void onHandlePropTypeText(Node*, Node*, const char* k, const char* v, Reader*) override { put("text", k, v); }
  void onHandlePropTypeString(Node*, Node*, const char* k, const char* v, Reader*) override { put("string", k, v); }
  void onHandlePropTypeFontTTF(Node*, Node*, const char* k, const char* v, Reader*) override { put("fontTTF", k, v); }
  void onHandlePropTypeSpriteFrame(Node*, Node*, const char* k, SpriteFrame* v, Reader*) override {
    put("spriteFrame", k, v ? "frame" : "none");
  }
  void onHandlePropTypeTexture(Node*, Node*, const char* k, Texture2D* v, Reader*) override {
    put("texture", k, v ? "texture" : "none");
  }
  // v points at two flags; they are written as two digits, so true and false give "10".
  void onHandlePropTypeFlip(Node*, Node*, const char* k, bool* v, Reader*) override {
    put("flip", k, std::string(v[0] ? "1" : "0") + (v[1] ? "1" : "0"));
  }
  void onHandlePropTypeBlendFunc(Node*, Node*, const char* k, BlendFunc v, Reader*) override {
    put("blendFunc", k, std::to_string(v.src) + "," + std::to_string(v.dst));
  }
  // Only the presence of the data is recorded, which tells a resolved selector from an unresolved
  // one.
  void onHandlePropTypeBlock(Node*, Node*, const char* k, BlockData* v, Reader*) override {
    put("block", k, v ? "data" : "none");
  }
  void onHandlePropTypeBlockControl(Node*, Node*, const char* k, BlockControlData* v, Reader*) override {
    put("blockControl", k, v ? std::to_string(v->controlEvents) : "none");
  }

 private:
  // Stream output keeps numbers short: 90 is written as "90", where std::to_string would give
  // "90.000000".
  static std::string num(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
  }
  static void put(const char* handler, const char* key, const std::string& value) {
    journal->push_back(std::string(handler) + " " + key + " " + value);
  }
};

// A scene of one node of the recording class with these properties.
std::string oneNode(const std::string& properties) {
  // The properties are pasted in as raw JSON, so the caller supplies the commas between them and
  // nothing after the last.
  return R"({"format": "zo-scene", "version": 1, "root": {"class": "Every", "properties": [)" + properties + "]}}";
}

TEST_F(ReaderTest, EveryKindReachesTheHandlerOfItsKindWithItsValue) {
  library_->registerNodeLoader("Every", createWithInit<EveryKindLoader>([](EveryKindLoader*) { return true; }));
  // No selector resolver is passed, so the block and blockControl entries below cannot resolve and
  // must reach their handlers as null.
  auto* reader = new Reader(library_);
  reader->setResolutionScale(2);
  // Has one property for each handler the recording class overrides, keyed by consecutive letters
  // so that a missing or swapped call is easy to spot. The last two are an unknown kind and an int
  // without a value.
  ASSERT_NE(reader->readNodeGraphFromString(oneNode(R"(
      {"key": "a", "kind": "bool", "value": true},
      {"key": "b", "kind": "int", "value": -7.9},
      {"key": "c", "kind": "intLabeled", "value": 3, "label": "three"},
      {"key": "d", "kind": "float", "value": 1.5},
      {"key": "e", "kind": "floatScale", "value": {"v": 3, "type": 1}},
      {"key": "f", "kind": "degrees", "value": 90},
      {"key": "g", "kind": "byte", "value": 255},
      {"key": "h", "kind": "color3", "value": [0, 128, 255]},
      {"key": "i", "kind": "point", "value": [1, 2]},
      {"key": "j", "kind": "position", "value": {"x": 10, "y": 10, "corner": 2, "xUnit": 1, "yUnit": 2}},
      {"key": "k", "kind": "size", "value": {"w": 50, "h": 10, "type": 1}},
      {"key": "l", "kind": "scaleLock", "value": {"x": 2, "y": 3, "type": 1}},
      {"key": "m", "kind": "text", "value": "hi"},
      {"key": "n", "kind": "string", "value": "there"},
      {"key": "o", "kind": "fontName", "value": "fonts/main.ttf"},
      {"key": "p", "kind": "spriteFrame", "value": {"sheet": "", "file": ""}},
      {"key": "q", "kind": "texture", "value": ""},
      {"key": "r", "kind": "flip", "value": [true, false]},
      {"key": "s", "kind": "blendFunc", "value": [-3, 771]},
      {"key": "t", "kind": "block", "value": {"selector": "x", "target": "root"}},
      {"key": "u", "kind": "blockControl", "value": {"selector": "x", "target": "root", "events": 32}},
      {"key": "v", "kind": "nonsense", "value": 1},
      {"key": "w", "kind": "int"})"),
                                            nullptr, Size(480, 320)),
            nullptr);
  // -7.9 is cut towards zero to -7. Type 1 multiplies by the scale of 2: 3 gives 6, and the scale
  // pair 2,3 gives 4,6. Corner 2 measures from the right and the top: x is 480 - 10 * 2 = 460, y
  // is 320 minus 10 % of 320, so 288. A negative blend factor arrives as 0, and the int with no
  // value also arrives as 0.
  EXPECT_EQ(log_, (std::vector<std::string>{"check a true",
                                            "int b -7",
                                            "intLabeled c 3",
                                            "float d 1.5",
                                            "floatScale e 6",
                                            "degrees f 90",
                                            "byte g 255",
                                            "color3 h 0,128,255",
                                            "point i 1,2",
                                            "position j 460,288",
                                            "size k 240,32",
                                            "scaleLock l 4,6",
                                            "text m hi",
                                            "string n there",
                                            "fontTTF o fonts/main.ttf",
                                            "spriteFrame p none",
                                            "texture q none",
                                            "flip r 10",
                                            "blendFunc s 0,771",
                                            "block t none",
                                            "blockControl u none",
                                            "int w 0"}));
  // An unknown kind reaches no handler, so 'v' is absent from the journal; it is logged once and
  // reading goes on with 'w'.
  EXPECT_EQ(LogCapture::count("unknown property kind 'nonsense' for 'v'"), 1u);
  reader->release();
}

TEST_F(ReaderTest, TextThatIsNotASceneFileAnswersNull) {
  auto* reader = new Reader(library_);
  // The format entry is tried as a number, object, array, null and a different string, then the
  // root is left out, and then the document itself is not an object or is cut short. A format that
  // is not text has to be refused, not converted or thrown on.
  for (const char* text :
       {R"({"format": 1, "root": {"class": "Node"}})", R"({"format": {"a": 1}, "root": {"class": "Node"}})",
        R"({"format": ["zo-scene"], "root": {"class": "Node"}})", R"({"format": null, "root": {}})",
        R"({"format": "other", "root": {"class": "Node"}})", R"({"format": "zo-scene"})", R"(["zo-scene"])",
        R"("zo-scene")", "", "{"}) {
    // Cleared for each text, so that a count of 1 means one error line for this text alone.
    LogCapture::clear();
    EXPECT_EQ(reader->readNodeGraphFromString(text, nullptr, Size(480, 320)), nullptr) << text;
    EXPECT_EQ(LogCapture::count("Reader: not a scene file", 6), 1u) << text;
  }
  reader->release();
}

TEST_F(ReaderTest, NumbersOutOfTheirKindsRangeSkipThePropertyWithAnErrorLine) {
  // Records custom properties as they arrive, so a skipped one shows by its absence. It claims no
  // member variables.
  struct CustomRecorder : MemberVariableAssigner {
    bool onAssignMemberVariable(Ref*, const char*, Node*) override { return false; }
    bool onAssignCustomProperty(Ref*, const char* name, const Value& v) override {
      journal->push_back(std::string("custom ") + name + "=" + v.asString());
      return true;
    }
  } assigner;
  auto* reader = new Reader(library_, &assigner);
  // Each key is first set to a value in range; every later property of it is out of range.
  const std::string scene = R"({"format": "zo-scene", "version": 1, "root": {"class": "Node", "properties": [
      {"key": "tag", "kind": "int", "value": 5},
      {"key": "tag", "kind": "int", "value": 1e10},
      {"key": "tag", "kind": "int", "value": -2147483649},
      {"key": "tag", "kind": "int", "value": 18446744073709551615},
      {"key": "tag", "kind": "intLabeled", "value": -1e300},
      {"key": "localZOrder", "kind": "int", "value": -2147483648},
      {"key": "opacity", "kind": "byte", "value": 100},
      {"key": "opacity", "kind": "byte", "value": 256},
      {"key": "opacity", "kind": "byte", "value": -1},
      {"key": "opacity", "kind": "byte", "value": 1e20},
      {"key": "color", "kind": "color3", "value": [1, 2, 3]},
      {"key": "color", "kind": "color3", "value": [1, 256, 3]},
      {"key": "color", "kind": "color3", "value": [-1, 0, 0]},
      {"key": "color", "kind": "color3", "value": [0, 0, 1e100]},
      {"key": "position", "kind": "position", "value": {"x": 5, "y": 6}},
      {"key": "position", "kind": "position", "value": {"x": 1, "y": 1, "corner": 4}},
      {"key": "position", "kind": "position", "value": {"x": 1, "y": 1, "corner": -1e30}},
      {"key": "position", "kind": "position", "value": {"x": 1, "y": 1, "xUnit": 3}},
      {"key": "position", "kind": "position", "value": {"x": 1, "y": 1, "yUnit": 1e19}},
      {"key": "contentSize", "kind": "size", "value": {"w": 10, "h": 10, "type": 1e30}},
      {"key": "scale", "kind": "floatScale", "value": {"v": 3, "type": -1e30}},
      {"key": "scale", "kind": "scaleLock", "value": {"x": 3, "y": 3, "type": 4294967296}},
      {"key": "x", "kind": "blendFunc", "value": [1e40, 0]},
      {"key": "y", "kind": "blockControl", "value": {"selector": "s", "target": "root", "events": 1e12}}],
    "customProperties": [{"name": "big", "kind": "int", "value": 1e20},
                         {"name": "bigUntyped", "value": 9223372036854775807},
                         {"name": "small", "kind": "int", "value": -12}]}})";
  // An out-of-range number costs only its own property: the root is still created and later
  // properties are still read.
  Node* root = reader->readNodeGraphFromString(scene, nullptr, Size(480, 320));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getTag(), 5);
  // The lowest int is accepted, while -2147483649, one below it, is among the refused tags. Both
  // sides of the limit are thus covered.
  EXPECT_EQ(root->getLocalZOrder(), INT_MIN);
  EXPECT_EQ(root->getOpacity(), 100);
  EXPECT_EQ(root->getColor(), Color3B(1, 2, 3));
  EXPECT_EQ(root->getPosition(), Vec2(5, 6));
  // No valid contentSize or scale comes before the bad ones, so the node keeps its defaults of
  // zero size and scale 1.
  EXPECT_EQ(root->getContentSize(), Size::ZERO);
  EXPECT_EQ(root->getScaleX(), 1);
  // "big" and "bigUntyped" never reach the assigner. The untyped one is refused although it fits
  // in 64 bits, because a whole number has to fit an int even without a stated kind.
  EXPECT_EQ(log_, std::vector<std::string>{"custom small=-12"});
  // 19 of the properties and 2 custom properties are refused. Adding a bad entry to the scene
  // changes this number.
  EXPECT_EQ(LogCapture::count("; skipped", 6), 21u);
  // Two of the messages are checked in full: one for a plain value and one for a field inside an
  // object, where the message names the field as well as the property.
  EXPECT_EQ(LogCapture::count("Reader: the value of property 'opacity' (byte) is 256, outside 0..255; skipped", 6), 1u);
  EXPECT_EQ(LogCapture::count("Reader: corner of property 'position' (position) is 4, outside 0..3; skipped", 6), 1u);
  reader->release();
}

TEST_F(ReaderTest, NodesNestedBeyondTheLimitAreRefusedBeforeTheyAreRead) {
  // A chain of n nodes nests 2n - 1 levels: each child is an object in a "children" array.
  auto chain = [](int nodes) {
    // Opens n - 1 parents, writes the innermost node without children, then closes the same number
    // of arrays and objects.
    std::string text = R"({"format": "zo-scene", "version": 1, "root": )";
    for (int i = 1; i < nodes; ++i) text += R"({"class": "Node", "children": [)";
    text += R"({"class": "Node"})";
    for (int i = 1; i < nodes; ++i) text += "]}";
    return text + "}";
  };
  auto* reader = new Reader(library_);
  // The document's own object adds one level to the chain: 1 + (2 * 64 - 1) = 128, exactly the
  // limit, so this text must be read.
  Node* node = reader->readNodeGraphFromString(chain(64), nullptr, Size(480, 320));
  ASSERT_NE(node, nullptr);
  // Starts at 1 for the root and follows the first child down, so the loop ends with the number of
  // nodes in the chain.
  int depth = 1;
  for (; !node->getChildren().empty(); ++depth) node = node->getChildren()[0];
  EXPECT_EQ(depth, 64);
  EXPECT_EQ(LogCapture::count("nests deeper"), 0u);
  // 65 nodes nest 130 levels, the smallest chain over the limit; 2000 nodes nest 4000, deep enough
  // to matter for code that recurses per level, so the refusal must not depend on reading them.
  for (int nodes : {65, 2000}) {
    EXPECT_EQ(reader->readNodeGraphFromString(chain(nodes), nullptr, Size(480, 320)), nullptr);
  }
  EXPECT_EQ(LogCapture::count("Reader: the scene file nests deeper than 128 levels; not read", 6), 2u);
  reader->release();
}

TEST_F(ReaderTest, RepeatedKeysTakeTheLastValueAndTextAfterTheDocumentIsRefused) {
  auto* reader = new Reader(library_);
  // In the first property the second "value" wins, so the tag is 2. In the next the second "key"
  // wins: the 3 goes to localZOrder, and opacity keeps its default of 255. Repeating "format" with
  // the right value does no harm.
  Node* root = reader->readNodeGraphFromString(
      R"({"format": "zo-scene", "root": {"class": "Node", "properties": [
          {"key": "tag", "kind": "int", "value": 1, "value": 2},
          {"key": "opacity", "key": "localZOrder", "kind": "int", "value": 3}]}, "format": "zo-scene"})",
      nullptr, Size(480, 320));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getTag(), 2);
  EXPECT_EQ(root->getLocalZOrder(), 3);
  EXPECT_EQ(root->getOpacity(), 255);
  // The first two have something after the closing brace, a second object or a stray letter. The
  // third repeats "format", and its last value, the number 1, is the one that counts, so the text
  // is refused.
  for (const char* text : {R"({"format": "zo-scene", "root": {"class": "Node"}} {})",
                           R"({"format": "zo-scene", "root": {"class": "Node"}} x)",
                           R"({"format": "zo-scene", "format": 1, "root": {"class": "Node"}})"}) {
    LogCapture::clear();
    EXPECT_EQ(reader->readNodeGraphFromString(text, nullptr, Size(480, 320)), nullptr) << text;
    EXPECT_EQ(LogCapture::count("Reader: not a scene file", 6), 1u) << text;
  }
  reader->release();
}

TEST_F(ReaderTest, AFileReadAgainKeepsItsParsedFormUntilItsTextChanges) {
  // The cache is static and outlives readers and tests, so it is emptied first; the byte counts
  // below then belong to this test's file alone.
  Reader::purgeParsedFileCache();
  // Lets the bare name "Kept" be found; the file on disk is Kept.scene.json, so the reader
  // supplies the ending.
  FileUtils::getInstance()->addSearchPath(tempDir_.string() + "/");
  // The property of kind 'odd' makes each reading log a line, which shows that properties are
  // applied anew even when the parsed form is reused.
  auto write = [&](int tag) {
    std::ofstream(tempDir_ / "Kept.scene.json", std::ios::trunc)
        << R"({"format": "zo-scene", "root": {"class": "Node", "properties": [)"
        << R"({"key": "tag", "kind": "int", "value": )" << tag << R"(}, {"key": "x", "kind": "odd", "value": 0}]}})";
  };
  // Uses a new reader each time, so anything carried over comes from the shared cache and not from
  // a reader. The root is still used after the reader's release; -1 stands for a reading that gave
  // no root.
  auto tagRead = [&] {
    auto* reader = new Reader(library_);
    Node* root = reader->readNodeGraphFromFile("Kept");
    reader->release();
    return root ? root->getTag() : -1;
  };
  write(5);
  EXPECT_EQ(tagRead(), 5);
  // The size after the first reading is the reference: a second reading of unchanged text must
  // neither add an entry nor replace it with a larger one.
  const std::size_t kept = Reader::getParsedFileCacheBytes();
  EXPECT_GT(kept, 0u);
  EXPECT_EQ(tagRead(), 5);
  EXPECT_EQ(Reader::getParsedFileCacheBytes(), kept) << "read again from the kept form";
  EXPECT_EQ(LogCapture::count("unknown property kind 'odd' for 'x'"), 2u) << "every reading reads the properties";
  write(7);  // the same length: only the text tells
  EXPECT_EQ(tagRead(), 7);
  // Unreadable text must give null. Answering from the kept form would return the tag 7 of the
  // previous content.
  std::ofstream(tempDir_ / "Kept.scene.json", std::ios::trunc) << "{";
  EXPECT_EQ(tagRead(), -1);
  Reader::purgeParsedFileCache();
  EXPECT_EQ(Reader::getParsedFileCacheBytes(), 0u);
}

TEST_F(ReaderTest, SpriteFramesFromASheetAreLoadedOncePerReader) {
  SpriteFrameCache::getInstance()->removeSpriteFrames();
  std::filesystem::create_directories(tempDir_ / "art");
  // No ui.png is written beside the sheet, so the frames have no image to load; their names and
  // sizes are enough for what this test checks.
  std::ofstream(tempDir_ / "art/ui.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
  <key>tile_1.png</key><dict><key>frame</key><string>{{0,0},{40,30}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{40,30}</string></dict>
</dict><key>metadata</key><dict><key>textureFileName</key><string>ui.png</string></dict></dict></plist>)";
  // The root's frame comes from a named sheet, while the child asks for an image that does not
  // exist, so one reading covers both ways of naming a frame.
  const std::string scene = R"({"format": "zo-scene", "version": 1, "root": {"class": "Sprite", "properties": [
      {"key": "spriteFrame", "kind": "spriteFrame", "value": {"sheet": "ui.plist", "file": "tile_1.png"}}],
      "children": [{"class": "Sprite", "properties": [
      {"key": "spriteFrame", "kind": "spriteFrame", "value": {"sheet": "", "file": "missing.png"}}]}]}})";
  auto* reader = new Reader(library_);
  // The root path is put in front of the sheet name, which is why the reader lists the sheet as
  // "art/ui.plist".
  reader->setResourceRootPath("art/");
  Node* root = reader->readNodeGraphFromString(scene, nullptr, Size(480, 320));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(static_cast<Sprite*>(root)->getSpriteFrameName(), "tile_1.png");
  EXPECT_EQ(root->getContentSize(), Size(40, 30));
  // A missing image does not stop the reading; the child sprite exists and merely has no frame.
  EXPECT_EQ(static_cast<Sprite*>(root->getChildren()[0])->getSpriteFrameName(), "") << "a missing image gives no frame";
  EXPECT_EQ(reader->getLoadedSpriteSheets(), std::set<std::string>{"art/ui.plist"});

  // The same reader does not add the sheet again; a fresh one does.
  SpriteFrameCache::getInstance()->removeSpriteFrames();
  // The reader still lists the sheet as loaded although the frame cache was emptied behind its
  // back, so it does not load it again and the root stays without a frame. Code that empties the
  // cache therefore needs a new reader to get the frames back.
  root = reader->readNodeGraphFromString(scene, nullptr, Size(480, 320));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(static_cast<Sprite*>(root)->getSpriteFrameName(), "");
  reader->release();
  // A new reader starts with no sheets listed, so it loads the file again and the frame returns.
  // It also needs its own resource root path, as that setting belongs to the reader.
  reader = new Reader(library_);
  reader->setResourceRootPath("art/");
  root = reader->readNodeGraphFromString(scene, nullptr, Size(480, 320));
  EXPECT_EQ(static_cast<Sprite*>(root)->getSpriteFrameName(), "tile_1.png");
  reader->release();
}

}  // namespace
