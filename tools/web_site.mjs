// Makes the site form of the browser build, for a school's web server:
//     node tools/web_site.mjs BUILD-SITE-DIR ICON-DIR OUTPUT-DIR
// OUTPUT-DIR gets index.html (the page, with its manifest), digitrans.js,
// digitrans.wasm, the web app manifest, the program's icons and a service
// worker that keeps the files for use without a network. The worker's
// cache is named after the files' contents, so a changed file makes a new
// worker that fetches them all again; the old cache goes with it.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [site, icons, output] = process.argv.slice(2);
if (!site || !icons || !output) {
    console.error('usage: web_site.mjs BUILD-SITE-DIR ICON-DIR OUTPUT-DIR');
    process.exit(2);
}
const pageDir = join(dirname(fileURLToPath(import.meta.url)), '..', 'platform', 'web', 'page');

const marker = '<!--@SITE_HEAD@-->';
const page = readFileSync(join(site, 'digitrans.html'), 'utf8');
if (!page.includes(marker)) throw new Error('the page has no place for the site\'s links');
// The page links its manifest itself, and only when it comes from a server:
// from the disk the browser would refuse to read it, with an error.
const head = '<meta name="digitrans-form" content="site">\n' +
             '<link rel="icon" type="image/png" sizes="192x192" href="icons/digitrans-192.png">\n' +
             '<link rel="apple-touch-icon" href="icons/digitrans-192.png">';

mkdirSync(join(output, 'icons'), { recursive: true });
writeFileSync(join(output, 'index.html'), page.replace(marker, () => head));
for (const file of ['digitrans.js', 'digitrans.wasm']) copyFileSync(join(site, file), join(output, file));
for (const size of [192, 512]) {
    copyFileSync(join(icons, `${size}x${size}`, 'apps', 'digitrans.png'),
                 join(output, 'icons', `digitrans-${size}.png`));
}
copyFileSync(join(pageDir, 'manifest.webmanifest'), join(output, 'manifest.webmanifest'));

const files = ['./', 'index.html', 'digitrans.js', 'digitrans.wasm', 'manifest.webmanifest',
               'icons/digitrans-192.png', 'icons/digitrans-512.png'];
const hash = createHash('sha256');
for (const file of files.slice(1)) hash.update(readFileSync(join(output, file)));
const worker = readFileSync(join(pageDir, 'service_worker.js'), 'utf8')
    .replace('@VERSION@', hash.digest('hex').slice(0, 16))
    .replace('@FILES@', JSON.stringify(files));
writeFileSync(join(output, 'service_worker.js'), worker);
