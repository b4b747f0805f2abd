// Serves the browser build's site (build/web/site) over HTTP, sending each file's brotli or gzip copy
// (made by web-compress.mjs) to a browser that takes it.
//   node scripts/web-serve.mjs SITE_FOLDER [--port N] [--host ADDRESS]
// --port 0 takes a free port. The first line printed is the address, "Korvane: http://HOST:PORT/".
import { createServer } from 'node:http';
import { networkInterfaces } from 'node:os';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

function parseArguments(args) {
  const options = { site: null, port: 8080, host: '127.0.0.1' };
  for (let i = 0; i < args.length; ++i) {
    const arg = args[i];
    if (arg === '--port' || arg === '--host') {
      const value = args[++i];
      if (value === undefined) throw new Error(`${arg} needs a value`);
      if (arg === '--port') {
        options.port = Number(value);
        if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535)
          throw new Error(`bad port '${value}'`);
      } else {
        options.host = value;
      }
    } else if (!arg.startsWith('--') && options.site === null) {
      options.site = arg;
    } else {
      throw new Error(`unknown argument '${arg}'`);
    }
  }
  if (options.site === null) throw new Error('which site folder?');
  return options;
}

// The file a request path names inside the site, or null for anything that would leave it.
function fileFor(site, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  if (path.includes('\0')) return null;
  if (path.endsWith('/')) path += 'index.html';
  const file = resolve(site, normalize('.' + sep + path));
  return file.startsWith(site + sep) ? file : null;
}

async function existingFile(path) {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}

// The encodings an Accept-Encoding header takes (a q of 0 refuses one).
function acceptedEncodings(header) {
  const names = new Set();
  for (const part of header.split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';');
    const quality = parameters.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(quality && Number(quality.slice(2)) === 0)) names.add(name);
  }
  return names;
}

// The copy to send: brotli, then gzip, as the browser takes them and the site has them.
async function pickEncoding(file, acceptEncoding) {
  const takes = acceptedEncodings(acceptEncoding);
  for (const [name, suffix] of [['br', '.br'], ['gzip', '.gz']])
    if (takes.has(name) && (await existingFile(file + suffix))) return { encoding: name, path: file + suffix };
  return { encoding: null, path: file };
}

async function respond(site, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const file = fileFor(site, request.url || '/');
  if (!file || !(await existingFile(file))) {
    response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
    return;
  }
  const { encoding, path } = await pickEncoding(file, String(request.headers['accept-encoding'] || ''));
  const body = await readFile(path);
  const headers = {
    'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
    'Content-Length': body.length,
    // The site changes with every build: the browser asks again each time.
    'Cache-Control': 'no-cache',
    Vary: 'Accept-Encoding',
  };
  if (encoding) headers['Content-Encoding'] = encoding;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : body);
}

// The addresses a phone on the same network can use, when the server listens on all of them.
function reachableAddresses(host, port) {
  if (host !== '0.0.0.0' && host !== '::') return [];
  const addresses = [];
  for (const entries of Object.values(networkInterfaces()))
    for (const entry of entries || [])
      if (entry.family === 'IPv4' && !entry.internal) addresses.push(`http://${entry.address}:${port}/`);
  return addresses;
}

let options;
try {
  options = parseArguments(process.argv.slice(2));
} catch (error) {
  console.error(`web-serve: ${error.message}\nusage: node web-serve.mjs SITE_FOLDER [--port N] [--host ADDRESS]`);
  process.exit(2);
}
const site = resolve(options.site);
if (!(await existingFile(join(site, 'index.html')))) {
  console.error(`web-serve: no site at ${site} (build it with ./play --web or scripts/setup-web)`);
  process.exit(1);
}
const server = createServer((request, response) => {
  respond(site, request, response).catch((error) => {
    console.error(`web-serve: ${request.url}: ${error.message}`);
    if (!response.headersSent) response.writeHead(500).end();
    else response.destroy();
  });
});
server.on('error', (error) => {
  console.error(`web-serve: ${error.message}`);
  process.exit(1);
});
server.listen(options.port, options.host, () => {
  const { port } = server.address();
  const shown = options.host === '0.0.0.0' || options.host === '::' ? '127.0.0.1' : options.host;
  console.log(`Korvane: http://${shown.includes(':') ? `[${shown}]` : shown}:${port}/`);
  for (const address of reachableAddresses(options.host, port)) console.log(`  on the local network: ${address}`);
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
