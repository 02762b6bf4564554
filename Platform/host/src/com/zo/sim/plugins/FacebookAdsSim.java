package com.zo.sim.plugins;

import com.google.gson.JsonObject;
import com.zo.sim.AdNetworkSim;
import com.zo.sim.Call;
import com.zo.sim.Json;

/** The Facebook Audience Network SDK: AdMob's shape, its own verbs and per-ad prefixes. */
public final class FacebookAdsSim extends AdNetworkSim {
    /** The banner size code of the rectangle format. */
    private static final int RECTANGLE = 3;

    public FacebookAdsSim() {
        super("FacebookAds", "FacebookAdsBridge");
        addAdPrefix("FacebookBannerAd", Kind.BANNER);
        addAdPrefix("FacebookNativeAd", Kind.NATIVE);
        addAdPrefix("FacebookInterstitialAd", Kind.INTERSTITIAL);
        addAdPrefix("FacebookRewardedAd", Kind.REWARDED);
    }

    @Override
    protected String handleBridge(Call call) {
        switch (call.verb) {
            case "Initialize":
                log("initialize", null);
                return initializeAnswer();
            case "GetTestDeviceHash":
                return "SIMHASH0001";
            case "AddTestDevice":
                log("addTestDevice", call.message);
                return "";
            case "ClearTestDevices":
                log("clearTestDevices", null);
                return "";
            case "CreateBannerAd": {
                JsonObject request = call.json();
                return createOnHost(Json.string(request, "adId", ""), Kind.BANNER, "FacebookBannerAd",
                        (int) Json.number(request, "adSize", 0));
            }
            case "GetBannerAdSize":
                return bannerSize(parseCode(call.message), RECTANGLE);
            case "CreateNativeAd":
                return createOnHost(Json.string(call.json(), "adId", ""), Kind.NATIVE, "FacebookNativeAd", 0);
            case "CreateInterstitialAd":
                return createOnHost(call.message, Kind.INTERSTITIAL, "FacebookInterstitialAd", 0);
            case "CreateRewardedAd":
                return createOnHost(call.message, Kind.REWARDED, "FacebookRewardedAd", 0);
            case "DestroyAd":
                return destroyOnHost(call.message);
            default:
                violation("unknown FacebookAds tag " + call.tag);
                return "";
        }
    }

    @Override
    protected double answerDelay(Call call) {
        return call.verb.equals("Initialize") ? initializeDelay() : 0;
    }
}
