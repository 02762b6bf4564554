#pragma once

#include <cstdint>

namespace zo::facebook {

/// What `shareContent` shares from its url; sent as a JSON integer.
enum class ShareType : std::int32_t {
  Link = 0,
  Photo = 1,
  Video = 2,
};

}  // namespace zo::facebook
