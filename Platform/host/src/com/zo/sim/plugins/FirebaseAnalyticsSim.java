package com.zo.sim.plugins;

import com.google.gson.JsonArray;
import com.google.gson.JsonObject;
import com.zo.sim.Call;
import com.zo.sim.Json;
import com.zo.sim.PluginSim;

/**
 * The analytics SDK: "Initialize" answers "true" after 0.1 s (knobs: "initialize" the reply text,
 * "silent" true for no answer at all, "delay"; a "fail" rule answers "false"); screens, user
 * properties and events are recorded.
 * state(): {"log", "screens": [...], "events": [{"name", "parameters"}], "userProperties": {...}}.
 */
public final class FirebaseAnalyticsSim extends PluginSim {
    private final JsonArray screens = new JsonArray();
    private final JsonArray events = new JsonArray();
    private final JsonObject userProperties = new JsonObject();

    public FirebaseAnalyticsSim() {
        super("FirebaseAnalytics", 0.1, "FirebaseAnalyticsBridge");
    }

    @Override
    protected String handle(Call call) {
        JsonObject entry = new JsonObject();
        entry.addProperty("op", call.verb);
        entry.addProperty("message", call.message);
        record(entry);
        switch (call.verb) {
            case "Initialize":
                if (knobBool("silent", false)) return null;
                return "fail".equals(call.fault) ? "false" : knob("initialize", "true");
            case "TrackScreen":
                synchronized (this) {
                    screens.add(call.message);
                }
                return "";
            case "LogEvent": {
                JsonObject request = call.json();
                JsonObject event = new JsonObject();
                event.addProperty("name", Json.string(request, "name", ""));
                event.add("parameters", Json.child(request, "parameters"));
                synchronized (this) {
                    events.add(event);
                }
                return "";
            }
            case "SetUserProperty": {
                JsonObject request = call.json();
                synchronized (this) {
                    userProperties.addProperty(Json.string(request, "key", ""), Json.string(request, "value", ""));
                }
                return "";
            }
            default:
                return "";
        }
    }

    @Override
    public synchronized JsonObject state() {
        JsonObject state = super.state();
        state.add("screens", screens.deepCopy());
        state.add("events", events.deepCopy());
        state.add("userProperties", userProperties.deepCopy());
        return state;
    }

    @Override
    protected synchronized void onReset() {
        while (screens.size() > 0) screens.remove(0);
        while (events.size() > 0) events.remove(0);
        for (String key : userProperties.keySet().toArray(new String[0])) userProperties.remove(key);
    }
}
