package com.zo.sim.plugins;

import com.google.gson.JsonArray;
import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.zo.sim.Call;
import com.zo.sim.Json;
import com.zo.sim.PluginSim;

import java.util.Map;

/**
 * Facebook login, token, graph and share. Signed out at first (knob "loggedIn"). Every answer
 * comes after knob "delay" [0.3] host seconds.
 * - "LogIn" by knob "logIn": "accept" (signed in with the permissions asked for; an
 *   "OnProfileChanged" event follows 0.1 s after the answer unless knob "profileEvent" is
 *   false), "cancel", "error" or "never"; a "fail" rule is "error".
 * - "GetAccessToken": "" when signed out, else {"applicationId", "token", "userId"} from the
 *   knobs of those names (dummy values by default).
 * - "GraphRequest" by knob "graph": "accept" (the response text is knob "graphResponse", else
 *   {"id": user id, "path": path}), "error" or "never"; signed out it fails with "not logged in".
 * - "ShareContent" by knob "share": "accept", "cancel", "error" or "never"; a type other than 0
 *   (link), 1 (photo) or 2 (video) fails with "unsupported content type".
 * The token, user id and graph parameter values are masked in state() and the log. state():
 * {"log", "loggedIn", "permissions": [...], "graph": [{"path", "parameters"}], "shares": [{"type",
 * "url"}]}.
 */
public final class FacebookSim extends PluginSim {
    private static final String PROFILE_CHANGED = "FacebookBridgeOnProfileChanged";

    private Boolean loggedIn;
    private final JsonArray permissions = new JsonArray();
    private final JsonArray graph = new JsonArray();
    private final JsonArray shares = new JsonArray();

    public FacebookSim() {
        super("Facebook", 0.3, "FacebookBridge");
    }

    @Override
    protected String handle(Call call) {
        recordCall(call);
        switch (call.verb) {
            case "IsLoggedIn":
                return Boolean.toString(isLoggedIn());
            case "LogIn":
                return logIn(call);
            case "LogOut":
                setLoggedIn(false);
                return "";
            case "GetAccessToken": {
                if (!isLoggedIn()) return "";
                JsonObject token = new JsonObject();
                token.addProperty("applicationId", knob("applicationId", "100000000000001"));
                token.addProperty("token", knob("token", "EAAB-sim-access-token-0001"));
                token.addProperty("userId", knob("userId", "10000000000042"));
                return Json.write(token);
            }
            case "GraphRequest":
                return graphRequest(call);
            case "ShareContent":
                return share(call);
            default:
                return "";
        }
    }

    private String logIn(Call call) {
        String mode = "fail".equals(call.fault) ? "error" : knob("logIn", "accept");
        switch (mode) {
            case "never":
                return null;
            case "accept": {
                JsonElement asked = call.json().get("permissions");
                synchronized (this) {
                    loggedIn = true;
                    while (permissions.size() > 0) permissions.remove(0);
                    if (asked != null && asked.isJsonArray()) permissions.addAll(asked.getAsJsonArray());
                }
                if (knobBool("profileEvent", true)) sendEvent(PROFILE_CHANGED, "{\"name\":\"Sim Player\"}", answerDelay(call) + 0.1);
                return outcome(true, false, "");
            }
            case "cancel":
                return outcome(false, true, "");
            default:
                return outcome(false, false, "login failed");
        }
    }

    private String graphRequest(Call call) {
        JsonObject request = call.json();
        String path = Json.string(request, "path", "");
        JsonObject shown = new JsonObject();
        for (Map.Entry<String, JsonElement> parameter : Json.child(request, "parameters").entrySet()) {
            shown.addProperty(parameter.getKey(), masked(parameter.getValue().isJsonPrimitive()
                    ? parameter.getValue().getAsString() : Json.write(parameter.getValue())));
        }
        JsonObject entry = new JsonObject();
        entry.addProperty("path", path);
        entry.add("parameters", shown);
        synchronized (this) {
            graph.add(entry);
        }
        String mode = "fail".equals(call.fault) ? "error" : knob("graph", "accept");
        if (mode.equals("never")) return null;
        if (!isLoggedIn()) return graphOutcome(false, "", "not logged in");
        if (!mode.equals("accept")) return graphOutcome(false, "", "graph request failed");
        JsonObject body = new JsonObject();
        body.addProperty("id", knob("userId", "10000000000042"));
        body.addProperty("path", path);
        return graphOutcome(true, knob("graphResponse", Json.write(body)), "");
    }

    private String share(Call call) {
        JsonObject request = call.json();
        int type = (int) Json.number(request, "type", -1);
        JsonObject entry = new JsonObject();
        entry.addProperty("type", type);
        entry.addProperty("url", Json.string(request, "url", ""));
        synchronized (this) {
            shares.add(entry);
        }
        String mode = "fail".equals(call.fault) ? "error" : knob("share", "accept");
        if (mode.equals("never")) return null;
        if (type < 0 || type > 2) return outcome(false, false, "unsupported content type");
        switch (mode) {
            case "accept":
                return outcome(true, false, "");
            case "cancel":
                return outcome(false, true, "");
            default:
                return outcome(false, false, "share failed");
        }
    }

    // The reply of a login or a share, keys in the library's order.
    private static String outcome(boolean successful, boolean canceled, String errorMessage) {
        JsonObject reply = new JsonObject();
        reply.addProperty("canceled", canceled);
        reply.addProperty("errorMessage", errorMessage);
        reply.addProperty("successful", successful);
        return Json.write(reply);
    }

    private static String graphOutcome(boolean successful, String response, String errorMessage) {
        JsonObject reply = new JsonObject();
        reply.addProperty("errorMessage", errorMessage);
        reply.addProperty("response", response);
        reply.addProperty("successful", successful);
        return Json.write(reply);
    }

    private synchronized boolean isLoggedIn() {
        if (loggedIn == null) loggedIn = knobBool("loggedIn", false);
        return loggedIn;
    }

    private synchronized void setLoggedIn(boolean value) {
        loggedIn = value;
    }

    @Override
    public synchronized JsonObject state() {
        JsonObject state = super.state();
        state.addProperty("loggedIn", isLoggedIn());
        state.add("permissions", permissions.deepCopy());
        state.add("graph", graph.deepCopy());
        state.add("shares", shares.deepCopy());
        return state;
    }

    @Override
    protected synchronized void onReset() {
        loggedIn = null;
        while (permissions.size() > 0) permissions.remove(0);
        while (graph.size() > 0) graph.remove(0);
        while (shares.size() > 0) shares.remove(0);
    }
}
