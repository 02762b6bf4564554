package com.zo.sim;

import com.google.gson.JsonArray;
import com.google.gson.JsonElement;
import com.google.gson.JsonObject;

/**
 * A scripted answer for matching tags: {"tag" | "prefix", "times" (default 1, 0 = for ever),
 * "reply", "fault", "text", "mode", "delay", "events": [{"tag", "message", "delay", "mode"}],
 * "simulate" (default false: the rule replaces the simulator)}. ${tag}, ${id}, ${prefix} and
 * ${callback_tag} expand to the matched values.
 */
final class Rule {
    final String tag;
    final String prefix;
    int times;
    final JsonObject json;

    Rule(JsonObject json) {
        this.json = json;
        this.tag = Json.string(json, "tag", null);
        this.prefix = Json.string(json, "prefix", null);
        this.times = (int) Json.number(json, "times", 1);
    }

    boolean matches(String candidate) {
        if (tag != null) return tag.equals(candidate);
        return prefix != null && candidate.startsWith(prefix);
    }

    /** Uses the rule once; true when it is spent. */
    boolean spend() {
        if (times == 0) return false;
        return --times == 0;
    }

    boolean simulate() {
        return Json.bool(json, "simulate", false);
    }

    String fault() {
        return Json.string(json, "fault", null);
    }

    String reply(String matchedTag, String callbackTag) {
        return json.has("reply") ? expand(Json.string(json, "reply", ""), matchedTag, callbackTag) : null;
    }

    String text() {
        return Json.string(json, "text", null);
    }

    String mode() {
        return Json.string(json, "mode", null);
    }

    Double delay() {
        return json.has("delay") ? Json.number(json, "delay", 0) : null;
    }

    JsonArray events() {
        JsonElement events = json.get("events");
        return events != null && events.isJsonArray() ? events.getAsJsonArray() : new JsonArray();
    }

    String expand(String text, String matchedTag, String callbackTag) {
        if (text == null || text.indexOf("${") < 0) return text;
        String matchedPrefix = prefix != null ? prefix : matchedTag;
        String id = matchedTag.substring(Math.min(matchedPrefix.length(), matchedTag.length()));
        return text.replace("${tag}", matchedTag)
                .replace("${prefix}", matchedPrefix)
                .replace("${id}", id)
                .replace("${callback_tag}", callbackTag == null ? "" : callbackTag);
    }
}
