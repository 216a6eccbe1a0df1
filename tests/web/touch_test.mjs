// The site on the screens of a classroom, in headless Chromium: a tablet
// with touch and no keyboard taps through the menu, a lesson and the number
// input of lesson 6 with the key strip; a tablet and a phone work a whole
// exercise round by taps alone; a swipe navigates nowhere and types
// nothing, a strip key leaves the focus in the text field; links with
// percent escapes, a very long one and a changed one give their rounds or
// notes inside the screen; the
// screen fills a laptop's 1366 x 768 and a phone held upright, sharp; the
// page from the disk says which file to open, with nothing in the console;
// and after one visit the site works without its server, installable.
//
//     node touch_test.mjs --site DIR --runner DIGITRANS-SCRIPT --chromium CHROMIUM --work DIR
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { Chromium } from './chromium.mjs';
import { readPng } from './png.mjs';
import { serve } from './static_server.mjs';
import { newTestPage, parseArguments } from './test_page.mjs';

const kWidth = 640, kHeight = 480;
const kGapSeconds = 0.2;

const sleep = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

// A page of the program on a screen of the given size; its reports
// (window.digitransTestReport) arrive as events.
async function openPage(browser, url, screen) {
    const page = await newTestPage(browser);
    browser.onEvent((method, params, from) => {
        if (from === page.sessionId) page.takeEvent(method, params);
    });
    await page.send('Runtime.enable');
    await page.send('Log.enable');
    await page.send('Runtime.addBinding', { name: 'digitransTestReport' });
    await page.send('Emulation.setDeviceMetricsOverride', {
        width: screen.width, height: screen.height, deviceScaleFactor: screen.ratio,
        mobile: !!screen.touch,
    });
    if (screen.touch) await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await page.send('Page.enable');
    await page.send('Page.navigate', { url });
    return page;
}

async function tap(page, x, y) {
    await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Where the middle of surface pixel (x, y) is on the page, in CSS pixels.
async function pagePointOf(page, x, y) {
    const [vx, vy, vw, vh] = await page.evaluate('digitransTest.viewNow()');
    const ratio = await page.evaluate('window.devicePixelRatio');
    return [(vx + (x + 0.5) * vw / kWidth) / ratio, (vy + (y + 0.5) * vh / kHeight) / ratio];
}

// Taps what the screen shows at surface pixel (x, y) and waits for the
// program's next ask; the program has asked for a key before.
async function tapScreen(page, x, y) {
    const keys = await page.evaluate('digitransTest.keys');
    await sleep(kGapSeconds);
    const [px, py] = await pagePointOf(page, x, y);
    await tap(page, px, py);
    await page.report((r) => r.kind === 'ask' && r.keys === keys + 1, `ask after tapping ${x},${y}`);
}

// Taps the strip's button with this label.
async function tapStripKey(page, label) {
    const keys = await page.evaluate('digitransTest.keys');
    await sleep(kGapSeconds);
    // The strip follows the screen once the program waits.
    let box = null;
    for (let tries = 0; tries < 20 && !box; ++tries) {
        if (tries) await sleep(0.1);
        box = await page.evaluate(`(() => {
            const key = [...document.querySelectorAll('#strip-keys button')].find((b) => b.textContent === ${JSON.stringify(label)});
            if (!key || document.getElementById('strip').hidden) return null;
            const r = key.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2, r.width, r.height];
        })()`);
    }
    if (!box) throw new Error(`the strip has no key ${label}`);
    if (box[2] < 44 || box[3] < 44) throw new Error(`the strip's key ${label} is ${box[2]} x ${box[3]} CSS px`);
    await tap(page, box[0], box[1]);
    await page.report((r) => r.kind === 'ask' && r.keys === keys + 1, `ask after strip key ${label}`);
}

async function frameAtNextAsk(page) {
    page.reports = page.reports.filter((r) => r.kind !== 'shot');
    await page.evaluate('digitransTest.shotWanted = true');
    await page.report((r) => r.kind === 'shot', 'screen');
    return page.evaluate(`(() => {
        const t = digitransTest;
        const b64 = (bytes) => {
            let s = '';
            for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
            return btoa(s);
        };
        return { frame: b64(t.shot.data), canvas: b64(t.canvasShot.data), width: t.canvasShot.width,
                 height: t.canvasShot.height, view: t.view };
    })()`).then((s) => ({ ...s, frame: Buffer.from(s.frame, 'base64'), canvas: Buffer.from(s.canvas, 'base64') }));
}

// The runner's screen after `tokens`, started with `start` (its options).
function reference(options, tokens, start = []) {
    const file = join(options.work, `${[...start, ...tokens].join('_').replace(/[^\w-]/g, '') || 'menu'}.png`);
    execFileSync(options.runner, ['--gap', String(kGapSeconds), '--png', file, ...start, '--', ...tokens]);
    return readPng(file);
}

// The same pixels, but for the rows from `skip[0]` to `skip[1]` where given.
function sameAsReference(frame, png, skip = [-1, -1]) {
    for (let p = 0; p < kWidth * kHeight; ++p) {
        const y = Math.floor(p / kWidth);
        if (y >= skip[0] && y <= skip[1]) continue;
        for (let c = 0; c < 3; ++c) if (frame[p * 4 + c] !== png.rgb[p * 3 + c]) return false;
    }
    return true;
}

// Every surface pixel at its place in the canvas: the device pixel at the
// middle of its block has its colour, or, where it borders others, is
// nearer its colour than theirs; the margins are black.
function sharpAtItsPlace(shot) {
    const [vx, vy, vw, vh] = shot.view;
    const at = (x, y, c) => shot.canvas[(y * shot.width + x) * 4 + c];
    const source = (x, y, c) => shot.frame[(Math.min(Math.max(y, 0), kHeight - 1) * kWidth +
                                             Math.min(Math.max(x, 0), kWidth - 1)) * 4 + c];
    let wrong = 0, first = '';
    for (let y = 0; y < kHeight; ++y) {
        for (let x = 0; x < kWidth; ++x) {
            const dx = vx + Math.floor((x + 0.5) * vw / kWidth), dy = vy + Math.floor((y + 0.5) * vh / kHeight);
            for (let c = 0; c < 3; ++c) {
                let spread = 0;
                for (let j = -1; j <= 1; ++j) {
                    for (let i = -1; i <= 1; ++i) spread = Math.max(spread, Math.abs(source(x + i, y + j, c) - source(x, y, c)));
                }
                if (Math.abs(at(dx, dy, c) - source(x, y, c)) > 0.6 * spread) {
                    if (!wrong++) first = `pixel ${x},${y} at ${dx},${dy}`;
                    break;
                }
            }
        }
    }
    const black = [[0, 0], [shot.width - 1, shot.height - 1]].every(([x, y]) =>
        (x < vx || y < vy || x >= vx + vw || y >= vy + vh) ? at(x, y, 0) + at(x, y, 1) + at(x, y, 2) === 0 : true);
    return wrong === 0 && black ? '' : `${wrong} pixels off their place (first ${first}), margins black ${black}`;
}

// A tablet: taps through the menu and lesson 9, lesson 6's number input
// with the strip, and a swipe that leaves the page where it is.
async function checkTablet(browser, options, origin, failures) {
    const page = await openPage(browser, `${origin}/index.html#test`, { width: 1024, height: 768, ratio: 1, touch: true });
    try {
        await page.report((r) => r.kind === 'ask' && r.keys === 0, 'the menu');
        const strip = await page.evaluate(`!document.getElementById('strip').hidden`);
        if (!strip) failures.push('tablet: no key strip on a touch device');
        const styles = await page.evaluate(`['html', 'body', '#screen'].map((s) => {
            const style = getComputedStyle(document.querySelector(s));
            return style.touchAction + ' ' + style.overscrollBehaviorX;
        })`);
        if (styles.some((s) => s !== 'none none')) failures.push(`tablet: touch-action, overscroll ${styles}`);

        await tapScreen(page, 490, 200);  // "=   9"
        if (!sameAsReference((await frameAtNextAsk(page)).frame, reference(options, ['9']))) {
            failures.push('tablet: a tap on "= 9" does not open lesson 9');
        }
        await tapScreen(page, 228, 471);  // the key cap of UP
        if (!sameAsReference((await frameAtNextAsk(page)).frame, reference(options, ['9', 'UP']))) {
            failures.push('tablet: a tap on the key cap of UP does not do what UP does');
        }
        await tapScreen(page, 480, 470);  // "<┘ = zum Menü": the caption
        await tapStripKey(page, '↵');     // any key: the menu

        // A swipe from the right edge to the left across the menu, starting
        // on an entry: it neither navigates nor types.
        const before = await page.evaluate('location.href + " " + history.length');
        const keys = await page.evaluate('digitransTest.keys');
        const [startX, startY] = await pagePointOf(page, 500, 170);  // "=   7"
        await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: startX, y: startY }] });
        for (let x = startX - 50; x >= 10; x -= 60) {
            await page.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y: startY + (startX - x) / 20 }] });
        }
        await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await sleep(1);
        const after = await page.evaluate('location.href + " " + history.length');
        if (after !== before) failures.push(`tablet: the swipe navigated: ${before} -> ${after}`);

        const typedBySwipe = (await page.evaluate('digitransTest.keys')) - keys;
        await tapStripKey(page, '6');
        await tapScreen(page, 190, 470);  // "Zahl codieren = F4"
        // The strip follows once the program waits for the number.
        const digits = '0 1 2 3 4 5 6 7 8 9 − ⌫ ↵ ESC';
        let labels = '';
        for (let tries = 0; tries < 20 && labels !== digits; ++tries) {
            await sleep(0.1);
            labels = await page.evaluate(`[...document.querySelectorAll('#strip-keys button')].map((b) => b.textContent).join(' ')`);
        }
        if (labels !== digits) failures.push(`tablet: the number input offers ${labels}`);
        for (const label of ['1', '2', '4', '⌫', '3', '↵']) await tapStripKey(page, label);
        if (!sameAsReference((await frameAtNextAsk(page)).frame, reference(options, ['6', 'F4', '1', '2', '3', 'RET']))) {
            failures.push('tablet: lesson 6 after typing 123 on the strip differs from the keys');
        }
        if (typedBySwipe) failures.push(`tablet: the swipe typed ${typedBySwipe} keys`);
        if (page.errors.length) failures.push(`tablet: page errors: ${page.errors.join('; ')}`);
    } finally {
        await page.close();
    }
}

// The program's places to tap on the screen as it is: [x1, y1, x2, y2, code].
const areasNow = (page) => page.evaluate('digitransTest.areas()');

// Taps the middle of the place for key `code`, the footer's where the screen
// has several; the program must take it.
async function tapKey(page, code, what) {
    const areas = (await areasNow(page)).filter((a) => a[4] === code);
    if (!areas.length) throw new Error(`${what}: no place to tap for key ${code}`);
    const [x1, y1, x2, y2] = areas.find((a) => a[1] >= 463) || areas[0];
    await tapScreen(page, Math.floor((x1 + x2) / 2), Math.floor((y1 + y2) / 2));
}

const code = (key) => ({ RET: 13, ESC: 27, BS: 8, UP: 0x148, DOWN: 0x150, LEFT: 0x14B, RIGHT: 0x14D }[key] ?? key.charCodeAt(0));
const stripLabel = (ch) => ({ ' ': 'Leertaste', '-': '−' }[ch] ?? ch);

// A whole round by taps only, as a pupil with a tablet or a phone works
// it: level, count and round number on the menu, the kind, every answer
// from the strip, the result, the worked solutions, and back to the main
// menu, each screen the runner's for the same keys.
async function checkRoundByTaps(browser, options, origin, screen, failures) {
    const menuKeys = ['u', 'a', 'a', 'UP', 'r', '4', '7', '1', '1', 'RET', '3'];
    const trace = join(options.work, 'round.jsonl');
    const probe = [...menuKeys];
    for (let i = 0; i < 5; ++i) probe.push('0', 'RET', 'RET');
    execFileSync(options.runner, ['--trace', trace, '--', ...probe]);
    const result = readFileSync(trace, 'utf8').trim().split('\n').map((l) => JSON.parse(l))
        .find((r) => r.op === 'result' && r.result).result;
    const answers = result.tasks.map((t) => t.expected);

    const page = await openPage(browser, `${origin}/index.html#test`, screen);
    const fail = (what) => failures.push(`${screen.name}: ${what}`);
    try {
        await page.report((r) => r.kind === 'ask' && r.keys === 0, 'the menu');
        const tokens = [];
        const byTap = async (key) => {
            await tapKey(page, code(key), `${screen.name} after ${tokens.join(' ')}`);
            tokens.push(key);
        };
        const byStrip = async (key, label) => {
            await tapStripKey(page, label);
            tokens.push(key);
        };
        await byTap('u');
        await byTap('a');
        await byTap('a');
        await byTap('UP');
        await byTap('r');
        for (const digit of '4711') await byStrip(digit, digit);
        await byStrip('RET', '↵');
        await byTap('3');
        const hexStrip = '0 1 2 3 4 5 6 7 8 9 A B C D E F ⌫ ↵ ESC';
        for (const [i, answer] of answers.entries()) {
            let labels = '';
            for (let tries = 0; tries < 20 && labels !== hexStrip; ++tries) {
                await sleep(0.1);
                labels = await page.evaluate(`[...document.querySelectorAll('#strip-keys button')].map((b) => b.textContent).join(' ')`);
            }
            if (labels !== hexStrip) fail(`the answer's strip is ${labels}`);
            for (const ch of answer) await byStrip(ch === ' ' ? 'SPACE' : ch, stripLabel(ch));
            await byStrip('RET', '↵');
            await byTap('RET');  // "nächste Aufgabe = beliebige Taste"
            if (i === 0 && !sameAsReference((await frameAtNextAsk(page)).frame, reference(options, tokens))) {
                fail('the second task differs from the keys');
            }
        }
        // The time the round took (row 88) is the browser's own.
        if (!sameAsReference((await frameAtNextAsk(page)).frame, reference(options, tokens), [86, 102])) {
            fail('the result after a round by taps differs from the keys');
        }
        await byTap('L');
        await byTap('RIGHT');
        if (!sameAsReference((await frameAtNextAsk(page)).frame, reference(options, tokens))) {
            fail('the second worked solution differs from the keys');
        }
        await byTap('ESC');  // back to the result
        await byTap('ESC');  // the exercise menu
        await byTap('RET');  // "<┘ = zum Menü": the caption
        await byStrip('RET', '↵');
        if (!sameAsReference((await frameAtNextAsk(page)).frame, reference(options, []))) {
            fail('the taps did not lead back to the main menu');
        }
        if (page.errors.length) fail(`page errors: ${page.errors.join('; ')}`);
    } catch (e) {
        fail(e.message);
    } finally {
        await page.close();
    }
}

// The strip under a finger: a swipe that starts on a key types nothing; a
// tap while the text field has the focus leaves it there, so that the
// system's keyboard stays open.
async function checkStripTouch(browser, options, origin, failures) {
    const page = await openPage(browser, `${origin}/index.html#test`, { width: 390, height: 844, ratio: 3, touch: true });
    try {
        await page.report((r) => r.kind === 'ask' && r.keys === 0, 'the menu');
        await tapKey(page, code('u'), 'phone');
        await tapKey(page, code('r'), 'phone');
        await sleep(0.3);
        const box = await page.evaluate(`(() => {
            const r = [...document.querySelectorAll('#strip-keys button')].find((b) => b.textContent === '7').getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];
        })()`);
        const keys = await page.evaluate('digitransTest.keys');
        await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: box[0], y: box[1] }] });
        for (let dy = 10; dy <= 60; dy += 10) {
            await page.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: box[0] + dy, y: box[1] - dy }] });
        }
        await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await sleep(0.5);
        const typed = (await page.evaluate('digitransTest.keys')) - keys;
        if (typed) failures.push(`phone: a swipe from the strip's 7 typed ${typed} keys`);

        await page.evaluate(`document.getElementById('typing').focus()`);
        await tapStripKey(page, '4');
        const focused = await page.evaluate('document.activeElement && document.activeElement.id');
        if (focused !== 'typing') failures.push(`phone: a strip tap moved the focus to ${focused}`);
        if (!sameAsReference((await frameAtNextAsk(page)).frame, reference(options, ['u', 'r', '4']))) {
            failures.push('phone: the strip\'s 4 after the swipe is not the runner\'s');
        }
    } catch (e) {
        failures.push(`phone strip: ${e.message}`);
    } finally {
        await page.close();
    }
}

// Links as browsers write them: percent escapes decoded before the preset
// is read, a note about a refused one inside the screen however long the
// link, and a fragment changed in the open page taken as the new preset.
async function checkLinks(browser, options, origin, failures) {
    const screen = { width: 1024, height: 768, ratio: 1 };
    const open = async (fragment) => {
        const page = await openPage(browser, `${origin}/index.html#test&${fragment}`, screen);
        await page.report((r) => r.kind === 'ask' && r.keys === 0, `the page for ${fragment.slice(0, 40)}`);
        return page;
    };
    const frameOf = async (fragment) => {
        const page = await open(fragment);
        try {
            return (await frameAtNextAsk(page)).frame;
        } finally {
            await page.close();
        }
    };
    const round = ['--exercise', 'dual-dezimal', '--level', '2', '--round', '4711', '--tasks', '5'];
    if (!sameAsReference(await frameOf('uebung=dual%2Ddezimal&stufe=2&runde=4711&aufgaben=5'), reference(options, [], round))) {
        failures.push('link: dual%2Ddezimal does not open the round of dual-dezimal');
    }
    // "ä" as the address bar writes it is a letter of the note, not "%C3%A4".
    const umlaut = await frameOf('uebung=%C3%A4');
    const escapes = await frameOf('uebung=%25C3%25A4');
    if (Buffer.compare(umlaut, escapes) === 0) failures.push('link: %C3%A4 is quoted as it stands');
    // The note of a link of 200,000 characters: red ink only inside the screen.
    const long = await frameOf(`uebung=${'a'.repeat(200000)}`);
    let outside = 0;
    for (let y = 420; y < 463; ++y) {
        for (let x = 631; x < kWidth; ++x) {
            const p = (y * kWidth + x) * 4;
            if (long[p] > 0x80 && long[p + 1] < 0x80) outside++;
        }
    }
    if (outside) failures.push(`link: the note of a long link has ${outside} pixels beyond x 630`);

    const page = await open('uebung=pcm');
    try {
        page.reports = [];
        await page.evaluate(`location.hash = '#test&uebung=dual-dezimal&stufe=2&runde=4711&aufgaben=5'`);
        await page.report((r) => r.kind === 'ask' && r.keys === 0, 'the page after the link changed');
        if (!sameAsReference((await frameAtNextAsk(page)).frame, reference(options, [], round))) {
            failures.push('link: a changed fragment is not the new round');
        }
    } finally {
        await page.close();
    }
}

// The screen as the classroom's screens show it.
async function checkScreens(browser, options, origin, failures) {
    const menu = reference(options, []);
    const screens = [
        { name: '1366 x 768', width: 1366, height: 768, ratio: 1 },
        { name: '1366 x 768 at 1.25', width: 1366, height: 768, ratio: 1.25 },
        { name: 'phone 390 x 844 at 3', width: 390, height: 844, ratio: 3, touch: true },
        { name: 'phone 390 x 844 at 2', width: 390, height: 844, ratio: 2, touch: true },
    ];
    for (const screen of screens) {
        const page = await openPage(browser, `${origin}/index.html#test`, screen);
        try {
            await page.report((r) => r.kind === 'ask' && r.keys === 0, `${screen.name}: the menu`);
            const shot = await frameAtNextAsk(page);
            if (!sameAsReference(shot.frame, menu)) failures.push(`${screen.name}: the menu differs`);
            const canvas = await page.evaluate(`(() => {
                const c = document.getElementById('screen').getBoundingClientRect();
                const b = document.getElementById('bar').getBoundingClientRect();
                return { cssWidth: c.width, barTop: b.top, canvasBottom: c.bottom, ratio: devicePixelRatio };
            })()`);
            const [vx, vy, vw, vh] = shot.view;
            // One canvas pixel for each device pixel, the screen above the bar.
            if (shot.width !== Math.round(screen.width * screen.ratio)) {
                failures.push(`${screen.name}: canvas ${shot.width} pixels wide`);
            }
            if (canvas.canvasBottom > canvas.barTop + 0.5) failures.push(`${screen.name}: the bar covers the screen`);
            const largest = Math.min(shot.width, Math.floor(shot.height * 4 / 3));
            if (vw < 0.75 * largest) failures.push(`${screen.name}: the screen is ${vw} of ${largest} pixels wide`);
            if (vx < 0 || vy < 0 || vx + vw > shot.width || vy + vh > shot.height) {
                failures.push(`${screen.name}: the screen ${shot.view} leaves the canvas`);
            }
            const sharp = sharpAtItsPlace(shot);
            if (sharp) failures.push(`${screen.name}: ${sharp}`);
            console.log(`${screen.name}: screen ${vw} x ${vh} at ${vx},${vy} in ${shot.width} x ${shot.height}`);
        } finally {
            await page.close();
        }
    }
}

// The split build opened from the disk: the message, and nothing else.
async function checkFromDisk(browser, options, failures) {
    const page = await openPage(browser, `${pathToFileURL(join(options.site, 'index.html')).href}`, { width: 1024, height: 768, ratio: 1 });
    try {
        await sleep(2);
        const message = await page.evaluate(`document.getElementById('failed').hidden ? '' : document.getElementById('failed-text').textContent`);
        if (!message.includes('digitrans.html')) failures.push(`from the disk: message "${message}"`);
        if (page.errors.length) failures.push(`from the disk: console errors: ${page.errors.join('; ')}`);
    } finally {
        await page.close();
    }
}

// One visit with the server, then the server gone: the page reloads and
// the program runs. Installable while the server was there.
async function checkOffline(browser, options, failures) {
    const server = await serve(options.site);
    const page = await openPage(browser, `${server.origin}/index.html#test`, { width: 1280, height: 800, ratio: 1 });
    try {
        await page.report((r) => r.kind === 'ask' && r.keys === 0, 'the menu with the server');
        await page.evaluate(`navigator.serviceWorker.ready.then(() => new Promise((resolve) => {
            if (navigator.serviceWorker.controller) return resolve();
            navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
        }))`);
        const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
        if (installabilityErrors.length) {
            failures.push(`not installable: ${installabilityErrors.map((e) => e.errorId).join(', ')}`);
        }
        const manifest = await page.send('Page.getAppManifest');
        if (manifest.errors && manifest.errors.length) {
            failures.push(`manifest: ${manifest.errors.map((e) => e.message).join('; ')}`);
        }
        await server.close();
        page.reports = [];
        await page.send('Page.reload', { ignoreCache: false });
        await page.report((r) => r.kind === 'ask' && r.keys === 0, 'the menu without the server');
        await tapScreen(page, 490, 200).catch(() => {});  // no touch here: a key instead
        const running = await page.evaluate(`document.getElementById('failed').hidden`);
        if (!running) failures.push('offline: the page failed without its server');
        console.log(`offline: the program started from the cache (installability errors: ${installabilityErrors.length})`);
    } catch (e) {
        failures.push(`offline: ${e.message}`);
    } finally {
        await page.close();
        await server.close().catch(() => {});
    }
}

async function main() {
    const options = parseArguments(process.argv.slice(2), ['site', 'runner', 'chromium', 'work']);
    mkdirSync(options.work, { recursive: true });
    const failures = [];
    const browser = Chromium.launch(options.chromium);
    const server = await serve(options.site);
    try {
        await checkTablet(browser, options, server.origin, failures);
        for (const screen of [{ name: 'tablet 1024 x 768 at 2', width: 1024, height: 768, ratio: 2, touch: true },
                              { name: 'phone 390 x 844 at 3', width: 390, height: 844, ratio: 3, touch: true }]) {
            await checkRoundByTaps(browser, options, server.origin, screen, failures);
        }
        await checkStripTouch(browser, options, server.origin, failures);
        await checkLinks(browser, options, server.origin, failures);
        await checkScreens(browser, options, server.origin, failures);
        await checkFromDisk(browser, options, failures);
        await server.close();
        await checkOffline(browser, options, failures);
    } catch (e) {
        failures.push(e.stack || String(e));
    } finally {
        await browser.close();
        await server.close().catch(() => {});
    }
    for (const failure of failures) console.log(`FAIL ${failure}`);
    console.log(`${failures.length} failures`);
    process.exitCode = failures.length ? 1 : 0;
}

main();
