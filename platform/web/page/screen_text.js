// The screen as text, beside the canvas: every text the program drew, in
// reading order, the keys of the screen as buttons that act like taps on
// them, an exercise's task and answer as a form, what the diagrams show,
// and a polite live region that says what changed after a key. Screen
// readers read it; "Text vergrößern" shows it in large, reflowing type in
// the colours of the scheme; "Blinken aus" stops the blinking prompts.
//
// The program hands over its document (screens/screen_text.h) through
// Module._digitransScreenText whenever it changed; page.js attaches the
// module to the program and asks it which keys are the page's own.
'use strict';

window.digitransScreenText = (function () {
    const kBlinkKey = 0x100 + 67;  // F9 (gfx::Machine::kBlinkKey)
    const kMostChangesSaid = 6;    // more new texts at once: only the title is said

    const version = document.getElementById('text-version');
    const title = document.getElementById('tv-title');
    const texts = document.getElementById('tv-texts');
    const description = document.getElementById('tv-description');
    const form = document.getElementById('tv-form');
    const task = document.getElementById('tv-task');
    const answer = document.getElementById('tv-answer');
    const verdict = document.getElementById('tv-verdict');
    const keys = document.getElementById('tv-keys');
    const live = document.getElementById('tv-live');
    const largeButton = document.getElementById('large-text');
    const blinkButton = document.getElementById('blink');

    let program = null;    // { read, blinkingStopped, press, focusScreen }
    let last = null;       // the document shown
    let shown = { screen: null, texts: [], notes: {} };
    let pending = false;

    // --- the document ---------------------------------------------------------

    function parse(text) {
        const doc = { screen: null, texts: [], notes: {}, keys: [], colours: null };
        for (const line of text.split('\n')) {
            const fields = line.split('\t');
            switch (fields[0]) {
                case 'S': doc.screen = fields[1]; break;
                case 'T': doc.texts.push({ font: Number(fields[1]), text: fields[2] || '' }); break;
                case 'N': doc.notes[fields[1]] = fields[2] || ''; break;
                case 'K': doc.keys.push({ code: Number(fields[1]), name: fields[2] || '' }); break;
                case 'C': doc.colours = { background: fields[1], text: fields[2] }; break;
            }
        }
        return doc;
    }

    // The title: the first text in the title font, else the first text.
    function titleOf(doc) {
        const heading = doc.texts.find((t) => t.font === 34) || doc.texts[0];
        return heading ? heading.text.replace(/^[>\s]+|[<\s]+$/g, '') : '';
    }

    // What to say after a key: the title of a new screen, the verdict of an
    // answer, a changed description, else the few texts that are new.
    function announcement(doc) {
        if (doc.screen !== shown.screen) return titleOf(doc);
        const judged = doc.notes.V || '';
        if (judged && judged !== (shown.notes.V || '')) return judged;
        const described = doc.notes.D || '';
        if (described && described !== (shown.notes.D || '')) return described;
        const before = new Map();
        for (const t of shown.texts) before.set(t.text, (before.get(t.text) || 0) + 1);
        const added = [];
        for (const t of doc.texts) {
            const n = before.get(t.text) || 0;
            if (n > 0) {
                before.set(t.text, n - 1);
            } else if (t.text !== (doc.notes.A || '')) {
                added.push(t.text);
            }
        }
        if (added.length === 0) return '';
        return added.length <= kMostChangesSaid ? added.join('; ') : titleOf(doc);
    }

    let lastSaid = '';
    function say(text) {
        if (!text) return;
        // The same words again are a new message too.
        live.textContent = text === lastSaid ? text + '\u00a0' : text;
        lastSaid = live.textContent;
    }

    function fillTexts(doc) {
        title.textContent = titleOf(doc);
        const fragment = document.createDocumentFragment();
        let skippedTitle = false;
        for (const t of doc.texts) {
            if (!skippedTitle && t.text.replace(/^[>\s]+|[<\s]+$/g, '') === title.textContent) {
                skippedTitle = true;
                continue;
            }
            const p = document.createElement('p');
            p.textContent = t.text;
            fragment.appendChild(p);
        }
        texts.replaceChildren(fragment);
        description.hidden = !doc.notes.D;
        description.textContent = doc.notes.D ? 'Bild: ' + doc.notes.D : '';
    }

    function fillForm(doc) {
        const asking = 'Q' in doc.notes;
        form.hidden = !asking;
        if (!asking) return;
        task.textContent = doc.notes.Q;
        if (answer.value !== (doc.notes.A || '')) answer.value = doc.notes.A || '';
        answer.readOnly = !!doc.notes.V;
        verdict.textContent = doc.notes.V || '';
    }

    // The buttons stay where the keys stay, so that the focus does too.
    function fillKeys(doc) {
        const wanted = doc.keys.map((k) => k.code + '\t' + k.name).join('\n');
        if (keys.dataset.keys === wanted) return;
        const focused = document.activeElement && keys.contains(document.activeElement)
            ? document.activeElement.dataset.code : null;
        keys.dataset.keys = wanted;
        const fragment = document.createDocumentFragment();
        for (const k of doc.keys) {
            const item = document.createElement('li');
            const button = document.createElement('button');
            button.type = 'button';
            button.dataset.code = String(k.code);
            button.textContent = k.name;
            item.appendChild(button);
            fragment.appendChild(item);
        }
        keys.replaceChildren(fragment);
        if (focused !== null) {
            const again = keys.querySelector(`button[data-code="${focused}"]`);
            if (again) again.focus();
        }
    }

    function showColours(doc) {
        if (!doc.colours) return;
        version.style.setProperty('--tv-background', doc.colours.background);
        version.style.setProperty('--tv-text', doc.colours.text);
    }

    function update() {
        pending = false;
        if (!program) return;
        blinkButton.setAttribute('aria-pressed', program.blinkingStopped() ? 'true' : 'false');
        const text = program.read();
        if (text === last) return;
        last = text;
        const doc = parse(text);
        const said = announcement(doc);
        fillTexts(doc);
        fillForm(doc);
        fillKeys(doc);
        showColours(doc);
        shown = doc;
        say(said);
    }

    // The program's texts changed: the version follows once it waits.
    function changed() {
        if (pending) return;
        pending = true;
        setTimeout(update, 0);
    }

    // --- the page's own keys and controls ----------------------------------------

    // Tab moves the focus between the screen, its text version and the
    // page's buttons; RETURN and SPACE press the button that has the focus.
    function ownsKey(event) {
        if (event.key === 'Tab') return true;
        const onButton = event.target instanceof HTMLButtonElement &&
                         (version.contains(event.target) || event.target === largeButton ||
                          event.target === blinkButton);
        return onButton && (event.key === 'Enter' || event.key === ' ');
    }

    keys.addEventListener('click', (event) => {
        const button = event.target.closest('button');
        if (button && program) program.press(Number(button.dataset.code));
    });
    // The answer field shows what the program holds: the keys typed into it
    // go to the program (page.js), which draws them and hands them back.
    form.addEventListener('submit', (event) => event.preventDefault());

    // The width the large text takes beside the screen in a window `width`
    // CSS pixels wide: half of it, where that leaves the screen room (see
    // page.css); none, and the text over the screen, where not.
    const kBesideFrom = 900;
    function besideWidth(width) {
        return document.body.classList.contains('large-text') && width > kBesideFrom ? width / 2 : 0;
    }

    function setLarge(on) {
        document.body.classList.toggle('large-text', on);
        largeButton.setAttribute('aria-pressed', on ? 'true' : 'false');
        window.dispatchEvent(new Event('resize'));  // the screen takes its new room
        try {
            localStorage.setItem('digitrans-text-gross', on ? '1' : '0');
        } catch (e) {
            // no storage (a page from the disk in some browsers): only for now
        }
    }
    largeButton.addEventListener('click', () => {
        setLarge(!document.body.classList.contains('large-text'));
    });
    blinkButton.addEventListener('click', () => {
        if (!program) return;
        const stop = !program.blinkingStopped();
        try {
            localStorage.setItem('digitrans-blinken-aus', stop ? '1' : '0');
        } catch (e) {
            // as above
        }
        program.press(kBlinkKey);
    });

    function stored(name) {
        try {
            return localStorage.getItem(name) === '1';
        } catch (e) {
            return false;
        }
    }
    setLarge(stored('digitrans-text-gross'));

    return {
        attach(host) {
            program = host;
            changed();
        },
        changed: changed,
        ownsKey: ownsKey,
        besideWidth: besideWidth,
        // Clicks here keep their focus (page.js gives other clicks' focus to the screen).
        contains: (element) => version.contains(element) || element === largeButton ||
                               element === blinkButton,
        // Whether the blinking starts stopped: the learner's system asks for
        // reduced motion, or "Blinken aus" was chosen before.
        motionReduced: () => matchMedia('(prefers-reduced-motion: reduce)').matches ||
                             stored('digitrans-blinken-aus'),
    };
})();
