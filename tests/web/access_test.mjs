// The page for assistive technology, in headless Chromium: for every
// gallery shot its text version holds the texts digitrans-script writes for
// the same keys (--screen-text), in the same order; Chromium's
// accessibility tree has the menu's entries as buttons named with their
// keys and the exercise's answer field labelled with its task; an answer
// typed into that field is judged as on the canvas; the live region says
// the title of a screen that opens and the verdict of an answer, and not
// the whole screen after a cursor key; F9, the page's option and the
// system's reduced motion stop the blinking of the menu; axe-core finds
// nothing serious or critical on the menu, a lesson, an exercise task and
// a result; Tab reaches the text version's buttons with a visible focus.
//
//     node access_test.mjs --site DIR --runner DIGITRANS-SCRIPT --gallery MAKE-GALLERY
//                          --chromium CHROMIUM --work DIR
import { execFile, execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { Chromium } from './chromium.mjs';
import { pressKey } from './keys.mjs';
import { galleryShots, kGapSeconds, listen, openProgram, sleep, typeTokens } from './program_page.mjs';
import { serve } from './static_server.mjs';
import { parseArguments } from './test_page.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const kPagesAtOnce = 12;
// Long enough for the program to take a key, redraw and tell the page.
const kSettleSeconds = 0.6;
const run = promisify(execFile);

// The screen text document's items of one kind, without the kind.
function itemsOf(text, kind) {
    return text.split('\n').filter((l) => l.startsWith(`${kind}\t`)).map((l) => l.split('\t').slice(1));
}

// The title as the page shows it: without the arrows around it.
const bare = (text) => text.replace(/^[>\s]+|[<\s]+$/g, '');

// What the page's text version shows now.
function textVersion(page) {
    return page.evaluate(`(() => {
        const all = (selector) => [...document.querySelectorAll(selector)].map((e) => e.textContent);
        return {
            title: document.getElementById('tv-title').textContent,
            texts: all('#tv-texts p'),
            keys: all('#tv-keys button'),
            live: document.getElementById('tv-live').textContent.trim(),
            task: document.getElementById('tv-form').hidden ? null
                                                            : document.getElementById('tv-task').textContent,
            answer: document.getElementById('tv-answer').value,
            verdict: document.getElementById('tv-verdict').textContent,
        };
    })()`);
}

// The runner's texts for the same keys, as the page lays them out: the
// title apart, the other texts in their order.
async function expectedTexts(runner, tokens, file) {
    await run(runner, ['--gap', String(kGapSeconds), '--screen-text', file, '--', ...tokens]);
    const texts = itemsOf(readFileSync(file, 'utf8'), 'T').map(([font, text]) => ({ font: Number(font), text }));
    const heading = texts.find((t) => t.font === 34) || texts[0];
    const title = heading ? bare(heading.text) : '';
    const rest = texts.map((t) => t.text);
    const at = rest.findIndex((t) => bare(t) === title);
    if (at >= 0) rest.splice(at, 1);
    return { title, texts: rest };
}

// More keys for a page that has its first screen: each after the gap, and
// time for the last one to show.
async function pressMore(page, tokens) {
    for (const token of tokens) {
        await pressKey(page, token);
        await sleep(kGapSeconds);
    }
    await sleep(kSettleSeconds);
}

// Dates and times of the page's clock, which the runner's fixed morning
// cannot match.
const withoutClock = (text) => text.replace(/\d+\.\d+\.\d{4}, \d\d:\d\d Uhr/g, 'DATUM');

function firstDifference(a, b) {
    for (let i = 0; i < Math.max(a.length, b.length); ++i) {
        if (a[i] !== b[i]) return `at ${i}: page ${JSON.stringify(a[i])}, runner ${JSON.stringify(b[i])}`;
    }
    return null;
}

function galleryJob(browser, url, runner, shot, work, failures) {
    return async () => {
        const page = await openProgram(browser, url);
        try {
            const expected = await expectedTexts(runner, shot.tokens, join(work, `${shot.name}.txt`));
            await typeTokens(page, shot.tokens);
            const shown = await textVersion(page);
            if (shown.title !== expected.title) {
                failures.push(`${shot.name}: title ${JSON.stringify(shown.title)}, runner ${JSON.stringify(expected.title)}`);
            }
            const difference = firstDifference(shown.texts.map(withoutClock), expected.texts.map(withoutClock));
            if (difference) failures.push(`${shot.name}: texts differ ${difference}`);
            if (page.errors.length) failures.push(`${shot.name}: page errors: ${page.errors.join('; ')}`);
        } catch (e) {
            failures.push(`${shot.name}: ${e.message}`);
        }
        await page.close();
    };
}

// The nodes of Chromium's accessibility tree as { role, name }.
async function accessibilityTree(page) {
    await page.send('Accessibility.enable');
    const { nodes } = await page.send('Accessibility.getFullAXTree');
    return nodes.filter((n) => !n.ignored).map((n) => ({ role: n.role?.value, name: n.name?.value || '' }));
}

async function checkTreeAndAnswer(browser, url, runner, work, failures) {
    const page = await openProgram(browser, url);
    try {
        await typeTokens(page, []);
        await sleep(kSettleSeconds);
        const menu = await accessibilityTree(page);
        const buttons = menu.filter((n) => n.role === 'button').map((n) => n.name);
        for (const wanted of ['1: Unterschied zwischen analoger und digitaler Übertragung',
                              '9: Signale bei der PCM-Codierung als interaktive Demo',
                              'F1: allgemeine Hinweise', 'Text vergrößern', 'Blinken aus']) {
            if (!buttons.includes(wanted)) failures.push(`menu: no button "${wanted}" in ${JSON.stringify(buttons)}`);
        }
        const live = (await textVersion(page)).live;
        if (live !== 'Programm zum Verständnis der digitalen Übertragungstechnik') {
            failures.push(`menu: the live region says ${JSON.stringify(live)}, not the title`);
        }

        // An exercise: its field is labelled with the task; the answer typed
        // into it is judged as on the canvas.
        await pressMore(page, ['u', '4']);
        const asked = await textVersion(page);
        const tree = await accessibilityTree(page);
        const field = tree.find((n) => n.role === 'textbox');
        if (!asked.task || !field || field.name !== asked.task) {
            failures.push(`exercise: the answer field is named ${JSON.stringify(field?.name)}, the task is ${JSON.stringify(asked.task)}`);
        }
        await page.evaluate(`document.getElementById('tv-answer').focus()`);
        const answer = ['1', '0', '1', '1', 'RET'];
        await pressMore(page, answer);
        const judged = await textVersion(page);
        const file = join(work, 'answered.txt');
        await run(runner, ['--gap', String(kGapSeconds), '--screen-text', file, '--', 'u', '4', ...answer]);
        const [verdict] = itemsOf(readFileSync(file, 'utf8'), 'N').filter(([kind]) => kind === 'V').map(([, v]) => v);
        if (!verdict || judged.verdict !== verdict) {
            failures.push(`exercise: the field's verdict is ${JSON.stringify(judged.verdict)}, the canvas's ${JSON.stringify(verdict)}`);
        }
        if (judged.live !== verdict) failures.push(`exercise: the live region says ${JSON.stringify(judged.live)}, not the verdict`);
        if (judged.answer !== '1011') failures.push(`exercise: the field holds ${JSON.stringify(judged.answer)}`);
        if (page.errors.length) failures.push(`exercise: page errors: ${page.errors.join('; ')}`);
    } catch (e) {
        failures.push(`accessibility tree and answer: ${e.message}`);
    }
    await page.close();
}

// Opening lesson 9 says its title; a cursor key then says what changed,
// not the screen.
async function checkLiveRegion(browser, url, failures) {
    const page = await openProgram(browser, url);
    try {
        await typeTokens(page, ['9']);
        await sleep(kSettleSeconds);
        const opened = await textVersion(page);
        if (opened.live !== 'Digitalisierung eines analogen Signals') {
            failures.push(`lesson 9: opening says ${JSON.stringify(opened.live)}`);
        }
        await pressMore(page, ['UP']);
        const stepped = await textVersion(page);
        const described = await page.evaluate(`document.getElementById('tv-description').textContent`);
        if (!stepped.live.startsWith('Sinus 25,5 Vss') || `Bild: ${stepped.live}` !== described) {
            failures.push(`lesson 9: UP says ${JSON.stringify(stepped.live)}, not the changed description`);
        }
    } catch (e) {
        failures.push(`live region: ${e.message}`);
    }
    await page.close();
}

// A sum of the canvas's pixels: equal sums, no change to see.
const kCanvasSum = `(() => {
    const c = document.getElementById('screen');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let sum = 0;
    for (let i = 0; i < d.length; i += 4) sum = (sum * 31 + d[i] + 7 * d[i + 1] + 13 * d[i + 2]) >>> 0;
    return sum;
})()`;

// How many different pictures the canvas shows in `seconds`.
async function picturesIn(page, seconds) {
    const sums = new Set();
    for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
        sums.add(await page.evaluate(kCanvasSum));
        await sleep(0.05);
    }
    return sums.size;
}

// F9 stops the menu's blinking (no pixel changes over 3 s) and starts it
// again; so does the page's button; the system's reduced motion starts
// the page with it stopped.
async function checkBlinking(browser, url, failures) {
    const page = await openProgram(browser, url);
    try {
        await typeTokens(page, []);
        const blinks = async (what, expected) => {
            const n = await picturesIn(page, expected ? 1.5 : 3);
            if (expected ? n < 2 : n !== 1) failures.push(`menu ${what}: ${n} pictures`);
        };
        await blinks('at first', true);
        await pressMore(page, ['F9']);
        await blinks('after F9', false);
        await pressMore(page, ['F9']);
        await blinks('after F9 again', true);
        await page.evaluate(`document.getElementById('blink').click()`);
        await sleep(kSettleSeconds);
        await blinks('after "Blinken aus"', false);
        const pressed = await page.evaluate(`document.getElementById('blink').getAttribute('aria-pressed')`);
        if (pressed !== 'true') failures.push(`"Blinken aus" is not shown pressed (${pressed})`);
        await page.evaluate(`document.getElementById('blink').click()`);
        await sleep(kSettleSeconds);
        await blinks('after "Blinken aus" again', true);

        await page.send('Emulation.setEmulatedMedia', {
            features: [{ name: 'prefers-reduced-motion', value: 'reduce' }],
        });
        await page.send('Page.reload');
        await sleep(3);
        await blinks('with reduced motion', false);
    } catch (e) {
        failures.push(`blinking: ${e.message}`);
    }
    await page.close();
}

// axe-core as the lock file in axe/ names it, installed into the work folder.
function axeSource(work) {
    const folder = join(work, 'axe');
    mkdirSync(folder, { recursive: true });
    for (const file of ['package.json', 'package-lock.json']) copyFileSync(join(here, 'axe', file), join(folder, file));
    execFileSync('npm', ['ci', '--no-audit', '--no-fund', '--ignore-scripts', '--loglevel=error'], {
        cwd: folder, stdio: ['ignore', 'inherit', 'inherit'],
    });
    return readFileSync(join(folder, 'node_modules/axe-core/axe.min.js'), 'utf8');
}

const kAxeScreens = [
    { name: 'menu', tokens: [] },
    { name: 'lesson 9', tokens: ['9'] },
    { name: 'an exercise task', tokens: ['u', '4'] },
    { name: 'a result', tokens: 'u n A n n a RET r 4 7 1 1 RET UP a a 2 1 8 6 RET SPACE 5 1 RET SPACE x RET BS 2 5 5 RET SPACE 1 8 1 RET SPACE 1 5 9 RET SPACE'.split(' ') },
];

// The rules of WCAG 2.0 and 2.1, levels A and AA, on each screen: no
// finding of serious or critical impact.
async function checkAxe(browser, url, source, failures) {
    for (const screen of kAxeScreens) {
        const page = await openProgram(browser, url);
        try {
            await typeTokens(page, screen.tokens);
            await sleep(kSettleSeconds);
            await page.evaluate(source);
            const found = await page.evaluate(`axe.run(document, {
                runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
            }).then((r) => r.violations.map((v) => ({
                id: v.id, impact: v.impact, help: v.help, where: v.nodes.map((n) => n.target.join(' ')),
            })))`);
            for (const v of found.filter((f) => f.impact === 'serious' || f.impact === 'critical')) {
                failures.push(`axe on ${screen.name}: ${v.impact} ${v.id} (${v.help}) at ${v.where.join(', ')}`);
            }
            console.log(`axe on ${screen.name}: ${found.length} findings, ` +
                        `${found.map((f) => `${f.id} (${f.impact})`).join(', ') || 'none'}`);
        } catch (e) {
            failures.push(`axe on ${screen.name}: ${e.message}`);
        }
        await page.close();
    }
}

// From the screen, Tab goes to the first key of the text version, which
// then shows with its focus ring; Shift+Tab goes back to the screen.
async function checkFocus(browser, url, failures) {
    const page = await openProgram(browser, url);
    try {
        await typeTokens(page, []);
        await page.evaluate(`document.getElementById('screen').focus()`);
        await pressMore(page, ['TAB']);
        const focused = await page.evaluate(`(() => {
            const e = document.activeElement, r = e.getBoundingClientRect();
            return { text: e.textContent, inKeys: !!e.closest('#tv-keys'), outline: getComputedStyle(e).outlineStyle,
                     shown: r.width > 0 && r.height > 0 && r.left >= 0 && r.top >= 0 && r.bottom <= innerHeight };
        })()`);
        if (!focused.inKeys || !focused.shown || focused.outline !== 'solid' || !focused.text.startsWith('1: ')) {
            failures.push(`focus: Tab from the screen reached ${JSON.stringify(focused)}`);
        }
        await page.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Tab', code: 'Tab', windowsVirtualKeyCode: 9, modifiers: 8 });
        await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Tab', code: 'Tab', windowsVirtualKeyCode: 9, modifiers: 8 });
        await sleep(kSettleSeconds);
        const back = await page.evaluate(`document.activeElement.id`);
        if (back !== 'screen') failures.push(`focus: Shift+Tab went to ${JSON.stringify(back)}, not the screen`);
    } catch (e) {
        failures.push(`focus: ${e.message}`);
    }
    await page.close();
}

async function main() {
    const options = parseArguments(process.argv.slice(2), ['site', 'runner', 'gallery', 'chromium', 'work']);
    mkdirSync(options.work, { recursive: true });
    const shots = galleryShots(options.gallery, options.runner);
    const server = await serve(options.site);
    const browser = Chromium.launch(options.chromium);
    listen(browser, server.origin);
    const url = `${server.origin}/index.html#test`;
    const failures = [];
    try {
        await checkTreeAndAnswer(browser, url, options.runner, options.work, failures);
        await checkLiveRegion(browser, url, failures);
        await checkBlinking(browser, url, failures);
        await checkFocus(browser, url, failures);
        await checkAxe(browser, url, axeSource(options.work), failures);
        const pending = shots.map((shot) => galleryJob(browser, url, options.runner, shot, options.work, failures));
        await Promise.all(Array.from({ length: kPagesAtOnce }, async () => {
            for (let job; (job = pending.shift());) await job();
        }));
    } finally {
        await browser.close();
        await server.close();
    }
    console.log(`${shots.length} text versions compared, ${failures.length} failures`);
    for (const failure of failures) console.log(`FAIL ${failure}`);
    process.exitCode = failures.length ? 1 : 0;
}

main().catch((e) => {
    console.error(e.stack || String(e));
    process.exitCode = 1;
});
