// The class table in the browser: the teacher drops the pupils' result
// files on the page (or picks them), sees the table, downloads it as a CSV
// file and prints it. The files are read here and handed to the program
// (app/web_class_table.cpp), which checks them and makes the same table
// as digitrans-script --class-results; nothing leaves the computer.
'use strict';

window.digitransClassTable = (function () {
    const kLargestResult = 1 << 20;  // as the program's check (app/result_file.h)
    let files = [];  // {name, bytes} of the files taken, by name
    let dialog = null;

    const isResultName = (name) => /\.json$/i.test(name);

    // Our own CSV back into rows: fields split at semicolons, quoted ones
    // with their doubled quotes; the byte order mark dropped.
    function rowsOfCsv(text) {
        const rows = [];
        let row = [], field = '', quoted = false;
        const body = text.replace(/^\uFEFF/, '');
        for (let i = 0; i < body.length; ++i) {
            const c = body[i];
            if (quoted) {
                if (c === '"' && body[i + 1] === '"') { field += '"'; ++i; }
                else if (c === '"') quoted = false;
                else field += c;
            } else if (c === '"') {
                quoted = true;
            } else if (c === ';') {
                row.push(field);
                field = '';
            } else if (c === '\r' && body[i + 1] === '\n') {
                row.push(field);
                rows.push(row);
                row = [];
                field = '';
                ++i;
            } else {
                field += c;
            }
        }
        return rows;
    }

    // Hands every file taken to the program, and the round asked for.
    function handOver() {
        Module._digitransClassFilesClear();
        for (const f of files) {
            const name = new TextEncoder().encode(f.name + '\0');
            const at = Module._malloc(name.length + Math.max(f.bytes ? f.bytes.length : 0, 1));
            Module.HEAPU8.set(name, at);
            if (f.bytes) Module.HEAPU8.set(f.bytes, at + name.length);
            Module._digitransClassFileAdd(at, at + name.length, f.bytes ? f.bytes.length : -1);
            Module._free(at);
        }
        const round = dialog.querySelector('#class-round').value.trim();
        return /^\d{1,4}$/.test(round) ? Number(round) : -1;
    }

    // The CSV file's bytes as the program made them (with its byte order
    // mark, which a text decoder would take off).
    function csvBytes() {
        const at = Module._digitransClassTableCsv(handOver());
        return Module.HEAPU8.slice(at, Module.HEAPU8.indexOf(0, at));
    }

    const csv = () => new TextDecoder().decode(csvBytes());

    function element(tag, text, attributes) {
        const e = document.createElement(tag);
        if (text !== undefined) e.textContent = text;
        for (const [key, value] of Object.entries(attributes || {})) e.setAttribute(key, value);
        return e;
    }

    function show() {
        const text = csv();
        const rows = rowsOfCsv(text);
        const table = dialog.querySelector('#class-rows');
        table.replaceChildren();
        const head = element('tr');
        for (const cell of rows[0]) head.append(element('th', cell, { scope: 'col' }));
        table.append(element('thead'));
        table.tHead.append(head);
        const body = element('tbody');
        for (const row of rows.slice(1)) {
            const tr = element('tr');
            if (row[9]) tr.className = 'twice';
            for (const cell of row) tr.append(element('td', cell));
            body.append(tr);
        }
        table.append(body);
        const skipped = Module.UTF8ToString(Module._digitransClassTableSkipped())
            .split('\n').filter((line) => line);
        const list = dialog.querySelector('#class-skipped');
        list.replaceChildren(...skipped.map((line) => {
            const [name, reason] = line.split('\t');
            return element('li', `${name}: ${reason}`);
        }));
        dialog.querySelector('#class-skipped-head').hidden = skipped.length === 0;
        const count = rows.length - 1;
        dialog.querySelector('#class-count').textContent = files.length === 0
            ? 'Noch keine Datei gewählt.'
            : `${count} ${count === 1 ? 'Ergebnis' : 'Ergebnisse'} aus ${files.length} ` +
              `${files.length === 1 ? 'Datei' : 'Dateien'}.`;
        dialog.querySelector('#class-download').disabled = count === 0;
        dialog.querySelector('#class-print').disabled = count === 0;
        return text;
    }

    // Takes the files among `list` that end in .json; a file of the same
    // name as one taken before replaces it.
    async function take(list) {
        for (const file of Array.from(list)) {
            if (!isResultName(file.name)) continue;
            const bytes = file.size > kLargestResult ? null
                                                     : new Uint8Array(await file.arrayBuffer());
            files = files.filter((f) => f.name !== file.name);
            files.push({ name: file.name, bytes });
        }
        show();
    }

    function download() {
        const blob = new Blob([csvBytes()], { type: 'text/csv;charset=utf-8' });
        const round = handOver();
        const link = element('a', undefined, {
            href: URL.createObjectURL(blob),
            download: round >= 0 ? `klassenergebnis-runde-${String(round).padStart(4, '0')}.csv`
                                 : 'klassenergebnis.csv',
        });
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }

    function build() {
        dialog = element('dialog', undefined, { id: 'class-table-dialog', 'aria-labelledby': 'class-title' });
        dialog.innerHTML = `<h2 id="class-title">Klassenergebnis</h2>
<p>Ziehen Sie die Ergebnisdateien der Klasse (.json, wie Strg+S sie neben jedem Ergebnisbild
speichert) hierher, oder wählen Sie sie aus. Die Dateien bleiben auf diesem Rechner.</p>
<p><input id="class-files" type="file" multiple accept=".json,application/json"
 aria-label="Ergebnisdateien wählen">
<label>Nur Runde: <input id="class-round" type="text" inputmode="numeric" size="5"
 maxlength="4" placeholder="alle"></label></p>
<p id="class-count" role="status"></p>
<div class="class-scroll"><table id="class-rows"></table></div>
<h3 id="class-skipped-head" hidden>Nicht aufgenommene Dateien</h3>
<ul id="class-skipped"></ul>
<p><button id="class-download" type="button">CSV herunterladen</button>
<button id="class-print" type="button">Tabelle drucken</button>
<button id="class-clear" type="button">Alle Dateien entfernen</button>
<button id="class-close" type="button">Schließen</button></p>`;
        const style = element('style', `dialog#class-table-dialog { max-width: 95vw; max-height: 90vh;
  font: 15px/1.4 system-ui, sans-serif; color: #000; background: #fff }
dialog#class-table-dialog.dropping { outline: 4px dashed #06c }
dialog#class-table-dialog .class-scroll { overflow: auto; max-height: 50vh }
dialog#class-table-dialog table { border-collapse: collapse; font-size: 13px }
dialog#class-table-dialog th, dialog#class-table-dialog td { border: 1px solid #999; padding: 2px 6px;
  white-space: nowrap }
dialog#class-table-dialog tr.twice td { background: #fde8b0 }`);
        document.head.append(style);
        document.body.append(dialog);
        const on = (id, handler) => dialog.querySelector(id).addEventListener('click', handler);
        dialog.querySelector('#class-files').addEventListener('change', (e) => take(e.target.files));
        dialog.querySelector('#class-round').addEventListener('input', show);
        on('#class-download', download);
        on('#class-print', () => Module._digitransClassTablePrint(handOver()));
        on('#class-clear', () => { files = []; show(); });
        on('#class-close', () => dialog.close());
        dialog.addEventListener('close', () => {
            const screen = document.getElementById('screen');
            if (screen) screen.focus();
        });
        dialog.addEventListener('dragover', (e) => {
            e.preventDefault();
            dialog.classList.add('dropping');
        });
        dialog.addEventListener('dragleave', () => dialog.classList.remove('dropping'));
        dialog.addEventListener('drop', (e) => {
            e.preventDefault();
            dialog.classList.remove('dropping');
            take(e.dataTransfer.files);
        });
    }

    // The program checks the files: before it runs, there is nothing to do.
    const programRuns = () => !!(window.Module && Module.calledRun);

    function open() {
        if (!programRuns()) return;
        if (!dialog) build();
        if (!dialog.open) dialog.showModal();
        show();
    }

    // Keys typed in the dialog are the dialog's, not the program's: this
    // listener comes before the page's own and keeps them from it.
    window.addEventListener('keydown', (event) => {
        if (dialog && dialog.open) event.stopImmediatePropagation();
    }, true);
    // Files dropped anywhere on the page open the table with them.
    window.addEventListener('dragover', (e) => {
        if (Array.from(e.dataTransfer.types).includes('Files')) e.preventDefault();
    });
    window.addEventListener('drop', (e) => {
        if (!e.dataTransfer.files.length || (dialog && dialog.contains(e.target)) || !programRuns()) {
            return;
        }
        e.preventDefault();
        open();
        take(e.dataTransfer.files);
    });
    document.addEventListener('DOMContentLoaded', () => {
        const button = document.getElementById('class-table');
        if (button) button.addEventListener('click', open);
    });

    // For the page's test: the files as {name, text}, the table's CSV back.
    return { open, take, csv: () => show(), rowsOfCsv };
})();
