package com.zo.sim;

import com.google.gson.JsonArray;
import com.google.gson.JsonElement;
import com.google.gson.JsonObject;

import java.util.ArrayList;
import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Function;

/**
 * The ad state machine every simulated ad network shares: ads created, loading, loaded, showing,
 * visible, placed and sized, and the outcome events the library waits for, after host-clock
 * delays and with the fault knobs below. A network adds its own bridge verbs (addVerb: a table of
 * verbs and answers; a verb it does not know is a violation) and says how its events are named
 * (Signals); ads reached through per-ad tags (prefix + suffix + id) are
 * routed here by their prefix (addAdPrefix). What several networks share is answered here: the
 * "Initialize" verb (initialize, answered after "initDelay"), the ads the host makes by id on a
 * "Create..." verb (addHostAd) with their "GetBannerAdSize" and "DestroyAd", and ads made on the
 * first message that names them (findOrCreate).
 *
 * Knobs, read per ad from the plugin's "ads"/<id> object, then the plugin's knobs, then the host
 * configuration's "adDefaults", then the default in brackets:
 *   initialize ["true"], initDelay [0.2]; create [accept | refuse]; bannerSize [good | malformed];
 *   load [fill | nofill | never], loadDelay [0.5]; show [reward | noreward | fail | never],
 *   showDuration [1.0], clickBeforeClose [false]; bannerRefresh [0: N resends "loaded" every N s];
 *   delivery [queued | inline | ui | thread].
 * A script rule with "simulate": true passes its fault to the ad: "fail" (no fill, or a failed
 * show), "never" (no outcome), "twice" (the outcome twice), "malformed" (the outcome's body "{oops").
 *
 * State changes when its event is due on the host clock, not when the event is scheduled, so a
 * query between the two still sees the old state.
 */
public abstract class AdNetworkSim extends PluginSim {
    public enum Kind { BANNER, NATIVE, APP_OPEN, INTERSTITIAL, REWARDED_INTERSTITIAL, REWARDED }

    /** The per-ad tag suffixes, in the library's order. */
    public static final List<String> SUFFIXES = List.of("_isLoaded_", "_load_", "_onLoaded_", "_onFailedToLoad_",
            "_show_", "_onFailedToShow_", "_onClicked_", "_onClosed_", "_getPosition_", "_setPosition_", "_getSize_",
            "_setSize_", "_isVisible_", "_setVisible_", "_createInternalAd_", "_destroyInternalAd_");
    /** Suffixes the library builds but never sends. */
    private static final List<String> UNSENT = List.of("_getPosition_", "_getSize_", "_isVisible_",
            "_createInternalAd_", "_destroyInternalAd_");
    private static final int REFRESHES = 50;

    /** One host event: a tag and its message. */
    public record Event(String tag, String message) {}

    /** How a network names the outcome events of its ads; null where the network has no such event. */
    public interface Signals {
        Event loaded(AdState ad);
        Event failedToLoad(AdState ad);
        Event clicked(AdState ad);
        Event closed(AdState ad, boolean rewarded);
        Event failedToShow(AdState ad);
    }

    /**
     * The events of the networks that name their placements in JSON bodies: "<prefix>OnClosed"
     * {"ad_id", "rewarded"} and "<prefix>OnFailedToShow" {"ad_id", "message"}; the network names
     * its load and click events.
     */
    protected abstract static class PlacementSignals implements Signals {
        private final String prefix;

        protected PlacementSignals(String prefix) {
            this.prefix = prefix;
        }

        public Event closed(AdState ad, boolean rewarded) {
            return adIdEvent(prefix + "OnClosed", ad, "rewarded", rewarded);
        }

        public Event failedToShow(AdState ad) {
            return adIdEvent(prefix + "OnFailedToShow", ad, "message", "Show failed");
        }
    }

    /** The events of ads addressed by per-ad tags. */
    public static final Signals PER_AD_TAGS = new Signals() {
        public Event loaded(AdState ad) {
            return new Event(ad.prefix + "_onLoaded_" + ad.id, "");
        }

        public Event failedToLoad(AdState ad) {
            return new Event(ad.prefix + "_onFailedToLoad_" + ad.id, "{\"code\":3,\"message\":\"No fill\"}");
        }

        public Event clicked(AdState ad) {
            return new Event(ad.prefix + "_onClicked_" + ad.id, "");
        }

        public Event closed(AdState ad, boolean rewarded) {
            // Rewarded kinds tell the reward in the close text; the others close with "".
            return new Event(ad.prefix + "_onClosed_" + ad.id, ad.rewarded() ? Boolean.toString(rewarded) : "");
        }

        public Event failedToShow(AdState ad) {
            return new Event(ad.prefix + "_onFailedToShow_" + ad.id, "{\"code\":1,\"message\":\"Show failed\"}");
        }
    };

    private final Map<String, Kind> adPrefixes = new LinkedHashMap<>();
    // The network's own bridge verbs, and how each is answered.
    private final Map<String, Function<Call, String>> verbs = new LinkedHashMap<>();
    // The "Create..." verbs of ads made on the host by id, and what each makes.
    private final Map<String, HostAd> hostAds = new LinkedHashMap<>();
    private int rectangleCode = -1;
    private final Map<String, AdState> ads = new LinkedHashMap<>();
    // State changes waiting for their host time, in the order they were scheduled.
    private final List<Change> changes = new ArrayList<>();

    private record Change(double due, Runnable apply) {}

    private record HostAd(Kind kind, String prefix) {}

    protected AdNetworkSim(String name, String... bridgePrefixes) {
        super(name, bridgePrefixes);
    }

    /** Routes the per-ad tags of `prefix` to ads of `kind`. */
    private synchronized void addAdPrefix(String prefix, Kind kind) {
        adPrefixes.put(prefix, kind);
        addPrefix(prefix);
    }

    /**
     * Ads of `kind` made on the host by id with the bridge verb `createVerb` ("true" when made), then
     * reached through their per-ad tags of `prefix`. A banner's or native ad's request is {"adId",
     * "adSize"} or {"adId", ...}; the others send the id alone. With any such ad the network also
     * answers "GetBannerAdSize" and "DestroyAd".
     */
    protected final synchronized void addHostAd(String createVerb, String prefix, Kind kind) {
        hostAds.put(createVerb, new HostAd(kind, prefix));
        addAdPrefix(prefix, kind);
    }

    /** The banner size code that is the network's rectangle (300 x 250); the others are 320 x 50. */
    protected final synchronized void setRectangleCode(int code) {
        rectangleCode = code;
    }

    /** The naming of this network's events; per-ad tags unless a network says otherwise. */
    protected Signals signals() {
        return PER_AD_TAGS;
    }

    /** A bridge verb of the network and its answer (null: never answered). */
    protected final synchronized void addVerb(String verb, Function<Call, String> answer) {
        verbs.put(verb, answer);
    }

    /** "Has...": what the host answers for the ad that `ad` names (knob "has"). */
    protected final void addHasVerb(String verb, Function<Call, AdState> ad) {
        addVerb(verb, call -> hasAnswer(ad.apply(call)));
    }

    /** "Load...": a load of the ad that `ad` names, answered with "" (the outcome is an event). */
    protected final void addLoadVerb(String verb, Function<Call, AdState> ad) {
        addVerb(verb, call -> {
            load(ad.apply(call), call);
            return "";
        });
    }

    /** "Show...": a show of the ad that `ad` names, answered with "" (the outcome is an event). */
    protected final void addShowVerb(String verb, Function<Call, AdState> ad) {
        addVerb(verb, call -> {
            show(ad.apply(call), call);
            return "";
        });
    }

    /** The rewarded placement whose id is the call's message, made by the first call naming it. */
    protected final AdState placement(Call call) {
        return findOrCreate(call.message, Kind.REWARDED);
    }

    /** A verb answered with "" once `op` (with `id`, or null) is in the simulator's log. */
    protected final void addLoggedVerb(String verb, String op, Function<Call, String> id) {
        addVerb(verb, call -> {
            log(op, id != null ? id.apply(call) : null);
            return "";
        });
    }

    @Override
    protected final String handle(Call call) {
        settle();
        Kind kind;
        boolean hostAdVerb;
        synchronized (this) {
            kind = adPrefixes.get(call.prefix);
            hostAdVerb = !hostAds.isEmpty()
                    && (hostAds.containsKey(call.verb) || call.verb.equals("GetBannerAdSize") || call.verb.equals("DestroyAd"));
        }
        if (kind != null) return handlePerAd(call);
        if (call.verb.equals("Initialize")) return initialize(call);
        if (hostAdVerb) return handleHostAd(call);
        Function<Call, String> answer;
        synchronized (this) {
            answer = verbs.get(call.verb);
        }
        if (answer == null) {
            violation("unknown " + name() + " tag " + call.tag);
            return "";
        }
        return answer.apply(call);
    }

    /** The network's "Initialize": recorded, then answered (knob "initialize"; null: never). */
    protected String initialize(Call call) {
        log("initialize", null);
        return initializeAnswer();
    }

    /** "Initialize" is answered after "initDelay"; every other request at once. */
    @Override
    protected double answerDelay(Call call) {
        return call.verb.equals("Initialize") ? initializeDelay() : 0;
    }

    private String handleHostAd(Call call) {
        if (call.verb.equals("GetBannerAdSize")) {
            int rectangle;
            synchronized (this) {
                rectangle = rectangleCode;
            }
            return bannerSize(parseCode(call.message), rectangle);
        }
        if (call.verb.equals("DestroyAd")) return destroyOnHost(call.message);
        HostAd made;
        synchronized (this) {
            made = hostAds.get(call.verb);
        }
        if (made.kind() == Kind.BANNER || made.kind() == Kind.NATIVE) {
            JsonObject request = call.json();
            int code = made.kind() == Kind.BANNER ? (int) Json.number(request, "adSize", 0) : 0;
            return createOnHost(Json.string(request, "adId", ""), made.kind(), made.prefix(), code);
        }
        return createOnHost(call.message, made.kind(), made.prefix(), 0);
    }

    // ---- the state machine, for every addressing style ----------------------------------------

    /** Makes (or replaces) the ad of `id`. */
    private synchronized AdState create(String id, Kind kind, String prefix, int sizeCode) {
        AdState ad = new AdState(id, kind, prefix, sizeCode);
        ads.put(id, ad);
        JsonObject entry = entry("create", id);
        entry.addProperty("kind", kind.name().toLowerCase());
        record(entry);
        return ad;
    }

    private synchronized AdState find(String id) {
        return ads.get(id);
    }

    /** The ad of `id`, made (reached through bridge tags) by the first message that names it. */
    protected final synchronized AdState findOrCreate(String id, Kind kind) {
        AdState ad = find(id);
        return ad != null ? ad : create(id, kind, null, 0);
    }

    /** Forgets the ad; false when there is none. */
    protected final synchronized boolean destroy(String id) {
        record(entry("destroy", id));
        return ads.remove(id) != null;
    }

    protected final synchronized boolean isLoaded(AdState ad) {
        return ad.loaded && !ad.showing;
    }

    /** A load request: after "loadDelay" the ad is loaded (and says so) or reports no fill. */
    protected final void load(AdState ad, Call call) {
        load(ad, call.fault, 0);
    }

    /**
     * A load the host starts by itself `after` host seconds (networks whose SDK keeps an ad
     * ready without being asked): the same outcomes, with no script rule's fault.
     */
    protected final void loadBySelf(AdState ad, double after) {
        load(ad, null, after);
    }

    private void load(AdState ad, String fault, double after) {
        String outcome = adKnob(ad, "load", "fill");
        if ("fail".equals(fault)) outcome = "nofill";
        if ("never".equals(fault)) outcome = "never";
        double delay = after + number(ad, "loadDelay", 0.5);
        synchronized (this) {
            ++ad.loads;
            record(entry("load", ad.id));
            if (ad.loading || "never".equals(outcome)) {
                // One load at a time; a load that never ends keeps the ad loading.
                ad.loading = true;
                return;
            }
            ad.loading = true;
        }
        boolean fill = "fill".equals(outcome);
        later(delay, () -> {
            ad.loading = false;
            if (fill) {
                // A fresh ad: whatever was on screen before is over.
                ad.loaded = true;
                ad.showing = false;
            }
        });
        emit(fill ? signals().loaded(ad) : signals().failedToLoad(ad), delay, fault);
        double refresh = number(ad, "bannerRefresh", 0);
        if (fill && refresh > 0 && ad.kind == Kind.BANNER) {
            for (int k = 1; k <= REFRESHES; ++k) emit(signals().loaded(ad), delay + k * refresh, null);
        }
    }

    /** How a load started now would end: "fill", "nofill" or "never" (knob "load"). */
    protected final String loadOutcome(AdState ad, Call call) {
        if ("fail".equals(call.fault)) return "nofill";
        if ("never".equals(call.fault)) return "never";
        return adKnob(ad, "load", "fill");
    }

    /** Host seconds a load of the ad takes (knob "loadDelay"). */
    protected final double loadDelay(AdState ad) {
        return number(ad, "loadDelay", 0.5);
    }

    /** Host seconds a show of the ad lasts (knob "showDuration"). */
    protected final double showDuration(AdState ad) {
        return number(ad, "showDuration", 1.0);
    }

    /** A show request: after "showDuration" an optional click, then one close or show failure. */
    protected final void show(AdState ad, Call call) {
        String outcome = adKnob(ad, "show", "reward");
        if ("fail".equals(call.fault)) outcome = "fail";
        if ("never".equals(call.fault)) outcome = "never";
        double duration = number(ad, "showDuration", 1.0);
        boolean showable;
        synchronized (this) {
            ++ad.shows;
            record(entry("show", ad.id));
            showable = ad.loaded && !ad.showing;
            if (showable) {
                ad.loaded = false;
                ad.showing = true;
            }
        }
        if (!showable) {
            // Nothing to show: the network's show failure (or its close, where it has no such event).
            Event failure = signals().failedToShow(ad);
            emit(failure != null ? failure : signals().closed(ad, false), 0, call.fault);
            return;
        }
        if ("never".equals(outcome)) return;
        if (bool(ad, "clickBeforeClose", false)) emit(signals().clicked(ad), duration, null);
        later(duration, () -> ad.showing = false);
        Event failure = signals().failedToShow(ad);
        Event end = "fail".equals(outcome) ? (failure != null ? failure : signals().closed(ad, false))
                : signals().closed(ad, "reward".equals(outcome));
        emit(end, duration, call.fault);
    }

    /** The {"height","width"} reply for a banner size code at the configured density. */
    private String bannerSize(int code, int rectangleCode) {
        if ("malformed".equals(adKnob(null, "bannerSize", "good"))) return "oops";
        double density = density();
        boolean rectangle = code == rectangleCode;
        JsonObject size = new JsonObject();
        size.addProperty("height", (int) Math.round((rectangle ? 250 : 50) * density));
        size.addProperty("width", (int) Math.round((rectangle ? 300 : 320) * density));
        return Json.write(size);
    }

    /** The platform's density, as the library reads it; 2 when it is not a number. */
    protected final double density() {
        try {
            return Double.parseDouble(Json.string(Json.child(hostConfig(), "platform"), "density", "2").trim());
        } catch (NumberFormatException e) {
            return 2;
        }
    }

    /**
     * The initialise answer and its delay (knobs "initialize" and "initDelay"): the knob's text,
     * or no answer at all for "never".
     */
    protected final String initializeAnswer() {
        String answer = adKnob(null, "initialize", "true");
        return "never".equals(answer) ? null : answer;
    }

    protected final double initializeDelay() {
        return number(null, "initDelay", 0.2);
    }

    /**
     * A "Create..." of an ad the host makes by id: "true" and the ad (a fresh one when the id
     * held another kind), or "false" with knob "create" = "refuse".
     */
    private String createOnHost(String id, Kind kind, String prefix, int sizeCode) {
        if ("refuse".equals(adKnob(null, "create", "accept"))) {
            log("createRefused", id);
            return "false";
        }
        AdState existing = find(id);
        if (existing == null || existing.kind != kind) create(id, kind, prefix, sizeCode);
        return "true";
    }

    /** A "DestroyAd": "true" when the ad existed, or "false" with knob "destroy" = "refuse". */
    private String destroyOnHost(String id) {
        if ("refuse".equals(adKnob(null, "destroy", "accept"))) {
            log("destroyRefused", id);
            return "false";
        }
        return Boolean.toString(destroy(id));
    }

    /**
     * What a "Has..." query answers (knob "has": "auto" from the state, or "true" / "false"
     * whatever the state).
     */
    protected final String hasAnswer(AdState ad) {
        String forced = adKnob(ad, "has", "auto");
        if ("true".equals(forced) || "false".equals(forced)) return forced;
        return Boolean.toString(ad != null && isLoaded(ad));
    }

    /** A banner size code sent as decimal text; -1 when it is not one. */
    private static int parseCode(String text) {
        try {
            return Integer.parseInt(text.trim());
        } catch (NumberFormatException e) {
            return -1;
        }
    }

    /** An event of the networks that name their ads in their events: {"ad_id", and one member}. */
    protected static Event adIdEvent(String tag, AdState ad, String key, String value) {
        JsonObject body = adIdBody(ad);
        body.addProperty(key, value);
        return new Event(tag, Json.write(body));
    }

    protected static Event adIdEvent(String tag, AdState ad, String key, boolean value) {
        JsonObject body = adIdBody(ad);
        body.addProperty(key, value);
        return new Event(tag, Json.write(body));
    }

    /** {"ad_id"} alone. */
    protected static Event adIdEvent(String tag, AdState ad) {
        return new Event(tag, Json.write(adIdBody(ad)));
    }

    private static JsonObject adIdBody(AdState ad) {
        JsonObject body = new JsonObject();
        body.addProperty("ad_id", ad.id);
        return body;
    }

    /** Records a breach of the host contract (HostControl.violations). */
    protected final void violation(String text) {
        Host.get().violation(text);
    }

    protected final void log(String op, String id) {
        record(entry(op, id));
    }

    // ---- per-ad tags ---------------------------------------------------------------------------

    private String handlePerAd(Call call) {
        String suffix = null;
        for (String candidate : SUFFIXES) {
            if (call.verb.startsWith(candidate)) suffix = candidate;
        }
        if (suffix == null) {
            violation("unknown per-ad tag " + call.tag);
            return "";
        }
        String id = call.verb.substring(suffix.length());
        AdState ad = find(id);
        if (ad == null || !call.prefix.equals(ad.prefix)) {
            violation("per-ad tag of an ad the host did not create: " + call.tag);
            return suffix.equals("_isLoaded_") ? "false" : "";
        }
        if (UNSENT.contains(suffix)) violation("the library never sends " + call.tag);
        switch (suffix) {
            case "_isLoaded_":
                return Boolean.toString(isLoaded(ad));
            case "_load_":
                load(ad, call);
                return "";
            case "_show_":
                show(ad, call);
                return "";
            case "_setVisible_":
                synchronized (this) {
                    ad.visible = "true".equals(call.message);
                    JsonObject entry = entry("setVisible", id);
                    entry.addProperty("visible", ad.visible);
                    record(entry);
                }
                return "";
            case "_setPosition_":
                setPair(ad, call, "setPosition", ad.position, "x", "y");
                return "";
            case "_setSize_":
                setPair(ad, call, "setSize", ad.size, "width", "height");
                return "";
            default:
                // An event suffix sent by the library, or one it never sends: recorded above.
                if (!UNSENT.contains(suffix)) violation("the host's own event tag was sent: " + call.tag);
                return "";
        }
    }

    /** Stores the two whole numbers of a geometry message ({"x","y"} or {"width","height"}). */
    private void setPair(AdState ad, Call call, String op, int[] pair, String first, String second) {
        JsonObject message = call.json();
        synchronized (this) {
            pair[0] = (int) Json.number(message, first, pair[0]);
            pair[1] = (int) Json.number(message, second, pair[1]);
            JsonObject entry = entry(op, ad.id);
            entry.addProperty(first, pair[0]);
            entry.addProperty(second, pair[1]);
            record(entry);
        }
    }

    // ---- knobs, time and events ----------------------------------------------------------------

    private JsonObject adKnobs(AdState ad) {
        return Json.child(Json.child(knobs(), "ads"), ad.id);
    }

    private JsonElement lookup(AdState ad, String key) {
        if (ad != null && adKnobs(ad).has(key)) return adKnobs(ad).get(key);
        JsonObject knobs = knobs();
        if (knobs.has(key)) return knobs.get(key);
        return Json.child(hostConfig(), "adDefaults").get(key);
    }

    /** A knob of the ad (null: of the network), falling back to the plugin's knobs and "adDefaults". */
    protected final String adKnob(AdState ad, String key, String fallback) {
        JsonElement value = lookup(ad, key);
        return value != null && value.isJsonPrimitive() ? value.getAsString() : fallback;
    }

    @Override
    protected String deliveryMode() {
        return adKnob(null, "delivery", "queued");
    }

    private double number(AdState ad, String key, double fallback) {
        JsonElement value = lookup(ad, key);
        return value != null && value.isJsonPrimitive() && value.getAsJsonPrimitive().isNumber() ? value.getAsDouble() : fallback;
    }

    private boolean bool(AdState ad, String key, boolean fallback) {
        JsonElement value = lookup(ad, key);
        return value != null && value.isJsonPrimitive() && value.getAsJsonPrimitive().isBoolean() ? value.getAsBoolean() : fallback;
    }

    /** Sends one outcome event after `delay`, applying a script rule's fault to it. */
    private void emit(Event event, double delay, String fault) {
        if (event == null || "never".equals(fault)) return;
        String message = "malformed".equals(fault) ? "{oops" : event.message();
        sendEvent(event.tag(), message, delay);
        if ("twice".equals(fault)) sendEvent(event.tag(), message, delay);
    }

    private void later(double delay, Runnable change) {
        synchronized (this) {
            changes.add(new Change(Host.get().now() + delay, change));
        }
        if (delay <= 0) settle();
    }

    /** Applies the state changes whose host time has come. */
    private synchronized void settle() {
        double now = Host.get().now();
        for (Iterator<Change> it = changes.iterator(); it.hasNext();) {
            Change change = it.next();
            if (change.due() <= now) {
                change.apply().run();
                it.remove();
            }
        }
    }

    @Override
    public synchronized JsonObject state() {
        settle();
        JsonObject state = super.state();
        JsonObject all = new JsonObject();
        for (AdState ad : ads.values()) all.add(ad.id, ad.toJson());
        state.add("ads", all);
        JsonArray suffixes = new JsonArray();
        SUFFIXES.forEach(suffixes::add);
        state.add("suffixes", suffixes);
        return state;
    }

    @Override
    protected void onReset() {
        synchronized (this) {
            changes.clear();
            for (AdState ad : ads.values()) {
                ad.loaded = false;
                ad.loading = false;
                ad.showing = false;
            }
        }
    }

    /** A log entry {"op", "id"} that callers may add to. */
    private static JsonObject entry(String op, String id) {
        JsonObject json = new JsonObject();
        json.addProperty("op", op);
        if (id != null) json.addProperty("id", id);
        return json;
    }
}
