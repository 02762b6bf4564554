package com.zo.sim.plugins;

import com.google.gson.JsonObject;
import com.zo.sim.AdNetworkSim;
import com.zo.sim.AdState;
import com.zo.sim.Call;
import com.zo.sim.Json;

/** The AdMob SDK: its bridge verbs over the shared ad state machine; every ad has per-ad tags. */
public final class AdMobSim extends AdNetworkSim {
    /** The banner size code of the rectangle format. */
    private static final int RECTANGLE = 3;

    public AdMobSim() {
        super("AdMob", "AdMobBridge");
        addAdPrefix("AdMobBannerAd", Kind.BANNER);
        addAdPrefix("AdMobNativeAd", Kind.NATIVE);
        addAdPrefix("AdMobAppOpenAd", Kind.APP_OPEN);
        addAdPrefix("AdMobInterstitialAd", Kind.INTERSTITIAL);
        addAdPrefix("AdMobRewardedInterstitialAd", Kind.REWARDED_INTERSTITIAL);
        addAdPrefix("AdMobRewardedAd", Kind.REWARDED);
    }

    @Override
    protected String handleBridge(Call call) {
        switch (call.verb) {
            case "Initialize":
                log("initialize", null);
                return initializeAnswer();
            case "GetEmulatorTestDeviceHash":
                return "SIMHASH0000";
            case "AddTestDevice":
                log("addTestDevice", call.message);
                return "";
            case "OpenTestSuite":
                log("openTestSuite", null);
                return "";
            case "CreateBannerAd": {
                JsonObject request = call.json();
                String id = Json.string(request, "adId", "");
                return createOnHost(id, Kind.BANNER, "AdMobBannerAd", (int) Json.number(request, "adSize", 0));
            }
            case "GetBannerAdSize":
                return bannerSize(parseCode(call.message), RECTANGLE);
            case "CreateNativeAd":
                return createOnHost(Json.string(call.json(), "adId", ""), Kind.NATIVE, "AdMobNativeAd", 0);
            case "CreateAppOpenAd":
                return createOnHost(call.message, Kind.APP_OPEN, "AdMobAppOpenAd", 0);
            case "CreateInterstitialAd":
                return createOnHost(call.message, Kind.INTERSTITIAL, "AdMobInterstitialAd", 0);
            case "CreateRewardedInterstitialAd":
                return createOnHost(call.message, Kind.REWARDED_INTERSTITIAL, "AdMobRewardedInterstitialAd", 0);
            case "CreateRewardedAd":
                return createOnHost(call.message, Kind.REWARDED, "AdMobRewardedAd", 0);
            case "DestroyAd":
                return destroyOnHost(call.message);
            default:
                violation("unknown AdMob tag " + call.tag);
                return "";
        }
    }

    @Override
    protected double answerDelay(Call call) {
        return call.verb.equals("Initialize") ? initializeDelay() : 0;
    }
}
