package com.zo.sim.plugins;

import com.google.gson.JsonArray;
import com.google.gson.JsonObject;
import com.zo.sim.Call;
import com.zo.sim.PluginSim;

/**
 * The crash-reporting SDK: "Initialize" answers "true" after 0.1 s (knobs "initialize" the reply
 * text or "never", "delay"; a "fail" rule answers "false"); the log lines of the next report are
 * kept. state(): {"log", "initialized", "lines": [...]}.
 */
public final class FirebaseCrashlyticsSim extends PluginSim {
    private final JsonArray lines = new JsonArray();
    private boolean initialized;

    public FirebaseCrashlyticsSim() {
        super("FirebaseCrashlytics", 0.1, "FirebaseCrashlyticsBridge");
    }

    @Override
    protected String handle(Call call) {
        recordCall(call);
        switch (call.verb) {
            case "Initialize": {
                String answer = initializeAnswer(call);
                synchronized (this) {
                    initialized |= "true".equals(answer);
                }
                return answer;
            }
            case "Log":
                synchronized (this) {
                    lines.add(call.message);
                }
                return "";
            default:
                return "";
        }
    }

    @Override
    public synchronized JsonObject state() {
        JsonObject state = super.state();
        state.addProperty("initialized", initialized);
        state.add("lines", lines.deepCopy());
        return state;
    }

    @Override
    protected synchronized void onReset() {
        initialized = false;
        while (lines.size() > 0) lines.remove(0);
    }
}
