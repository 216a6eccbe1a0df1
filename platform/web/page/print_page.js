// Worksheets in the browser: the program hands over a document for paper
// one item after the other (platform/web/web_print.cpp), laid out in
// millimetres on A4; this script writes it as a page of A4 sheets, one SVG
// each, and opens the browser's print dialog on it, where the teacher
// prints it or saves it as a PDF.
//
// The sheet is drawn exactly where the program placed it: SVG places a text
// by its baseline, as the program does, and draws the lines and frames in
// millimetres. Pictures become rectangles, one for each run of equal pixels
// in a row, so they stay sharp at any zoom and on any printer. The texts
// are in a font the computer has (DejaVu Sans where there is one), so the
// page needs nothing from the network and also works from a file.
'use strict';

window.digitransPrint = (function () {
    const kMmPerPoint = 25.4 / 72;
    const kMmPerCssPixel = 25.4 / 96;
    const kSans = "'DejaVu Sans', 'Liberation Sans', Arial, Helvetica, sans-serif";
    const kMono = "'DejaVu Sans Mono', 'Liberation Mono', 'Courier New', monospace";
    const kStyle = `@page { size: A4; margin: 0 }
html, body { margin: 0; padding: 0; background: #fff }
svg { display: block; width: 210mm; height: 297mm; overflow: hidden; break-after: page }
svg:last-child { break-after: auto }
text { fill: #000; font-family: ${kSans}; white-space: pre }
text.m { font-family: ${kMono} }
line, rect.o { stroke: #000; fill: none }
rect { shape-rendering: crispEdges }`;

    let title = '';
    let pages = [];
    const measure = document.createElement('canvas').getContext('2d');

    const escaped = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
    // Millimetres as SVG numbers: a thousandth is far below any printer's dot.
    const mm = (value) => String(Math.round(value * 1000) / 1000);
    const page = () => pages[pages.length - 1];

    // A text wider than its room in this browser's font is set smaller until
    // it fits; the program's layout keeps texts well inside their room.
    function text(x, y, points, bold, mono, maxWidth, content) {
        let size = points * kMmPerPoint;
        if (maxWidth > 0) {
            measure.font = `${bold ? 'bold ' : ''}${points}pt ${mono ? kMono : kSans}`;
            const width = measure.measureText(content).width * kMmPerCssPixel;
            if (width > maxWidth) size *= maxWidth / width;
        }
        page().push(`<text x="${mm(x)}" y="${mm(y)}" font-size="${mm(size)}"` +
                    `${mono ? ' class="m"' : ''}${bold ? ' font-weight="bold"' : ''}>` +
                    `${escaped(content)}</text>`);
    }

    // Grey pixels, a byte each (0 black ... 255 white), row by row. A run of
    // equal pixels that continues the same run of the row above makes that
    // rectangle taller, so a frame or a stroke is one rectangle, not many.
    function image(x, y, width, height, wide, high, grey) {
        const runs = [];
        let above = new Map();
        for (let row = 0; row < high; ++row) {
            const here = new Map();
            for (let column = 0; column < wide;) {
                const value = grey[row * wide + column];
                let end = column + 1;
                while (end < wide && grey[row * wide + end] === value) ++end;
                if (value !== 255) {
                    const key = `${column} ${end} ${value}`;
                    const run = above.get(key) || { x: column, y: row, w: end - column, h: 0, value };
                    if (run.h === 0) runs.push(run);
                    run.h++;
                    here.set(key, run);
                }
                column = end;
            }
            above = here;
        }
        const rects = runs.map((r) => `<rect x="${r.x}" y="${r.y}" width="${r.w}" height="${r.h}" ` +
                                      `fill="rgb(${r.value},${r.value},${r.value})"/>`);
        page().push(`<svg x="${mm(x)}" y="${mm(y)}" width="${mm(width)}" height="${mm(height)}" ` +
                    `viewBox="0 0 ${wide} ${high}" preserveAspectRatio="none">${rects.join('')}</svg>`);
    }

    function html() {
        const sheets = pages.map((items) =>
            `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 210 297">${items.join('')}</svg>`);
        return `<!doctype html><html lang="de"><head><meta charset="utf-8"><title>${escaped(title)}` +
               `</title><style>${kStyle}</style></head><body>${sheets.join('\n')}</body></html>`;
    }

    // The sheets go into a frame of this page, not a window of their own:
    // no pop-up blocker stands in the way, and the print dialog shows the
    // sheets alone. The program goes on at once; the dialog opens once the
    // frame has its sheets (not at all for the page's test, which reads them).
    function print(dialog) {
        const old = document.getElementById('worksheet');
        if (old) old.remove();
        const frame = document.createElement('iframe');
        frame.id = 'worksheet';
        frame.title = title;
        frame.setAttribute('aria-hidden', 'true');
        frame.tabIndex = -1;
        frame.style.cssText = 'position:fixed;right:0;bottom:0;width:0;height:0;border:0';
        // Once the dialog closes, the keys belong to the program's screen
        // again, not to the invisible frame.
        frame.addEventListener('load', () => {
            if (!dialog) return;
            const back = () => document.getElementById('screen').focus();
            frame.contentWindow.addEventListener('afterprint', back, { once: true });
            frame.contentWindow.print();
            back();
        }, { once: true });
        frame.srcdoc = html();
        document.body.appendChild(frame);
    }

    return {
        // kind: 0 start (text: the title), 1 a new page, 2 text, 3 line,
        // 4 rectangle, 5 picture (bytes: its grey pixels), 6 the end. The
        // numbers are millimetres and points as gfx/print_document.h has them.
        item(kind, a, b, c, d, e, f, g, content, bytes) {
            switch (kind) {
                case 0: title = content; pages = []; break;
                case 1: pages.push([]); break;
                case 2: text(a, b, c, (f & 1) !== 0, (f & 2) !== 0, d, content); break;
                case 3:
                    page().push(`<line x1="${mm(a)}" y1="${mm(b)}" x2="${mm(c)}" y2="${mm(d)}" ` +
                                `stroke-width="${mm(e)}"/>`);
                    break;
                case 4:
                    page().push(`<rect class="o" x="${mm(a)}" y="${mm(b)}" width="${mm(c)}" ` +
                                `height="${mm(d)}" stroke-width="${mm(e)}"/>`);
                    break;
                case 5: image(a, b, c, d, f, g, bytes); break;
            }
        },
        // The sheets, handed over: into their frame and to the print dialog.
        print: print,
    };
})();
