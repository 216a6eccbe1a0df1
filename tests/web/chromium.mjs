// Headless Chromium driven through its DevTools protocol on a pipe (file
// descriptors 3 and 4), so the test needs nothing but node and chromium.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export class Chromium {
    static launch(executable) {
        const profile = mkdtempSync(join(tmpdir(), 'digitrans-chromium-'));
        const args = [
            '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', '--remote-debugging-pipe',
            // The test runs several pages at once: none of them may be slowed
            // down for being in the background.
            '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
            '--disable-backgrounding-occluded-windows',
            `--user-data-dir=${profile}`,
        ];
        // Chromium refuses to run as root inside its sandbox.
        if (process.geteuid && process.geteuid() === 0) args.push('--no-sandbox');
        args.push('about:blank');
        // In a process group of its own, so that closing ends its helpers too.
        const child = spawn(executable, args, {
            stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'],
            detached: true,
        });
        process.on('exit', () => {
            try {
                process.kill(-child.pid, 'SIGKILL');
            } catch {
                // closed already
            }
        });
        return new Chromium(child, profile);
    }

    constructor(child, profile) {
        this.child = child;
        this.profile = profile;
        this.nextId = 0;
        this.replies = new Map();
        this.listeners = [];
        this.stderr = '';
        this.exited = new Promise((resolve) => child.on('exit', resolve));
        child.stderr.on('data', (d) => { this.stderr = (this.stderr + d).slice(-4000); });
        let pending = '';
        child.stdio[4].on('data', (data) => {
            pending += data;
            for (let end; (end = pending.indexOf('\0')) >= 0;) {
                this.receive(JSON.parse(pending.slice(0, end)));
                pending = pending.slice(end + 1);
            }
        });
    }

    receive(message) {
        if (message.id !== undefined) {
            const reply = this.replies.get(message.id);
            this.replies.delete(message.id);
            if (!reply) return;
            if (message.error) {
                reply.reject(new Error(`${reply.method}: ${message.error.message}`));
            } else {
                reply.resolve(message.result);
            }
            return;
        }
        for (const listener of this.listeners) listener(message);
    }

    send(method, params = {}, sessionId = undefined) {
        const id = ++this.nextId;
        return new Promise((resolve, reject) => {
            this.replies.set(id, { resolve, reject, method });
            this.child.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
        });
    }

    // Calls `listener(method, params, sessionId)` for every event.
    onEvent(listener) {
        this.listeners.push((m) => listener(m.method, m.params, m.sessionId));
    }

    async close() {
        // At most five seconds, and no longer than it takes: the timer must not
        // keep node waiting once the browser has gone.
        let timer;
        const exited = Promise.race([this.exited, new Promise((r) => { timer = setTimeout(r, 5000); })])
            .finally(() => clearTimeout(timer));
        await Promise.race([this.send('Browser.close'), exited]);
        await exited;
        try {
            process.kill(-this.child.pid, 'SIGKILL');
        } catch {
            // the group has ended already
        }
        try {
            rmSync(this.profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
        } catch (e) {
            console.warn(`could not remove the browser profile ${this.profile}: ${e.message}`);
        }
    }
}
