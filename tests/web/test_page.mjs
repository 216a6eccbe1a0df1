// What the browser tests share: their command line and a page of the
// program driven over the DevTools protocol.

// --name value pairs; each of `required` must be given.
export function parseArguments(argv, required) {
    const options = {};
    for (let i = 0; i < argv.length; i += 2) options[argv[i].replace(/^--/, '')] = argv[i + 1];
    for (const name of required) {
        if (!options[name]) throw new Error(`--${name} is missing`);
    }
    return options;
}

// A new blank page whose reports (window.digitransTestReport) arrive as
// events: the caller passes its session's events to `takeEvent`, and
// `report` waits for the next report that matches.
export async function newTestPage(browser) {
    const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    return {
        sessionId,
        reports: [],
        waiters: [],
        errors: [],
        send: (method, params) => browser.send(method, params, sessionId),
        async evaluate(expression) {
            const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
                expression, returnByValue: true, awaitPromise: true,
            });
            if (exceptionDetails) {
                throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
            }
            return result.value;
        },
        report(matches, what, seconds = 30) {
            const found = this.reports.findIndex(matches);
            if (found >= 0) return Promise.resolve(this.reports.splice(found, 1)[0]);
            return new Promise((resolve, reject) => {
                const timer = setTimeout(() => reject(new Error(`no ${what} within ${seconds} s`)), seconds * 1000);
                this.waiters.push({ matches, resolve: (r) => { clearTimeout(timer); resolve(r); } });
            });
        },
        // A report goes to its waiter or is kept; errors of the page and
        // of its console are collected.
        takeEvent(method, params) {
            if (method === 'Runtime.bindingCalled' && params.name === 'digitransTestReport') {
                const report = JSON.parse(params.payload);
                const waiter = this.waiters.findIndex((w) => w.matches(report));
                if (waiter >= 0) {
                    this.waiters.splice(waiter, 1)[0].resolve(report);
                } else {
                    this.reports.push(report);
                }
            } else if (method === 'Runtime.exceptionThrown') {
                this.errors.push(params.exceptionDetails.exception?.description || params.exceptionDetails.text);
            } else if (method === 'Runtime.consoleAPICalled' && params.type === 'error') {
                this.errors.push(params.args.map((a) => a.value ?? a.description).join(' '));
            } else if (method === 'Log.entryAdded' && params.entry.level === 'error') {
                this.errors.push(params.entry.text);
            }
        },
        close: () => browser.send('Target.closeTarget', { targetId }),
    };
}
