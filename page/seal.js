// Seal the page: its Content-Security-Policy allows exactly its own inline
// scripts and styles, by their hashes, and nothing from anywhere else.  The
// WebAssembly inside is compiled from a data: URL, the only thing fetched.
//   node seal.js page.html
'use strict';
const fs = require('fs');
const crypto = require('crypto');

const file = process.argv[2];
let html = fs.readFileSync(file, 'utf8');
const hashes = (tag) => {
  const re = new RegExp('<' + tag + '>([\\s\\S]*?)</' + tag + '>', 'g');
  const out = [];
  for (const m of html.matchAll(re))
    out.push("'sha256-" + crypto.createHash('sha256').update(m[1], 'utf8').digest('base64') + "'");
  return out.join(' ');
};
const csp = [
  "default-src 'none'",
  'script-src ' + hashes('script') + " 'wasm-unsafe-eval'",
  'style-src ' + hashes('style'),
  'connect-src data:',
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');
if (!html.includes('@CSP@'))
  throw new Error(file + ': no @CSP@ to fill');
html = html.replace('@CSP@', csp);
fs.writeFileSync(file, html);
