package com.zo.sim;

/** A plugin without a simulator of its own: answers "" to every tag under its prefix. */
final class GenericPluginSim extends PluginSim {
    GenericPluginSim(String name) {
        super(name, name + "Bridge");
    }
}
