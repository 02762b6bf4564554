package com.zo.sim.plugins;

import com.zo.sim.AdNetworkSim;
import com.zo.sim.AdState;

/**
 * The AppLovin SDK: its one rewarded ad (state "rewarded"), with no ids in any message. There is
 * no failed-show event: a show that cannot start, or fails, is closed without reward, so the
 * library's pending show always ends. The interstitial verbs are answered and recorded.
 */
public final class AppLovinSim extends AdNetworkSim {
    private static final String P = "AppLovinBridge";

    private static final Signals SIGNALS = new Signals() {
        public Event loaded(AdState ad) {
            return new Event(P + "OnRewardedAdLoaded", "");
        }

        public Event failedToLoad(AdState ad) {
            return new Event(P + "OnRewardedAdFailedToLoad", "{\"code\":204,\"message\":\"No fill\"}");
        }

        public Event clicked(AdState ad) {
            return new Event(P + "OnRewardedAdClicked", "");
        }

        public Event closed(AdState ad, boolean rewarded) {
            return new Event(P + "OnRewardedAdClosed", Boolean.toString(rewarded));
        }

        public Event failedToShow(AdState ad) {
            return null;
        }
    };

    public AppLovinSim() {
        super("AppLovin", P);
        addLoggedVerb("SetVerboseLogging", "SetVerboseLogging", call -> call.message);
        addLoggedVerb("SetMuted", "SetMuted", call -> call.message);
        addVerb("HasInterstitialAd", call -> "false");
        addLoggedVerb("LoadInterstitialAd", "LoadInterstitialAd", null);
        addLoggedVerb("ShowInterstitialAd", "ShowInterstitialAd", null);
        addHasVerb("HasRewardedAd", call -> rewarded());
        addLoadVerb("LoadRewardedAd", call -> rewarded());
        addShowVerb("ShowRewardedAd", call -> rewarded());
    }

    @Override
    protected Signals signals() {
        return SIGNALS;
    }

    private AdState rewarded() {
        return findOrCreate("rewarded", Kind.REWARDED);
    }
}
