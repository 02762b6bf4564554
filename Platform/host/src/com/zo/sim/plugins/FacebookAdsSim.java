package com.zo.sim.plugins;

import com.zo.sim.AdNetworkSim;

/** The Facebook Audience Network SDK: AdMob's shape, its own verbs and per-ad prefixes. */
public final class FacebookAdsSim extends AdNetworkSim {
    public FacebookAdsSim() {
        super("FacebookAds", "FacebookAdsBridge");
        addHostAd("CreateBannerAd", "FacebookBannerAd", Kind.BANNER);
        addHostAd("CreateNativeAd", "FacebookNativeAd", Kind.NATIVE);
        addHostAd("CreateInterstitialAd", "FacebookInterstitialAd", Kind.INTERSTITIAL);
        addHostAd("CreateRewardedAd", "FacebookRewardedAd", Kind.REWARDED);
        setRectangleCode(3);
        addVerb("GetTestDeviceHash", call -> "SIMHASH0001");
        addLoggedVerb("AddTestDevice", "addTestDevice", call -> call.message);
        addLoggedVerb("ClearTestDevices", "clearTestDevices", null);
    }
}
