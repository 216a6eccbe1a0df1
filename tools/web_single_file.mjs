// Makes the single-file browser build from the split one:
//     node tools/web_single_file.mjs SITE-DIR OUTPUT.html INFLATE.JS
// The page gets the script inline and the program gzip-compressed in
// base64, which page.js unpacks with the browser's own decompression (or
// with INFLATE.JS where the browser has none): the file needs no other file
// and no web server, and is a third of the size of a base64 copy of the
// program.
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const [site, output, inflate] = process.argv.slice(2);
if (!site || !output || !inflate) {
    console.error('usage: web_single_file.mjs SITE-DIR OUTPUT.html INFLATE.JS');
    process.exit(2);
}
const page = readFileSync(join(site, 'digitrans.html'), 'utf8');
const script = readFileSync(join(site, 'digitrans.js'), 'utf8');
const unpacker = readFileSync(inflate, 'utf8');
const program = gzipSync(readFileSync(join(site, 'digitrans.wasm')), { level: 9 }).toString('base64');

// The single file has no manifest and no icon file; it says which form it
// is, so that it does not ask for the site's files.
const marker = '<!--@SITE_HEAD@-->';
if (!page.includes(marker)) throw new Error('the page has no place for its form');
const head = '<meta name="digitrans-form" content="single">\n<link rel="icon" href="data:,">';

const loader = '<script async type="text/javascript" src="digitrans.js"></script>';
if (!page.includes(loader)) throw new Error('the page does not load digitrans.js as expected');
// The script goes into a data block, which must not end early.
for (const [name, text] of [['digitrans.js', script], [inflate, unpacker]]) {
    if (/<\/script|<!--/i.test(text)) throw new Error(`${name} cannot go inside a script element`);
}

const blocks = `<script>\n${unpacker}</script>\n` +
               `<script id="digitrans-program" type="application/octet-stream">${program}</script>\n` +
               `<script id="digitrans-script" type="text/plain">${script}</script>`;
writeFileSync(output, page.replace(marker, () => head).replace(loader, () => blocks));
