package com.zo.sim.plugins;

import com.google.gson.JsonArray;
import com.google.gson.JsonObject;
import com.zo.sim.Call;
import com.zo.sim.Json;
import com.zo.sim.PluginSim;

/**
 * The AppsFlyer attribution SDK. "Initialize" keeps the developer key (masked) and the iOS id;
 * events are kept while tracking runs (after "StartTracking", until "SetStopTracking" "true")
 * and dropped otherwise. "GetDeviceId" answers knob "deviceId". state(): {"log", "initialized",
 * "devKey", "iosAppId", "tracking", "debug", "events": [{"name", "values"}], "dropped"}.
 */
public final class AppsFlyerSim extends PluginSim {
    private String devKey;
    private String iosAppId;
    private boolean started;
    private boolean stopped;
    private boolean debug;
    private final JsonArray events = new JsonArray();
    private int dropped;

    public AppsFlyerSim() {
        super("AppsFlyer", "AppsFlyerBridge");
    }

    @Override
    protected String handle(Call call) {
        recordCall(call);
        switch (call.verb) {
            case "Initialize": {
                JsonObject request = call.json();
                synchronized (this) {
                    devKey = masked(Json.string(request, "devKey", ""));
                    iosAppId = Json.string(request, "iosAppId", null);
                }
                return "";
            }
            case "StartTracking":
                synchronized (this) {
                    started = devKey != null;
                }
                return "";
            case "SetStopTracking":
                synchronized (this) {
                    stopped = call.message.equals("true");
                }
                return "";
            case "SetDebugEnabled":
                synchronized (this) {
                    debug = call.message.equals("true");
                }
                return "";
            case "TrackEvent": {
                JsonObject request = call.json();
                JsonObject event = new JsonObject();
                event.addProperty("name", Json.string(request, "name", ""));
                event.add("values", Json.child(request, "values"));
                synchronized (this) {
                    if (started && !stopped) {
                        events.add(event);
                    } else {
                        ++dropped;
                    }
                }
                return "";
            }
            case "GetDeviceId":
                return knob("deviceId", "1700000000000-4242424242424242424");
            default:
                return "";
        }
    }

    @Override
    public synchronized JsonObject state() {
        JsonObject state = super.state();
        state.addProperty("initialized", devKey != null);
        if (devKey != null) state.addProperty("devKey", devKey);
        if (iosAppId != null) state.addProperty("iosAppId", iosAppId);
        state.addProperty("tracking", started && !stopped);
        state.addProperty("debug", debug);
        state.add("events", events.deepCopy());
        state.addProperty("dropped", dropped);
        return state;
    }

    @Override
    protected synchronized void onReset() {
        devKey = null;
        iosAppId = null;
        started = false;
        stopped = false;
        debug = false;
        while (events.size() > 0) events.remove(0);
        dropped = 0;
    }
}
