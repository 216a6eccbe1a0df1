// The browser build in a real browser: headless Chromium opens the split
// build from a local web server and the single file from file://, types the
// keys of every gallery shot as real key events, and compares the screen
// pixel by pixel with digitrans-script after the same keys. It also checks
// that the page asks for nothing from elsewhere, that the program's end
// shows the restart offer, and measures the first frame and the idle CPU
// load on the menu.
//
//     node browser_test.mjs --site DIR --single FILE --runner DIGITRANS-SCRIPT
//                           --gallery MAKE-GALLERY --chromium CHROMIUM --work DIR
import { execFile, execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { promisify } from 'node:util';

import { Chromium } from './chromium.mjs';
import { pressKey } from './keys.mjs';
import { readPng } from './png.mjs';
import { serve } from './static_server.mjs';
import {
    foreignRequests, galleryShots, kGapSeconds, listen, openProgram, sleep, typeTokens,
} from './program_page.mjs';
import { parseArguments } from './test_page.mjs';

const kWidth = 640, kHeight = 480;
const kIdleSeconds = 4;
const kIdleBudgetPercent = 5;
// The pages mostly wait (the gaps between keys, the program's own pauses),
// so many run at once even on two cores.
const kPagesAtOnce = 20;

async function writeReferences(runner, shots, dir) {
    const run = promisify(execFile);
    const pending = [...shots];
    const worker = async () => {
        for (let shot; (shot = pending.shift());) {
            shot.reference = join(dir, `${shot.name}.png`);
            await run(runner, ['--gap', String(kGapSeconds), '--png', shot.reference, '--', ...shot.tokens]);
        }
    };
    await Promise.all([worker(), worker(), worker(), worker()]);
}

// The screen at the program's next ask for a key, as RGBA bytes.
async function screenAtNextAsk(page) {
    page.reports = page.reports.filter((r) => r.kind !== 'shot');
    await page.evaluate('digitransTest.shotWanted = true');
    await page.report((r) => r.kind === 'shot', 'screen');
    return Buffer.from(await page.evaluate('digitransTest.shotBase64()'), 'base64');
}

// The blinking prompt may be caught in another phase than digitrans-script
// caught it: differences inside one character cell are allowed, no more.
const kCellWidth = 8, kCellHeight = 16;

// The pixels in which the browser's screen differs from the reference, and
// the rectangle around them.
// Where a shot shows the real clock, which the browser reads and the runner
// does not: the time an exercise round took, on its result, and the date
// and time of a test.
const kRoundTime = { left: 130, top: 88, right: 320, bottom: 101 };
const kClockAreas = {
    'exercises-result': [kRoundTime],
    'exercises-test-result': [kRoundTime, { left: 400, top: 72, right: 636, bottom: 86 }],
};

function differences(reference, rgba, clockAreas = []) {
    let count = 0, left = kWidth, top = kHeight, right = -1, bottom = -1;
    for (let p = 0; p < kWidth * kHeight; ++p) {
        const px = p % kWidth, py = Math.floor(p / kWidth);
        if (clockAreas.some((a) => px >= a.left && px < a.right && py >= a.top && py < a.bottom))
            continue;
        if (reference.rgb[p * 3] !== rgba[p * 4] || reference.rgb[p * 3 + 1] !== rgba[p * 4 + 1] ||
            reference.rgb[p * 3 + 2] !== rgba[p * 4 + 2] || rgba[p * 4 + 3] !== 255) {
            const x = p % kWidth, y = Math.floor(p / kWidth);
            left = Math.min(left, x);
            right = Math.max(right, x);
            top = Math.min(top, y);
            bottom = Math.max(bottom, y);
            ++count;
        }
    }
    const width = right - left + 1, height = bottom - top + 1;
    return { count, left, top, width, height, withinCell: width <= kCellWidth && height <= kCellHeight };
}

async function saveShot(page, file) {
    const url = await page.evaluate(`(() => {
        const c = document.createElement('canvas');
        c.width = ${kWidth}; c.height = ${kHeight};
        c.getContext('2d').putImageData(digitransTest.shot, 0, 0);
        return c.toDataURL('image/png');
    })()`);
    writeFileSync(file, Buffer.from(url.split(',')[1], 'base64'));
}

async function checkShot(browser, url, shot, work, failures) {
    const page = await openProgram(browser, url);
    try {
        await typeTokens(page, shot.tokens);
        const rgba = await screenAtNextAsk(page);
        const reference = readPng(shot.reference);
        const d = differences(reference, rgba, kClockAreas[shot.name]);
        if (d.count > 0 && !d.withinCell) {
            const file = join(work, `${shot.name}-browser.png`);
            await saveShot(page, file);
            failures.push(`${shot.name}: ${d.count} pixels differ in ${d.width} x ${d.height} at ` +
                          `(${d.left}, ${d.top}); browser ${file}, reference ${shot.reference}`);
        }
        if (page.errors.length) failures.push(`${shot.name}: page errors: ${page.errors.join('; ')}`);
    } catch (e) {
        failures.push(`${shot.name}: ${e.message}`);
    }
    return page;
}

// Keys sent at once after the menu key arrive while the lesson is still
// opening; each must be handled once it is ready, as digitrans-script shows
// the same keys handed over one at a time.
const kTypedAhead = [
    { name: 'typed-ahead-lesson9', tokens: ['9', 'UP', 'UP'] },
    { name: 'typed-ahead-lesson8', tokens: ['8', 'DOWN', 'RIGHT'] },
    { name: 'typed-ahead-lesson2', tokens: ['2', 'DOWN', 'LEFT'] },
    { name: 'typed-ahead-lesson10', tokens: ['w', '1', 'RIGHT', 'SPACE'] },
    { name: 'typed-ahead-lesson11', tokens: ['w', '2', '3', '5'] },
];

async function writeTypedAheadReferences(runner, work) {
    const run = promisify(execFile);
    await Promise.all(kTypedAhead.map((shot) => {
        shot.reference = join(work, `${shot.name}.png`);
        return run(runner, ['--gap', String(kGapSeconds), '--png', shot.reference, '--', ...shot.tokens]);
    }));
}

// A typed-ahead shot in one variant as a job for runAtOnce.
function typedAheadJob(browser, variant, shot, work, failures) {
    return async () => {
        const page = await openProgram(browser, variant.url);
        try {
            await page.report((r) => r.kind === 'ask' && r.keys === 0, 'the menu');
            for (const token of shot.tokens) await pressKey(page, token);
            await page.report((r) => r.kind === 'ask' && r.keys === shot.tokens.length, 'ask after the keys');
            await sleep(kGapSeconds);
            const d = differences(readPng(shot.reference), await screenAtNextAsk(page));
            if (d.count > 0) {
                const file = join(work, `${shot.name}-${variant.name === 'file://' ? 'file' : 'server'}-browser.png`);
                await saveShot(page, file);
                failures.push(`${variant.name}: ${shot.tokens.join(' ')} typed at once: ${d.count} pixels ` +
                              `differ at (${d.left}, ${d.top}); browser ${file}, reference ${shot.reference}`);
            }
        } catch (e) {
            failures.push(`${variant.name}: ${shot.name}: ${e.message}`);
        } finally {
            await page.close();
        }
    };
}

// CPU seconds of every renderer process, by process id.
async function rendererSeconds(browser) {
    const { processInfo } = await browser.send('SystemInfo.getProcessInfo');
    return new Map(processInfo.filter((p) => p.type === 'renderer').map((p) => [p.id, p.cpuTime]));
}

// Leaving the program ("j" in the exit question) ends it with its tones,
// its message and the offer to start again, which starts it again.
async function checkEnd(browser, variant, failures) {
    const page = await openProgram(browser, variant.url);
    try {
        await typeTokens(page, ['RET']);
        await pressKey(page, 'j');
        await page.report((r) => r.kind === 'ended', 'end of the program');
        const shown = await page.evaluate(
            `!document.getElementById('ended').hidden && document.getElementById('screen').hidden`);
        const status = await page.evaluate('digitransTest.ended');
        if (!shown || status !== 0) failures.push(`${variant.name}: end message shown ${shown}, status ${status}`);
        // The question opens with three tones and "j" closes with three; the
        // first key press let the page make its audio context.
        const tones = await page.evaluate('digitransTest.tones');
        if (tones !== 6) failures.push(`${variant.name}: ${tones} tones instead of 6`);
        // "Neu starten" brings the menu back.
        await page.evaluate(`document.getElementById('restart').click()`);
        await page.report((r) => r.kind === 'ask' && r.keys === 0, 'the menu after "Neu starten"');
    } catch (e) {
        failures.push(`${variant.name}: end: ${e.message}`);
    } finally {
        await page.close();
    }
}

// A teacher's preset in the address opens its round: the page shows the
// same first task as digitrans-script with the same start options.
const kPreset = { link: 'uebung=dual-dezimal&stufe=2&runde=4711&aufgaben=5',
                  options: ['--exercise', 'dual-dezimal', '--level', '2', '--round', '4711', '--tasks', '5'] };

async function checkPreset(browser, variant, runner, work, failures) {
    const reference = join(work, `preset-${variant.name.replace(/\W+/g, '-')}.png`);
    execFileSync(runner, [...kPreset.options, '--png', reference]);
    const page = await openProgram(browser, `${variant.url}&${kPreset.link}`);
    try {
        await typeTokens(page, []);
        const d = differences(readPng(reference), await screenAtNextAsk(page));
        if (d.count > 0 && !d.withinCell) {
            await saveShot(page, `${reference}.browser.png`);
            failures.push(`${variant.name}: preset: ${d.count} pixels differ from ${reference} in ` +
                          `${d.width} x ${d.height} at (${d.left}, ${d.top})`);
        }
    } catch (e) {
        failures.push(`${variant.name}: preset: ${e.message}`);
    } finally {
        await page.close();
    }
}

// A worksheet from the exercise menu (w, then the kind): the page puts the
// sheets into a frame for the print dialog. Printed to PDF by the browser,
// they have the runner's page count and size and, page by page, the same
// text as the runner's PDF of the same round, in embedded fonts.
const kWorksheet = {
    tokens: ['u', 'r', '4', '7', '1', '1', 'RET', 'UP', 'a', 'a', 'w', '2', '1'],
    options: ['--exercise', 'dual-dezimal', '--level', '2', '--round', '4711', '--tasks', '5'],
};

// A PDF's text, page by page, without its blanks and line breaks: two
// writers space a line alike only in the letters.
function pdfPages(file) {
    return execFileSync('pdftotext', [file, '-'], { encoding: 'utf8' })
        .split('\f').slice(0, -1).map((page) => page.replace(/\s+/g, ''));
}

function pdfFacts(file) {
    const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
    const fonts = execFileSync('pdffonts', [file], { encoding: 'utf8' }).trim().split('\n').slice(2);
    return {
        pages: Number(/^Pages:\s+(\d+)/m.exec(info)[1]),
        size: /^Page size:\s+([\d.]+) x ([\d.]+)/m.exec(info).slice(1).map((v) => Math.round(Number(v))),
        unembedded: fonts.filter((line) => line.split(/\s+/).slice(-5)[0] !== 'yes'),
    };
}

async function printToPdf(browser, html, file) {
    const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    try {
        await browser.send('Page.enable', {}, sessionId);
        await browser.send('Page.setDocumentContent', { frameId: targetId, html }, sessionId);
        const { data } = await browser.send('Page.printToPDF', { preferCSSPageSize: true }, sessionId);
        writeFileSync(file, Buffer.from(data, 'base64'));
    } finally {
        await browser.send('Target.closeTarget', { targetId });
    }
}

async function checkWorksheet(browser, variant, runner, work, failures) {
    const name = `worksheet-${variant.name.replace(/\W+/g, '-')}`;
    const reference = join(work, `${name}-runner.pdf`), printed = join(work, `${name}.pdf`);
    const page = await openProgram(browser, variant.url);
    try {
        execFileSync(runner, ['--worksheet', reference, ...kWorksheet.options]);
        await typeTokens(page, kWorksheet.tokens);
        const html = await page.evaluate(`(() => {
            const frame = document.getElementById('worksheet');
            return frame && frame.contentDocument.readyState === 'complete' ?
                frame.contentDocument.documentElement.outerHTML : null;
        })()`);
        if (!html) throw new Error('no worksheet frame on the page');
        await printToPdf(browser, html, printed);
        const want = pdfFacts(reference), got = pdfFacts(printed);
        if (got.pages !== want.pages || got.size.join() !== want.size.join()) {
            failures.push(`${variant.name}: worksheet: ${got.pages} pages of ${got.size.join(' x ')} pt, ` +
                          `the runner's ${want.pages} of ${want.size.join(' x ')} (${printed})`);
        }
        for (const font of got.unembedded) failures.push(`${variant.name}: worksheet: font not embedded: ${font}`);
        const wantText = pdfPages(reference), gotText = pdfPages(printed);
        wantText.forEach((text, i) => {
            if (gotText[i] === text) return;
            const at = [...text].findIndex((c, k) => c !== [...(gotText[i] || '')][k]);
            failures.push(`${variant.name}: worksheet page ${i + 1}: the text differs from the runner's ` +
                          `from »${[...text].slice(Math.max(0, at - 10), at + 20).join('')}« on (${printed})`);
        });
        if (page.errors.length) failures.push(`${variant.name}: worksheet: ${page.errors.join('; ')}`);
    } catch (e) {
        failures.push(`${variant.name}: worksheet: ${e.message}`);
    } finally {
        await page.close();
    }
}

// The first frame of each variant with no other page busy, and the idle
// load on the menu. Each page is opened a second time for another first
// frame: the first time the browser still sets up its process and caches.
// The second pages of all variants then wait on the menu side by side, each
// in a renderer of its own, for one measurement of their loads.
async function measure(browser, variants, failures) {
    const firstFrame = async (variant) => {
        const page = await openProgram(browser, variant.url);
        await page.report((r) => r.kind === 'ask', 'the menu');
        return { page, ms: (await page.evaluate('digitransTest.firstFrameMs')).toFixed(0) };
    };
    const waiting = [];
    for (const variant of variants) {
        const before = await rendererSeconds(browser);
        const first = await firstFrame(variant);
        await first.page.close();
        const second = await firstFrame(variant);
        const renderers = [...(await rendererSeconds(browser)).keys()].filter((id) => !before.has(id));
        console.log(`${variant.name}: first frame ${first.ms} ms (first opening), ${second.ms} ms (second ` +
                    'opening) after the page was opened');
        waiting.push({ variant, page: second.page, renderers });
    }
    await sleep(1);
    const before = await rendererSeconds(browser);
    await sleep(kIdleSeconds);
    const after = await rendererSeconds(browser);
    for (const { variant, page, renderers } of waiting) {
        const busiest = Math.max(0, ...renderers.map((id) => (after.get(id) ?? 0) - (before.get(id) ?? 0)));
        const load = (100 * busiest) / kIdleSeconds;
        console.log(`${variant.name}: renderer load on the menu ${load.toFixed(1)} % of a core`);
        if (load > kIdleBudgetPercent) failures.push(`${variant.name}: idle load ${load.toFixed(1)} %`);
        if (!renderers.length) failures.push(`${variant.name}: no renderer of its own for the idle load`);
        await page.close();
    }
}

// A redraw after a cursor key goes to the canvas once, when it is done,
// and soon: the keys of lessons 8 and 9 with no other page open. Each key
// changes what the lesson shows, so each has exactly one frame. The keys
// go round twice: the first round runs while the browser still compiles
// the program's busy code for speed, the second shows the lesson as it
// answers from then on.
const kRedrawKeys = ['RIGHT', 'LEFT', 'DOWN', 'UP', 'RIGHT', 'LEFT', 'DOWN', 'UP'];

async function measureRedraws(browser, variant, failures) {
    const medianOf = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
    const figures = (frames) => {
        const ms = frames.map((f) => f.ms ?? 0);
        return `${medianOf(ms).toFixed(2)} ms (median; ${medianOf(frames.map((f) => f.putMs)).toFixed(2)} ms ` +
               `of it in putImageData), ${Math.max(...ms).toFixed(2)} ms (longest)`;
    };
    for (const lesson of ['8', '9']) {
        const page = await openProgram(browser, variant.url);
        try {
            const keys = [...kRedrawKeys, ...kRedrawKeys];
            await typeTokens(page, [lesson, ...keys], 0);
            const frames = (await page.evaluate('digitransTest.keyFrames')).slice(-keys.length);
            const puts = frames.map((f) => f.puts);
            if (frames.length !== keys.length || puts.some((n) => n !== 1)) {
                failures.push(`lesson ${lesson}: canvas updates per key ${puts.join(' ')}, not one each`);
            }
            const first = frames.slice(0, kRedrawKeys.length), then = frames.slice(kRedrawKeys.length);
            console.log(`lesson ${lesson}: key to last frame ${figures(first)} for the first ` +
                        `${first.length} keys, ${figures(then)} for the next ${then.length}; ` +
                        `canvas updates per key ${puts.join(' ')}`);
        } catch (e) {
            failures.push(`lesson ${lesson}: redraws: ${e.message}`);
        } finally {
            await page.close();
        }
    }
}

// A shot in one variant as a job for runAtOnce.
function shotJob(browser, variant, shot, work, failures) {
    return async () => {
        const own = [];
        const page = await checkShot(browser, variant.url, shot, work, own);
        await page.close();
        failures.push(...own.map((f) => `${variant.name}: ${f}`));
        console.log(`${variant.name}: ${shot.name} ${own.length ? `FAILED: ${own.join('; ')}` : 'ok'}`);
    };
}

// The pages are independent of each other: a few of them at a time.
async function runAtOnce(jobs) {
    const pending = [...jobs];
    const worker = async () => {
        for (let job; (job = pending.shift());) await job();
    };
    await Promise.all(Array.from({ length: kPagesAtOnce }, worker));
}

async function main() {
    const options = parseArguments(process.argv.slice(2), ['site', 'single', 'runner', 'gallery', 'chromium', 'work']);
    mkdirSync(options.work, { recursive: true });
    const shots = galleryShots(options.gallery, options.runner);
    await writeReferences(options.runner, shots, options.work);

    const server = await serve(options.site);
    const browser = Chromium.launch(options.chromium);
    listen(browser, server.origin);
    const failures = [];
    const variants = [
        { name: 'web server', url: `${server.origin}/index.html#test` },
        { name: 'file://', url: `${pathToFileURL(options.single).href}#test` },
    ];
    try {
        await measure(browser, variants, failures);
        await measureRedraws(browser, variants[0], failures);
        await writeTypedAheadReferences(options.runner, options.work);
        const started = Date.now();
        // The single file in a browser without its own decompression.
        const unpacking = { name: 'file:// with inflate.js', url: variants[1].url.replace('#test', '#test-inflate') };
        // The longest key sequences first, so that no long one is left to
        // run alone at the end.
        const byLength = [...shots].sort((a, b) => b.tokens.length - a.tokens.length);
        await runAtOnce([
            ...variants.flatMap((variant) => byLength.map((shot) => shotJob(browser, variant, shot, options.work, failures))),
            shotJob(browser, unpacking, shots[0], options.work, failures),
            ...variants.map((variant) => () => checkEnd(browser, variant, failures)),
            ...variants.flatMap((variant) => kTypedAhead.map((shot) => typedAheadJob(browser, variant, shot, options.work, failures))),
            ...variants.map((variant) => () => checkPreset(browser, variant, options.runner, options.work, failures)),
            ...variants.map((variant) => () => checkWorksheet(browser, variant, options.runner, options.work, failures)),
        ]);
        console.log(`screens and ends checked in ${((Date.now() - started) / 1000).toFixed(0)} s, ` +
                    `${kPagesAtOnce} pages at a time`);
    } finally {
        await browser.close();
        await server.close();
    }
    const asked = new Set(server.requests);
    for (const needed of ['/index.html', '/digitrans.js', '/digitrans.wasm']) {
        if (!asked.has(needed)) failures.push(`the server was never asked for ${needed}`);
    }
    for (const url of foreignRequests) failures.push(`request to elsewhere: ${url}`);
    console.log(`${variants.length} x ${shots.length} screens compared, ${failures.length} failures`);
    for (const failure of failures) console.log(`FAIL ${failure}`);
    process.exitCode = failures.length ? 1 : 0;
}

main().catch((e) => {
    console.error(e.stack || String(e));
    process.exitCode = 1;
});
