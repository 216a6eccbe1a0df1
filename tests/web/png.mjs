// Reads the 8-bit RGB and RGBA pictures that digitrans-script writes.
import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

// { width, height, rgb } with three bytes per pixel.
export function readPng(file) {
    const data = readFileSync(file);
    if (data.toString('latin1', 1, 4) !== 'PNG') throw new Error(`${file}: not a PNG`);
    let width = 0, height = 0, channels = 0;
    const parts = [];
    for (let at = 8; at < data.length;) {
        const length = data.readUInt32BE(at);
        const type = data.toString('latin1', at + 4, at + 8);
        const body = data.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const depth = body[8], colour = body[9];
            if (depth !== 8 || (colour !== 2 && colour !== 6) || body[12] !== 0) {
                throw new Error(`${file}: not an 8-bit RGB picture`);
            }
            channels = colour === 2 ? 3 : 4;
        } else if (type === 'IDAT') {
            parts.push(body);
        }
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(parts));
    const stride = width * channels;
    const pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const out = pixels.subarray(y * stride, (y + 1) * stride);
        const up = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
        for (let i = 0; i < stride; ++i) {
            const a = i >= channels ? out[i - channels] : 0;
            const b = up[i];
            const c = i >= channels ? up[i - channels] : 0;
            let predicted = 0;
            if (filter === 1) predicted = a;
            else if (filter === 2) predicted = b;
            else if (filter === 3) predicted = (a + b) >> 1;
            else if (filter === 4) {
                const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            } else if (filter !== 0) throw new Error(`${file}: unknown filter ${filter}`);
            out[i] = (line[i] + predicted) & 0xFF;
        }
    }
    if (channels === 3) return { width, height, rgb: pixels };
    const rgb = Buffer.alloc(width * height * 3);
    for (let p = 0; p < width * height; ++p) pixels.copy(rgb, p * 3, p * 4, p * 4 + 3);
    return { width, height, rgb };
}
