package com.zo.sim.plugins;

import com.google.gson.JsonObject;
import com.zo.sim.Call;
import com.zo.sim.Json;
import com.zo.sim.PluginSim;

/**
 * Local notifications: one pending notification per tag ("Schedule" replaces it, "Unschedule"
 * drops it) and the count of "ClearAll" calls. Nothing is ever shown on the desktop.
 * state(): {"log", "pending": {tag: notification}, "cleared": count}.
 */
public final class NotificationSim extends PluginSim {
    private final JsonObject pending = new JsonObject();
    private int cleared;

    public NotificationSim() {
        super("Notification", "NotificationBridge");
    }

    @Override
    protected String handle(Call call) {
        JsonObject request = call.json();
        JsonObject entry = new JsonObject();
        entry.addProperty("op", call.verb);
        entry.addProperty("message", call.message);
        record(entry);
        synchronized (this) {
            switch (call.verb) {
                case "Schedule":
                    pending.add(tagOf(request), request);
                    break;
                case "Unschedule":
                    pending.remove(tagOf(request));
                    break;
                case "ClearAll":
                    ++cleared;
                    break;
                default:
                    break;
            }
        }
        return "";
    }

    private static String tagOf(JsonObject request) {
        return Long.toString((long) Json.number(request, "tag", 0));
    }

    @Override
    public synchronized JsonObject state() {
        JsonObject state = super.state();
        state.add("pending", pending.deepCopy());
        state.addProperty("cleared", cleared);
        return state;
    }

    @Override
    protected synchronized void onReset() {
        for (String key : pending.keySet().toArray(new String[0])) pending.remove(key);
        cleared = 0;
    }
}
