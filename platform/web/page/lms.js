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
// (exercises/round_report) through roundShown, which reports it in a task
// of its own once the program has gone on. No platform can stop the
// program: every call is guarded, a throw or a refusal is logged once per
// function, and the next call is tried anew.
'use strict';

window.digitransLms = (function () {
    const kSearchLevels = 7;          // frames searched upwards, as the standard asks
    const kDefaultMastery = 60;       // the package's adlcp:masteryscore
    const kSuspendLimit = 4096;       // characters of cmi.suspend_data in SCORM 1.2
    const kFeedbackLimit = 255;       // characters of a CMIFeedback value

    let api = null;
    let started = 0;                  // performance.now() at LMSInitialize
    let finished = false;
    let name = '';                    // the learner's, as the platform gave it
    let lastRefusal = '0';            // the error code of the last refused call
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

    // Every call into the platform is guarded: a throw or a refusal is
    // logged once per function and never raised, so that the program goes
    // on whatever the platform does, and each later call is tried anew.
    const logged = new Set();
    function complain(fn, text) {
        if (logged.has(fn)) return;
        logged.add(fn);
        console.warn(`Lernplattform: ${text}`);
    }

    // The platform's error code after a call, '0' when it has none to say.
    function lastError() {
        try {
            const code = String(api.LMSGetLastError());
            return code === '' ? '0' : code;
        } catch (e) {
            complain('LMSGetLastError', `LMSGetLastError scheitert: ${e && e.message}`);
            return '0';
        }
    }

    function errorText(code) {
        try {
            return String(api.LMSGetErrorString(code));
        } catch (e) {
            return '';
        }
    }

    // Calls api[fn](...args): its result, or null after a throw or a
    // refusal ("false", or an error code after it).
    function call(fn, what, ...args) {
        let result;
        try {
            result = api[fn](...args);
        } catch (e) {
            complain(fn, `${what} scheitert: ${e && e.message}`);
            return null;
        }
        const code = lastError();
        if (code !== '0' || result === 'false' || result === false) {
            lastRefusal = code;
            complain(fn, `${what} meldet Fehler ${code}: ${errorText(code)}`);
            return null;
        }
        return result;
    }

    function get(name) {
        const value = call('LMSGetValue', `LMSGetValue("${name}")`, name);
        return value === null || value === undefined ? '' : String(value);
    }

    function set(name, value) {
        return call('LMSSetValue', `LMSSetValue("${name}")`, name, String(value)) !== null;
    }

    function commit() {
        return call('LMSCommit', 'LMSCommit', '') !== null;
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

    // cmi.core.exit as SCORM 1.2 means it: "suspend" while the attempt
    // has no finished round, so that the platform resumes it with the
    // suspend data; "" once one is reported.
    function setExit() {
        set('cmi.core.exit', saved.best === null ? 'suspend' : '');
    }

    // Why this start reports nothing although a platform is there: its
    // LMSInitialize threw or refused (101: the attempt was finished, as a
    // restart of the page after the program's end finds it).
    let refusedStart = null;

    function start() {
        api = find();
        if (!api) return;
        if (call('LMSInitialize', 'LMSInitialize', '') === null) {
            refusedStart = lastRefusal;
            api = null;
            return;
        }
        started = performance.now();
        const given = Number.parseFloat(get('cmi.student_data.mastery_score'));
        if (Number.isFinite(given) && given >= 0 && given <= 100) mastery = given;
        name = displayName(get('cmi.core.student_name'));
        readSaved();
        setExit();
        if (saved.best === null) set('cmi.core.lesson_status', 'incomplete');
        commit();
    }

    // One interaction per task, then the best score so far and its status.
    // A package for one round takes that round only, and of a test only
    // the first: a test taken again changes no mark.
    // Each value is set on its own: one the platform refuses leaves the
    // others reported.
    function reportRound(round) {
        if (!api || finished) return;
        if (assigned && (!isAssigned(round, assigned) || (assigned.test && saved.taken))) return;
        const tasks = Array.isArray(round.tasks) ? round.tasks : [];
        let next = Number.parseInt(get('cmi.interactions._count'), 10);
        if (!Number.isInteger(next) || next < 0) next = 0;
        // The kind as the links name it (dual-dezimal); older reports had
        // only the kind's short id.
        const kind = round.exercise || round.kind;
        tasks.forEach((task, index) => {
            const prefix = `cmi.interactions.${next + index}.`;
            const trueFalse = task.type === 'true-false';
            const answer = (text) => (trueFalse ? (/^\s*j/i.test(text) ? 't' : 'f') : feedback(text));
            const group = round.test && round.group ? `-gruppe${round.group}` : '';
            set(`${prefix}id`, identifier(`${kind}-stufe${round.level}-runde${round.round}${group}-aufgabe${index + 1}`));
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
        setExit();
        writeSaved();
        commit();
    }

    function finish() {
        runPending();
        if (!api || finished) return;
        finished = true;
        set('cmi.core.session_time', timespan((performance.now() - started) / 1000));
        call('LMSFinish', 'LMSFinish', '');
    }

    // The program hands over its results from inside its own run; they
    // reach the platform in a task of their own after it, so that nothing
    // the platform does (a slow call, a throw) happens inside the program.
    const pending = [];
    function later(task) {
        pending.push(task);
        if (pending.length === 1) setTimeout(runPending, 0);
    }
    function runPending() {
        while (pending.length) {
            const task = pending.shift();
            try {
                task();
            } catch (e) {
                complain('report', `Meldung an die Lernplattform scheitert: ${e && e.message}`);
            }
        }
    }

    window.addEventListener('pagehide', finish);
    start();

    return {
        connected: () => api !== null,
        // The name as the platform gave it at the start: asking again
        // would call the platform from inside the program.
        learnerName: () => name,
        // A platform that is there but takes no results from this start:
        // its LMSInitialize threw or refused; the code it gave, or null.
        refusedStart: () => refusedStart,
        reportRound: reportRound,
        roundShown: (json) => later(() => reportRound(JSON.parse(json))),
        programEnded: () => later(finish),
        finish: finish,
        // For the tests of the page.
        timespan: timespan,
        displayName: displayName,
    };
})();
