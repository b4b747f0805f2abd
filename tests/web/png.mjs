// Reads the PNG files the tests compare (8-bit RGB or RGBA, not interlaced: what chromium's screenshots
// and the engine's WritePng make) into { width, height, rgba }.
import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

export function readPng(source) {
  const bytes = typeof source === 'string' ? readFileSync(source) : Buffer.from(source);
  if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  for (let at = 8; at < bytes.length; ) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      channels = { 2: 3, 6: 4 }[colour];
      if (depth !== 8 || !channels || interlace !== 0) throw new Error('an unsupported PNG layout');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      rows[y * stride + x] = value & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4, 255);
  for (let i = 0; i < width * height; ++i)
    for (let c = 0; c < channels; ++c) rgba[i * 4 + c] = rows[i * channels + c];
  return { width, height, rgba };
}

// Mean colour (0..255 per channel) of each cell of a columns x rows grid laid over the image.
export function cellMeans(image, columns, rows) {
  const cells = [];
  for (let row = 0; row < rows; ++row)
    for (let column = 0; column < columns; ++column) {
      const [x0, x1] = [Math.floor((column * image.width) / columns), Math.floor(((column + 1) * image.width) / columns)];
      const [y0, y1] = [Math.floor((row * image.height) / rows), Math.floor(((row + 1) * image.height) / rows)];
      const sum = [0, 0, 0];
      for (let y = y0; y < y1; ++y)
        for (let x = x0; x < x1; ++x) for (let c = 0; c < 3; ++c) sum[c] += image.rgba[(y * image.width + x) * 4 + c];
      const count = (x1 - x0) * (y1 - y0);
      cells.push(sum.map((s) => s / count));
    }
  return cells;
}
