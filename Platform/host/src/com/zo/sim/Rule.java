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
    // The rule's members, read once: a rule is matched against every message of its tags.
    private final boolean simulate;
    private final String fault;
    private final String reply;
    private final String text;
    private final String mode;
    private final Double delay;
    private final JsonArray events;

    Rule(JsonObject json) {
        this.tag = Json.string(json, "tag", null);
        this.prefix = Json.string(json, "prefix", null);
        this.times = (int) Json.number(json, "times", 1);
        this.simulate = Json.bool(json, "simulate", false);
        this.fault = Json.string(json, "fault", null);
        this.reply = json.has("reply") ? Json.string(json, "reply", "") : null;
        this.text = Json.string(json, "text", null);
        this.mode = Json.string(json, "mode", null);
        this.delay = json.has("delay") ? Json.number(json, "delay", 0) : null;
        JsonElement list = json.get("events");
        this.events = list != null && list.isJsonArray() ? list.getAsJsonArray().deepCopy() : new JsonArray();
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
        return simulate;
    }

    String fault() {
        return fault;
    }

    String reply(String matchedTag, String callbackTag) {
        return reply != null ? expand(reply, matchedTag, callbackTag) : null;
    }

    String text() {
        return text;
    }

    String mode() {
        return mode;
    }

    Double delay() {
        return delay;
    }

    JsonArray events() {
        return events;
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
