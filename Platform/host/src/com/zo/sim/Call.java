package com.zo.sim;

import com.google.gson.JsonObject;

/** One native-to-host message as a simulator sees it. */
public final class Call {
    /** The tag as sent. */
    public final String tag;
    /** The prefix that routed it (a plugin prefix, a per-ad prefix, or "Platform_"). */
    public final String prefix;
    /** The rest of the tag after the prefix (the verb, or the verb and an ad id). */
    public final String verb;
    /** The caller's message (for an async request: the request's "message"). */
    public final String message;
    /** The request's callback tag; null for a synchronous call. */
    public final String callbackTag;
    /** The fault a script rule asked for ("fail", ...), or null. */
    public final String fault;

    Call(String tag, String prefix, String message, String callbackTag, String fault) {
        this.tag = tag;
        this.prefix = prefix;
        this.verb = tag.substring(prefix.length());
        this.message = message;
        this.callbackTag = callbackTag;
        this.fault = fault;
    }

    public boolean isAsync() {
        return callbackTag != null;
    }

    /** The message parsed as a JSON object (empty when it is not one). */
    public JsonObject json() {
        return Json.object(message);
    }
}
