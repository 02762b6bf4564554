#pragma once

#include <string>

#include <engine/Color3B.hpp>
#include <engine/Widget.hpp>

namespace engine {

class Label;
class Scale9Sprite;

/// A widget with three state images (normal, pressed, disabled nine-slice sprites) and a title.
/// initRenderer makes the three renderers and the title label as protected children, kept in
/// protected fields so a subclass can replace them or move the title. Loading a texture sets
/// that state's loaded flag and its adapt-pending flag (cleared by adaptRenderers). The default
/// pressed look zooms by 1 + zoomScale when the pressed action is on.
class Button : public Widget {
 public:
  static constexpr int NORMAL_RENDERER_Z = -2;
  static constexpr int PRESSED_RENDERER_Z = -2;
  static constexpr int DISABLED_RENDERER_Z = -2;
  static constexpr int TITLE_RENDERER_Z = -1;

  static Button* create();
  static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                        TextureResType type = TextureResType::LOCAL);
  bool init() override;
  virtual bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                    TextureResType type);

  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                    TextureResType type = TextureResType::LOCAL);
  void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
  bool isNormalTextureLoaded() const { return normalTextureLoaded_; }
  bool isPressedTextureLoaded() const { return pressedTextureLoaded_; }
  bool isDisabledTextureLoaded() const { return disabledTextureLoaded_; }

  /// On: content adaptation is no longer ignored (the old flag is kept); off: it comes back.
  virtual void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9Enabled_; }
  void setCapInsets(const Rect& insets);
  void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
  bool isPressedActionEnabled() const { return pressedActionEnabled_; }
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }

  virtual void setTitleText(const std::string& text);
  std::string getTitleText() const;
  virtual void setTitleFontName(const std::string& name);
  std::string getTitleFontName() const;
  virtual void setTitleFontSize(float size);
  float getTitleFontSize() const;
  virtual void setTitleColor(const Color3B& color);
  Color3B getTitleColor() const;
  virtual void setTitleLabel(Label* label);
  Label* getTitleLabel() const { return titleRenderer_; }
  void setTitleAlignment(int h, int v);

  Scale9Sprite* getRendererNormal() const { return buttonNormalRenderer_; }
  Scale9Sprite* getRendererClicked() const { return buttonClickedRenderer_; }
  Scale9Sprite* getRendererDisabled() const { return buttonDisabledRenderer_; }
  Size getNormalTextureSize() const { return normalTextureSize_; }

  void ignoreContentAdaptWithSize(bool ignore) override;
  /// A new size makes every state's adaptation pending again.
  void setContentSize(const Size& size) override;
  std::string getDescription() const override;

 protected:
  void initRenderer() override;
  /// Makes the title label (a protected child of this button).
  virtual void createTitleRenderer();
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;
  void adaptRenderers() override;
  Size getVirtualRendererSize() const override { return normalTextureSize_; }
  Widget* createCloneInstance() override;
  void copySpecialProperties(Widget* model) override;
  void loadTexture(Scale9Sprite* renderer, const std::string& name, TextureResType type);
  void updateContentSizeFromTexture();

  Scale9Sprite* buttonNormalRenderer_ = nullptr;
  Scale9Sprite* buttonClickedRenderer_ = nullptr;
  Scale9Sprite* buttonDisabledRenderer_ = nullptr;
  Label* titleRenderer_ = nullptr;
  std::string normalFileName_, clickedFileName_, disabledFileName_;
  TextureResType normalTexType_ = TextureResType::LOCAL;
  TextureResType pressedTexType_ = TextureResType::LOCAL;
  TextureResType disabledTexType_ = TextureResType::LOCAL;
  bool normalTextureLoaded_ = false;
  bool pressedTextureLoaded_ = false;
  bool disabledTextureLoaded_ = false;
  bool normalTextureAdaptDirty_ = true;
  bool pressedTextureAdaptDirty_ = true;
  bool disabledTextureAdaptDirty_ = true;
  bool scale9Enabled_ = false;
  bool prevIgnoreSize_ = true;
  bool pressedActionEnabled_ = false;
  float zoomScale_ = 0.1f;
  Size normalTextureSize_;
  Rect capInsets_;
};

}  // namespace engine
