#pragma once

namespace engine {

class Ref;

/// A menu selector: a member of the target taking the sender.
using SEL_MenuHandler = void (Ref::*)(Ref*);

/// A "block" property whose selector was resolved.
struct BlockData {
  SEL_MenuHandler selMenuHandler = nullptr;
  Ref* target = nullptr;
};

}  // namespace engine
