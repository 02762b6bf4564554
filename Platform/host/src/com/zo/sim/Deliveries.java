package com.zo.sim;

import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * Host-to-native work waiting for its host time: replies, events and delayed main-thread
 * callbacks. tick() hands what is due (by due time, then first in first out) to its thread
 * ("host-io" for queued, "ui", or a fresh "host-t<k>" thread) and waits until each has returned.
 */
final class Deliveries {
    static final class Item {
        final double due;
        final long seq;
        final String mode;
        final String key;
        final Runnable action;
        boolean held;

        Item(double due, long seq, String mode, String key, Runnable action, boolean held) {
            this.due = due;
            this.seq = seq;
            this.mode = mode;
            this.key = key;
            this.action = action;
            this.held = held;
        }
    }

    private final List<Item> items = new ArrayList<>();
    private final ExecutorService io = Executors.newSingleThreadExecutor(r -> {
        Thread thread = new Thread(r, "host-io");
        thread.setDaemon(true);
        return thread;
    });
    private final AtomicInteger threadCount = new AtomicInteger();
    private long nextSeq = 0;

    synchronized void add(double due, String mode, String key, Runnable action, boolean held) {
        items.add(new Item(due, nextSeq++, mode, key, action, held));
    }

    synchronized void clear() {
        items.clear();
    }

    /** Held items whose key starts with `prefix` become due now; returns how many. */
    synchronized int release(String prefix, double now) {
        List<Item> released = new ArrayList<>();
        for (Item item : items) {
            if (item.held && item.key.startsWith(prefix)) released.add(item);
        }
        items.removeAll(released);
        for (Item item : released) items.add(new Item(now, nextSeq++, item.mode, item.key, item.action, false));
        return released.size();
    }

    synchronized List<String> keys(boolean held) {
        List<String> keys = new ArrayList<>();
        for (Item item : items) {
            if (item.held == held) keys.add(item.key);
        }
        return keys;
    }

    /** Runs everything due at `now`; returns the count. Never called with a host lock held. */
    int runDue(double now) {
        List<Item> due = new ArrayList<>();
        synchronized (this) {
            for (Item item : items) {
                if (!item.held && item.due <= now) due.add(item);
            }
            items.removeAll(due);
        }
        due.sort(Comparator.<Item>comparingDouble(i -> i.due).thenComparingLong(i -> i.seq));
        CountDownLatch done = new CountDownLatch(due.size());
        for (Item item : due) {
            Runnable run = () -> {
                try {
                    item.action.run();
                } finally {
                    done.countDown();
                }
            };
            switch (item.mode) {
                case "ui":
                    Host.get().ui().post(run);
                    break;
                case "thread": {
                    Thread thread = new Thread(run, "host-t" + threadCount.incrementAndGet());
                    thread.setDaemon(true);
                    thread.start();
                    break;
                }
                default:
                    io.execute(run);
            }
        }
        try {
            // A wall-clock guard only: deliveries return at once unless something is stuck.
            if (!done.await(5, TimeUnit.SECONDS)) Host.get().violation("delivery stuck");
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        return due.size();
    }
}
