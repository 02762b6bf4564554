package com.zo.sim.plugins;

import com.zo.sim.AdNetworkSim;
import com.zo.sim.AdState;

/** The Vungle SDK: rewarded placements by id through the bridge's tags. */
public final class VungleSim extends AdNetworkSim {
    private static final String P = "VungleBridge";

    private static final Signals SIGNALS = new Signals() {
        public Event loaded(AdState ad) {
            return adIdEvent(P + "OnLoaded", ad);
        }

        public Event failedToLoad(AdState ad) {
            return adIdEvent(P + "OnFailedToLoad", ad, "message", "No fill");
        }

        public Event clicked(AdState ad) {
            // The only event whose message is the plain id.
            return new Event(P + "OnClicked", ad.id);
        }

        public Event closed(AdState ad, boolean rewarded) {
            return adIdEvent(P + "OnClosed", ad, "rewarded", rewarded);
        }

        public Event failedToShow(AdState ad) {
            return adIdEvent(P + "OnFailedToShow", ad, "message", "Show failed");
        }
    };

    public VungleSim() {
        super("Vungle", P);
        addVerb("HasRewardedAd", call -> hasAnswer(placement(call.message)));
        addVerb("LoadRewardedAd", call -> {
            load(placement(call.message), call);
            return "";
        });
        addVerb("ShowRewardedAd", call -> {
            show(placement(call.message), call);
            return "";
        });
    }

    @Override
    protected Signals signals() {
        return SIGNALS;
    }

    private AdState placement(String id) {
        return findOrCreate(id, Kind.REWARDED);
    }
}
