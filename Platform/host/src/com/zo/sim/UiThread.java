package com.zo.sim;

import java.util.concurrent.LinkedBlockingQueue;

/** The simulated UI thread "ui": a daemon looper that runs posted work first in first out. */
final class UiThread {
    private final LinkedBlockingQueue<Runnable> queue = new LinkedBlockingQueue<>();
    private final Thread thread;

    UiThread() {
        thread = new Thread(this::loop, "ui");
        thread.setDaemon(true);
        thread.start();
    }

    boolean isCurrent() {
        return Thread.currentThread() == thread;
    }

    void post(Runnable work) {
        queue.add(work);
    }

    private void loop() {
        for (;;) {
            try {
                queue.take().run();
            } catch (InterruptedException e) {
                return;
            } catch (RuntimeException e) {
                Host.get().violation("ui thread: " + e);
            }
        }
    }
}
