// Reads the pixels of a PNG (8 bits a sample: grey, RGB, RGBA or a palette;
// not interlaced), which is what Chromium's screenshots and the replay tool's
// pictures are, and compares pictures within boxes. Node's own zlib is all
// it needs, so the test depends on nothing but the browser driver.
import { inflateSync } from 'node:zlib';

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const channelsOf = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 };

// { width, height, rgba } with four bytes a pixel.
export function decodePng(bytes) {
  if (bytes.length < 8 || !bytes.subarray(0, 8).equals(signature)) throw new Error('not a PNG');
  let width = 0, height = 0, depth = 0, colourType = 0, interlace = 0;
  let palette = null;
  const data = [];
  for (let at = 8; at + 8 <= bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      colourType = body[9];
      interlace = body[12];
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'IDAT') {
      data.push(body);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  const channels = channelsOf[colourType];
  if (depth !== 8 || !channels || interlace !== 0 || (colourType === 3 && !palette)) {
    throw new Error(`unsupported PNG: depth ${depth}, colour type ${colourType}, interlace ${interlace}`);
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  if (raw.length < height * (stride + 1)) throw new Error('PNG data is short');
  const rows = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : null;
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? out[i - channels] : 0;
      const b = up ? up[i] : 0;
      const c = up && i >= channels ? up[i - channels] : 0;
      let predictor = 0;
      switch (filter) {
        case 0: predictor = 0; break;
        case 1: predictor = a; break;
        case 2: predictor = b; break;
        case 3: predictor = (a + b) >> 1; break;
        case 4: {
          const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
          predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default: throw new Error(`bad PNG filter ${filter} in row ${y}`);
      }
      out[i] = (line[i] + predictor) & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let p = 0; p < width * height; p++) {
    const s = p * channels, d = p * 4;
    if (colourType === 3) {
      palette.copy(rgba, d, rows[s] * 3, rows[s] * 3 + 3);
      rgba[d + 3] = 255;
    } else if (channels <= 2) {
      rgba[d] = rgba[d + 1] = rgba[d + 2] = rows[s];
      rgba[d + 3] = channels === 2 ? rows[s + 1] : 255;
    } else {
      rows.copy(rgba, d, s, s + 3);
      rgba[d + 3] = channels === 4 ? rows[s + 3] : 255;
    }
  }
  return { width, height, rgba };
}

// A picture of the game's 640 x 400 pixels shown at any size: boxes and
// points are given in game pixels and each is read at the middle of its
// square, so a scaled canvas compares like an unscaled one.
export class GamePicture {
  constructor(png) {
    this.png = png;
    this.image = decodePng(png);
    this.sx = this.image.width / 640;
    this.sy = this.image.height / 400;
  }

  // [r, g, b] of game pixel (x, y).
  colour(x, y) {
    const { width, height, rgba } = this.image;
    const px = Math.min(width - 1, Math.floor((x + 0.5) * this.sx));
    const py = Math.min(height - 1, Math.floor((y + 0.5) * this.sy));
    const at = (py * width + px) * 4;
    return [rgba[at], rgba[at + 1], rgba[at + 2]];
  }

  hex(x, y) {
    return this.colour(x, y).map((v) => v.toString(16).padStart(2, '0')).join('');
  }

  // The number of different colours among the game pixels of the box.
  colourCount(box = wholePicture) {
    const seen = new Set();
    forEachPixel(box, (x, y) => seen.add(this.hex(x, y)));
    return seen.size;
  }
}

export const wholePicture = { x: 0, y: 0, w: 640, h: 400 };

function forEachPixel(box, visit) {
  for (let y = box.y; y < box.y + box.h; y++) {
    for (let x = box.x; x < box.x + box.w; x++) visit(x, y);
  }
}

// The number of game pixels of the box whose colours differ by more than
// `tolerance` in any channel (a scaled, smoothed canvas may blur edges by
// a little).
export function pixelsChanged(a, b, box = wholePicture, tolerance = 8) {
  let n = 0;
  forEachPixel(box, (x, y) => {
    const p = a.colour(x, y), q = b.colour(x, y);
    if (p.some((v, i) => Math.abs(v - q[i]) > tolerance)) n++;
  });
  return n;
}
