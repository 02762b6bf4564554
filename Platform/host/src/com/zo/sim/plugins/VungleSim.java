package com.zo.sim.plugins;

import com.zo.sim.AdNetworkSim;
import com.zo.sim.AdState;

/** The Vungle SDK: rewarded placements by id through the bridge's tags. */
public final class VungleSim extends AdNetworkSim {
    private static final String P = "VungleBridge";

    private static final Signals SIGNALS = new PlacementSignals(P) {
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
    };

    public VungleSim() {
        super("Vungle", P);
        addHasVerb("HasRewardedAd", this::placement);
        addLoadVerb("LoadRewardedAd", this::placement);
        addShowVerb("ShowRewardedAd", this::placement);
    }

    @Override
    protected Signals signals() {
        return SIGNALS;
    }
}
