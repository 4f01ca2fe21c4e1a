// Screenshots of the modern form in chosen looks, for a person to look at: the day page
// 14 March and the calendar, at 360 px (a phone) and 1280 px, light and dark, each as a
// full page, from the folder looks_schreiben wrote. Not a test.
//   cmake --build build --target looks_schreiben -j2
//   build/tests/looks_schreiben /tmp/looks
//   node build/tests/browser/npm/looks_bilder.mjs /tmp/looks /tmp/bilder look07 look13 look14
// (the script runs from the build's npm folder, where the browser checks installed
// playwright-core). Writes <zielordner>/<look>-<seite>-<breite>-<schema>.png; the names of
// the looks are in /tmp/looks/looks.json.

import { chromium } from 'playwright-core';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const [ordner, ziel, ...gewaehlt] = process.argv.slice(2);
if (!ordner || !ziel || gewaehlt.length === 0) {
  console.error('usage: node looks_bilder.mjs <ordner> <zielordner> <look> [<look> ...]');
  process.exit(2);
}
const wurzel = path.resolve(ordner);
const info = JSON.parse(fs.readFileSync(path.join(wurzel, 'looks.json'), 'utf8'));
const bekannt = [...info.looks.map((l) => l.ordner), ...(info.gemeinde ? [info.gemeinde.ordner] : [])];
for (const look of gewaehlt) {
  if (!bekannt.includes(look)) {
    console.error(`unknown look ${look}; known: ${bekannt.join(' ')}`);
    process.exit(2);
  }
}
fs.mkdirSync(ziel, { recursive: true });

const typen = { '.html': 'text/html; charset=UTF-8', '.css': 'text/css', '.js': 'text/javascript', '.svg': 'image/svg+xml' };
const server = await new Promise((fertig) => {
  const s = http.createServer((anfrage, antwort) => {
    const pfad = path.join(wurzel, decodeURIComponent(new URL(anfrage.url, 'http://x').pathname));
    if (!pfad.startsWith(wurzel + path.sep) || !fs.existsSync(pfad) || fs.statSync(pfad).isDirectory()) {
      antwort.writeHead(404, { 'content-type': 'text/plain' });
      antwort.end('not found');
      return;
    }
    antwort.writeHead(200, { 'content-type': typen[path.extname(pfad)] || 'application/octet-stream' });
    antwort.end(fs.readFileSync(pfad));
  });
  s.listen(0, '127.0.0.1', () => fertig(s));
});
const basis = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--headless', '--disable-gpu', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});

const geraete = {
  360: { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
  1280: { viewport: { width: 1280, height: 900 } },
};
const seiten = { tag: `${info.jahr}/0314.html`, kalender: `${info.jahr}/kalender.html` };
try {
  for (const look of gewaehlt) {
    for (const [breite, optionen] of Object.entries(geraete)) {
      for (const schema of ['light', 'dark']) {
        const kontext = await browser.newContext({ ...optionen, colorScheme: schema });
        const tab = await kontext.newPage();
        for (const [art, seite] of Object.entries(seiten)) {
          await tab.goto(`${basis}/${look}/${seite}`, { waitUntil: 'networkidle' });
          const datei = path.join(ziel, `${look}-${art}-${breite}-${schema}.png`);
          await tab.screenshot({ path: datei, fullPage: true });
          console.log(datei);
        }
        await kontext.close();
      }
    }
  }
} finally {
  await browser.close();
  server.close();
}
