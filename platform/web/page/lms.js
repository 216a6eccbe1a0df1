// The school's learning platform, where the page runs inside one: it finds
// the platform's SCORM 1.2 interface, reads the learner's name and the
// mastery score, and reports each finished exercise round (score, status,
// one interaction per task), keeping the best score of all visits. A
// package made for one round (its launch address carries that round's
// link) reports that round only: the first test of it, or the best of its
// practice. Without such an interface (a page from the disk, a plain web
// server) nothing of this runs and the page behaves as ever.
//
// The program hands over a round as the JSON document of its result screen
// (exercises/round_report); the page calls reportRound with it parsed.
'use strict';

window.digitransLms = (function () {
    const kSearchLevels = 7;          // frames searched upwards, as the standard asks
    const kDefaultMastery = 60;       // the package's adlcp:masteryscore
    const kSuspendLimit = 4096;       // characters of cmi.suspend_data in SCORM 1.2
    const kFeedbackLimit = 255;       // characters of a CMIFeedback value

    let api = null;
    let started = 0;                  // performance.now() at LMSInitialize
    let finished = false;
    let mastery = kDefaultMastery;
    let saved = { best: null, rounds: 0, taken: false };

    // The round the launch address presets, as the program reads it
    // ("#uebung=dual-dezimal&stufe=2&runde=4711&pruefung=1"), after the
    // page's own test mark; null without one.
    function assignedRound(hash) {
        const link = hash.replace(/^#/, '').replace(/^test(-inflate)?(&|$)/, '');
        const values = new Map();
        for (const pair of link.split('&')) {
            const at = pair.indexOf('=');
            if (at > 0) values.set(pair.slice(0, at), pair.slice(at + 1));
        }
        if (!values.has('uebung')) return null;
        const number = (name, fallback) =>
            values.has(name) ? Number.parseInt(values.get(name), 10) : fallback;
        const test = values.get('pruefung') === '1';
        return {
            exercise: values.get('uebung').toLowerCase(),
            level: number('stufe', 1),
            round: number('runde', null),
            count: number('aufgaben', 10),
            test: test,
            group: test ? (values.get('gruppe') || 'A').toUpperCase() : null,
        };
    }

    // Whether a finished round is the assigned one; a level with fewer
    // tasks than asked gives them all.
    function isAssigned(round, a) {
        return round.exercise === a.exercise && round.level === a.level &&
            (a.round === null || round.round === a.round) && Boolean(round.test) === a.test &&
            (!a.test || round.group === a.group) &&
            (round.total === a.count || (round.total < a.count && round.total === round.levelTasks));
    }

    const assigned = assignedRound(location.hash);

    // Another origin's frame throws on access: it is no place to look.
    function apiIn(win) {
        try {
            return win && win.API && typeof win.API.LMSInitialize === 'function' ? win.API : null;
        } catch (e) {
            return null;
        }
    }

    function parentOf(win) {
        try {
            return win.parent && win.parent !== win ? win.parent : null;
        } catch (e) {
            return null;
        }
    }

    function search(win) {
        for (let level = 0; win && level <= kSearchLevels; ++level) {
            const found = apiIn(win);
            if (found) return found;
            win = parentOf(win);
        }
        return null;
    }

    function find() {
        let found = search(window);
        if (!found) {
            try {
                if (window.opener) found = search(window.opener);
            } catch (e) {
                found = null;
            }
        }
        return found;
    }

    // Every call is checked; a refusal is logged, never raised.
    function check(call, result) {
        const code = String(api.LMSGetLastError());
        if (code !== '0' && code !== '') {
            console.warn(`Lernplattform: ${call} meldet Fehler ${code}: ${api.LMSGetErrorString(code)}`);
            return false;
        }
        return result !== 'false' && result !== false;
    }

    function get(name) {
        const value = api.LMSGetValue(name);
        return check(`LMSGetValue("${name}")`, true) ? String(value) : '';
    }

    function set(name, value) {
        return check(`LMSSetValue("${name}")`, api.LMSSetValue(name, String(value)));
    }

    // HHHH:MM:SS.SS, SCORM 1.2's time span.
    function timespan(seconds) {
        const hundredths = Math.max(0, Math.round(seconds * 100));
        const h = Math.floor(hundredths / 360000);
        const m = Math.floor((hundredths % 360000) / 6000);
        const s = (hundredths % 6000) / 100;
        const two = (n) => String(n).padStart(2, '0');
        return `${String(h).padStart(4, '0')}:${two(m)}:${s.toFixed(2).padStart(5, '0')}`;
    }

    // The platform's "Last, First" as "First Last".
    function displayName(name) {
        const parts = name.split(',').map((p) => p.trim()).filter((p) => p !== '');
        return parts.length === 2 ? `${parts[1]} ${parts[0]}` : name.trim();
    }

    // An identifier as SCORM 1.2 strictly allows it: letters, digits, - and _.
    function identifier(text) {
        return String(text).replace(/[^A-Za-z0-9_-]/g, '_').slice(0, 255);
    }

    function feedback(text) {
        return String(text).slice(0, kFeedbackLimit);
    }

    function readSaved() {
        try {
            const data = JSON.parse(get('cmi.suspend_data') || '{}');
            if (Number.isInteger(data.best) && data.best >= 0 && data.best <= 100) saved.best = data.best;
            if (Number.isInteger(data.rounds) && data.rounds >= 0) saved.rounds = data.rounds;
            saved.taken = data.taken === true;
        } catch (e) {
            saved = { best: null, rounds: 0, taken: false };
        }
    }

    function writeSaved() {
        const text = JSON.stringify({ best: saved.best, rounds: saved.rounds, taken: saved.taken });
        if (text.length <= kSuspendLimit) set('cmi.suspend_data', text);
    }

    function start() {
        api = find();
        if (!api) return;
        if (!check('LMSInitialize', api.LMSInitialize(''))) {
            api = null;
            return;
        }
        started = performance.now();
        const given = Number.parseFloat(get('cmi.student_data.mastery_score'));
        if (Number.isFinite(given) && given >= 0 && given <= 100) mastery = given;
        readSaved();
        if (saved.best === null) {
            set('cmi.core.lesson_status', 'incomplete');
            api.LMSCommit('');
            check('LMSCommit', true);
        }
    }

    // One interaction per task, then the best score so far and its status.
    // A package for one round takes that round only, and of a test only
    // the first: a test taken again changes no mark.
    function reportRound(round) {
        if (!api || finished) return;
        if (assigned && (!isAssigned(round, assigned) || (assigned.test && saved.taken))) return;
        const tasks = Array.isArray(round.tasks) ? round.tasks : [];
        let next = Number.parseInt(get('cmi.interactions._count'), 10);
        if (!Number.isInteger(next) || next < 0) next = 0;
        tasks.forEach((task, index) => {
            const prefix = `cmi.interactions.${next + index}.`;
            const trueFalse = task.type === 'true-false';
            const answer = (text) => (trueFalse ? (/^\s*j/i.test(text) ? 't' : 'f') : feedback(text));
            const group = round.test && round.group ? `-gruppe${round.group}` : '';
            set(`${prefix}id`, identifier(`${round.kind}-stufe${round.level}-runde${round.round}${group}-aufgabe${index + 1}`));
            set(`${prefix}type`, trueFalse ? 'true-false' : 'fill-in');
            set(`${prefix}student_response`, answer(task.answer));
            set(`${prefix}correct_responses.0.pattern`, answer(task.expected));
            set(`${prefix}result`, task.correct ? 'correct' : 'wrong');
            set(`${prefix}latency`, timespan(task.seconds || 0));
        });
        const score = round.total > 0 ? Math.round((100 * round.right) / round.total) : 0;
        saved.best = saved.best === null ? score : Math.max(saved.best, score);
        saved.rounds += 1;
        if (assigned && assigned.test) saved.taken = true;
        set('cmi.core.score.min', 0);
        set('cmi.core.score.max', 100);
        set('cmi.core.score.raw', saved.best);
        set('cmi.core.lesson_status', saved.best >= mastery ? 'passed' : 'failed');
        writeSaved();
        check('LMSCommit', api.LMSCommit(''));
    }

    function finish() {
        if (!api || finished) return;
        finished = true;
        set('cmi.core.session_time', timespan((performance.now() - started) / 1000));
        check('LMSFinish', api.LMSFinish(''));
    }

    function learnerName() {
        return api ? displayName(get('cmi.core.student_name')) : '';
    }

    window.addEventListener('pagehide', finish);
    start();

    return {
        connected: () => api !== null,
        learnerName: learnerName,
        reportRound: reportRound,
        finish: finish,
        // For the tests of the page.
        timespan: timespan,
        displayName: displayName,
    };
})();
