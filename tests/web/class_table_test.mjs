// The class table in the browser, in headless Chromium: the teacher picks
// the result files of a class (three pupils, two rounds, a name twice in
// one round, a damaged file, a file of another program and a picture); the
// page's table, its CSV download and the CSV of one round equal the
// runner's --class-results of the same folder byte for byte; the table goes
// to the print frame; "Bild speichern" on a result saves its result file
// beside the picture; and the page asked its server for nothing else.
//
//     node class_table_test.mjs --site DIR --runner DIGITRANS-SCRIPT --chromium CHROMIUM --work DIR
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { Chromium } from './chromium.mjs';
import { serve } from './static_server.mjs';
import { newTestPage, parseArguments } from './test_page.mjs';

const sleep = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

// A round's result file as the program writes it (exercises/round_report.h).
function result(kind, level, round, name, verdicts, seconds) {
    const tasks = [...verdicts].map((v, i) => ({
        id: `t/${i}`, type: 'fill-in', prompt: '?', answer: '1', expected: '1', correct: v === 'r', seconds: 10,
    }));
    return JSON.stringify({
        kind, kindName: kind, level, round, name, right: tasks.filter((t) => t.correct).length,
        total: tasks.length, seconds, tasks,
    });
}

function writeFolder(dir) {
    rmSync(dir, { recursive: true, force: true });
    mkdirSync(dir, { recursive: true });
    const files = {
        'oezlem-4711.json': result('dec-dual', 2, 4711, 'Özlem Yilmaz', 'rrfrr', 245.4),
        'ben.json': result('dec-dual', 2, 4711, 'Ben', 'rrrrr', 130),
        'ben-2.json': result('dec-dual', 2, 4711, 'Ben', 'rffff', 300),
        'carla.json': result('parity', 3, 42, 'Carla; "CJ"', 'rfr', 95.5),
        'oezlem-42.json': result('parity', 3, 42, 'Özlem Yilmaz', 'rrr', 60),
        'kaputt.json': result('parity', 3, 42, 'Dora', 'rrr', 60).slice(0, 40),
        'einstellungen.json': '{"theme": "dark", "volume": 3}',
        'ben.png': '\x89PNG',
    };
    for (const [name, text] of Object.entries(files)) writeFileSync(join(dir, name), text);
    return Object.keys(files).map((name) => join(dir, name));
}

async function openPage(browser, url) {
    const page = await newTestPage(browser);
    browser.onEvent((method, params, from) => {
        if (from === page.sessionId) page.takeEvent(method, params);
    });
    await page.send('Runtime.enable');
    await page.send('Log.enable');
    await page.send('DOM.enable');
    await page.send('Page.enable');
    await page.send('Page.navigate', { url });
    return page;
}

async function waitFor(page, expression, what, seconds = 30) {
    for (let waited = 0; waited < seconds; waited += 0.1) {
        if (await page.evaluate(expression)) return;
        await sleep(0.1);
    }
    throw new Error(`no ${what} within ${seconds} s`);
}

// The bytes of the CSV the download button hands to the browser, as base64.
const kDownloadedCsv = `(async () => {
    let blob = null;
    const made = URL.createObjectURL;
    URL.createObjectURL = (b) => { blob = b; return made(b); };
    document.getElementById('class-download').click();
    URL.createObjectURL = made;
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = '';
    for (const b of bytes) text += String.fromCharCode(b);
    return btoa(text);
})()`;

// The table on the page as CSV rows: what the teacher sees.
const kShownRows = `Array.from(document.querySelectorAll('#class-rows tr'))
    .map((tr) => Array.from(tr.children).map((cell) => cell.textContent))`;

async function main() {
    const options = parseArguments(process.argv.slice(2), ['site', 'runner', 'chromium', 'work']);
    const folder = join(options.work, 'ergebnisse');
    const files = writeFolder(folder);
    const wanted = (extra, name) => {
        const csv = join(options.work, name);
        execFileSync(options.runner, ['--class-results', folder, ...extra, '--output', csv], { stdio: 'ignore' });
        return readFileSync(csv);
    };
    const all = wanted([], 'alle.csv'), round42 = wanted(['--round', '42'], 'runde42.csv');

    const server = await serve(options.site);
    const browser = Chromium.launch(options.chromium);
    const failures = [];
    try {
        const page = await openPage(browser, `${server.origin}/index.html#test`);
        await waitFor(page, "typeof Module === 'object' && Module.calledRun === true", 'program');
        await page.evaluate("document.getElementById('class-table').click()");
        await waitFor(page, "!!document.getElementById('class-table-dialog')?.open", 'open class table');
        const { root } = await page.send('DOM.getDocument');
        const { nodeId } = await page.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#class-files' });
        await page.send('DOM.setFileInputFiles', { nodeId, files });
        await waitFor(page, "document.querySelectorAll('#class-rows tbody tr').length === 5", 'five rows');

        const downloaded = Buffer.from(await page.evaluate(kDownloadedCsv), 'base64');
        if (!downloaded.equals(all)) {
            failures.push(`the downloaded CSV differs from the runner's:\n${downloaded}\n---\n${all}`);
        }
        const shown = await page.evaluate(kShownRows);
        const expected = await page.evaluate(`digitransClassTable.rowsOfCsv(${JSON.stringify(all.toString('utf8'))})`);
        if (JSON.stringify(shown) !== JSON.stringify(expected)) {
            failures.push(`the table shown differs from the CSV: ${JSON.stringify(shown)}`);
        }
        const skipped = await page.evaluate("document.getElementById('class-skipped').textContent");
        for (const name of ['kaputt.json', 'einstellungen.json']) {
            if (!skipped.includes(name)) failures.push(`${name} is not named as skipped: ${skipped}`);
        }

        // One round alone.
        await page.evaluate(`(() => {
            const round = document.getElementById('class-round');
            round.value = '42';
            round.dispatchEvent(new Event('input'));
        })()`);
        const oneRound = Buffer.from(await page.evaluate(kDownloadedCsv), 'base64');
        if (!oneRound.equals(round42)) failures.push(`round 42's CSV differs from the runner's:\n${oneRound}`);

        // The table on paper: its pages in the print frame.
        await page.evaluate("document.getElementById('class-print').click()");
        await waitFor(page, `(() => {
            const frame = document.getElementById('worksheet');
            return frame && frame.contentDocument.readyState === 'complete' &&
                frame.contentDocument.title === 'klassenergebnis-runde-0042';
        })()`, 'printed class table');
        const printed = await page.evaluate("document.getElementById('worksheet').contentDocument.body.textContent");
        for (const text of ['Carla; "CJ"', 'Özlem Yilmaz', '2 von 3']) {
            if (!printed.includes(text)) failures.push(`the printed table lacks ${text}`);
        }
        if (printed.includes('Ben')) failures.push('the printed table of round 42 has a row of round 4711');
        // "Bild speichern" on a result saves its result file beside the picture.
        const saved = await page.evaluate(`(async () => {
            const blobs = [];
            const made = URL.createObjectURL, click = HTMLAnchorElement.prototype.click;
            URL.createObjectURL = (b) => { blobs.push(b); return made(b); };
            const names = [];
            HTMLAnchorElement.prototype.click = function () { names.push(this.download); };
            document.getElementById('class-table-dialog').close();
            Module.digitransHost.resultShown(${JSON.stringify(result("hex", 1, 7, "Ada", "rf", 20))});
            document.getElementById('save').click();
            for (let i = 0; i < 50 && blobs.length < 2; ++i) await new Promise((r) => setTimeout(r, 100));
            URL.createObjectURL = made;
            HTMLAnchorElement.prototype.click = click;
            return { names, json: blobs[1] ? await blobs[1].text() : null };
        })()`);
        if (saved.names.length !== 2 || !/\.png$/.test(saved.names[0]) ||
            saved.names[1] !== saved.names[0].replace(/\.png$/, '.json') ||
            saved.json !== result('hex', 1, 7, 'Ada', 'rf', 20)) {
            failures.push(`Bild speichern on a result: ${JSON.stringify(saved)}`);
        }
        if (page.errors.length) failures.push(`page errors: ${page.errors.join('; ')}`);
    } catch (e) {
        failures.push(e.message);
    } finally {
        await browser.close();
        await server.close();
    }
    const asked = new Set(server.requests);
    for (const path of asked) {
        if (!['/', '/index.html', '/digitrans.js', '/digitrans.wasm', '/manifest.webmanifest', '/service_worker.js']
            .includes(path) && !path.startsWith('/icons/')) {
            failures.push(`the page asked its server for ${path}`);
        }
    }
    console.log(`class table: ${readdirSync(folder).length} files, ${failures.length} failures`);
    for (const failure of failures) console.log(`FAIL ${failure}`);
    process.exitCode = failures.length ? 1 : 0;
}

main().catch((e) => {
    console.error(e.stack || String(e));
    process.exitCode = 1;
});
