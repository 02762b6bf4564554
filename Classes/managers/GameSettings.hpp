#pragma once

// The game's typed settings and counters, read with `zo::get<Item>()` and written with
// `zo::set<Item>(value)` (GPreferences keeps them). Item 17 does not exist. Item 4 has no writer
// through `zo::set`: its writers store the language code with `zo::detail::set0(4, "", code)`.

#include <zo/core/DataInfo.hpp>

#include <string>

using SoundEnabled = zo::DataInfo<0, bool>;
using MusicEnabled = zo::DataInfo<1, bool>;
using FirstLaunchGift = zo::DataInfo<2, bool>;
using GameServiceSignedIn = zo::DataInfo<3, bool>;
using LanguageSetting = zo::DataInfo<4, std::string>;
using LevelHintsUsed = zo::DataInfo<5, int>;
using LevelShufflesUsed = zo::DataInfo<6, int>;
using DailyHintAds = zo::DataInfo<7, int>;
using DailyShuffleAds = zo::DataInfo<8, int>;
using DailyHintAdsResetTime = zo::DataInfo<9, long>;
using DailyShuffleAdsResetTime = zo::DataInfo<10, long>;
using RatePromptDisabled = zo::DataInfo<11, bool>;
using LaunchCount = zo::DataInfo<12, int>;
using RatePromptCount = zo::DataInfo<13, int>;
using GameSceneCount = zo::DataInfo<14, int>;
using LastMatchTime = zo::DataInfo<15, long>;
using LuckyDealOffered = zo::DataInfo<16, bool>;
using LevelStartTime = zo::DataInfo<18, long>;
using WelcomeBackTime = zo::DataInfo<19, long>;
