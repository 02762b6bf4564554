package com.zo.sim.plugins;

import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.google.gson.JsonPrimitive;
import com.zo.sim.Call;
import com.zo.sim.Json;
import com.zo.sim.PluginSim;

import java.math.BigDecimal;

/**
 * The remote-configuration SDK. The server's values are knob "remote" (an object, {} by default).
 * "Initialize" as the other SDKs (knobs "initialize", "delay" [0.1] for every answer). "Fetch"
 * answers a status, knob "fetch": "success" (0: the server's values are fetched), "failure" (1),
 * "throttled" (2) or "never"; a "fail" rule answers 1. "Activate" makes the fetched values the
 * active ones and answers "true" when that changed them. The getters read the active value, then
 * the default, then nothing ("false", "0", "0.0", ""), converted as the SDK does: a text that
 * holds a number reads as that number, any other value as 0. state(): {"log", "settings",
 * "defaults", "fetched", "active", "fetches"}.
 */
public final class FirebaseRemoteConfigSim extends PluginSim {
    private JsonObject settings = new JsonObject();
    private JsonObject defaults = new JsonObject();
    private JsonObject fetched;
    private JsonObject active = new JsonObject();
    private int fetches;

    public FirebaseRemoteConfigSim() {
        super("FirebaseRemoteConfig", 0.1, "FirebaseRemoteConfigBridge");
    }

    @Override
    protected String handle(Call call) {
        recordCall(call);
        switch (call.verb) {
            case "Initialize":
                return initializeAnswer(call);
            case "SetSettings":
                synchronized (this) {
                    settings = call.json();
                }
                return "";
            case "SetDefaults":
                synchronized (this) {
                    defaults = Json.child(call.json(), "defaults");
                }
                return "";
            case "Fetch":
                return fetch(call);
            case "Activate":
                synchronized (this) {
                    if (fetched == null || fetched.equals(active)) return "false";
                    active = fetched;
                    return "true";
                }
            case "GetBool": {
                JsonPrimitive value = lookUp(call.message);
                return Boolean.toString(value != null && (value.isBoolean() ? value.getAsBoolean()
                        : value.isString() && value.getAsString().equalsIgnoreCase("true")));
            }
            case "GetLong": {
                BigDecimal number = number(lookUp(call.message));
                return Long.toString(number == null ? 0 : number.longValue());
            }
            case "GetDouble": {
                BigDecimal number = number(lookUp(call.message));
                return Double.toString(number == null ? 0 : number.doubleValue());
            }
            case "GetString": {
                JsonPrimitive value = lookUp(call.message);
                return value == null ? "" : value.getAsString();
            }
            default:
                return "";
        }
    }

    private String fetch(Call call) {
        String mode = "fail".equals(call.fault) ? "failure" : knob("fetch", "success");
        synchronized (this) {
            ++fetches;
            switch (mode) {
                case "never":
                    return null;
                case "success":
                    fetched = Json.child(knobs(), "remote");
                    return "0";
                case "throttled":
                    return "2";
                default:
                    return "1";
            }
        }
    }

    private synchronized JsonPrimitive lookUp(String key) {
        JsonElement value = active.has(key) ? active.get(key) : defaults.get(key);
        return value != null && value.isJsonPrimitive() ? value.getAsJsonPrimitive() : null;
    }

    private static BigDecimal number(JsonPrimitive value) {
        if (value == null || value.isBoolean()) return null;
        try {
            return value.isNumber() ? value.getAsBigDecimal() : new BigDecimal(value.getAsString().trim());
        } catch (NumberFormatException e) {
            return null;
        }
    }

    @Override
    public synchronized JsonObject state() {
        JsonObject state = super.state();
        state.add("settings", settings.deepCopy());
        state.add("defaults", defaults.deepCopy());
        if (fetched != null) state.add("fetched", fetched.deepCopy());
        state.add("active", active.deepCopy());
        state.addProperty("fetches", fetches);
        return state;
    }

    @Override
    protected synchronized void onReset() {
        settings = new JsonObject();
        defaults = new JsonObject();
        fetched = null;
        active = new JsonObject();
        fetches = 0;
    }
}
