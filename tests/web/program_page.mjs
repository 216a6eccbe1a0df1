// A page of the program in headless Chromium for the browser tests: the
// gallery's key sequences, opening the page with its test reports, and
// typing tokens as digitrans-script hands them over.
import { execFileSync } from 'node:child_process';

import { pressKey } from './keys.mjs';
import { newTestPage } from './test_page.mjs';

// Virtual seconds between keys for digitrans-script, real seconds here.
export const kGapSeconds = 0.2;

const browserPages = new Map();
// What the pages asked of other origins than the test's server.
export const foreignRequests = [];

// The gallery's shots as { name, tokens }.
export function galleryShots(gallery, runner) {
    const listing = execFileSync('bash', [gallery, '--list', runner], { encoding: 'utf8' });
    return listing.trim().split('\n').map((line) => {
        const [name, ...tokens] = line.split(' ').filter((t) => t !== '');
        return { name, tokens };
    });
}

export const sleep = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

// A page of the program; its events come through `listen`.
export async function openProgram(browser, url) {
    const page = await newTestPage(browser);
    browserPages.set(page.sessionId, page);
    await page.send('Runtime.enable');
    await page.send('Runtime.addBinding', { name: 'digitransTestReport' });
    await page.send('Network.enable');
    await page.send('Page.navigate', { url });
    return page;
}


export function listen(browser, allowedOrigin) {
    browser.onEvent((method, params, sessionId) => {
        const page = browserPages.get(sessionId);
        if (method === 'Network.requestWillBeSent') {
            const url = params.request.url;
            const local = url.startsWith(`${allowedOrigin}/`) || /^(file|data|blob):/.test(url);
            if (!local) foreignRequests.push(url);
        }
        if (page) page.takeEvent(method, params);
    });
}

// Types the tokens the way digitrans-script hands them over: each key once
// the program has asked for one and the gap has passed since the last key.
// A measurement that compares no screen may type each key as soon as the
// program asks (gap 0).
export async function typeTokens(page, tokens, gap = kGapSeconds) {
    let lastKey = Date.now() - gap * 1000;
    for (let i = 0; i < tokens.length; ++i) {
        await page.report((r) => r.kind === 'ask' && r.keys === i, `ask after key ${i}`);
        await sleep(Math.max(0, gap - (Date.now() - lastKey) / 1000));
        lastKey = Date.now();
        await pressKey(page, tokens[i]);
    }
    await page.report((r) => r.kind === 'ask' && r.keys === tokens.length, 'ask after the last key');
    await sleep(gap);
}
