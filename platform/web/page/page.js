// The page around the program: the canvas that shows its screen, the
// keyboard, the tones, the bar with "Vollbild" and "Bild speichern", and
// the messages when the program has ended or could not start.
//
// The program calls in through Module.digitransHost (web_host.cpp). It runs
// on the page's own thread and is suspended at every wait; a key press
// ends the wait at once.
'use strict';

var Module = (function () {
    const WIDTH = 640, HEIGHT = 480;
    const canvas = document.getElementById('screen');
    const context = canvas.getContext('2d', { alpha: false });
    const bar = document.getElementById('bar');
    const hint = document.getElementById('hint');
    // "#test" makes the page report to the browser test when the program
    // asks for a key (window.digitransTest); a teacher never sees it.
    // "#test-inflate" also unpacks the single file as an old browser would.
    const testMode = location.hash === '#test' || location.hash === '#test-inflate';

    const keys = [];             // key presses the program has not taken yet
    const kMaxQueuedKeys = 64;   // the program keeps at most 15 of them
    let wake = null;             // ends the wait the program is in
    let ended = false;
    let image = null;            // the program's frame as the canvas sees it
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

    // Whole multiples of the screen in device pixels, centred above the
    // bar, as the desktop's window places it (platform/common/viewport).
    let ready = false;
    function layOut() {
        if (!ready) return;
        const ratio = window.devicePixelRatio || 1;
        const barHeight = document.fullscreenElement ? 0 : bar.offsetHeight;
        const width = Math.floor(window.innerWidth * ratio);
        const height = Math.floor(Math.max(0, window.innerHeight - barHeight) * ratio);
        const rect = Module._digitransViewport(width, height) >> 2;
        const [x, y, w, h] = Module.HEAP32.subarray(rect, rect + 4);
        canvas.style.left = x / ratio + 'px';
        canvas.style.top = y / ratio + 'px';
        canvas.style.width = w / ratio + 'px';
        canvas.style.height = h / ratio + 'px';
        canvas.style.visibility = 'visible';
    }
    window.addEventListener('resize', layOut);
    document.addEventListener('fullscreenchange', () => {
        layOut();
        lockEscape();
    });
    // Zooming changes the device pixel ratio without resizing the window.
    function watchRatio() {
        matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
            .addEventListener('change', () => { layOut(); watchRatio(); }, { once: true });
    }
    watchRatio();

    function putImage(buffer, address, x, y, w, h) {
        if (!image || image.data.buffer !== buffer || image.data.byteOffset !== address) {
            image = new ImageData(new Uint8ClampedArray(buffer, address, WIDTH * HEIGHT * 4),
                                  WIDTH, HEIGHT);
        }
        const putStart = test.keyAt !== null ? performance.now() : 0;
        context.putImageData(image, 0, 0, x, y, w, h);
        if (test.firstFrameMs === null) test.firstFrameMs = performance.now();
        if (test.keyAt !== null) {
            test.putsSinceKey++;
            test.lastPutAt = performance.now();
            test.putMsSinceKey += test.lastPutAt - putStart;
        }
    }

    // --- keyboard -----------------------------------------------------------

    function modifiers(event) {
        return (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.metaKey ? 4 : 0) |
               (event.getModifierState && event.getModifierState('AltGraph') ? 8 : 0);
    }

    // The program's own mapping (web_keys.cpp): a key press, -1 for a key
    // it has no use for, -2 for the full-screen toggle, -3 for the picture
    // key; bit 0x200 marks a key whose browser action stays (F11, F12).
    function keyOf(event) {
        if (!ready) return -1;
        const bytes = new TextEncoder().encode(event.key);
        if (bytes.length > Module._digitransKeyCapacity()) return -1;
        Module.HEAPU8.set(bytes, Module._digitransKeyBuffer());
        return Module._digitransKeyOfKeyDown(bytes.length, modifiers(event));
    }

    function onKeyDown(event) {
        startAudio();
        if (event.isComposing || ended) return;
        const code = keyOf(event);
        if (code === -1) return;
        if (code === -2) {
            event.preventDefault();
            if (!event.repeat) toggleFullScreen();
            return;
        }
        if (code === -3) {
            event.preventDefault();
            if (!event.repeat) savePicture();
            return;
        }
        if (!(code & 0x200)) event.preventDefault();
        if (keys.length < kMaxQueuedKeys) keys.push(code & 0x1FF);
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
    window.addEventListener('keydown', onKeyDown, true);

    function nextKey() {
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
        test.shot = context.getImageData(0, 0, WIDTH, HEIGHT);
        report('shot');
    }

    // Keys reach the page only while it has the focus: say so when it has not.
    function showFocus() {
        hint.hidden = document.hasFocus() || ended;
    }
    window.addEventListener('focus', showFocus);
    window.addEventListener('blur', showFocus);
    document.addEventListener('pointerdown', () => {
        startAudio();
        canvas.focus();
    });
    canvas.focus();
    showFocus();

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

    function savePicture() {
        if (!ready) return;
        const name = pictureName();
        canvas.toBlob((blob) => {
            if (!blob) return;
            const link = document.createElement('a');
            link.href = URL.createObjectURL(blob);
            link.download = name;
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 10000);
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
    document.getElementById('restart').addEventListener('click', () => location.reload());

    // --- start and end ------------------------------------------------------------

    function programEnded(status) {
        ended = true;
        if (window.digitransLms) window.digitransLms.finish();
        test.ended = status;
        report('ended');
        if (document.fullscreenElement) document.exitFullscreen();
        canvas.hidden = true;
        bar.hidden = true;
        document.getElementById('ended').hidden = false;
        document.getElementById('restart').focus();
    }

    function showFailure(message) {
        document.getElementById('failed-text').textContent = message;
        canvas.hidden = true;
        bar.hidden = true;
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
        // Browsers do not let a page from the disk fetch the split build's
        // program; say which file to open instead.
        if (!packed && location.protocol === 'file:') failed();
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

    return {
        canvas: canvas,
        onAbort: failed,
        onRuntimeInitialized: () => {
            ready = true;
            layOut();
        },
        digitransHost: {
            putImage: putImage,
            nextKey: nextKey,
            waitForKey: waitForKey,
            yieldToBrowser: yieldToBrowser,
            keyRequested: keyRequested,
            screenShown: screenShown,
            tone: tone,
            programEnded: programEnded,
            // The school's learning platform, where there is one (lms.js).
            resultShown: (json) => {
                if (json && window.digitransLms) window.digitransLms.reportRound(JSON.parse(json));
            },
            learnerName: () => (window.digitransLms ? window.digitransLms.learnerName() : ''),
        },
    };
})();
