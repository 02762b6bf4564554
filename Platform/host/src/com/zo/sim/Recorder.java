package com.zo.sim;

import com.google.gson.JsonArray;
import com.google.gson.JsonObject;

import java.util.ArrayDeque;
import java.util.Iterator;
import java.util.ArrayList;
import java.util.List;

/**
 * The ordered transcript of everything that crosses the host: messages in both directions and the
 * JNI calls. Entries keep the raw text; transcript() masks secrets, transcriptRaw() does not.
 * It keeps the newest `limit` entries (a run of a million calls would otherwise hold every one):
 * older ones are dropped and counted.
 */
final class Recorder {
    /** The entries kept when the configuration sets no limit and asks for no transcript file. */
    static final int DEFAULT_LIMIT = 10_000;

    private final ArrayDeque<JsonObject> entries = new ArrayDeque<>();
    private long nextSeq = 0;
    private int limit = DEFAULT_LIMIT;
    private long dropped = 0;
    // Read without the lock: when off, a message costs no locking here.
    private volatile boolean keeping = true;

    /**
     * Whether entries are kept (the configuration's "record", true by default; off for benchmarks)
     * and how many of the newest (0: every one).
     */
    synchronized void keep(boolean on, int newestLimit) {
        keeping = on;
        limit = Math.max(0, newestLimit);
        while (limit > 0 && entries.size() > limit) drop();
    }

    private void drop() {
        entries.removeFirst();
        ++dropped;
    }

    /** Appends an entry (seq, t and thread filled in) and returns it; null when not keeping. */
    JsonObject add(double time, String dir, String kind, String tag) {
        if (!keeping) return null;
        synchronized (this) {
            return addKept(time, dir, kind, tag);
        }
    }

    private JsonObject addKept(double time, String dir, String kind, String tag) {
        if (!keeping) return null;
        JsonObject entry = new JsonObject();
        entry.addProperty("seq", nextSeq++);
        entry.addProperty("t", time);
        entry.addProperty("dir", dir);
        entry.addProperty("kind", kind);
        entry.addProperty("tag", tag);
        entry.addProperty("thread", Thread.currentThread().getName());
        entry.addProperty("ui", Host.get().ui().isCurrent());
        if (limit > 0 && entries.size() >= limit) drop();
        entries.addLast(entry);
        return entry;
    }

    /** Sets a member of an entry that add() returned (nothing when it kept none). */
    static void put(JsonObject entry, String key, String value) {
        if (entry != null) entry.addProperty(key, value);
    }

    static void put(JsonObject entry, String key, Number value) {
        if (entry != null) entry.addProperty(key, value);
    }

    static void put(JsonObject entry, String key, Boolean value) {
        if (entry != null) entry.addProperty(key, value);
    }

    synchronized void clear() {
        entries.clear();
        dropped = 0;
    }

    synchronized String json(long fromSeq, boolean raw) {
        // Sequence numbers grow along the deque: walk back from the newest to the first asked
        // for, so a runner that asks for the new entries after every frame pays for those only.
        ArrayDeque<JsonObject> newer = new ArrayDeque<>();
        for (Iterator<JsonObject> it = entries.descendingIterator(); it.hasNext();) {
            JsonObject entry = it.next();
            if (entry.get("seq").getAsLong() < fromSeq) break;
            newer.addFirst(entry);
        }
        JsonArray array = new JsonArray();
        for (JsonObject entry : newer) array.add(raw ? entry.deepCopy() : redacted(entry));
        return Json.write(array);
    }

    /**
     * One line per entry, redacted, for the runner's transcript; when older entries were dropped,
     * a first line {"dropped": count} says so.
     */
    synchronized List<String> lines() {
        List<String> lines = new ArrayList<>();
        if (dropped > 0) {
            JsonObject note = new JsonObject();
            note.addProperty("dropped", dropped);
            lines.add(Json.write(note));
        }
        for (JsonObject entry : entries) lines.add(Json.write(redacted(entry)));
        return lines;
    }

    private static JsonObject redacted(JsonObject entry) {
        JsonObject copy = entry.deepCopy();
        String tag = Json.string(entry, "tag", "");
        String requestTag = Json.string(entry, "request_tag", tag);
        boolean reply = "reply".equals(Json.string(entry, "kind", ""));
        // A message under a callback tag whose request is no longer awaited (a late or repeated
        // answer) is still an answer to that request: callback tags are the request's tag and digits.
        if ("h2n".equals(Json.string(entry, "dir", "")) && !entry.has("request_tag")) {
            String stripped = withoutTrailingDigits(tag);
            if (!stripped.equals(tag) && Redaction.coversReply(stripped)) {
                requestTag = stripped;
                reply = true;
            }
        }
        boolean changed = false;
        if (Redaction.coversMessage(requestTag) && !reply) {
            if (entry.has("inner")) {
                // An async request: the secret is inside the request's "message" text.
                String inner = Redaction.message(requestTag, Json.string(entry, "inner", ""));
                JsonObject request = new JsonObject();
                request.addProperty("callback_tag", Json.string(entry, "callback_tag", ""));
                request.addProperty("message", inner);
                copy.addProperty("inner", inner);
                copy.addProperty("message", Json.write(request));
            } else if (entry.has("message")) {
                copy.addProperty("message", Redaction.message(requestTag, Json.string(entry, "message", "")));
            }
            changed = true;
        }
        if (Redaction.coversReply(requestTag)) {
            if (entry.has("reply")) {
                copy.addProperty("reply", Redaction.reply(requestTag, Json.string(entry, "reply", "")));
                changed = true;
            }
            if (reply && entry.has("message")) {
                copy.addProperty("message", Redaction.reply(requestTag, Json.string(entry, "message", "")));
                changed = true;
            }
        }
        copy.addProperty("redacted", changed);
        return copy;
    }

    private static String withoutTrailingDigits(String tag) {
        int end = tag.length();
        while (end > 0 && tag.charAt(end - 1) >= '0' && tag.charAt(end - 1) <= '9') --end;
        return tag.substring(0, end);
    }
}
