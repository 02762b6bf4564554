package com.zo.sim.plugins;

import com.google.gson.JsonArray;
import com.google.gson.JsonObject;
import com.zo.sim.Call;
import com.zo.sim.Json;
import com.zo.sim.PluginSim;

/**
 * Game services. Signed out at first (knob "signedIn"). "LogIn" answers after 0.3 s (knob
 * "delay") by knob "logIn": "accept" (default: "true", signed in), "refuse" or "cancel" ("false"),
 * "never" (no answer); a "fail" rule refuses. "LogOut" answers "true" and signs out. Screens, scores and achievement
 * increments are recorded. state(): {"log", "signedIn", "shown": [...], "achievements": {id: sum},
 * "unlocked": [...], "scores": {leaderboard: best}}.
 */
public final class PlaySim extends PluginSim {
    private Boolean signedIn;
    private final JsonArray shown = new JsonArray();
    private final JsonObject achievements = new JsonObject();
    private final JsonArray unlocked = new JsonArray();
    private final JsonObject scores = new JsonObject();

    public PlaySim() {
        super("Play", "PlayBridge");
    }

    private synchronized boolean isSignedIn() {
        if (signedIn == null) signedIn = knobBool("signedIn", false);
        return signedIn;
    }

    private synchronized void setSignedIn(boolean value) {
        signedIn = value;
    }

    @Override
    protected String handle(Call call) {
        JsonObject request = call.json();
        JsonObject entry = new JsonObject();
        entry.addProperty("op", call.verb);
        entry.addProperty("message", call.message);
        record(entry);
        switch (call.verb) {
            case "IsLoggedIn":
                return Boolean.toString(isSignedIn());
            case "LogIn": {
                String mode = "fail".equals(call.fault) ? "refuse" : knob("logIn", "accept");
                if (mode.equals("never")) return null;
                boolean accepted = mode.equals("accept");
                if (accepted) setSignedIn(true);
                return Boolean.toString(accepted);
            }
            case "LogOut":
                setSignedIn(false);
                return "true";
            case "ShowAchievements":
            case "ShowAllLeaderboards":
                synchronized (this) {
                    shown.add(call.verb);
                }
                return "";
            case "ShowLeaderboard":
                synchronized (this) {
                    shown.add(call.verb + ":" + Json.string(request, "leaderboard_id", ""));
                }
                return "";
            case "IncrementAchievement": {
                String id = Json.string(request, "achievement_id", "");
                double increment = Json.number(request, "increment", 0);
                synchronized (this) {
                    achievements.addProperty(id, Json.number(achievements, id, 0) + increment);
                }
                return "";
            }
            case "UnlockAchievement":
                synchronized (this) {
                    unlocked.add(Json.string(request, "achievement_id", ""));
                }
                return "";
            case "SubmitScore": {
                String board = Json.string(request, "leaderboard_id", "");
                // A score that is not a JSON number reads as 0 instead of failing the call.
                long score = request.has("score") && request.get("score").isJsonPrimitive()
                        && request.get("score").getAsJsonPrimitive().isNumber() ? request.get("score").getAsLong() : 0;
                synchronized (this) {
                    if (!scores.has(board) || scores.get(board).getAsLong() < score) scores.addProperty(board, score);
                }
                return "";
            }
            default:
                return "";
        }
    }

    @Override
    protected double answerDelay(Call call) {
        return call.verb.equals("LogIn") ? knobNumber("delay", 0.3) : 0;
    }

    @Override
    public synchronized JsonObject state() {
        JsonObject state = super.state();
        state.addProperty("signedIn", isSignedIn());
        state.add("shown", shown.deepCopy());
        state.add("achievements", achievements.deepCopy());
        state.add("unlocked", unlocked.deepCopy());
        state.add("scores", scores.deepCopy());
        return state;
    }

    @Override
    protected synchronized void onReset() {
        signedIn = null;
        while (shown.size() > 0) shown.remove(0);
        while (unlocked.size() > 0) unlocked.remove(0);
        for (String key : achievements.keySet().toArray(new String[0])) achievements.remove(key);
        for (String key : scores.keySet().toArray(new String[0])) scores.remove(key);
    }
}
