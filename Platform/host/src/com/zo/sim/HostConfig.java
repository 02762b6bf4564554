package com.zo.sim;

import com.google.gson.JsonElement;
import com.google.gson.JsonObject;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/** The host configuration: its defaults, merging, and the runner's validation. */
final class HostConfig {
    private static final String DEFAULTS = "{\"clock\":\"virtual\","
            + "\"platform\":{\"applicationId\":\"com.example.pairo\",\"applicationName\":\"Pairo Classic\","
            + "\"versionName\":\"1.0.0\",\"versionCode\":\"1\",\"isTablet\":false,\"density\":\"2\","
            + "\"viewSize\":{\"width\":960,\"height\":640},\"screenSize\":{\"width\":960,\"height\":640},"
            + "\"safeInset\":{\"left\":0,\"right\":0,\"top\":0,\"bottom\":0},\"screenDpi\":320.0,"
            + "\"connected\":true,\"latency\":0.0,\"deviceId\":\"sim-device-0001\","
            + "\"installReferrer\":\"utm_source=sim&utm_medium=desktop\",\"installedApps\":[],\"mail\":true},"
            + "\"ui\":{\"refuseRunOnMainThread\":false,\"holdDelayed\":false},"
            + "\"plugins\":{},\"script\":[]}";

    /** Top-level keys and the JSON type each must have. */
    private static final Map<String, String> KNOWN = Map.of("clock", "string", "transcript", "string", "record", "boolean",
            "recordLimit", "number", "platform", "object", "ui", "object", "plugins", "object", "adDefaults", "object", "script", "array");

    private HostConfig() {}

    static JsonObject defaults() {
        return Json.object(DEFAULTS);
    }

    /** `override` over `base`, objects merged member by member. */
    static JsonObject merge(JsonObject base, JsonObject override) {
        JsonObject result = base.deepCopy();
        for (Map.Entry<String, JsonElement> entry : override.entrySet()) {
            JsonElement current = result.get(entry.getKey());
            if (current != null && current.isJsonObject() && entry.getValue().isJsonObject()) {
                result.add(entry.getKey(), merge(current.getAsJsonObject(), entry.getValue().getAsJsonObject()));
            } else {
                result.add(entry.getKey(), entry.getValue().deepCopy());
            }
        }
        return result;
    }

    /** Problems of a configuration text: errors stop the runner, warnings are printed. */
    static List<String> check(String text, List<String> warnings) {
        List<String> errors = new ArrayList<>();
        JsonElement parsed = Json.parse(text);
        if (parsed == null || !parsed.isJsonObject()) {
            errors.add("the host configuration is not a JSON object");
            return errors;
        }
        for (Map.Entry<String, JsonElement> entry : parsed.getAsJsonObject().entrySet()) {
            String type = KNOWN.get(entry.getKey());
            if (type == null) {
                warnings.add("unknown key " + entry.getKey());
                continue;
            }
            JsonElement value = entry.getValue();
            boolean ok = switch (type) {
                case "string" -> value.isJsonPrimitive() && value.getAsJsonPrimitive().isString();
                case "object" -> value.isJsonObject();
                case "boolean" -> value.isJsonPrimitive() && value.getAsJsonPrimitive().isBoolean();
                case "number" -> value.isJsonPrimitive() && value.getAsJsonPrimitive().isNumber();
                default -> value.isJsonArray();
            };
            if (!ok) errors.add("key " + entry.getKey() + " must be a JSON " + type);
        }
        return errors;
    }
}
