#pragma once

#include "common/MultilingualText.hpp"

#include <zo/ui/UiTextLoader.hpp>

#include <engine/Text.hpp>

/// A text widget showing its key's text ("MultilingualLabel" in scene files).
class MultilingualLabel : public engine::Text, public MultilingualText {
 public:
  /// The loader it is read with (`SceneNodeLoader`).
  using Loader = zo::UiTextLoader;

  static MultilingualLabel* create();

  void setText(const std::string& text) override;
  std::string getText() const override;
};
