#pragma once

#include <cstdint>

/// The languages of the game's texts.
enum class Language : std::int32_t { Vietnamese = 0, English = 1 };
