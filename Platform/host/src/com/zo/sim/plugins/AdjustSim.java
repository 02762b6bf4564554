package com.zo.sim.plugins;

import com.google.gson.JsonArray;
import com.google.gson.JsonObject;
import com.zo.sim.Call;
import com.zo.sim.Json;
import com.zo.sim.PluginSim;

/**
 * The Adjust attribution SDK. "Initialize" keeps the settings (the app token masked); tracking
 * is on until "SetEnabled" "false". "TrackEvent" counts the event token while initialised and
 * enabled, and drops it otherwise. "GetAdvertisingIdentifier" answers knob "advertisingId"
 * after knob "delay" [0.1] ("" for a "fail" rule); "GetDeviceIdentifier" answers knob
 * "deviceId". state(): {"log", "initialized", "settings": {"environment",
 * "eventBufferingEnabled", "logLevel", "token"}, "enabled", "pushToken", "events": [...],
 * "dropped"}.
 */
public final class AdjustSim extends PluginSim {
    private JsonObject settings;
    private boolean enabled = true;
    private String pushToken;
    private final JsonArray events = new JsonArray();
    private int dropped;

    public AdjustSim() {
        super("Adjust", 0.1, "AdjustBridge");
    }

    @Override
    protected String handle(Call call) {
        recordCall(call);
        switch (call.verb) {
            case "Initialize": {
                JsonObject shown = call.json();
                shown.addProperty("token", masked(Json.string(shown, "token", "")));
                synchronized (this) {
                    settings = shown;
                }
                return "";
            }
            case "SetEnabled":
                synchronized (this) {
                    enabled = call.message.equals("true");
                }
                return "";
            case "SetPushToken":
                synchronized (this) {
                    pushToken = masked(call.message);
                }
                return "";
            case "TrackEvent":
                synchronized (this) {
                    if (settings != null && enabled) {
                        events.add(call.message);
                    } else {
                        ++dropped;
                    }
                }
                return "";
            case "GetAdvertisingIdentifier":
                return "fail".equals(call.fault) ? "" : knob("advertisingId", "38400000-8cf0-11bd-b23e-10b96e4ef00d");
            case "GetDeviceIdentifier":
                return knob("deviceId", "adjust-device-5a1f07c3");
            default:
                return "";
        }
    }

    @Override
    public synchronized JsonObject state() {
        JsonObject state = super.state();
        state.addProperty("initialized", settings != null);
        if (settings != null) state.add("settings", settings.deepCopy());
        state.addProperty("enabled", enabled);
        if (pushToken != null) state.addProperty("pushToken", pushToken);
        state.add("events", events.deepCopy());
        state.addProperty("dropped", dropped);
        return state;
    }

    @Override
    protected synchronized void onReset() {
        settings = null;
        enabled = true;
        pushToken = null;
        while (events.size() > 0) events.remove(0);
        dropped = 0;
    }
}
