// The SCORM 1.2 package in a learning platform: its manifest, the files it
// carries, and the page inside a platform page that offers the SCORM
// runtime that platforms embed (scorm-again, from the lock file in lms/).
// Headless Chromium loads the platform page from 127.0.0.1 with the
// package's launch page in a frame, and the test reads what the page
// reported into the runtime: the learner's name, each round's interactions,
// the best score and its status against the mastery score, the commits, the
// session time and the finish.
//
//     node lms_test.mjs --out OUTDIR --chromium CHROMIUM --runner DIGITRANS-SCRIPT --work DIR
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readFileSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { Chromium } from './chromium.mjs';
import { pressKey } from './keys.mjs';
import { serve } from './static_server.mjs';
import { parseArguments } from './test_page.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const failures = [];
function expect(condition, what) {
    if (!condition) failures.push(what);
}

// The manifest as a platform reads it: well-formed, SCORM 1.2, one
// organisation with one item whose resource is a SCO launched by a file
// that is in the package.
function checkPackage(zip, sco) {
    const listed = execFileSync('unzip', ['-Z1', zip], { encoding: 'utf8' }).trim().split('\n');
    expect(listed.includes('imsmanifest.xml'), `the zip has no imsmanifest.xml at its top: ${listed}`);
    execFileSync('unzip', ['-q', '-o', zip, '-d', sco]);
    const manifest = join(sco, 'imsmanifest.xml');
    execFileSync('xmllint', ['--noout', manifest]);
    const xpath = (path) =>
        execFileSync('xmllint', ['--xpath', path, manifest], { encoding: 'utf8' }).trim();
    const element = (name) => `*[local-name()='${name}']`;
    expect(xpath(`string(//${element('metadata')}/${element('schema')})`) === 'ADL SCORM', 'schema is not ADL SCORM');
    expect(xpath(`string(//${element('metadata')}/${element('schemaversion')})`) === '1.2', 'schema version is not 1.2');
    expect(xpath(`count(//${element('organization')})`) === '1', 'not exactly one organisation');
    expect(xpath(`count(//${element('item')})`) === '1', 'not exactly one item');
    const defaultOrganisation = xpath(`string(//${element('organizations')}/@default)`);
    const organisation = xpath(`string(//${element('organization')}/@identifier)`);
    expect(defaultOrganisation === organisation, `default organisation ${defaultOrganisation} is not ${organisation}`);
    const reference = xpath(`string(//${element('item')}/@identifierref)`);
    const resource = xpath(`string(//${element('resource')}/@identifier)`);
    expect(reference !== '' && reference === resource, `the item points to ${reference}, the resource is ${resource}`);
    expect(xpath(`string(//${element('resource')}/@*[local-name()='scormtype'])`) === 'sco', 'the resource is no SCO');
    expect(xpath(`string(//${element('item')}/${element('masteryscore')})`) === '60', 'mastery score is not 60');
    const launch = xpath(`string(//${element('resource')}/@href)`);
    expect(listed.includes(launch), `the launch file ${launch} is not in the zip`);
    const files = xpath(`//${element('resource')}/${element('file')}/@href`).match(/"[^"]*"/g) || [];
    for (const file of files) expect(listed.includes(file.slice(1, -1)), `${file} is not in the zip`);
    // A schema the manifest points to must be in the package.
    const locations = xpath(`string(/*/@*[local-name()='schemaLocation'])`).split(/\s+/).filter((w) => w.endsWith('.xsd'));
    for (const xsd of locations) expect(listed.includes(xsd), `the schema ${xsd} is not in the zip`);
    const title = xpath(`string(//${element('organization')}/${element('title')})`);
    expect(/Übertragungstechnik/.test(title), `the title is not the German one: ${title}`);
}

// scorm-again as the lock file names it, installed beside the test's files.
function installRuntime(work, root) {
    const runtime = join(work, 'runtime');
    mkdirSync(runtime, { recursive: true });
    for (const file of ['package.json', 'package-lock.json']) copyFileSync(join(here, 'lms', file), join(runtime, file));
    execFileSync('npm', ['ci', '--no-audit', '--no-fund', '--ignore-scripts', '--loglevel=error'], {
        cwd: runtime, stdio: ['ignore', 'inherit', 'inherit'],
    });
    mkdirSync(join(root, 'scorm-again'), { recursive: true });
    copyFileSync(join(runtime, 'node_modules/scorm-again/dist/scorm12.min.js'), join(root, 'scorm-again/scorm12.min.js'));
    copyFileSync(join(here, 'lms', 'lms.html'), join(root, 'lms.html'));
}

async function openPlatform(browser, url) {
    const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    const page = {
        errors: [],
        send: (method, params) => browser.send(method, params, sessionId),
        async evaluate(expression) {
            const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
                expression, returnByValue: true, awaitPromise: true,
            });
            if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
            return result.value;
        },
        // An expression on the package frame's window (its page forbids eval).
        inFrame(expression) {
            return this.evaluate(`document.getElementById('sco').contentWindow.${expression}`);
        },
        async until(expression, what, seconds = 30) {
            const end = Date.now() + seconds * 1000;
            while (Date.now() < end) {
                try {
                    if (await this.evaluate(expression)) return;
                } catch {
                    // the frame is still loading
                }
                await new Promise((resolve) => setTimeout(resolve, 50));
            }
            throw new Error(`no ${what} within ${seconds} s`);
        },
        close: () => browser.send('Target.closeTarget', { targetId }),
    };
    browser.onEvent((method, params, from) => {
        if (from !== sessionId) return;
        if (method === 'Runtime.exceptionThrown') {
            page.errors.push(params.exceptionDetails.exception?.description || params.exceptionDetails.text);
        } else if (method === 'Runtime.consoleAPICalled' && (params.type === 'error' || params.type === 'warning')) {
            page.errors.push(params.args.map((a) => a.value ?? a.description).join(' '));
        }
    });
    await page.send('Runtime.enable');
    await page.send('Page.navigate', { url });
    const frame = "document.getElementById('sco').contentWindow";
    await page.until(`${frame}.digitransTest && ${frame}.digitransTest.asks > 0`, 'menu in the frame');
    return page;
}

// A round of five "Dezimal → Dual" tasks of Stufe 1 with round number 4711,
// from the exercise menu: its first three tasks answered right, the others
// wrong. The right answers come from digitrans-script, whose tasks for a
// round number are the page's too.
const kOpenRound = ['u', 'a', 'a', 'r', '4', '7', '1', '1', 'RET', '1'];
function roundTokens(runner, work) {
    const trace = join(work, 'round.jsonl');
    const probe = [...kOpenRound];
    for (let i = 0; i < 5; ++i) probe.push('0', 'RET', 'RET');
    execFileSync(runner, ['--trace', trace, '--', ...probe]);
    const report = readFileSync(trace, 'utf8').trim().split('\n').map((line) => JSON.parse(line))
        .find((record) => record.op === 'result' && record.result).result;
    const tokens = [...kOpenRound];
    report.tasks.forEach((task, i) => {
        const answer = i < 3 ? task.expected : task.expected === '0' ? '1' : '0';
        tokens.push(...[...answer], 'RET', 'RET');
    });
    return { tokens, expected: report.tasks.map((task) => task.expected) };
}

// Types the tokens into the package's frame, each once the program has
// asked for a key after the one before.
async function typeIntoFrame(page, tokens) {
    const test = "document.getElementById('sco').contentWindow.digitransTest";
    await page.evaluate(`document.getElementById('sco').contentWindow.document.getElementById('screen').focus()`);
    for (let i = 0; i < tokens.length; ++i) {
        await page.until(`${test}.keys === ${i} && ${test}.asksSinceKey > 0`, `ask after key ${i}`);
        await pressKey(page, tokens[i]);
    }
    await page.until(`${test}.keys === ${tokens.length} && ${test}.asksSinceKey > 0`, 'ask after the last key');
}

// A round typed with real keys reaches the platform: 3 of 5 right is 60 %,
// exactly the package's mastery score; the name is the platform's.
async function checkTypedRound(browser, origin, runner, work) {
    const { tokens, expected } = roundTokens(runner, work);
    const page = await openPlatform(browser, `${origin}/lms.html`);
    try {
        await typeIntoFrame(page, tokens);
        // The page reports in a task of its own after the program's.
        await page.until(`${cmi('.core.score.raw')} !== ''`, 'the score', 5).catch(() => {});
        const core = await page.evaluate(cmi('.core'));
        expect(core.score.raw === '60', `score of the typed round: ${core.score.raw}`);
        expect(core.lesson_status === 'passed', `status of the typed round: ${core.lesson_status}`);
        expect(core.exit === '', `exit after a round: "${core.exit}"`);
        const interactions = Object.values(await page.evaluate(cmi('.interactions')));
        expect(interactions.length === 5, `${interactions.length} interactions for the typed round`);
        interactions.forEach((interaction, i) => {
            expect(interaction.id === `dezimal-dual-stufe1-runde4711-aufgabe${i + 1}` && interaction.type === 'fill-in' &&
                   interaction.correct_responses['0'].pattern === expected[i] &&
                   interaction.result === (i < 3 ? 'correct' : 'wrong') &&
                   (i < 3) === (interaction.student_response === expected[i]),
                   `typed task ${i + 1}: ${JSON.stringify(interaction)}`);
        });
        const shown = await page.inFrame('digitransLms.learnerName()');
        expect(shown === 'Erika Muster', `name ${shown}`);
        expect(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    } finally {
        await page.close();
    }
}

const cmi = (path) => `JSON.parse(JSON.stringify(window.API.cmi))${path}`;

// A finished round as the program hands it to the page.
function round(right, total, number, more = {}) {
    const tasks = [];
    for (let i = 0; i < total; ++i) {
        const correct = i < right;
        tasks.push({ type: i === 0 ? 'true-false' : 'fill-in', prompt: `Aufgabe ${i + 1}`,
                     answer: i === 0 ? (correct ? 'j' : 'n') : correct ? '1011' : '1010',
                     expected: i === 0 ? 'j' : '1011', correct, seconds: 12.5 });
    }
    return { kind: 'dec-dual', exercise: 'dezimal-dual', level: 2, round: number, test: false, right, total,
             levelTasks: 20, tasks, ...more };
}

// The manifest's item parameters of a package, as a platform reads them.
function itemParameters(zip, dir) {
    mkdirSync(dir, { recursive: true });
    execFileSync('unzip', ['-q', '-o', zip, 'imsmanifest.xml', '-d', dir]);
    return execFileSync('xmllint', ['--xpath', "string(//*[local-name()='item']/@parameters)",
                                    join(dir, 'imsmanifest.xml')], { encoding: 'utf8' }).trim();
}

// A package made for one test (tools/scorm-package.sh with a preset)
// reports that test only, and only its first attempt: practice of the same
// number, another group and a second attempt change nothing.
async function checkAssignedRound(browser, origin, out, work) {
    const zip = join(work, 'preset.zip');
    execFileSync(join(here, '../../tools/scorm-package.sh'), [join(out, 'digitrans.html'), zip,
        'uebung=dezimal-dual&stufe=2&runde=4711&aufgaben=10&pruefung=1&gruppe=B']);
    const parameters = itemParameters(zip, join(work, 'preset'));
    expect(parameters === '#uebung=dezimal-dual&stufe=2&runde=4711&aufgaben=10&pruefung=1&gruppe=B',
           `the preset package's item parameters: ${parameters}`);
    const page = await openPlatform(browser, `${origin}/lms.html?parameters=${encodeURIComponent(parameters)}`);
    try {
        const report = (r) => page.inFrame(`digitransLms.reportRound(${JSON.stringify(r)})`);
        await report(round(10, 10, 4711));                                    // practice
        await report(round(10, 10, 4711, { test: true, group: 'A' }));        // another group
        await report(round(10, 10, 815, { test: true, group: 'B' }));         // another number
        await report(round(5, 5, 4711, { test: true, group: 'B' }));           // fewer tasks
        expect(Object.keys(await page.evaluate(cmi('.interactions'))).length === 0,
               'a round other than the assigned one was reported');
        expect(await page.evaluate(cmi('.core.lesson_status')) === 'incomplete', 'another round changed the status');
        await report(round(4, 10, 4711, { test: true, group: 'B' }));
        await report(round(10, 10, 4711, { test: true, group: 'B' }));       // taken again
        const core = await page.evaluate(cmi('.core'));
        expect(core.score.raw === '40' && core.lesson_status === 'failed', `the assigned test: ${JSON.stringify(core)}`);
        const interactions = await page.evaluate(cmi('.interactions'));
        expect(Object.keys(interactions).length === 10, `${Object.keys(interactions).length} interactions of the test`);
        expect(interactions['0'].id === 'dezimal-dual-stufe2-runde4711-gruppeB-aufgabe1', `id ${interactions['0'].id}`);
        expect(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    } finally {
        await page.close();
    }
}

async function checkReports(browser, origin) {
    const page = await openPlatform(browser, `${origin}/lms.html`);
    try {
        expect((await page.evaluate('window.lmsCalls.join()')).startsWith('LMSInitialize'), 'LMSInitialize was not called first');
        expect(await page.evaluate(cmi('.core.lesson_status')) === 'incomplete', 'status is not "incomplete" before the first round');
        expect(await page.inFrame('digitransLms.learnerName()') === 'Erika Muster', 'the name is not "Erika Muster"');

        await page.inFrame(`digitransLms.reportRound(${JSON.stringify(round(7, 10, 4711))})`);
        const core = await page.evaluate(cmi('.core'));
        expect(core.score.raw === '70' && core.score.min === '0' && core.score.max === '100',
               `score after 7 of 10: ${JSON.stringify(core.score)}`);
        expect(core.lesson_status === 'passed', `status after 70 %: ${core.lesson_status}`);
        const interactions = await page.evaluate(cmi('.interactions'));
        expect(Object.keys(interactions).length === 10, `${Object.keys(interactions).length} interactions after the first round`);
        const first = interactions['0'], second = interactions['1'], last = interactions['9'];
        expect(first.id === 'dezimal-dual-stufe2-runde4711-aufgabe1', `id ${first.id}`);
        expect(first.type === 'true-false' && first.student_response === 't' &&
               first.correct_responses['0'].pattern === 't' && first.result === 'correct',
               `the yes/no task: ${JSON.stringify(first)}`);
        expect(second.type === 'fill-in' && second.student_response === '1011' && second.result === 'correct',
               `a right task: ${JSON.stringify(second)}`);
        expect(last.student_response === '1010' && last.correct_responses['0'].pattern === '1011' &&
               last.result === 'wrong', `a wrong task: ${JSON.stringify(last)}`);
        expect(/^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/.test(first.latency), `latency ${first.latency}`);
        expect(await page.evaluate("window.lmsCalls.filter((c) => c === 'LMSCommit').length") >= 1, 'no LMSCommit');

        // A worse round adds its tasks but keeps the best score.
        await page.inFrame(`digitransLms.reportRound(${JSON.stringify(round(3, 5, 815))})`);
        expect(await page.evaluate(cmi('.core.score.raw')) === '70', 'a worse round lowered the score');
        expect(Object.keys(await page.evaluate(cmi('.interactions'))).length === 15, 'the second round\'s tasks are missing');
        const saved = JSON.parse(await page.evaluate(cmi('.suspend_data')));
        expect(saved.best === 70 && saved.rounds === 2, `suspend data ${JSON.stringify(saved)}`);

        // Leaving the page reports the time and finishes.
        await page.evaluate(`window.API.on('LMSSetValue.cmi.core.session_time', (e, v) => { window.sessionTime = v; })`);
        await page.evaluate(`document.getElementById('sco').src = 'about:blank'`);
        await page.until("window.lmsCalls.includes('LMSFinish')", 'LMSFinish after leaving');
        const time = await page.evaluate('window.sessionTime');
        expect(/^\d{4}:\d{2}:\d{2}\.\d{2}$/.test(time), `session time ${time}`);
        expect(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    } finally {
        await page.close();
    }
}

// The platform's own mastery score decides the status; a platform without a
// learner's name leaves the name empty.
async function checkMasteryAndName(browser, origin) {
    const page = await openPlatform(browser, `${origin}/lms.html?mastery=80&ohne-name`);
    try {
        expect(await page.inFrame('digitransLms.learnerName()') === '', 'a name without one from the platform');
        await page.inFrame(`digitransLms.reportRound(${JSON.stringify(round(7, 10, 1))})`);
        expect(await page.evaluate(cmi('.core.lesson_status')) === 'failed', '70 % passed a mastery score of 80');
        await page.inFrame(`digitransLms.reportRound(${JSON.stringify(round(4, 5, 2))})`);
        expect(await page.evaluate(cmi('.core.lesson_status')) === 'passed', '80 % did not pass a mastery score of 80');
        expect(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    } finally {
        await page.close();
    }
}

// The keys after a round's last verdict: its result, the exercise menu,
// the main menu, and the program's end ("j" follows).
const kLeave = ['ESC', 'RET', 'RET', '0'];

// Types the keys and "j" at the end; true when the program ended.
async function typeAndLeave(page, tokens) {
    await typeIntoFrame(page, tokens);
    await pressKey(page, 'j');
    await page.until("document.getElementById('sco').contentWindow.digitransTest.ended === 0", 'the end');
}

// A platform that throws on one API function, and one that refuses it:
// the round ends on its result, the program leaves on 0, j, and the page
// says so once in the console. The other values still reach the platform.
async function checkFaults(browser, origin, runner, work) {
    const { tokens } = roundTokens(runner, work);
    const faults = [];
    for (const call of ['LMSInitialize', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSFinish', 'LMSGetLastError']) {
        faults.push(`wirft=${call}`);
        if (call !== 'LMSGetLastError') faults.push(`verweigert=${call}`);
    }
    faults.push('wirft=LMSSetValue&bei=cmi.interactions', 'wirft=LMSGetValue&bei=cmi.core.student_name');
    for (const fault of faults) {
        const page = await openPlatform(browser, `${origin}/lms.html?${fault}`);
        try {
            await typeAndLeave(page, [...tokens, ...kLeave]);
            // LMSFinish runs in a task of its own after the program's end.
            for (let waited = 0; waited < 20 && page.errors.length === 0; ++waited) {
                await new Promise((resolve) => setTimeout(resolve, 100));
            }
            await new Promise((resolve) => setTimeout(resolve, 300));
            const [call] = fault.split('&')[0].split('=').slice(1);
            expect(page.errors.length === 1 && page.errors[0].includes(call),
                   `${fault}: console ${JSON.stringify(page.errors)}`);
            if (fault.includes('bei=')) {
                const score = await page.evaluate(cmi('.core.score.raw'));
                expect(score === '60', `${fault}: score "${score}" reported`);
            }
        } catch (e) {
            failures.push(`${fault}: ${e.message}`);
        } finally {
            await page.close();
        }
    }
}

// "Neu starten" after the program's end: the platform refuses the second
// LMSInitialize (101); the page says once that this start reports nothing.
async function checkRestart(browser, origin) {
    const page = await openPlatform(browser, `${origin}/lms.html`);
    try {
        await typeAndLeave(page, ['0']);
        // The page finishes in a task of its own after the program's end.
        await page.until("window.lmsCalls.includes('LMSFinish')", 'LMSFinish at the end', 5)
            .catch(() => expect(false, 'no LMSFinish at the end'));
        expect(await page.evaluate(cmi('.core.exit')) === 'suspend', 'exit is not "suspend" without a round');
        await page.inFrame("digitransBeforeRestart = true");
        await page.inFrame("document.getElementById('restart').click()");
        await page.until("!document.getElementById('sco').contentWindow.digitransBeforeRestart && " +
                         "document.getElementById('sco').contentWindow.digitransTest?.asks > 0", 'the restart');
        const note = await page.evaluate(`(() => {
            const note = document.getElementById('sco').contentWindow.document.getElementById('lms-note');
            return note.hidden ? '' : note.textContent;
        })()`);
        expect(/nicht gesendet/.test(note) && /neu aus der Lernplattform/.test(note), `restart note "${note}"`);
        expect(page.errors.length === 1 && /101/.test(page.errors[0]), `restart console ${JSON.stringify(page.errors)}`);
    } finally {
        await page.close();
    }
}

async function main() {
    const options = parseArguments(process.argv.slice(2), ['out', 'chromium', 'runner', 'work']);
    const root = join(options.work, 'root');
    rmSync(options.work, { recursive: true, force: true });
    mkdirSync(join(root, 'sco'), { recursive: true });
    checkPackage(join(options.out, 'digitrans-scorm12.zip'), join(root, 'sco'));
    installRuntime(options.work, root);

    const server = await serve(root);
    const browser = Chromium.launch(options.chromium);
    try {
        await checkTypedRound(browser, server.origin, options.runner, options.work);
        await checkReports(browser, server.origin);
        await checkMasteryAndName(browser, server.origin);
        await checkAssignedRound(browser, server.origin, options.out, options.work);
        await checkFaults(browser, server.origin, options.runner, options.work);
        await checkRestart(browser, server.origin);
    } finally {
        await browser.close();
        await server.close();
    }
    console.log(`learning platform: ${failures.length} failures`);
    for (const failure of failures) console.log(`FAIL ${failure}`);
    process.exitCode = failures.length ? 1 : 0;
}

main().catch((e) => {
    console.error(e.stack || String(e));
    process.exitCode = 1;
});
