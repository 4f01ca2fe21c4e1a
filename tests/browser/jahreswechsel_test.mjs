// The modern edition across the change of year, in chromium on a fixed clock, served over
// HTTP as a web site serves it (what jahreswechsel_schreiben wrote):
//   beide/    2027 and 2028: the edge days and calendars link across, heute.html opens
//             the right day on 31 December and 1 January
//   nur2027/  New Year's morning before the new year is uploaded: heute.html stays, says
//             why and offers the newest year's day; nothing the reader opens is a 404
//   node jahreswechsel_test.mjs <ordner>

import { chromium } from 'playwright-core';
import { HtmlValidate } from 'html-validate';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const [ordner] = process.argv.slice(2);
if (!ordner) {
  console.error('usage: node jahreswechsel_test.mjs <ordner>');
  process.exit(2);
}

const wurzel = path.resolve(ordner);
const fehlgeschlagen = []; // every request answered with 404
const server = await new Promise((fertig) => {
  const s = http.createServer((anfrage, antwort) => {
    const pfad = path.join(wurzel, decodeURIComponent(new URL(anfrage.url, 'http://x').pathname));
    if (!pfad.startsWith(wurzel) || !fs.existsSync(pfad) || fs.statSync(pfad).isDirectory()) {
      // The browser asks for /favicon.ico by itself; no page links to it.
      if (anfrage.url !== '/favicon.ico') fehlgeschlagen.push(anfrage.url);
      antwort.writeHead(404, { 'content-type': 'text/plain' });
      antwort.end('not found');
      return;
    }
    const typ = { '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'application/javascript' };
    antwort.writeHead(200, { 'content-type': typ[path.extname(pfad)] || 'application/octet-stream' });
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

let fehler = 0;
function pruefen(bedingung, text) {
  console.log(`${bedingung ? 'ok  ' : 'FAIL'} ${text}`);
  if (!bedingung) fehler += 1;
}

// Opens heute.html of `site` at local time `zeit` and waits until it has settled: the
// forwarded page, or the today page itself with its reason.
async function heuteOeffnen(site, zeit, optionen = {}) {
  const kontext = await browser.newContext(optionen);
  const tab = await kontext.newPage();
  await tab.clock.setFixedTime(zeit);
  await tab.goto(`${basis}/${site}/heute.html`);
  await tab.waitForLoadState('load');
  await tab.waitForTimeout(300);
  return { kontext, tab, pfad: new URL(tab.url()).pathname };
}

async function folgen(tab, selektor) {
  const link = tab.locator(selektor);
  if ((await link.count()) !== 1) return null;
  await Promise.all([tab.waitForNavigation({ timeout: 10000 }).catch(() => {}), link.click()]);
  return new URL(tab.url()).pathname;
}

try {
  // Both years there: Silvester and New Year's Day open their own day, and the edge days
  // lead into each other.
  {
    const { kontext, tab, pfad } = await heuteOeffnen('beide', new Date(2027, 11, 31, 23, 30));
    pruefen(pfad === '/beide/2027/1231.html', `31.12.2027 23:30 opens 2027/1231.html (${pfad})`);
    const weiter = await folgen(tab, 'a[rel="next"]');
    pruefen(weiter === '/beide/2028/0101.html', `"Tag vor" on 31 December leads to 2028/0101.html (${weiter})`);
    const zurueck = await folgen(tab, 'a[rel="prev"]');
    pruefen(zurueck === '/beide/2027/1231.html', `"Tag zurück" on 1 January leads back (${zurueck})`);
    await kontext.close();
  }
  {
    const { kontext, pfad } = await heuteOeffnen('beide', new Date(2028, 0, 1, 0, 30));
    pruefen(pfad === '/beide/2028/0101.html', `1.1.2028 00:30 opens 2028/0101.html (${pfad})`);
    await kontext.close();
  }
  {
    const kontext = await browser.newContext();
    const tab = await kontext.newPage();
    await tab.goto(`${basis}/beide/2027/kalender.html`);
    const weiter = await folgen(tab, 'nav.jahre a[rel="next"]');
    pruefen(weiter === '/beide/2028/kalender.html', `the 2027 calendar leads to 2028's (${weiter})`);
    const zurueck = await folgen(tab, 'nav.jahre a[rel="prev"]');
    pruefen(zurueck === '/beide/2027/kalender.html', `and 2028's back to 2027's (${zurueck})`);
    await kontext.close();
  }

  // New Year's morning, only 2027 online.
  {
    const { kontext, tab, pfad } = await heuteOeffnen('nur2027', new Date(2028, 0, 1, 0, 30));
    pruefen(pfad === '/nur2027/heute.html', `1.1.2028 without 2028: heute.html stays (${pfad})`);
    const grund = await tab.locator('#grund').innerText();
    pruefen(grund === 'Die Losungen für 2028 sind noch nicht online.', `it says why ("${grund}")`);
    const tag = tab.locator('a[href="2027/0101.html"]');
    pruefen((await tag.count()) === 1 && (await tag.innerText()) === 'Die Losung vom 1. Januar 2027',
      'and offers 1 January of the newest year there');
    pruefen((await tab.locator('a[href="2027/kalender.html"]').count()) === 1, 'and its calendar');
    await tab.evaluate(fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8'));
    const ergebnis = await tab.evaluate(() => window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
      resultTypes: ['violations'],
    }));
    pruefen(ergebnis.violations.length === 0,
      `the fallback page has no WCAG 2.1 A/AA violation (${ergebnis.violations.map((v) => v.id).join(', ')})`);
    const weiter = await folgen(tab, 'a[href="2027/0101.html"]');
    pruefen(weiter === '/nur2027/2027/0101.html', `which opens (${weiter})`);
    await kontext.close();
  }
  {
    // 29 February of a year that comes after the newest one: no day to offer.
    const { kontext, tab, pfad } = await heuteOeffnen('nur2027', new Date(2028, 1, 29, 8, 0));
    pruefen(pfad === '/nur2027/heute.html', `29.2.2028 stays on heute.html (${pfad})`);
    pruefen((await tab.locator('a[href$="0229.html"]').count()) === 0, 'no link to a 29 February 2027');
    await kontext.close();
  }
  {
    const { kontext, pfad } = await heuteOeffnen('nur2027', new Date(2027, 6, 14, 12, 0));
    pruefen(pfad === '/nur2027/2027/0714.html', `a date in the year made opens its day (${pfad})`);
    await kontext.close();
  }
  {
    // Scripts blocked: the years there as plain links.
    const { kontext, tab, pfad } = await heuteOeffnen('beide', new Date(2028, 0, 1, 0, 30), { javaScriptEnabled: false });
    pruefen(pfad === '/beide/heute.html', 'without scripts the today page stays');
    const jahre = await tab.locator('#jahre a').evaluateAll((l) => l.map((a) => a.getAttribute('href')));
    pruefen(jahre.join(',') === '2028/kalender.html,2027/kalender.html', `and lists the calendars, newest first (${jahre})`);
    await kontext.close();
  }
  const validator = new HtmlValidate({ extends: ['html-validate:recommended'] });
  for (const datei of ['nur2027/heute.html', 'beide/heute.html', 'beide/2027/kalender.html', 'beide/2028/0101.html']) {
    const bericht = await validator.validateFile(path.join(wurzel, datei));
    pruefen(bericht.valid, `${datei} is valid HTML${bericht.valid ? '' : ': ' + bericht.results.flatMap((r) => r.messages.map((m) => m.message)).join('; ')}`);
  }
  pruefen(fehlgeschlagen.length === 0, `no request ended in a 404 (${fehlgeschlagen.join(', ')})`);
} catch (e) {
  console.log(`FAIL ${e.stack}`);
  fehler += 1;
} finally {
  await browser.close();
  server.close();
}
process.exit(fehler ? 1 : 0);
