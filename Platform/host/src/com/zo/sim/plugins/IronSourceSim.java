package com.zo.sim.plugins;

import com.zo.sim.AdNetworkSim;
import com.zo.sim.AdState;
import com.zo.sim.Call;

/**
 * The ironSource SDK: one banner on per-ad tags ("IronSourceBannerAd"), and one interstitial and
 * one rewarded ad reached through the bridge's own tags without ids. Their states are the ads
 * "interstitial" and "rewarded" (knobs under "ads"/"interstitial" and "ads"/"rewarded").
 *
 * The host loads rewarded ads by itself: one from the start, and a new one after each show. Knob
 * "rewardedAvailable" [true] (false: none ever becomes available); "has" [auto | true | false]
 * forces what HasInterstitialAd and HasRewardedAd answer. There is no rewarded failed-to-load event.
 */
public final class IronSourceSim extends AdNetworkSim {
    private static final String P = "IronSourceBridge";

    private static final Signals SIGNALS = new Signals() {
        public Event loaded(AdState ad) {
            if (ad.prefix != null) return PER_AD_TAGS.loaded(ad);
            return new Event(P + (rewarded(ad) ? "OnRewardedAdLoaded" : "OnInterstitialAdLoaded"), "");
        }

        public Event failedToLoad(AdState ad) {
            if (ad.prefix != null) return PER_AD_TAGS.failedToLoad(ad);
            return rewarded(ad) ? null
                    : new Event(P + "OnInterstitialAdFailedToLoad", "{\"code\":509,\"message\":\"No fill\"}");
        }

        public Event clicked(AdState ad) {
            if (ad.prefix != null) return PER_AD_TAGS.clicked(ad);
            return new Event(P + (rewarded(ad) ? "OnRewardedAdClicked" : "OnInterstitialAdClicked"), "");
        }

        public Event closed(AdState ad, boolean reward) {
            return rewarded(ad) ? new Event(P + "OnRewardedAdClosed", Boolean.toString(reward))
                    : new Event(P + "OnInterstitialAdClosed", "");
        }

        public Event failedToShow(AdState ad) {
            return new Event(P + (rewarded(ad) ? "OnRewardedAdFailedToShow" : "OnInterstitialAdFailedToShow"),
                    "{\"code\":520,\"message\":\"Show failed\"}");
        }
    };

    public IronSourceSim() {
        super("IronSource", P);
        addHostAd("CreateBannerAd", "IronSourceBannerAd", Kind.BANNER);
        setRectangleCode(2);
        addHasVerb("HasInterstitialAd", call -> interstitial());
        addLoadVerb("LoadInterstitialAd", call -> interstitial());
        addVerb("ShowInterstitialAd", call -> {
            log("showId", call.message);
            show(interstitial(), call);
            return "";
        });
        addHasVerb("HasRewardedAd", call -> rewardedAd());
        addVerb("ShowRewardedAd", call -> {
            log("showId", call.message);
            AdState ad = rewardedAd();
            show(ad, call);
            offerRewarded(showDuration(ad));
            return "";
        });
    }

    private static boolean rewarded(AdState ad) {
        return ad.kind == Kind.REWARDED;
    }

    @Override
    protected Signals signals() {
        return SIGNALS;
    }

    /** The host starts loading a rewarded ad of its own once it is initialised. */
    @Override
    protected String initialize(Call call) {
        String answer = super.initialize(call);
        if (answer != null) offerRewarded(initializeDelay());
        return answer;
    }

    private AdState interstitial() {
        return findOrCreate("interstitial", Kind.INTERSTITIAL);
    }

    private AdState rewardedAd() {
        return findOrCreate("rewarded", Kind.REWARDED);
    }

    /** The host's own rewarded load, `after` host seconds from now. */
    private void offerRewarded(double after) {
        AdState ad = rewardedAd();
        if (!"false".equals(adKnob(ad, "rewardedAvailable", "true"))) loadBySelf(ad, after);
    }
}
