package com.zo.sim.plugins;

import com.zo.sim.AdNetworkSim;
import com.zo.sim.Call;

/** The Facebook Audience Network SDK: AdMob's shape, its own verbs and per-ad prefixes. */
public final class FacebookAdsSim extends AdNetworkSim {
    public FacebookAdsSim() {
        super("FacebookAds", "FacebookAdsBridge");
        addHostAd("CreateBannerAd", "FacebookBannerAd", Kind.BANNER);
        addHostAd("CreateNativeAd", "FacebookNativeAd", Kind.NATIVE);
        addHostAd("CreateInterstitialAd", "FacebookInterstitialAd", Kind.INTERSTITIAL);
        addHostAd("CreateRewardedAd", "FacebookRewardedAd", Kind.REWARDED);
        setRectangleCode(3);
    }

    @Override
    protected String handleBridge(Call call) {
        switch (call.verb) {
            case "GetTestDeviceHash":
                return "SIMHASH0001";
            case "AddTestDevice":
                log("addTestDevice", call.message);
                return "";
            case "ClearTestDevices":
                log("clearTestDevices", null);
                return "";
            default:
                violation("unknown FacebookAds tag " + call.tag);
                return "";
        }
    }
}
