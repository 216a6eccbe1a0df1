// The page around the program: the canvas that shows its screen, the
// keyboard, clicks and taps, the key strip for touch devices, the tones,
// the bar with "Vollbild", "Bild speichern" and "Tasten", and the messages
// when the program has ended or could not start.
//
// The program calls in through Module.digitransHost (web_host.cpp). It runs
// on the page's own thread and is suspended at every wait; a key press or
// a tap ends the wait at once.
'use strict';

var Module = (function () {
    const WIDTH = 640, HEIGHT = 480;
    const canvas = document.getElementById('screen');
    const context = canvas.getContext('2d', { alpha: false });
    const bar = document.getElementById('bar');
    const hint = document.getElementById('hint');
    const strip = document.getElementById('strip');
    const stripKeys = document.getElementById('strip-keys');
    const typing = document.getElementById('typing');
    const bigFullScreen = document.getElementById('big-fullscreen');
    // "#test" makes the page report to the browser test when the program
    // asks for a key (window.digitransTest); a teacher never sees it.
    // "#test-inflate" also unpacks the single file as an old browser would.
    // '#test&uebung=...': the test mode with a teacher's preset after it.
    const testMode = /^#test(-inflate)?(&|$)/.test(location.hash);

    const keys = [];             // key presses and taps the program has not taken yet
    const kMaxQueuedKeys = 64;   // the program keeps at most 15 of them
    const earlyKeys = [];        // keydowns before the program was ready
    let resultJson = '';         // the result the screen shows, if any
    let wake = null;             // ends the wait the program is in
    let ended = false;
    let frame = null;            // the program's 640 x 480 frame (RGBA in its memory)
    let viewImage = null;        // the canvas's pixels in the program's memory
    let view = [0, 0, 0, 0];     // where the screen sits in the canvas, device pixels
    const test = {
        asks: 0,          // how often the program asked for a key and had none
        asksSinceKey: 0,
        keys: 0,          // key presses handed to the program
        firstFrameMs: null,
        ended: null,      // the exit status, once the program has ended
        tones: 0,         // tones put on the audio clock
        // Per key, the canvas updates until the program next waited, the
        // time from the key to the last of them and the time spent in them:
        // { puts, ms, putMs }.
        keyFrames: [],
        keyAt: null,
        putsSinceKey: 0,
        putMsSinceKey: 0,
        lastPutAt: null,
        shotWanted: false,
        shot: null,       // the canvas at the ask after shotWanted was set
        viewNow: () => view.slice(),  // where the screen sits in the canvas now
        // The screen's places to tap: [x1, y1, x2, y2, code] in surface pixels.
        areas: () => Module.UTF8ToString(Module._digitransPointerAreaList()).split('\n')
            .filter((line) => line).map((line) => line.trim().split(' ').map(Number)),
        // The shot's RGBA bytes in base64, for the test to compare.
        shotBase64() {
            const bytes = this.shot.data;
            let text = '';
            for (let i = 0; i < bytes.length; i += 0x8000) {
                text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
            }
            return btoa(text);
        },
    };
    if (testMode) window.digitransTest = test;

    // The test listens through a function it adds to the page.
    function report(kind) {
        if (typeof window.digitransTestReport === 'function') {
            window.digitransTestReport(JSON.stringify({ kind: kind, keys: test.keys, asks: test.asks }));
        }
    }

    // --- screen -------------------------------------------------------------

    // The canvas takes the room above the strip and the bar (all of it in
    // full screen), measured on the visual viewport, so that a phone's
    // on-screen keyboard does not cover the screen; it gets one pixel for
    // each device pixel, at the page's corner, so no row falls between two
    // device pixels. The program places and scales the screen in it by the
    // rule the desktop's window follows (platform/common/viewport).
    let ready = false;
    function layOut() {
        if (!ready) return;
        const ratio = window.devicePixelRatio || 1;
        const visible = window.visualViewport;
        const width = visible ? visible.width : window.innerWidth;
        const height = visible ? visible.height : window.innerHeight;
        const below = (document.fullscreenElement ? 0 : bar.offsetHeight) +
                      (strip.hidden ? 0 : strip.offsetHeight);
        // "Text vergrößern" puts the text beside the screen where there is room.
        const beside = window.digitransScreenText.besideWidth(width);
        const w = Math.max(0, Math.round((width - beside) * ratio));
        const h = Math.max(0, Math.round(Math.max(0, height - below) * ratio));
        canvas.style.width = w / ratio + 'px';
        canvas.style.height = h / ratio + 'px';
        if (canvas.width !== w || canvas.height !== h) {
            canvas.width = w;
            canvas.height = h;
            viewImage = null;
        }
        const rect = Module._digitransSetRoom(w, h) >> 2;
        view = Array.from(Module.HEAP32.subarray(rect, rect + 4));
        canvas.style.visibility = 'visible';
        placeBigFullScreen(ratio);
    }
    window.addEventListener('resize', layOut);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', layOut);
    document.addEventListener('fullscreenchange', () => {
        layOut();
        lockEscape();
        showFocus();
    });
    // Zooming changes the device pixel ratio without resizing the window.
    function watchRatio() {
        matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
            .addEventListener('change', () => { layOut(); watchRatio(); }, { once: true });
    }
    watchRatio();

    function heapImage(buffer, address, width, height) {
        return new ImageData(new Uint8ClampedArray(buffer, address, width * height * 4), width, height);
    }

    // The frame itself is kept for the test and for saved pictures. The
    // program's memory may grow meanwhile, so only its place is kept.
    function putFrame(buffer, address, x, y, w, h) {
        frame = address;
        if (test.firstFrameMs === null) test.firstFrameMs = performance.now();
    }

    function putView(buffer, address, width, x, y, w, h) {
        if (width !== canvas.width) return;  // a room the page has left meanwhile
        if (!viewImage || viewImage.data.buffer !== buffer ||
            viewImage.data.byteOffset !== address || viewImage.width !== width) {
            viewImage = heapImage(buffer, address, width, canvas.height);
        }
        const putStart = test.keyAt !== null ? performance.now() : 0;
        context.putImageData(viewImage, 0, 0, x, y, w, h);
        if (test.keyAt !== null) {
            test.putsSinceKey++;
            test.lastPutAt = performance.now();
            test.putMsSinceKey += test.lastPutAt - putStart;
        }
    }

    // A copy of the frame as it is now, 640 x 480.
    function frameNow() {
        if (frame === null) return null;
        const bytes = Module.HEAPU8.slice(frame, frame + WIDTH * HEIGHT * 4);
        return new ImageData(new Uint8ClampedArray(bytes.buffer), WIDTH, HEIGHT);
    }

    // --- keyboard -----------------------------------------------------------

    function modifiers(event) {
        return (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.metaKey ? 4 : 0) |
               (event.getModifierState && event.getModifierState('AltGraph') ? 8 : 0);
    }

    // The program's own mapping (web_keys.cpp): a key press, -1 for a key
    // it has no use for, -2 for the full-screen toggle, -3 for the picture
    // key; bit 0x200 marks a key whose browser action stays (F11, F12).
    function keyOfValue(key, mods) {
        const bytes = new TextEncoder().encode(key);
        if (bytes.length > Module._digitransKeyCapacity()) return -1;
        Module.HEAPU8.set(bytes, Module._digitransKeyBuffer());
        return Module._digitransKeyOfKeyDown(bytes.length, mods);
    }

    function pushInput(code) {
        if (ended) return;
        dismissLmsNote();
        if (keys.length < kMaxQueuedKeys) keys.push(code);
        test.keys++;
        test.asksSinceKey = 0;
        if (testMode) {
            test.keyAt = performance.now();
            test.putsSinceKey = 0;
            test.putMsSinceKey = 0;
            test.lastPutAt = null;
        }
        if (wake) wake();
    }

    // Before the program is ready its key mapping is not there yet: the
    // keys wait for it, and keep their browser action from happening
    // unless it is the browser's own (Ctrl, Alt and Meta combinations, F11
    // and F12, which the program leaves alone too).
    function keepEarly(event) {
        const browsers = event.ctrlKey || event.altKey || event.metaKey ||
                         event.key === 'F11' || event.key === 'F12';
        if (browsers || event.isComposing) return;
        event.preventDefault();
        if (earlyKeys.length < kMaxQueuedKeys) {
            earlyKeys.push({ key: event.key, modifiers: modifiers(event), repeat: event.repeat });
        }
    }

    function onKeyDown(event) {
        startAudio();
        dismissBigFullScreen();
        if (event.isComposing || ended || window.digitransScreenText.ownsKey(event)) return;
        if (!ready) {
            keepEarly(event);
            return;
        }
        // A key of a real keyboard (not the strip's text field): the strip
        // is no longer needed, unless it was asked for.
        if (event.target !== typing) keyboardUsed();
        handleKey(keyOfValue(event.key, modifiers(event)), event.repeat, event);
    }

    function handleKey(code, repeat, event) {
        if (code === -1) return;
        if (code === -2) {
            if (event) event.preventDefault();
            if (!repeat) toggleFullScreen();
            return;
        }
        if (code === -3) {
            if (event) event.preventDefault();
            if (!repeat) savePicture();
            return;
        }
        if (event && !(code & 0x200)) event.preventDefault();
        pushInput(code & 0x1FF);
    }
    window.addEventListener('keydown', onKeyDown, true);

    function takeEarlyKeys() {
        for (const k of earlyKeys.splice(0)) handleKey(keyOfValue(k.key, k.modifiers), k.repeat, null);
    }

    function nextInput() {
        return keys.length ? keys.shift() : -1;
    }

    function waitForKey(seconds) {
        if (keys.length) return Promise.resolve();
        if (test.keyAt !== null) {
            test.keyFrames.push({
                puts: test.putsSinceKey,
                ms: test.lastPutAt === null ? null : test.lastPutAt - test.keyAt,
                putMs: test.putMsSinceKey,
            });
            test.keyAt = null;
        }
        return new Promise((resolve) => {
            const done = () => {
                clearTimeout(timer);
                wake = null;
                resolve();
            };
            const timer = setTimeout(done, seconds * 1000);
            wake = done;
        });
    }

    // A message to the page's own port comes back as the next task, without
    // the delay that browsers add to nested or background timers.
    const channel = new MessageChannel();
    const resumes = [];
    channel.port1.onmessage = () => resumes.shift()();
    function yieldToBrowser() {
        return new Promise((resolve) => {
            resumes.push(resolve);
            channel.port2.postMessage(0);
        });
    }

    // The program asks for a key and has none. The test hears of the first
    // such ask after each key, and may ask for the screen at this point.
    function keyRequested(willWait) {
        if (!testMode) return false;
        test.asks++;
        if (test.asksSinceKey++ === 0) report('ask');
        if (!test.shotWanted) return false;
        test.shotWanted = false;
        return true;
    }

    // The program has presented its screen as it was at that ask.
    function screenShown() {
        test.shot = frameNow();
        test.view = view.slice();
        test.canvasShot = context.getImageData(0, 0, canvas.width, canvas.height);
        report('shot');
    }

    // Keys reach the page only while it has the focus: say so when it has
    // not, over the screen, so that it shows in full screen too.
    function showFocus() {
        hint.hidden = document.hasFocus() || ended;
    }
    window.addEventListener('focus', showFocus);
    window.addEventListener('blur', showFocus);
    document.addEventListener('pointerdown', (event) => {
        startAudio();
        if (event.target !== bigFullScreen) dismissBigFullScreen();
        // A tap on the strip leaves the focus where it was: in the text
        // field, the system's keyboard stays open.
        if (event.target !== typing && !strip.contains(event.target) &&
            !window.digitransScreenText.contains(event.target)) {
            canvas.focus();
        }
    });
    canvas.focus();
    showFocus();

    // A platform that took no results from this start (a restart of the
    // page after the program's end finds the platform's session closed):
    // the learner hears so once, before working rounds that go nowhere.
    const lmsNote = document.getElementById('lms-note');
    if (window.digitransLms && window.digitransLms.refusedStart() !== null) {
        lmsNote.textContent = 'Die Lernplattform nimmt von diesem Start keine Ergebnisse an: ' +
            'Die Ergebnisse der Übungen werden nicht gesendet. Damit sie ankommen, öffnen Sie ' +
            'die Seite bitte neu aus der Lernplattform.';
        lmsNote.hidden = false;
    }
    function dismissLmsNote() {
        lmsNote.hidden = true;
    }

    // --- clicks and taps --------------------------------------------------------

    // The device pixel of the canvas under a pointer event, or null.
    let pointerAt = null;
    function devicePoint(event) {
        const r = canvas.getBoundingClientRect();
        if (!(r.width > 0 && r.height > 0)) return null;
        const x = Math.floor((event.clientX - r.left) * canvas.width / r.width);
        const y = Math.floor((event.clientY - r.top) * canvas.height / r.height);
        if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return null;
        return { x: x, y: y };
    }

    // Over a place that types a key (program/pointer areas) the pointer is a hand.
    function showCursor() {
        const over = ready && !ended && pointerAt &&
                     Module._digitransPointerAreaAt(pointerAt.x, pointerAt.y) === 1;
        canvas.style.cursor = over ? 'pointer' : 'default';
    }

    // Mouse, pen and finger alike: the program finds the key under the
    // point, as the desktop's window does for a click. A mouse or pen types
    // as it goes down; a finger when it lifts where it touched, so that a
    // swipe types nothing.
    const kTapSlopPx = 12, kTapSeconds = 1;
    let touchDown = null;
    function press(p) {
        if (p) pushInput(0x40000000 | p.x << 14 | p.y);
    }
    canvas.addEventListener('pointerdown', (event) => {
        if (event.button !== 0 || !ready) return;
        event.preventDefault();
        canvas.focus();
        if (event.pointerType === 'touch') {
            touchDown = { x: event.clientX, y: event.clientY, at: event.timeStamp, point: devicePoint(event) };
        } else {
            press(devicePoint(event));
        }
    });
    canvas.addEventListener('pointerup', (event) => {
        if (event.pointerType !== 'touch' || !touchDown) return;
        const down = touchDown;
        touchDown = null;
        const still = Math.hypot(event.clientX - down.x, event.clientY - down.y) <= kTapSlopPx;
        if (still && (event.timeStamp - down.at) / 1000 <= kTapSeconds) press(down.point);
    });
    canvas.addEventListener('pointercancel', () => { touchDown = null; });
    canvas.addEventListener('pointermove', (event) => {
        pointerAt = devicePoint(event);
        showCursor();
    });
    canvas.addEventListener('pointerleave', () => { pointerAt = null; });
    // A long press opens no menu, a swipe selects nothing.
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());

    // --- key strip ----------------------------------------------------------------

    // On a device with touch and without a keyboard the strip offers the
    // keys of the screen as buttons, and a text field for letters that
    // brings up the system's keyboard. It takes room from the screen, never
    // covers it. A key of a real keyboard puts it away; "Tasten" brings it
    // back or puts it away for good.
    const touchDevice = navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches;
    let stripAsked = null;  // the learner's choice with "Tasten", once made
    let keyboardSeen = false;
    function stripWanted() {
        return stripAsked !== null ? stripAsked : touchDevice && !keyboardSeen;
    }
    function keyboardUsed() {
        if (keyboardSeen) return;
        keyboardSeen = true;
        showStrip();
    }

    let stripText = null;
    function showStrip() {
        const wanted = stripWanted() && !ended;
        const before = strip.hidden ? 0 : strip.offsetHeight;
        strip.hidden = !wanted;
        if (wanted && ready) fillStrip();
        const after = strip.hidden ? 0 : strip.offsetHeight;
        if (after !== before) layOut();
    }

    function fillStrip() {
        const text = Module.UTF8ToString(Module._digitransStripKeys());
        if (text === stripText) return;
        stripText = text;
        stripKeys.textContent = '';
        for (const line of text.split('\n')) {
            if (!line) continue;
            const [label, code] = line.split('\t');
            const key = document.createElement('button');
            key.type = 'button';
            key.tabIndex = -1;
            key.textContent = label;
            key.dataset.code = code;
            stripKeys.appendChild(key);
        }
    }

    // The strip's buttons type as a mouse or pen goes down, with no delay;
    // under a finger as it lifts where it touched, as on the screen, so
    // that a swipe starting on a button types nothing. The focus stays
    // where it was.
    let stripDown = null;
    stripKeys.addEventListener('pointerdown', (event) => {
        const key = event.target.closest('button');
        if (!key) return;
        event.preventDefault();
        startAudio();
        dismissBigFullScreen();
        if (event.pointerType === 'touch') {
            stripDown = { key: key, x: event.clientX, y: event.clientY, at: event.timeStamp };
            key.classList.add('pressed');
        } else {
            pushInput(Number(key.dataset.code));
        }
    });
    function stripTouchEnded(event, cancelled) {
        if (!stripDown || event.pointerType !== 'touch') return;
        const down = stripDown;
        stripDown = null;
        down.key.classList.remove('pressed');
        const still = Math.hypot(event.clientX - down.x, event.clientY - down.y) <= kTapSlopPx;
        if (!cancelled && still && (event.timeStamp - down.at) / 1000 <= kTapSeconds) {
            pushInput(Number(down.key.dataset.code));
        }
    }
    stripKeys.addEventListener('pointerup', (event) => stripTouchEnded(event, false));
    stripKeys.addEventListener('pointercancel', (event) => stripTouchEnded(event, true));

    // Letters typed into the strip's field go to the program one by one, as
    // typed keys would; the field stays empty.
    typing.addEventListener('input', () => {
        for (const ch of typing.value) handleKey(keyOfValue(ch, 0), false, null);
        typing.value = '';
    });

    // The program's keys changed (another screen, a typed number begins or
    // ends): the strip and the cursor follow once the program waits.
    let keysPending = false;
    function keysChanged() {
        if (keysPending) return;
        keysPending = true;
        setTimeout(() => {
            keysPending = false;
            if (ended) return;
            if (!strip.hidden) {
                const before = strip.offsetHeight;
                fillStrip();
                if (strip.offsetHeight !== before) layOut();
            }
            showCursor();
        }, 0);
    }

    // --- tones ----------------------------------------------------------------

    // Browsers refuse sound until the page has had a key press or a click,
    // so the audio context is made (or resumed) then; before that, and
    // without any audio, the tones are left out.
    let audio = null;
    let queueEnd = 0;  // when the last queued tone ends, on the audio clock
    function startAudio() {
        try {
            if (!audio) {
                const AudioContext = window.AudioContext || window.webkitAudioContext;
                if (!AudioContext) return;
                audio = new AudioContext();
            }
            if (audio.state === 'suspended') audio.resume();
        } catch (e) {
            audio = null;
        }
    }

    const kVolume = 0.15, kFadeSeconds = 0.004;
    function tone(hz, seconds) {
        // A context just made is still starting: its clock stands until it
        // runs, and the tones queued meanwhile follow in turn.
        // One that a key did not get going (not every key counts as the
        // user's consent) gathers no more than a second of them.
        if (!audio || audio.state === 'closed') return;
        if (audio.state !== 'running' && queueEnd - audio.currentTime > 1) return;
        const start = Math.max(audio.currentTime, queueEnd);
        const end = start + seconds;
        queueEnd = end;
        if (!(hz > 0 && hz < audio.sampleRate / 2)) return;  // a rest
        const fade = Math.min(kFadeSeconds, seconds / 2);
        const oscillator = audio.createOscillator();
        const gain = audio.createGain();
        oscillator.type = 'square';
        oscillator.frequency.value = hz;
        gain.gain.setValueAtTime(0, start);
        gain.gain.linearRampToValueAtTime(kVolume, start + fade);
        gain.gain.setValueAtTime(kVolume, end - fade);
        gain.gain.linearRampToValueAtTime(0, end);
        oscillator.connect(gain).connect(audio.destination);
        oscillator.start(start);
        oscillator.stop(end);
        test.tones++;
    }

    // --- the bar ----------------------------------------------------------------

    function toggleFullScreen() {
        if (document.fullscreenElement) {
            document.exitFullscreen();
        } else if (document.documentElement.requestFullscreen) {
            document.documentElement.requestFullscreen().catch(() => {});
        }
    }

    // In full screen ESC belongs to the program; holding it leaves full
    // screen (where the browser offers that).
    function lockEscape() {
        if (!navigator.keyboard || !navigator.keyboard.lock) return;
        if (document.fullscreenElement) {
            navigator.keyboard.lock(['Escape']).catch(() => {});
        } else {
            navigator.keyboard.unlock();
        }
    }

    // Named like the desktop's pictures (platform/common/picture_name), with
    // -2, -3, ... for further pictures of the same second.
    let lastPicture = '', picturesThisSecond = 0;
    function pictureName() {
        const first = Module.UTF8ToString(Module._digitransPictureName(1));
        picturesThisSecond = first === lastPicture ? picturesThisSecond + 1 : 1;
        lastPicture = first;
        return Module.UTF8ToString(Module._digitransPictureName(picturesThisSecond));
    }

    // The picture is the screen itself, 640 x 480, as on the desktop.
    function download(blob, name) {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }

    // The picture; on an exercise's result also its result file beside it
    // (the same name with .json), as the desktop saves it, for the
    // teacher's class table.
    function savePicture() {
        if (!ready || frame === null) return;
        const name = pictureName();
        const result = resultJson;
        const picture = document.createElement('canvas');
        picture.width = WIDTH;
        picture.height = HEIGHT;
        picture.getContext('2d').putImageData(frameNow(), 0, 0);
        picture.toBlob((blob) => {
            if (!blob) return;
            download(blob, name);
            if (result) {
                download(new Blob([result], { type: 'application/json' }),
                         name.replace(/\.png$/, '') + '.json');
            }
        }, 'image/png');
    }

    // The buttons act on a click and hand the keyboard straight back to the
    // screen, so that RETURN or SPACE never presses them by accident.
    function button(id, action) {
        const element = document.getElementById(id);
        element.addEventListener('mousedown', (event) => event.preventDefault());
        element.addEventListener('click', () => {
            action();
            canvas.focus();
        });
    }
    button('fullscreen', toggleFullScreen);
    button('save', savePicture);
    button('keys', () => {
        stripAsked = strip.hidden;
        showStrip();
    });

    // On the first visit the page offers full screen large, over the black
    // beside the screen; the first key or tap takes the offer away.
    const canGoFullScreen = document.fullscreenEnabled &&
                            !matchMedia('(display-mode: fullscreen)').matches;
    let bigOffered = canGoFullScreen && !testMode;
    function dismissBigFullScreen() {
        if (!bigOffered) return;
        bigOffered = false;
        bigFullScreen.hidden = true;
    }
    // In the widest strip of black beside or below the screen: upright in
    // a margin at the side that is too narrow for it lying, at the top
    // right corner when the screen leaves no margin wide enough.
    function placeBigFullScreen(ratio) {
        bigFullScreen.hidden = !bigOffered || !!document.fullscreenElement;
        if (bigFullScreen.hidden) return;
        const [x, y, w, h] = view.map((v) => v / ratio);
        const roomW = canvas.width / ratio, roomH = canvas.height / ratio;
        const sides = [
            { room: x, left: x / 2, top: y + h / 2 },
            { room: roomW - x - w, left: x + w + (roomW - x - w) / 2, top: y + h / 2 },
        ];
        const ends = [
            { room: y, left: roomW / 2, top: y / 2 },
            { room: roomH - y - h, left: roomW / 2, top: y + h + (roomH - y - h) / 2 },
        ];
        const widest = (list) => list.reduce((a, b) => (b.room > a.room ? b : a));
        bigFullScreen.classList.remove('upright');
        let size = bigFullScreen.getBoundingClientRect();
        let place = null;
        const side = widest(sides), end = widest(ends);
        if (side.room >= size.width + 8) {
            place = side;
        } else if (end.room >= size.height + 8) {
            place = end;
        } else if (side.room >= size.height + 8) {
            bigFullScreen.classList.add('upright');
            size = bigFullScreen.getBoundingClientRect();
            place = side;
        }
        bigFullScreen.style.left = (place ? place.left - size.width / 2 : roomW - size.width - 8) + 'px';
        bigFullScreen.style.top = (place ? place.top - size.height / 2 : 8) + 'px';
    }
    bigFullScreen.addEventListener('click', () => {
        dismissBigFullScreen();
        toggleFullScreen();
        canvas.focus();
    });
    document.getElementById('restart').addEventListener('click', () => location.reload());

    // --- start and end ------------------------------------------------------------

    function programEnded(status) {
        ended = true;
        if (window.digitransLms) window.digitransLms.programEnded();
        test.ended = status;
        report('ended');
        if (document.fullscreenElement) document.exitFullscreen();
        canvas.hidden = true;
        bar.hidden = true;
        strip.hidden = true;
        hint.hidden = true;
        dismissLmsNote();
        dismissBigFullScreen();
        document.getElementById('ended').hidden = false;
        document.getElementById('restart').focus();
    }

    function showFailure(message) {
        document.getElementById('failed-text').textContent = message;
        canvas.hidden = true;
        bar.hidden = true;
        strip.hidden = true;
        dismissBigFullScreen();
        document.getElementById('failed').hidden = false;
    }

    function failed() {
        if (test.firstFrameMs !== null) {
            showFailure('Das Programm ist wegen eines Fehlers stehen geblieben.');
        } else if (location.protocol === 'file:') {
            showFailure('Diese Fassung läuft nur über einen Webserver. Zum Öffnen von der ' +
                        'Festplatte oder einem USB-Stick dient die Datei digitrans.html.');
        } else {
            showFailure('Das Programm konnte nicht geladen werden.');
        }
    }

    // The single-file page carries the program compressed and the script
    // beside it (tools/web_single_file.mjs); the split build's page loads
    // both from its server instead. The blocks follow this script.
    function unpack() {
        const packed = document.getElementById('digitrans-program');
        if (!packed) return;
        const bytes = Uint8Array.from(atob(packed.textContent.trim()), (c) => c.charCodeAt(0));
        let unpacked;
        if (typeof DecompressionStream === 'function' && location.hash !== '#test-inflate') {
            unpacked = new Response(new Blob([bytes]).stream()
                                        .pipeThrough(new DecompressionStream('gzip')))
                           .arrayBuffer();
        } else if (typeof window.digitransInflate === 'function') {
            // inflate.js, for browsers without their own decompression.
            unpacked = new Promise((resolve) => resolve(window.digitransInflate(bytes)));
        } else {
            unpacked = Promise.reject(new Error('Dieser Browser ist für das Programm zu alt. ' +
                                                'Bitte einen aktuellen Browser verwenden.'));
        }
        unpacked.then((program) => {
            Module.wasmBinary = program;
            const script = document.createElement('script');
            script.textContent = document.getElementById('digitrans-script').textContent;
            document.body.appendChild(script);
        }, (error) => showFailure(error.message));
    }
    document.addEventListener('DOMContentLoaded', unpack);

    // Which form of the page this is: "site" for a web server, "single"
    // for the one file (tools/web_site.mjs and web_single_file.mjs say so).
    const formTag = document.querySelector('meta[name="digitrans-form"]');
    const form = formTag ? formTag.content : '';
    // Browsers do not let a page from the disk fetch the site's program:
    // say which file to open instead, and do not try, so that no failed
    // fetch ends up in the console beside the message.
    const fromDisk = location.protocol === 'file:' && form !== 'single';
    const instantiateWasm = fromDisk ? () => {
        failed();
        return {};
    } : undefined;

    // On a web server the site keeps itself for use without a network
    // (service_worker.js); browsers allow that over https and on localhost.
    if (form === 'site' && !fromDisk) {
        const manifest = document.createElement('link');
        manifest.rel = 'manifest';
        manifest.href = 'manifest.webmanifest';
        document.head.appendChild(manifest);
    }
    if (form === 'site' && 'serviceWorker' in navigator && window.isSecureContext) {
        window.addEventListener('load', () => {
            navigator.serviceWorker.register('service_worker.js').catch(() => {});
        });
    }

    // The program reads a teacher's preset at its start: a link changed in
    // the open page (only its fragment, which loads nothing) starts it anew
    // with that preset.
    window.addEventListener('hashchange', () => location.reload());

    function started() {
        ready = true;
        showStrip();
        layOut();
        takeEarlyKeys();
        window.digitransScreenText.attach({
            read: () => Module.UTF8ToString(Module._digitransScreenText()),
            blinkingStopped: () => Module._digitransBlinkingStopped() === 1,
            press: (code) => pushInput(code),
        });
    }

    return {
        canvas: canvas,
        onAbort: failed,
        instantiateWasm: instantiateWasm,
        onRuntimeInitialized: started,
        digitransHost: {
            putFrame: putFrame,
            putView: putView,
            nextInput: nextInput,
            keysChanged: keysChanged,
            screenTextChanged: () => window.digitransScreenText.changed(),
            motionReduced: () => window.digitransScreenText.motionReduced(),
            layOut: layOut,
            waitForKey: waitForKey,
            yieldToBrowser: yieldToBrowser,
            keyRequested: keyRequested,
            screenShown: screenShown,
            tone: tone,
            programEnded: programEnded,
            // The school's learning platform, where there is one (lms.js).
            resultShown: (json) => {
                resultJson = json || '';
                if (json && window.digitransLms) window.digitransLms.roundShown(json);
            },
            learnerName: () => (window.digitransLms ? window.digitransLms.learnerName() : ''),
            // A worksheet (print_page.js); the test reads the sheets instead
            // of a print dialog opening.
            printItem: window.digitransPrint.item,
            printDone: () => window.digitransPrint.print(!testMode),
        },
    };
})();
