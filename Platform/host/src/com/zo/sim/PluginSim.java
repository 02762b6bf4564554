package com.zo.sim;

import com.google.gson.JsonArray;
import com.google.gson.JsonObject;

import java.util.Collections;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/**
 * Base of every simulated SDK plugin. A simulator for plugin N is the class
 * com.zo.sim.plugins.NSim with a public no-argument constructor; the host finds it by reflection
 * when the library adds plugin N. It declares the tag prefixes it answers, answers synchronous
 * calls and asynchronous requests in handle(), sends host events with sendEvent(), reads its knobs
 * (the "plugins"/N object of the host configuration, changed by HostControl.configure) and keeps a
 * structured log that tests read with HostControl.state(N).
 *
 * Methods run on whichever thread sent the message (the engine thread in the game). The host holds
 * none of its locks while it calls handle(), so a simulator guards its own state.
 */
public abstract class PluginSim {
    private final String name;
    // Read by the router for every message, added to rarely: readers take no lock and no copy.
    private final CopyOnWriteArrayList<String> prefixes = new CopyOnWriteArrayList<>();
    private final JsonArray log = new JsonArray();
    private JsonObject knobs = new JsonObject();
    private final double answerDelay;

    protected PluginSim(String name, String... prefixes) {
        this(name, 0, prefixes);
    }

    /**
     * A simulator whose asynchronous answers take `answerDelay` host seconds unless its knob
     * "delay" says otherwise.
     */
    protected PluginSim(String name, double answerDelay, String... prefixes) {
        this.name = name;
        this.answerDelay = answerDelay;
        Collections.addAll(this.prefixes, prefixes);
    }

    public final String name() {
        return name;
    }

    /** The tag prefixes this simulator answers (read-only); the router picks the longest match. */
    public final List<String> prefixes() {
        return Collections.unmodifiableList(prefixes);
    }

    /** Adds a prefix at run time (per-ad tags, traces). */
    protected final void addPrefix(String prefix) {
        prefixes.addIfAbsent(prefix);
    }

    /**
     * The reply of a synchronous call, or the answer of an asynchronous request (call.isAsync()).
     * Null means no answer at all. The default answers "".
     */
    protected String handle(Call call) {
        return "";
    }

    /**
     * Host seconds before an asynchronous answer is delivered: knob "delay", else the delay the
     * simulator was made with (0 unless it names one).
     */
    protected double answerDelay(Call call) {
        return knobNumber("delay", answerDelay);
    }

    /** How answers and events travel: knob "delivery" ("queued", "inline", "ui", "thread"). */
    protected String deliveryMode() {
        return knob("delivery", "queued");
    }

    /** A host event under `tag`, delivered after `delay` host seconds in this simulator's mode. */
    protected final void sendEvent(String tag, String message, double delay) {
        Host.get().send(tag, message, deliveryMode(), delay, name);
    }

    protected final synchronized JsonObject knobs() {
        return knobs.deepCopy();
    }

    protected final synchronized String knob(String key, String fallback) {
        return Json.string(knobs, key, fallback);
    }

    protected final synchronized double knobNumber(String key, double fallback) {
        return Json.number(knobs, key, fallback);
    }

    protected final synchronized boolean knobBool(String key, boolean fallback) {
        return Json.bool(knobs, key, fallback);
    }

    /** The whole host configuration (for shared sections such as "adDefaults"). */
    protected final JsonObject hostConfig() {
        return Host.get().config();
    }

    /** Appends one entry to this simulator's log. */
    protected final synchronized void record(JsonObject entry) {
        log.add(entry);
    }

    /**
     * Appends {"op": the verb, "message": the message as it may be shown} (secrets masked as in the
     * transcript) to this simulator's log and returns the entry, for more fields.
     */
    protected final JsonObject recordCall(Call call) {
        JsonObject entry = new JsonObject();
        entry.addProperty("op", call.verb);
        entry.addProperty("message", Redaction.message(call.tag, call.message));
        record(entry);
        return entry;
    }

    /** A secret as a state or a log may show it: "***" and its last four characters. */
    protected static String masked(String secret) {
        return Redaction.mask(secret);
    }

    /**
     * The answer to an SDK's "Initialize": knob "initialize" (the reply text, "true" by default;
     * "never" for no answer at all); a "fail" rule answers "false".
     */
    protected final String initializeAnswer(Call call) {
        if ("fail".equals(call.fault)) return "false";
        String answer = knob("initialize", "true");
        return answer.equals("never") ? null : answer;
    }

    /** What HostControl.state(name) answers: {"log": [...]} plus whatever a subclass adds. */
    public synchronized JsonObject state() {
        JsonObject state = new JsonObject();
        state.add("log", log.deepCopy());
        return state;
    }

    /** Back to the configured defaults (HostControl.reset); the log is emptied. */
    protected void onReset() {}

    final synchronized void configure(JsonObject configured) {
        knobs = configured.deepCopy();
    }

    final synchronized void merge(JsonObject more) {
        for (var entry : more.entrySet()) knobs.add(entry.getKey(), entry.getValue());
    }

    final void reset(JsonObject configured) {
        synchronized (this) {
            knobs = configured.deepCopy();
            while (log.size() > 0) log.remove(0);
        }
        onReset();
    }
}
