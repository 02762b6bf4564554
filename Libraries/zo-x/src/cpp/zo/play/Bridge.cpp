/*
 * Carries game-services calls to the host, picking each call's tag from one table and packing
 * named arguments as JSON objects. The sign-in query returns its answer directly, signing in and
 * out hand back tasks, and the remaining calls report no result. No sign-in state is kept here and
 * no call checks it first, so a caller that depends on it must ask `isLoggedIn()` itself.
 */
#include <zo/play/Bridge.hpp>

#include <zo/bridge/Calls.hpp>
#include <zo/core/TagTable.hpp>

namespace zo::play {
namespace {

// The verbs index `kTags`, so a new one needs an entry there too and belongs before `Count`, which
// equals the number of verbs (9) only while it stays last.
enum Verb : std::size_t {
  IsLoggedIn,
  LogIn,
  LogOut,
  ShowAchievements,
  IncrementAchievement,
  UnlockAchievement,
  ShowLeaderboard,
  ShowAllLeaderboards,
  SubmitScore,
  Count
};
const core::TagTable<Verb> kTags{
    "PlayBridge",
    {
        {IsLoggedIn, "IsLoggedIn"},
        {LogIn, "LogIn"},
        {LogOut, "LogOut"},
        {ShowAchievements, "ShowAchievements"},
        {IncrementAchievement, "IncrementAchievement"},
        {UnlockAchievement, "UnlockAchievement"},
        {ShowLeaderboard, "ShowLeaderboard"},
        {ShowAllLeaderboards, "ShowAllLeaderboards"},
        {SubmitScore, "SubmitScore"},
    },
};

}  // namespace

bool Bridge::isLoggedIn() const { return bridge::sendBool(bridge_, kTags[IsLoggedIn], ""); }

core::Task<bool> Bridge::logIn(bool silently) {
  return bridge::asyncBool(bridge_, kTags[LogIn], bridge::compact({{"silently", silently}}));
}

core::Task<bool> Bridge::logOut() { return bridge::asyncBool(bridge_, kTags[LogOut], ""); }

void Bridge::showAchievements() { bridge::sendVoid(bridge_, kTags[ShowAchievements], ""); }

void Bridge::incrementAchievement(const std::string& achievementId, double increment) {
  bridge::sendJson(bridge_, kTags[IncrementAchievement], {{"achievement_id", achievementId}, {"increment", increment}});
}

void Bridge::unlockAchievement(const std::string& achievementId) {
  bridge::sendJson(bridge_, kTags[UnlockAchievement], {{"achievement_id", achievementId}});
}

void Bridge::showLeaderboard(const std::string& leaderboardId) {
  bridge::sendJson(bridge_, kTags[ShowLeaderboard], {{"leaderboard_id", leaderboardId}});
}

void Bridge::showAllLeaderboards() { bridge::sendVoid(bridge_, kTags[ShowAllLeaderboards], ""); }

void Bridge::submitScore(const std::string& leaderboardId, std::int64_t score) {
  bridge::sendJson(bridge_, kTags[SubmitScore], {{"leaderboard_id", leaderboardId}, {"score", score}});
}

}  // namespace zo::play
