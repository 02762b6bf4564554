/*
 * Checks which sound calls reach the engine's audio object under the stored sound and music
 * settings. Each test runs with a fresh store, whose defaults have both settings on, and compares
 * the calls recorded by the audio object. Playing and resuming need the setting on, while pausing
 * and stopping pass through only when it is off.
 */
#include "zo/data/DataFixture.hpp"

#include "managers/GPreferences.hpp"
#include "managers/GSoundMusic.hpp"
#include "managers/GameSettings.hpp"

#include <engine/AudioEngine.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Store final : GPreferences {};

class GSoundMusicTest : public datatest::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    store_ = std::make_unique<Store>();
    store_->initialize();
    // The audio object is shared by the whole process, so calls recorded by an earlier test are
    // dropped here.
    audio()->reset();
  }
  void TearDown() override {
    store_.reset();
    DataFixture::TearDown();
  }
  static engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
  static std::vector<std::string> calls() {
    std::vector<std::string> names;
    for (const auto& call : audio()->getCalls()) names.push_back(call.name);
    return names;
  }
  std::unique_ptr<Store> store_;
};

TEST_F(GSoundMusicTest, EffectsPlayOnlyWhileSoundIsOn) {
  auto* sound = GSoundMusic::getInstance();
  const unsigned int id = sound->playEffect("click.wav", false);
  EXPECT_NE(id, GSoundMusic::NoEffect);
  ASSERT_EQ(audio()->getCalls().size(), 1u);
  EXPECT_EQ(audio()->getCalls()[0].id, id);
  EXPECT_EQ(audio()->getCalls()[0].file, "click.wav");

  zo::set<SoundEnabled>(false);
  // The largest 32-bit unsigned value is returned in place of an effect id, and the call count
  // below stays at 1.
  EXPECT_EQ(sound->playEffect("click.wav", true), 4294967295u);
  EXPECT_EQ(sound->playEffectNotLoop(engine::Value("positive.wav")), 4294967295u);
  EXPECT_EQ(audio()->getCalls().size(), 1u);
}

TEST_F(GSoundMusicTest, PausesAndStopsActOnlyWhileTheirSettingIsOffAndResumesWhileOn) {
  auto* sound = GSoundMusic::getInstance();
  // Puts a file of that name into the test's package folder before the music is started.
  writeFile((dir_ / "package" / "background-music.mp3").string(), "music");
  audio()->playBackgroundMusic("background-music.mp3", true);
  // Forgets the play call, so that the lists below hold only what the wrapper caused.
  audio()->clearCalls();

  // Both settings on: pausing and stopping do nothing; resuming goes through.
  sound->stopBackgroundMusic();
  sound->pauseEverything();
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  sound->resumeEverything();
  EXPECT_EQ(calls(), (std::vector<std::string>{"resumeAllEffects", "resumeBackgroundMusic"}));

  audio()->clearCalls();
  zo::set<SoundEnabled>(false);
  zo::set<MusicEnabled>(false);
  // Resuming is tried first, while the music is still playing and both settings are off, and must
  // pass nothing on.
  sound->resumeEverything();
  EXPECT_TRUE(calls().empty());
  sound->pauseEverything();
  sound->stopBackgroundMusic();
  // The first two calls come from pausing everything, effects before music, and the third from
  // stopping the music.
  EXPECT_EQ(calls(), (std::vector<std::string>{"pauseAllEffects", "pauseBackgroundMusic", "stopBackgroundMusic"}));
  EXPECT_EQ(audio()->getBackgroundMusic(), "");
}

}  // namespace
