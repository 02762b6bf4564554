package com.zo.sim;

import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.google.gson.JsonPrimitive;

import java.util.Map;
import java.util.Set;

/**
 * Which parts of which messages hold secrets (keys, tokens, user and device ids), and how they are
 * masked in everything the host prints or writes. The raw text stays in memory for transcriptRaw().
 */
final class Redaction {
    /** Messages that are secret as a whole. */
    private static final Set<String> WHOLE_MESSAGE =
            Set.of("IronSourceBridgeInitialize", "AppLovinBridgeInitialize", "AdjustBridgeSetPushToken");
    /** JSON members of the message that are secret. */
    private static final Map<String, Set<String>> MESSAGE_KEYS = Map.of(
            "AdjustBridgeInitialize", Set.of("token"),
            "AppsFlyerBridgeInitialize", Set.of("devKey"),
            "UnityAdsBridgeInitialize", Set.of("gameId"),
            "VungleBridgeInitialize", Set.of("appId"),
            "AdColonyBridgeInitialize", Set.of("appId"),
            "FacebookBridgeGraphRequest", Set.of("parameters"));
    /** Replies that are secret as a whole. */
    private static final Set<String> WHOLE_REPLY = Set.of("Platform_getDeviceId", "AdjustBridgeGetAdvertisingIdentifier",
            "AdjustBridgeGetDeviceIdentifier", "AppsFlyerBridgeGetDeviceId");
    /** JSON members of the reply that are secret. */
    private static final Map<String, Set<String>> REPLY_KEYS = Map.of(
            "FacebookBridgeGetAccessToken", Set.of("token", "userId", "applicationId"),
            "FacebookBridgeLogIn", Set.of("errorMessage"),
            "FacebookBridgeGraphRequest", Set.of("response"));

    private Redaction() {}

    /** "***" and the last four characters; "***" alone for eight characters or fewer. */
    static String mask(String secret) {
        if (secret == null) return null;
        return secret.length() <= 8 ? "***" : "***" + secret.substring(secret.length() - 4);
    }

    static boolean coversMessage(String tag) {
        return WHOLE_MESSAGE.contains(tag) || MESSAGE_KEYS.containsKey(tag);
    }

    static boolean coversReply(String tag) {
        return WHOLE_REPLY.contains(tag) || REPLY_KEYS.containsKey(tag);
    }

    /** The message of `tag` as it may be shown. */
    static String message(String tag, String text) {
        if (WHOLE_MESSAGE.contains(tag)) return mask(text);
        return maskKeys(text, MESSAGE_KEYS.get(tag));
    }

    /** The reply (or async answer) to a request of `tag` as it may be shown. */
    static String reply(String tag, String text) {
        if (WHOLE_REPLY.contains(tag)) return mask(text);
        return maskKeys(text, REPLY_KEYS.get(tag));
    }

    private static String maskKeys(String text, Set<String> keys) {
        if (keys == null || text == null) return text;
        JsonElement parsed = Json.parse(text);
        if (parsed == null || !parsed.isJsonObject()) return keys.isEmpty() ? text : mask(text);
        JsonObject object = parsed.getAsJsonObject();
        for (String key : keys) {
            if (object.has(key)) object.add(key, maskValue(object.get(key)));
        }
        return Json.write(object);
    }

    // Every leaf of a nested value is masked; the JSON stays valid.
    private static JsonElement maskValue(JsonElement value) {
        if (value.isJsonObject()) {
            JsonObject masked = new JsonObject();
            for (Map.Entry<String, JsonElement> entry : value.getAsJsonObject().entrySet()) {
                masked.add(entry.getKey(), maskValue(entry.getValue()));
            }
            return masked;
        }
        if (value.isJsonNull()) return value;
        return new JsonPrimitive(mask(value.isJsonPrimitive() ? value.getAsString() : Json.write(value)));
    }
}
