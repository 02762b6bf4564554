package com.zo.sim.plugins;

import com.zo.sim.AdNetworkSim;
import com.zo.sim.AdState;
import com.zo.sim.Call;

/**
 * The Unity Ads SDK: banners on per-ad tags ("UnityBannerAd"), and placements by id through the
 * bridge's tags. The host does not know a placement's kind: "LoadRewardedAd", "HasRewardedAd" and
 * "ShowRewardedAd" serve interstitial and rewarded placements alike. Every "LoadRewardedAd"
 * request is answered ("true" or "false") when its load ends; a load already under way is joined.
 */
public final class UnityAdsSim extends AdNetworkSim {
    private static final String P = "UnityAdsBridge";

    private static final Signals SIGNALS = new PlacementSignals(P) {
        public Event loaded(AdState ad) {
            return ad.prefix != null ? PER_AD_TAGS.loaded(ad) : new Event(P + "OnLoaded", ad.id);
        }

        public Event failedToLoad(AdState ad) {
            // Placements have no failed-load event: the request's answer says it.
            return ad.prefix != null ? PER_AD_TAGS.failedToLoad(ad) : null;
        }

        public Event clicked(AdState ad) {
            return ad.prefix != null ? PER_AD_TAGS.clicked(ad) : null;
        }
    };

    public UnityAdsSim() {
        super("UnityAds", P);
        addHostAd("CreateBannerAd", "UnityBannerAd", Kind.BANNER);
        addLoggedVerb("SetDebugModeEnabled", "setDebugModeEnabled", call -> call.message);
        addHasVerb("HasRewardedAd", this::placement);
        addVerb("LoadRewardedAd", call -> {
            AdState ad = placement(call);
            String outcome = loadOutcome(ad, call);
            load(ad, call);
            // The request's own answer, when the load ends (never, for a load that never does).
            return "never".equals(outcome) ? null : Boolean.toString("fill".equals(outcome));
        });
        addShowVerb("ShowRewardedAd", this::placement);
    }

    @Override
    protected Signals signals() {
        return SIGNALS;
    }

    @Override
    protected double answerDelay(Call call) {
        if (call.verb.equals("LoadRewardedAd")) return loadDelay(placement(call));
        return super.answerDelay(call);
    }
}
