package com.zo.sim;

import com.google.gson.JsonObject;

/** One simulated ad of a network: what the host knows of it. Guarded by its simulator. */
public final class AdState {
    public final String id;
    public final AdNetworkSim.Kind kind;
    /** The per-ad tag prefix its messages use, or null for ads reached through bridge tags. */
    public final String prefix;
    /** The banner size code the ad was created with (banners only). */
    public final int sizeCode;

    boolean loaded;
    boolean loading;
    boolean showing;
    boolean visible;
    /** The top left (x, y) and the size (width, height), in native pixels. */
    final int[] position = new int[2];
    final int[] size = new int[2];
    int loads;
    int shows;

    AdState(String id, AdNetworkSim.Kind kind, String prefix, int sizeCode) {
        this.id = id;
        this.kind = kind;
        this.prefix = prefix;
        this.sizeCode = sizeCode;
    }

    public boolean rewarded() {
        return kind == AdNetworkSim.Kind.REWARDED || kind == AdNetworkSim.Kind.REWARDED_INTERSTITIAL;
    }

    JsonObject toJson() {
        JsonObject json = new JsonObject();
        json.addProperty("kind", kind.name().toLowerCase());
        if (prefix != null) json.addProperty("prefix", prefix);
        json.addProperty("loaded", loaded);
        json.addProperty("loading", loading);
        json.addProperty("showing", showing);
        json.addProperty("loads", loads);
        json.addProperty("shows", shows);
        if (kind == AdNetworkSim.Kind.BANNER || kind == AdNetworkSim.Kind.NATIVE) {
            json.addProperty("visible", visible);
            json.addProperty("x", position[0]);
            json.addProperty("y", position[1]);
            json.addProperty("width", size[0]);
            json.addProperty("height", size[1]);
        }
        return json;
    }
}
