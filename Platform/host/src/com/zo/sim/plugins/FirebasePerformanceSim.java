package com.zo.sim.plugins;

import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.zo.sim.Call;
import com.zo.sim.Json;
import com.zo.sim.PluginSim;

/**
 * The performance SDK and its traces. "Initialize" as the other SDKs (knobs "initialize",
 * "delay" [0.1]); data collection on at first (knob "dataCollection"); "NewTrace" makes the trace
 * unless knob "newTrace" is "refuse" or a "fail" rule refuses. A trace's tags are
 * "FirebasePerformance_" + operation + "_" + name: traces are kept by name, so two traces of
 * one name are one on the host. Metrics are whole numbers; "getLongMetric" answers the value
 * ("0" for a metric never set). state(): {"log", "dataCollection", "traces": {name: {"starts",
 * "stops", "running", "metrics": {key: value}}}}.
 */
public final class FirebasePerformanceSim extends PluginSim {
    private static final String TRACE_PREFIX = "FirebasePerformance_";

    private Boolean dataCollection;
    private final JsonObject traces = new JsonObject();

    public FirebasePerformanceSim() {
        super("FirebasePerformance", 0.1, "FirebasePerformanceBridge", TRACE_PREFIX);
    }

    @Override
    protected String handle(Call call) {
        recordCall(call);
        if (call.prefix.equals(TRACE_PREFIX)) return traceCall(call);
        switch (call.verb) {
            case "Initialize":
                return initializeAnswer(call);
            case "IsDataCollectionEnabled":
                return Boolean.toString(isCollecting());
            case "SetDataCollectionEnabled":
                synchronized (this) {
                    dataCollection = call.message.equals("true");
                }
                return "";
            case "NewTrace": {
                if ("fail".equals(call.fault) || knob("newTrace", "accept").equals("refuse")) return "false";
                synchronized (this) {
                    if (!traces.has(call.message)) traces.add(call.message, newTrace());
                }
                return "true";
            }
            default:
                return "";
        }
    }

    // "<operation>_<name>": operations have no underscore, names may.
    private synchronized String traceCall(Call call) {
        int split = call.verb.indexOf('_');
        if (split < 0) return "";
        String operation = call.verb.substring(0, split);
        String name = call.verb.substring(split + 1);
        if (!traces.has(name)) traces.add(name, newTrace());
        JsonObject trace = traces.getAsJsonObject(name);
        JsonObject metrics = trace.getAsJsonObject("metrics");
        JsonObject request = call.json();
        String key = Json.string(request, "key", "");
        long value = wholeNumber(request, "value");
        switch (operation) {
            case "start":
                trace.addProperty("starts", trace.get("starts").getAsInt() + 1);
                trace.addProperty("running", true);
                return "";
            case "stop":
                trace.addProperty("stops", trace.get("stops").getAsInt() + 1);
                trace.addProperty("running", false);
                return "";
            case "putMetric":
                metrics.addProperty(key, value);
                return "";
            case "incrementMetric":
                metrics.addProperty(key, (metrics.has(key) ? metrics.get(key).getAsLong() : 0) + value);
                return "";
            case "getLongMetric":
                return metrics.has(call.message) ? Long.toString(metrics.get(call.message).getAsLong()) : "0";
            default:
                return "";
        }
    }

    // A metric value read as the whole number it is: through a double, values beyond 2^53 would
    // lose their last digits.
    private static long wholeNumber(JsonObject request, String key) {
        JsonElement value = request.get(key);
        return value != null && value.isJsonPrimitive() && value.getAsJsonPrimitive().isNumber() ? value.getAsLong() : 0;
    }

    private static JsonObject newTrace() {
        JsonObject trace = new JsonObject();
        trace.addProperty("starts", 0);
        trace.addProperty("stops", 0);
        trace.addProperty("running", false);
        trace.add("metrics", new JsonObject());
        return trace;
    }

    private synchronized boolean isCollecting() {
        if (dataCollection == null) dataCollection = knobBool("dataCollection", true);
        return dataCollection;
    }

    @Override
    public synchronized JsonObject state() {
        JsonObject state = super.state();
        state.addProperty("dataCollection", isCollecting());
        state.add("traces", traces.deepCopy());
        return state;
    }

    @Override
    protected synchronized void onReset() {
        dataCollection = null;
        for (String name : traces.keySet().toArray(new String[0])) traces.remove(name);
    }
}
