// Writes a brotli and a gzip copy beside each file of the site, for the server to send to browsers
// that take them, and download.json: each file's size as sent uncompressed and compressed, which the
// page's loading bar counts against. A file whose bytes have not changed keeps its copies.
//   node scripts/web-compress.mjs build/web/site
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';

const site = process.argv[2];
if (!site) {
  console.error('usage: node web-compress.mjs SITE_FOLDER');
  process.exit(2);
}
const compressible = /\.(html|css|js|mjs|json|wasm|data|svg)$/;
const manifestName = 'download.json';
const previous = existsSync(join(site, manifestName))
  ? JSON.parse(readFileSync(join(site, manifestName), 'utf8')).files
  : {};

const files = {};
for (const name of readdirSync(site).sort()) {
  if (!compressible.test(name) || name === manifestName) continue;
  const bytes = readFileSync(join(site, name));
  const hash = createHash('sha256').update(bytes).digest('hex');
  const kept = previous[name];
  if (kept && kept.hash === hash && existsSync(join(site, name + '.br')) && existsSync(join(site, name + '.gz'))) {
    files[name] = kept;
    continue;
  }
  const br = brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: 11,
      [constants.BROTLI_PARAM_LGWIN]: 24,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  });
  const gz = gzipSync(bytes, { level: 9 });
  writeFileSync(join(site, name + '.br'), br);
  writeFileSync(join(site, name + '.gz'), gz);
  files[name] = { hash, bytes: bytes.length, br: br.length, gz: gz.length };
}
writeFileSync(join(site, manifestName), JSON.stringify({ files }, null, 1) + '\n');
const total = (key, names) => names.reduce((sum, name) => sum + (files[name] ? files[name][key] : 0), 0);
const download = ['korvane.wasm', 'korvane.js', 'content.data', 'content.js'];
console.log(
  `site: module and content ${(total('bytes', download) / 1e6).toFixed(2)} MB, ` +
    `${(total('br', download) / 1e6).toFixed(2)} MB with brotli, ${(total('gz', download) / 1e6).toFixed(2)} MB with gzip`,
);
