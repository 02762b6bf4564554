package com.zo.sim;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * What C++ tests and the desktop runner call to drive the host (tests/support/ScriptedHost mirrors
 * it). JSON travels as text.
 */
public final class HostControl {
    private HostControl() {}

    /** Once per process: the UI thread, the clock and the configuration. */
    public static void start(String configJson) {
        Host.get().start(configJson);
    }

    /**
     * Per test: drops deliveries, rules, transcript, violations and parked delayed calls; clock 0;
     * simulators back to their configured defaults. Added plugins and the activity stay.
     */
    public static void reset(String configJson) {
        Host.get().reset(configJson);
    }

    /** Merges knobs into a plugin's ("Platform" for the platform queries). */
    public static void configure(String plugin, String knobsJson) {
        Host.get().configure(plugin, knobsJson);
    }

    /** Adds a script rule (see Rule). */
    public static void script(String ruleJson) {
        Host.get().script(ruleJson);
    }

    /** A host event (or a reply under a callback tag): mode "queued", "inline", "ui" or "thread". */
    public static void send(String tag, String message, String mode, double delay) {
        Host.get().send(tag, message, mode, delay, "");
    }

    /** Advances the host clock and delivers what is due; returns how many deliveries ran. */
    public static int tick(double dt) {
        return Host.get().tick(dt);
    }

    /** Held deliveries whose tag starts with the text become due now; returns how many. */
    public static int release(String callbackTagOrPrefix) {
        return Host.get().release(callbackTagOrPrefix);
    }

    /** Fires a parked delayed main-thread callback (any order). */
    public static void fireDelayed(int id) {
        Host.get().fireDelayed(id);
    }

    public static String pending() {
        return Host.get().pending();
    }

    public static String state(String plugin) {
        return Host.get().state(plugin);
    }

    public static String violations() {
        return Host.get().violations();
    }

    /** The transcript from a sequence number on, secrets masked. */
    public static String transcript(long fromSeq) {
        return Host.get().transcript(fromSeq, false);
    }

    /** The same with secrets in the clear: for tests only, never printed. */
    public static String transcriptRaw(long fromSeq) {
        return Host.get().transcript(fromSeq, true);
    }

    /** The transcript as JSON lines, secrets masked. */
    public static String transcriptLines() {
        return String.join("\n", Host.get().transcriptLines());
    }

    /** Writes the masked transcript as JSON lines; false when the file cannot be written. */
    public static boolean writeTranscript(String path) {
        try {
            Files.writeString(Path.of(path), transcriptLines() + "\n", StandardCharsets.UTF_8);
            return true;
        } catch (IOException e) {
            return false;
        }
    }

    /**
     * Load for tests: `threads` fresh Java threads each send `messages` host messages under `tag`,
     * each message "<thread>:<index>", as fast as they can. Returns at once; the threads run on.
     */
    public static void flood(String tag, int threads, int messages) {
        for (int t = 0; t < threads; ++t) {
            final int sender = t;
            Thread thread = new Thread(() -> {
                for (int i = 0; i < messages; ++i) com.zo.PluginManagerKt.zo_callCppInternal(tag, sender + ":" + i);
            }, "host-flood" + t);
            thread.setDaemon(true);
            thread.start();
        }
    }

    /** The runner's check of a configuration file's text: "" when usable, else the errors. */
    public static String checkConfig(String configJson) {
        List<String> warnings = new ArrayList<>();
        List<String> errors = HostConfig.check(configJson, warnings);
        for (String warning : warnings) System.err.println("host configuration: " + warning);
        return String.join("; ", errors);
    }
}
