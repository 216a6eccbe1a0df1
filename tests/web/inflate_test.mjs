// The single-file page's own gzip unpacking, for browsers without
// DecompressionStream, against node's zlib: on the program itself and on
// data that needs stored, fixed-code and long-distance blocks.
//     node inflate_test.mjs INFLATE.JS PROGRAM.wasm
import { readFileSync } from 'node:fs';
import { runInNewContext } from 'node:vm';
import { gzipSync } from 'node:zlib';

const [script, program] = process.argv.slice(2);
const window = {};
runInNewContext(readFileSync(script, 'utf8'), { window, Uint8Array, Uint16Array, Error });

const random = (n) => {
    const bytes = Buffer.alloc(n);
    let seed = 12345;
    for (let i = 0; i < n; i++) bytes[i] = (seed = (seed * 1103515245 + 12345) >>> 0) >>> 24;
    return bytes;
};
const cases = [
    ['the program', readFileSync(program), 9],
    ['nothing', Buffer.alloc(0), 9],
    ['a few letters (fixed codes)', Buffer.from('digitrans digitrans digitrans'), 9],
    ['random bytes (stored blocks)', random(100000), 0],
    ['repeats far apart', Buffer.concat([random(30000), random(30000)]), 9],
];
let failed = false;
for (const [name, data, level] of cases) {
    const unpacked = Buffer.from(window.digitransInflate(new Uint8Array(gzipSync(data, { level }))));
    const same = unpacked.equals(data);
    console.log(`${name}: ${data.length} bytes ${same ? 'ok' : 'FAILED'}`);
    failed ||= !same;
}
try {
    window.digitransInflate(new Uint8Array(gzipSync(Buffer.from('cut short'))).subarray(0, 12));
    console.log('cut-off data: FAILED, no error');
    failed = true;
} catch (e) {
    console.log(`cut-off data: refused (${e.message})`);
}
process.exitCode = failed ? 1 : 0;
