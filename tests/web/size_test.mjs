// The browser build stays small enough for a school's network and a USB
// stick: the split build's script and program at most 350 KB gzip-compressed
// (as a web server sends them), the single file at most 600 KB.
//     node size_test.mjs OUTDIR
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const kSplitGzipLimit = 350 * 1000;
const kSingleLimit = 600 * 1000;

const out = process.argv[2];
const gzipped = (file) => gzipSync(readFileSync(file), { level: 9 }).length;
const js = join(out, 'site', 'digitrans.js'), wasm = join(out, 'site', 'digitrans.wasm');
const single = join(out, 'digitrans.html');
const split = gzipped(js) + gzipped(wasm);
const singleSize = statSync(single).size;
const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;
console.log(`split build: digitrans.js ${kb(statSync(js).size)} (${kb(gzipped(js))} gzip), ` +
            `digitrans.wasm ${kb(statSync(wasm).size)} (${kb(gzipped(wasm))} gzip); ` +
            `together ${kb(split)} gzip, limit ${kb(kSplitGzipLimit)}`);
console.log(`single file: digitrans.html ${kb(singleSize)} (${kb(gzipped(single))} gzip), ` +
            `limit ${kb(kSingleLimit)}`);
let failed = false;
if (split > kSplitGzipLimit) {
    console.log('FAIL the split build is too large');
    failed = true;
}
if (singleSize > kSingleLimit) {
    console.log('FAIL the single file is too large');
    failed = true;
}
process.exitCode = failed ? 1 : 0;
