package com.zo.sim.plugins;

import com.google.gson.JsonObject;
import com.zo.sim.AdNetworkSim;
import com.zo.sim.Call;

/** The AdColony SDK: only its start, with an application id and zone ids. */
public final class AdColonySim extends AdNetworkSim {
    public AdColonySim() {
        super("AdColony", "AdColonyBridge");
    }

    /** Recorded with its zone ids. */
    @Override
    protected String initialize(Call call) {
        JsonObject entry = new JsonObject();
        entry.addProperty("op", "initialize");
        entry.add("zoneIds", call.json().get("zoneIds"));
        record(entry);
        return initializeAnswer();
    }
}
