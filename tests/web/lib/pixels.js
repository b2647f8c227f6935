// Pictures read back from the page: PNG decoding and the measures the tests take on them.

import { PNG } from 'pngjs';

/** A decoded PNG: { width, height, data } with 4 bytes (RGBA) per pixel. */
export function decodePng(buffer) {
  return PNG.sync.read(Buffer.isBuffer(buffer) ? buffer : Buffer.from(buffer, 'base64'));
}

/** The mean absolute difference of the RGB channels of pixel (x, y) of a and (x + dx, y) of b. */
function pixelDiff(a, b, x, y, dx) {
  const i = (y * a.width + x) * 4;
  const j = (y * b.width + x + dx) * 4;
  return (Math.abs(a.data[i] - b.data[j]) + Math.abs(a.data[i + 1] - b.data[j + 1]) + Math.abs(a.data[i + 2] - b.data[j + 2])) / 3;
}

/**
 * How far, in pixels, the picture inside `box` ({x, y, w, h}) of `before` moved sideways in
 * `after`: the horizontal shift within ±maxShift that makes the two agree best (summed
 * difference over every `step`-th pixel), positive to the right.
 */
export function horizontalShift(before, after, box, maxShift, step = 3) {
  const x0 = Math.max(maxShift, Math.round(box.x));
  const x1 = Math.min(before.width - maxShift, Math.round(box.x + box.w));
  const y0 = Math.max(0, Math.round(box.y));
  const y1 = Math.min(before.height, Math.round(box.y + box.h));
  let best = { shift: 0, cost: Infinity };
  for (let dx = -maxShift; dx <= maxShift; dx += 1) {
    let cost = 0;
    for (let y = y0; y < y1; y += step) for (let x = x0; x < x1; x += step) cost += pixelDiff(before, after, x, y, dx);
    if (cost < best.cost) best = { shift: dx, cost };
  }
  return best.shift;
}

/** `p` shrunk by a whole `factor`, each pixel the mean of its factor x factor block. */
export function shrink(p, factor) {
  const width = Math.floor(p.width / factor);
  const height = Math.floor(p.height / factor);
  const out = new PNG({ width, height });
  for (let y = 0; y < height; y++)
    for (let x = 0; x < width; x++) {
      const sum = [0, 0, 0, 0];
      for (let dy = 0; dy < factor; dy++)
        for (let dx = 0; dx < factor; dx++) {
          const i = ((y * factor + dy) * p.width + x * factor + dx) * 4;
          for (let c = 0; c < 4; c++) sum[c] += p.data[i + c];
        }
      const o = (y * width + x) * 4;
      for (let c = 0; c < 4; c++) out.data[o + c] = Math.round(sum[c] / (factor * factor));
    }
  return out;
}

/** The pictures side by side, `gap` pixels apart on a grey ground, tops aligned, as a PNG buffer. */
export function sideBySide(pictures, gap = 8) {
  const width = pictures.reduce((s, p) => s + p.width, 0) + gap * (pictures.length + 1);
  const height = Math.max(...pictures.map((p) => p.height)) + 2 * gap;
  const out = new PNG({ width, height });
  out.data.fill(128);
  let left = gap;
  for (const p of pictures) {
    for (let y = 0; y < p.height; y++) p.data.copy(out.data, ((y + gap) * width + left) * 4, y * p.width * 4, (y + 1) * p.width * 4);
    left += p.width + gap;
  }
  return PNG.sync.write(out);
}
