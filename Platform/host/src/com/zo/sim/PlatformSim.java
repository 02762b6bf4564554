package com.zo.sim;

import com.google.gson.JsonArray;
import com.google.gson.JsonElement;
import com.google.gson.JsonObject;

/** Answers the library's "Platform_" queries from the configuration's "platform" section. */
final class PlatformSim extends PluginSim {
    PlatformSim() {
        super("Platform", "Platform_");
    }

    @Override
    protected String handle(Call call) {
        JsonObject p = knobs();
        switch (call.verb) {
            case "isApplicationInstalled":
            case "openApplication":
                return Boolean.toString(installed(p, call.message));
            case "getApplicationId":
                return Json.string(p, "applicationId", "com.example.pairo");
            case "getApplicationName":
                return Json.string(p, "applicationName", "Pairo Classic");
            case "getVersionName":
                return Json.string(p, "versionName", "1.0.0");
            case "getVersionCode":
                return Json.string(p, "versionCode", "1");
            case "isInstantApp":
                return "false";
            case "isTablet":
                return Boolean.toString(Json.bool(p, "isTablet", false));
            case "getDensity":
                return Json.string(p, "density", "2");
            case "getViewSize":
                return size(Json.child(p, "viewSize"));
            case "getScreenSize":
                return size(Json.child(p, "screenSize"));
            case "getSafeInset": {
                JsonObject inset = Json.child(p, "safeInset");
                JsonObject reply = new JsonObject();
                for (String side : new String[] {"bottom", "left", "right", "top"}) {
                    reply.addProperty(side, (int) Json.number(inset, side, 0));
                }
                return Json.write(reply);
            }
            case "getDeviceId":
                return Json.string(p, "deviceId", "sim-device-0001");
            case "sendMail": {
                JsonObject mail = call.json();
                JsonObject entry = new JsonObject();
                entry.addProperty("op", "sendMail");
                for (String key : new String[] {"body", "recipient", "subject"}) {
                    entry.addProperty(key, Json.string(mail, key, null));
                }
                entry.addProperty("keys", mail.size());
                record(entry);
                return Boolean.toString(Json.bool(p, "mail", true));
            }
            case "testConnection": {
                JsonObject request = call.json();
                double timeOut = Json.number(request, "time_out", 0);
                boolean fast = Json.number(p, "latency", 0) <= timeOut;
                JsonObject entry = new JsonObject();
                entry.addProperty("op", "testConnection");
                entry.addProperty("host_name", Json.string(request, "host_name", ""));
                entry.addProperty("time_out", timeOut);
                record(entry);
                return Boolean.toString(fast && Json.bool(p, "connected", true));
            }
            case "showInstallPrompt": {
                JsonObject entry = call.json().deepCopy();
                entry.addProperty("op", "showInstallPrompt");
                record(entry);
                return "";
            }
            case "getInstallReferrer":
                return Json.string(p, "installReferrer", "utm_source=sim&utm_medium=desktop");
            default:
                Host.get().violation("unknown platform tag " + call.tag);
                return "";
        }
    }

    @Override
    protected double answerDelay(Call call) {
        if (call.verb.equals("testConnection")) {
            return Math.min(knobNumber("latency", 0), Json.number(call.json(), "time_out", 0));
        }
        return 0;
    }

    private static boolean installed(JsonObject p, String id) {
        JsonElement apps = p.get("installedApps");
        if (apps == null || !apps.isJsonArray()) return false;
        for (JsonElement app : (JsonArray) apps) {
            if (app.isJsonPrimitive() && app.getAsString().equals(id)) return true;
        }
        return false;
    }

    private static String size(JsonObject size) {
        JsonObject reply = new JsonObject();
        reply.addProperty("height", (int) Json.number(size, "height", 640));
        reply.addProperty("width", (int) Json.number(size, "width", 960));
        return Json.write(reply);
    }
}
