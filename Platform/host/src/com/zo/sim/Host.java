package com.zo.sim;

import com.google.gson.JsonArray;
import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.google.gson.stream.JsonReader;
import com.google.gson.stream.JsonToken;
import com.zo.PluginManagerKt;
import com.zo.ThreadKt;

import java.io.IOException;
import java.io.StringReader;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * The simulated host: the router of native-to-host messages by tag prefix, the UI thread, the host
 * clock and its deliveries, the recorder and the plugin simulators. One per JVM.
 *
 * Rules: nothing here blocks waiting for the engine thread; no lock is held while a native method
 * runs (an inline delivery re-enters zo_staticCall).
 */
public final class Host {
    static final List<String> PLUGIN_NAMES = List.of("AdColony", "AdMob", "Adjust", "AppLovin", "AppsFlyer",
            "Facebook", "FacebookAds", "FirebaseAnalytics", "FirebaseCrashlytics", "FirebasePerformance",
            "FirebaseRemoteConfig", "IronSource", "Notification", "Play", "UnityAds", "Vungle");
    /** Each plugin's own tag prefix: its name and "Bridge". */
    private static final List<String> PLUGIN_PREFIXES = PLUGIN_NAMES.stream().map(name -> name + "Bridge").toList();
    private static final String NON_BMP = "\uD83D\uDE00";
    private static final Host INSTANCE = new Host();

    private final Object lock = new Object();
    private final Recorder recorder = new Recorder();
    private final Deliveries deliveries = new Deliveries();
    private UiThread ui;
    private final HostActivity activity = new HostActivity();
    private final PlatformSim platform = new PlatformSim();
    // Added plugins by name, with their add count; simulators of plugins used without being added.
    private final Map<String, PluginSim> plugins = new LinkedHashMap<>();
    private final Map<String, Integer> addCounts = new HashMap<>();
    private final Map<String, PluginSim> strays = new HashMap<>();
    private final List<Rule> rules = new ArrayList<>();
    // Each distinct violation once, in the order first seen (a repeated fault does not pile up).
    private final Set<String> violations = new LinkedHashSet<>();
    // Async requests not yet answered: callback tag -> request tag.
    private final Map<String, String> unanswered = new LinkedHashMap<>();
    private final Set<Integer> parkedDelayed = new LinkedHashSet<>();
    private JsonObject config = HostConfig.defaults();
    private Object storedActivity;
    // Written under the lock, read without it (every message reads it).
    private volatile double clock;
    private boolean initialized;
    private boolean started;

    private Host() {}

    public static Host get() {
        return INSTANCE;
    }

    /** Whether the calling thread is the simulated UI thread. */
    public boolean isUiThread() {
        return ui().isCurrent();
    }

    UiThread ui() {
        synchronized (lock) {
            if (ui == null) ui = new UiThread();
            return ui;
        }
    }

    HostActivity activity() {
        return activity;
    }

    JsonObject config() {
        synchronized (lock) {
            return config.deepCopy();
        }
    }

    double now() {
        return clock;
    }

    // A knob of the "ui" section, read in place: the configuration is replaced whole by reset()
    // and never changed, so the main-thread requests copy none of it.
    private boolean uiKnob(String name) {
        synchronized (lock) {
            return Json.bool(Json.child(config, "ui"), name, false);
        }
    }

    void violation(String text) {
        synchronized (lock) {
            violations.add(text);
        }
    }

    // ---- HostControl ---------------------------------------------------------------------------

    void start(String configJson) {
        synchronized (lock) {
            if (started) {
                violations.add("start called twice");
                return;
            }
            started = true;
        }
        ui();
        reset(configJson);
    }

    void reset(String configJson) {
        JsonObject merged = HostConfig.merge(HostConfig.defaults(), Json.object(configJson));
        List<PluginSim> all = new ArrayList<>();
        synchronized (lock) {
            config = merged;
            clock = 0;
            rules.clear();
            violations.clear();
            unanswered.clear();
            parkedDelayed.clear();
            deliveries.clear();
            recorder.clear();
            // A transcript file is the whole run's record; otherwise the newest entries are enough.
            int defaultLimit = merged.has("transcript") ? 0 : Recorder.DEFAULT_LIMIT;
            recorder.keep(Json.bool(merged, "record", true), (int) Json.number(merged, "recordLimit", defaultLimit));
            for (JsonElement rule : jsonArray(merged.get("script"))) {
                if (rule.isJsonObject()) rules.add(new Rule(rule.getAsJsonObject()));
            }
            all.addAll(plugins.values());
            all.addAll(strays.values());
        }
        HostActivity.setScreenDpi((float) Json.number(Json.child(merged, "platform"), "screenDpi", 320.0));
        platform.reset(Json.child(merged, "platform"));
        for (PluginSim sim : all) sim.reset(knobsFor(merged, sim.name()));
    }

    void configure(String plugin, String knobsJson) {
        PluginSim sim = plugin.equals("Platform") ? platform : simulator(plugin);
        if (sim == null && PLUGIN_NAMES.contains(plugin)) {
            // Not added yet: the simulator is made now and keeps the knobs until it is added.
            PluginSim made = instantiate(plugin);
            made.reset(knobsFor(config(), plugin));
            synchronized (lock) {
                sim = strays.computeIfAbsent(plugin, name -> made);
            }
        }
        if (sim != null) sim.merge(Json.object(knobsJson));
    }

    void script(String ruleJson) {
        synchronized (lock) {
            rules.add(new Rule(Json.object(ruleJson)));
        }
    }

    /** A host event or reply under `tag` after `delay` host seconds ("inline" delivers now). */
    void send(String tag, String message, String mode, double delay, String plugin) {
        String requestTag = unansweredTag(tag);
        schedule(tag, message, mode == null ? "queued" : mode, delay, false, requestTag != null ? "reply" : "event", plugin,
                requestTag);
    }

    int tick(double dt) {
        double now;
        synchronized (lock) {
            clock += dt;
            now = clock;
        }
        return deliveries.runDue(now);
    }

    int release(String prefix) {
        return deliveries.release(prefix, now());
    }

    void fireDelayed(int id) {
        synchronized (lock) {
            if (!parkedDelayed.remove(id)) {
                violations.add("fireDelayed: no parked id " + id);
                return;
            }
        }
        ui().post(() -> callDelayed(id));
    }

    String pending() {
        JsonObject result = new JsonObject();
        synchronized (lock) {
            result.add("callbacks", stringArray(unanswered.keySet()));
            JsonArray delayed = new JsonArray();
            for (int id : parkedDelayed) delayed.add(id);
            result.add("delayed", delayed);
        }
        result.add("held", stringArray(deliveries.keys(true)));
        result.add("queued", stringArray(deliveries.keys(false)));
        return Json.write(result);
    }

    String state(String plugin) {
        PluginSim sim = plugin.equals("Platform") ? platform : simulator(plugin);
        JsonObject state = sim == null ? new JsonObject() : sim.state();
        synchronized (lock) {
            state.addProperty("added", addCounts.getOrDefault(plugin, 0));
        }
        return Json.write(state);
    }

    String violations() {
        synchronized (lock) {
            return Json.write(stringArray(violations));
        }
    }

    String transcript(long fromSeq, boolean raw) {
        return recorder.json(fromSeq, raw);
    }

    List<String> transcriptLines() {
        return recorder.lines();
    }

    // ---- the library's calls -------------------------------------------------------------------

    public void initializePlugins(String version) {
        JsonObject entry = recorder.add(now(), "jni", "zo_staticInitializePlugins", "");
        Recorder.put(entry, "message", version);
        synchronized (lock) {
            initialized = true;
        }
    }

    public void setActivity(Object object) {
        JsonObject entry = recorder.add(now(), "jni", "zo_staticSetActivity", "");
        Recorder.put(entry, "message", object == null ? "null" : object.getClass().getSimpleName());
        synchronized (lock) {
            storedActivity = object;
        }
    }

    public Object getActivity() {
        recorder.add(now(), "jni", "zo_staticGetActivity", "");
        synchronized (lock) {
            return storedActivity;
        }
    }

    public void setLogLevel(int priority) {
        Recorder.put(recorder.add(now(), "jni", "zo_staticSetLogLevel", ""), "message", Integer.toString(priority));
    }

    public void addPlugin(String name) {
        Recorder.put(recorder.add(now(), "jni", "zo_staticAddPlugin", ""), "message", name);
        if (!PLUGIN_NAMES.contains(name)) violation("unknown plugin " + name);
        PluginSim created = null;
        synchronized (lock) {
            addCounts.merge(name, 1, Integer::sum);
            if (!plugins.containsKey(name)) {
                PluginSim sim = strays.remove(name);
                if (sim == null) sim = created = instantiate(name);
                plugins.put(name, sim);
            }
        }
        if (created != null) created.reset(knobsFor(config(), name));
    }

    public void removePlugin(String name) {
        Recorder.put(recorder.add(now(), "jni", "zo_staticRemovePlugin", ""), "message", name);
        synchronized (lock) {
            int count = addCounts.getOrDefault(name, 0) - 1;
            if (count < 0) {
                violations.add("removePlugin of a plugin not added: " + name);
                return;
            }
            addCounts.put(name, count);
            if (count == 0) plugins.remove(name);
        }
    }

    public boolean runOnMainThread() {
        boolean refuse = uiKnob("refuseRunOnMainThread");
        Recorder.put(recorder.add(now(), "jni", "zo_runOnMainThread", ""), "reply", Boolean.toString(!refuse));
        if (refuse) return false;
        ui().post(ThreadKt::zo_runOnMainThreadCallback);
        return true;
    }

    public void runOnMainThreadDelayed(int id, float seconds) {
        JsonObject entry = recorder.add(now(), "jni", "zo_runOnMainThreadDelayed", "");
        Recorder.put(entry, "id", id);
        Recorder.put(entry, "seconds", seconds);
        boolean hold = uiKnob("holdDelayed");
        if (hold) {
            synchronized (lock) {
                parkedDelayed.add(id);
            }
            return;
        }
        deliveries.add(now() + seconds, "ui", "delayed:" + id, () -> callDelayed(id), false);
    }

    private void callDelayed(int id) {
        ThreadKt.zo_runOnMainThreadDelayedCallback(id);
        Recorder.put(recorder.add(now(), "h2n", "zo_runOnMainThreadDelayedCallback", ""), "id", id);
    }

    /** Every native-to-host message: record, match a script rule, route by prefix, answer. */
    public String staticCall(String tag, String message) {
        tag = tag == null ? "" : tag;
        message = message == null ? "" : message;
        String callbackTag = null;
        String inner = message;
        String[] request = asyncRequest(tag, message);
        if (request != null) {
            callbackTag = request[0];
            inner = request[1];
        }
        Rule rule;
        PluginSim sim;
        String prefix;
        JsonObject entry = recorder.add(now(), "n2h", callbackTag != null ? "async" : "sync", tag);
        Recorder.put(entry, "message", message);
        if (callbackTag != null) {
            Recorder.put(entry, "callback_tag", callbackTag);
            Recorder.put(entry, "inner", inner);
        }
        synchronized (lock) {
            if (!initialized) violations.add("message before initialize-plugins: " + tag);
            if (callbackTag != null) unanswered.put(callbackTag, tag);
            rule = takeRule(tag);
            Route route = route(tag);
            sim = route.sim;
            prefix = route.prefix;
            if (route.violation != null) violations.add(route.violation);
        }
        Recorder.put(entry, "plugin", sim == null ? "" : sim.name());
        String fault = rule == null ? null : rule.fault();
        Call call = new Call(tag, prefix == null ? "" : prefix, inner, callbackTag, fault);

        // A rule's reply replaces the simulator; without one the simulator answers.
        final String scripted = rule != null ? rule.reply(tag, callbackTag) : null;
        String answer = scripted;
        if (answer == null || rule.simulate()) {
            String simulated = sim == null ? "" : sim.handle(call);
            if (answer == null) answer = simulated;
        }
        if ("fail".equals(fault) && scripted == null && !rule.simulate()) answer = "false";
        if ("malformed".equals(fault)) answer = rule.text() != null ? rule.text() : malformed(answer);
        if ("nonBmp".equals(fault) && answer != null) answer = answer + NON_BMP;
        if ("null".equals(fault)) answer = callbackTag == null ? null : "";
        String mode = rule != null && rule.mode() != null ? rule.mode() : sim == null ? "queued" : sim.deliveryMode();
        if ("inline".equals(fault)) mode = "inline";
        double delay = rule != null && rule.delay() != null ? rule.delay() : sim == null ? 0 : sim.answerDelay(call);
        if (rule != null) followUps(rule, tag, callbackTag, sim);

        if ("throw".equals(fault)) {
            Recorder.put(entry, "reply", "throw");
            throw new RuntimeException("sim fault");
        }
        if (callbackTag == null) {
            Recorder.put(entry, "reply", answer);
            return answer;
        }
        Recorder.put(entry, "mode", mode);
        if (answer != null && !"never".equals(fault)) {
            boolean hold = "hold".equals(fault);
            String plugin = sim == null ? "" : sim.name();
            schedule(callbackTag, answer, mode, delay, hold, "reply", plugin, tag);
            if ("twice".equals(fault)) schedule(callbackTag, answer, mode, delay, hold, "reply", plugin, tag);
        }
        return "";
    }

    private void followUps(Rule rule, String tag, String callbackTag, PluginSim sim) {
        for (JsonElement element : rule.events()) {
            if (!element.isJsonObject()) continue;
            JsonObject event = element.getAsJsonObject();
            String eventTag = rule.expand(Json.string(event, "tag", ""), tag, callbackTag);
            String eventMessage = rule.expand(Json.string(event, "message", ""), tag, callbackTag);
            String mode = Json.string(event, "mode", sim == null ? "queued" : sim.deliveryMode());
            schedule(eventTag, eventMessage, mode, Json.number(event, "delay", 0), false, "event", sim == null ? "" : sim.name(),
                    null);
        }
    }

    // `requestTag`: the tag of the request a reply answers (null for an event), fixed when the
    // delivery is made, so that a reply delivered twice is still known, and masked, as a reply.
    private void schedule(String tag, String message, String mode, double delay, boolean hold, String kind, String plugin,
            String requestTag) {
        Runnable deliver = () -> deliver(tag, message, kind, plugin, mode, requestTag);
        if ("inline".equals(mode) && !hold) {
            deliver.run();
            return;
        }
        deliveries.add(now() + delay, mode, tag, deliver, hold);
    }

    private void deliver(String tag, String message, String kind, String plugin, String mode, String requestTag) {
        PluginManagerKt.zo_callCppInternal(tag, message);
        synchronized (lock) {
            unanswered.remove(tag);
        }
        JsonObject entry = recorder.add(now(), "h2n", kind, tag);
        Recorder.put(entry, "message", message);
        Recorder.put(entry, "plugin", plugin);
        Recorder.put(entry, "mode", mode);
        if (requestTag != null) Recorder.put(entry, "request_tag", requestTag);
    }

    private String unansweredTag(String tag) {
        synchronized (lock) {
            return unanswered.get(tag);
        }
    }

    private Rule takeRule(String tag) {
        for (int i = 0; i < rules.size(); ++i) {
            Rule rule = rules.get(i);
            if (rule.matches(tag)) {
                if (rule.spend()) rules.remove(i);
                return rule;
            }
        }
        return null;
    }

    private static final class Route {
        PluginSim sim;
        String prefix;
        String violation;
    }

    // "Platform_" first, then the longest prefix of an added plugin, then a plugin that was not
    // added (answered, and a violation), else nothing.
    private Route route(String tag) {
        Route route = new Route();
        if (tag.startsWith("Platform_")) {
            route.sim = platform;
            route.prefix = "Platform_";
            return route;
        }
        for (PluginSim sim : plugins.values()) {
            for (String prefix : sim.prefixes()) {
                if (tag.startsWith(prefix) && (route.prefix == null || prefix.length() > route.prefix.length())) {
                    route.sim = sim;
                    route.prefix = prefix;
                }
            }
        }
        if (route.sim != null) return route;
        for (int i = 0; i < PLUGIN_NAMES.size(); ++i) {
            String prefix = PLUGIN_PREFIXES.get(i);
            if (tag.startsWith(prefix) && (route.prefix == null || prefix.length() > route.prefix.length())) {
                route.sim = strays.computeIfAbsent(PLUGIN_NAMES.get(i), this::instantiate);
                route.prefix = prefix;
            }
        }
        route.violation = route.sim != null ? "tag of a plugin not added: " + tag : "no route for tag " + tag;
        return route;
    }

    private PluginSim simulator(String name) {
        synchronized (lock) {
            PluginSim sim = plugins.get(name);
            return sim != null ? sim : strays.get(name);
        }
    }

    /** com.zo.sim.plugins.<name>Sim when it exists, otherwise a simulator that answers "". */
    private PluginSim instantiate(String name) {
        try {
            Class<?> type = Class.forName("com.zo.sim.plugins." + name + "Sim");
            return (PluginSim) type.getDeclaredConstructor().newInstance();
        } catch (ClassNotFoundException e) {
            return new GenericPluginSim(name);
        } catch (ReflectiveOperationException | ClassCastException e) {
            violations.add("cannot make the simulator of " + name + ": " + e);
            return new GenericPluginSim(name);
        }
    }

    private static JsonObject knobsFor(JsonObject config, String name) {
        return Json.child(Json.child(config, "plugins"), name);
    }

    private static final String REQUEST_HEAD = "{\"callback_tag\":\"";
    private static final String REQUEST_MIDDLE = "\",\"message\":\"";

    // {"callback_tag": tag + digits, "message": text}: the library's asynchronous request. This runs
    // for every message, so the library's own compact form is read directly; any other object with
    // a "callback_tag" goes through the JSON reader. {callback tag, message}, or null for a
    // message that is no request.
    private static String[] asyncRequest(String tag, String message) {
        String[] fast = message.startsWith(REQUEST_HEAD) ? compactRequest(tag, message) : null;
        if (fast != null) return fast;
        if (!message.startsWith("{") || !message.contains("\"callback_tag\"")) return null;
        return readRequest(tag, message);
    }

    // The compact form: {"callback_tag":"<tag><digits>","message":"<JSON string body>"}. Null
    // whenever the text is anything else, so that the JSON reader decides.
    private static String[] compactRequest(String tag, String message) {
        int at = REQUEST_HEAD.length();
        if (!message.startsWith(tag, at)) return null;
        int digits = at + tag.length();
        int end = digits;
        while (end < message.length() && message.charAt(end) >= '0' && message.charAt(end) <= '9') ++end;
        if (end == digits || !message.startsWith(REQUEST_MIDDLE, end) || !message.endsWith("\"}")) return null;
        int bodyStart = end + REQUEST_MIDDLE.length();
        int bodyEnd = message.length() - 2;
        if (bodyEnd < bodyStart) return null;
        // Decoded in place in one array of the body's characters: no escape makes text longer.
        char[] body = new char[bodyEnd - bodyStart];
        message.getChars(bodyStart, bodyEnd, body, 0);
        int length = 0;
        for (int i = 0; i < body.length; ++i) {
            char c = body[i];
            if (c == '"' || c < 0x20) return null;
            if (c != '\\') {
                body[length++] = c;
                continue;
            }
            if (++i >= body.length) return null;
            switch (body[i]) {
                case '"': body[length++] = '"'; break;
                case '\\': body[length++] = '\\'; break;
                case '/': body[length++] = '/'; break;
                case 'b': body[length++] = '\b'; break;
                case 'f': body[length++] = '\f'; break;
                case 'n': body[length++] = '\n'; break;
                case 'r': body[length++] = '\r'; break;
                case 't': body[length++] = '\t'; break;
                case 'u': {
                    if (i + 4 >= body.length) return null;
                    int code = 0;
                    for (int k = i + 1; k <= i + 4; ++k) {
                        int digit = hexDigit(body[k]);
                        if (digit < 0) return null;
                        code = code * 16 + digit;
                    }
                    body[length++] = (char) code;
                    i += 4;
                    break;
                }
                default:
                    return null;
            }
        }
        return new String[] {message.substring(at, end), new String(body, 0, length)};
    }

    private static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Any other text that starts like a request, read with the JSON library.
    private static String[] readRequest(String tag, String message) {
        String callbackTag = null;
        String inner = null;
        try (JsonReader reader = new JsonReader(new StringReader(message))) {
            reader.beginObject();
            int members = 0;
            while (reader.hasNext()) {
                String name = reader.nextName();
                if (reader.peek() != JsonToken.STRING) return null;
                if (name.equals("callback_tag")) callbackTag = reader.nextString();
                else if (name.equals("message")) inner = reader.nextString();
                else return null;
                ++members;
            }
            reader.endObject();
            if (members != 2 || reader.peek() != JsonToken.END_DOCUMENT) return null;
        } catch (IOException | RuntimeException e) {
            return null;
        }
        if (callbackTag == null || inner == null || !callbackTag.startsWith(tag) || callbackTag.length() == tag.length()) {
            return null;
        }
        for (int i = tag.length(); i < callbackTag.length(); ++i) {
            char c = callbackTag.charAt(i);
            if (c < '0' || c > '9') return null;
        }
        return new String[] {callbackTag, inner};
    }

    private static String malformed(String answer) {
        if ("true".equals(answer) || "false".equals(answer)) return "TRUE";
        if (answer != null && answer.startsWith("{")) return "{oops";
        if (answer != null && !answer.isEmpty() && answer.chars().allMatch(c -> c == '-' || c == '.' || Character.isDigit(c))) {
            return "abc";
        }
        return "{oops";
    }

    private static JsonArray jsonArray(JsonElement element) {
        return element != null && element.isJsonArray() ? element.getAsJsonArray() : new JsonArray();
    }

    private static JsonArray stringArray(Iterable<String> values) {
        JsonArray array = new JsonArray();
        for (String value : values) array.add(value);
        return array;
    }
}
