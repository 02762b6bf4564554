#pragma once

#include "common/MultilingualText.hpp"

#include <zo/ui/ButtonLoader.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

/// The library button with its key's text as its title ("MultilingualButton" in scene files).
/// Once loaded, the title fits into 90 % of the button's width and its height, shrunk when too
/// long, and centred.
class MultilingualButton : public zo::detail::ButtonEx, public MultilingualText {
 public:
  using Loader = zo::ButtonLoader;

  static MultilingualButton* create();

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  void setText(const std::string& text) override;
  std::string getText() const override;
};
