package com.zo.sim.plugins;

import com.google.gson.JsonObject;
import com.zo.sim.AdNetworkSim;
import com.zo.sim.AdState;
import com.zo.sim.Call;
import com.zo.sim.Json;

/** The Vungle SDK: rewarded placements by id through the bridge's tags. */
public final class VungleSim extends AdNetworkSim {
    private static final String P = "VungleBridge";

    private static final Signals SIGNALS = new Signals() {
        public Event loaded(AdState ad) {
            return new Event(P + "OnLoaded", body(ad, null, null));
        }

        public Event failedToLoad(AdState ad) {
            return new Event(P + "OnFailedToLoad", body(ad, "message", "No fill"));
        }

        public Event clicked(AdState ad) {
            // The only event whose message is the plain id.
            return new Event(P + "OnClicked", ad.id);
        }

        public Event closed(AdState ad, boolean rewarded) {
            JsonObject body = new JsonObject();
            body.addProperty("ad_id", ad.id);
            body.addProperty("rewarded", rewarded);
            return new Event(P + "OnClosed", Json.write(body));
        }

        public Event failedToShow(AdState ad) {
            return new Event(P + "OnFailedToShow", body(ad, "message", "Show failed"));
        }
    };

    public VungleSim() {
        super("Vungle", P);
    }

    private static String body(AdState ad, String key, String value) {
        JsonObject body = new JsonObject();
        body.addProperty("ad_id", ad.id);
        if (key != null) body.addProperty(key, value);
        return Json.write(body);
    }

    @Override
    protected Signals signals() {
        return SIGNALS;
    }

    @Override
    protected String handleBridge(Call call) {
        switch (call.verb) {
            case "Initialize":
                log("initialize", null);
                return initializeAnswer();
            case "HasRewardedAd":
                return hasAnswer(placement(call.message));
            case "LoadRewardedAd":
                load(placement(call.message), call);
                return "";
            case "ShowRewardedAd":
                show(placement(call.message), call);
                return "";
            default:
                violation("unknown Vungle tag " + call.tag);
                return "";
        }
    }

    @Override
    protected double answerDelay(Call call) {
        return call.verb.equals("Initialize") ? initializeDelay() : 0;
    }

    private synchronized AdState placement(String id) {
        AdState ad = find(id);
        return ad != null ? ad : create(id, Kind.REWARDED, null, 0);
    }
}
