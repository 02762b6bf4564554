package com.zo.sim.plugins;

import com.zo.sim.AdNetworkSim;

/** The AdMob SDK: its bridge verbs over the shared ad state machine; every ad has per-ad tags. */
public final class AdMobSim extends AdNetworkSim {
    public AdMobSim() {
        super("AdMob", "AdMobBridge");
        addHostAd("CreateBannerAd", "AdMobBannerAd", Kind.BANNER);
        addHostAd("CreateNativeAd", "AdMobNativeAd", Kind.NATIVE);
        addHostAd("CreateAppOpenAd", "AdMobAppOpenAd", Kind.APP_OPEN);
        addHostAd("CreateInterstitialAd", "AdMobInterstitialAd", Kind.INTERSTITIAL);
        addHostAd("CreateRewardedInterstitialAd", "AdMobRewardedInterstitialAd", Kind.REWARDED_INTERSTITIAL);
        addHostAd("CreateRewardedAd", "AdMobRewardedAd", Kind.REWARDED);
        setRectangleCode(3);
        addVerb("GetEmulatorTestDeviceHash", call -> "SIMHASH0000");
        addLoggedVerb("AddTestDevice", "addTestDevice", call -> call.message);
        addLoggedVerb("OpenTestSuite", "openTestSuite", null);
    }
}
