// losung-heute.js in another site: a host page served from one port includes the script
// from a second port (another origin), on a fixed clock.
//   node einbettung_test.mjs <ordner> <check>
// <ordner> is what einbettung_schreiben wrote. checks:
//   heute  on 29 February 2028 and 31 December 2027 every data-losung element shows that
//          day's Losung and Lehrtext with their references and links to the day's page,
//          as text, with classes and no styles; with the script deferred at the end of
//          the body and plain in the head of a page announced as windows-1252
//   fehlt  a missing day, data with only one verse, another day's data and a year not
//          written leave the elements as the host page wrote them: never half a watchword

import { chromium } from 'playwright-core';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const [ordner, pruefung] = process.argv.slice(2);
if (!ordner || !['heute', 'fehlt'].includes(pruefung)) {
  console.error('usage: node einbettung_test.mjs <ordner> <heute|fehlt>');
  process.exit(2);
}
const wurzel = path.resolve(ordner);

let fehler = 0;
function pruefen(bedingung, text) {
  console.log(`${bedingung ? 'ok  ' : 'FAIL'} ${text}`);
  if (!bedingung) {
    fehler += 1;
  }
}

function starten(behandeln) {
  const server = http.createServer(behandeln);
  return new Promise((fertig) => server.listen(0, '127.0.0.1', () => fertig(server)));
}

// The web space with the edition: static files, scripts without a charset.
const ausgabe = await starten((anfrage, antwort) => {
  const pfad = path.join(wurzel, decodeURIComponent(new URL(anfrage.url, 'http://x').pathname));
  if (!pfad.startsWith(wurzel) || !fs.existsSync(pfad) || fs.statSync(pfad).isDirectory()) {
    antwort.writeHead(404, { 'content-type': 'text/plain' });
    antwort.end('not found');
    return;
  }
  antwort.writeHead(200, { 'content-type': pfad.endsWith('.js') ? 'application/javascript' : 'text/html' });
  antwort.end(fs.readFileSync(pfad));
});
const skriptBasis = `http://127.0.0.1:${ausgabe.address().port}/losung/`;

// The other site: one page in two variants.
//   /ende.html  UTF-8, the two copied lines at the end of the body (defer)
//   /kopf.html  windows-1252, the script plain in the head before the elements exist
const ERSATZ = 'Zur Losung';
function hostseite(variante) {
  const skript = `<script src="${skriptBasis}losung-heute.js"${variante === 'ende' ? ' defer' : ''}></script>`;
  return `<!DOCTYPE html>
<html lang="de"><head><meta charset="${variante === 'ende' ? 'utf-8' : 'windows-1252'}"><title>Gemeinde</title>
${variante === 'kopf' ? skript : ''}</head>
<body><h1>Willkommen</h1>
<div id="eins" data-losung></div>
<p>Zwischentext</p>
<aside id="zwei" data-losung><a href="${skriptBasis}heute.html">${ERSATZ}</a></aside>
${variante === 'ende' ? skript : ''}
</body></html>`;
}
const host = await starten((anfrage, antwort) => {
  const variante = new URL(anfrage.url, 'http://x').pathname.replace(/^\/|\.html$/g, '');
  if (!['ende', 'kopf'].includes(variante)) {
    antwort.writeHead(404, { 'content-type': 'text/plain' });
    antwort.end('not found');
    return;
  }
  const charset = variante === 'ende' ? 'utf-8' : 'windows-1252';
  antwort.writeHead(200, { 'content-type': `text/html; charset=${charset}` });
  antwort.end(Buffer.from(hostseite(variante), 'utf8'));
});
const hostBasis = `http://127.0.0.1:${host.address().port}`;

// Expected texts per date, as einbettung_schreiben wrote them.
const erwartet = new Map();
for (const datei of fs.readdirSync(wurzel).filter((n) => /^erwartet-\d+\.tsv$/.test(n))) {
  for (const zeile of fs.readFileSync(path.join(wurzel, datei), 'utf8').split('\n')) {
    const [datum, losung, losungStelle, lehrtext, lehrtextStelle] = zeile.split('\t');
    if (datum) {
      erwartet.set(datum, { losung, losungStelle, lehrtext, lehrtextStelle });
    }
  }
}

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--headless', '--disable-gpu', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});

const zweistellig = (n) => String(n).padStart(2, '0');

// Opens the host page on `zeit` (local time); returns the page, the data script's URL
// and the script errors, once that script has been answered.
async function oeffnen(variante, zeit) {
  const kontext = await browser.newContext();
  const seite = await kontext.newPage();
  const fehlerListe = [];
  seite.on('pageerror', (e) => fehlerListe.push(String(e)));
  await seite.clock.setFixedTime(zeit);
  const mmdd = zweistellig(zeit.getMonth() + 1) + zweistellig(zeit.getDate());
  const datenUrl = `${skriptBasis}${zeit.getFullYear()}/losung-${mmdd}.js`;
  const antwort = seite.waitForResponse((r) => r.url() === datenUrl, { timeout: 10000 }).catch(() => null);
  await seite.goto(`${hostBasis}/${variante}.html`);
  const geladen = await antwort;
  await seite.waitForLoadState('networkidle');
  return { kontext, seite, datenUrl, geladen, fehlerListe };
}

// What each data-losung element shows, read from the page.
function anzeige(seite) {
  return seite.evaluate(() => [...document.querySelectorAll('[data-losung]')].map((e) => {
    const text = (sel) => [...e.querySelectorAll(sel)].map((x) => x.textContent);
    return {
      rahmen: e.querySelectorAll('.losung-heute').length,
      lang: e.querySelector('.losung-heute')?.lang ?? null,
      titel: text('.losung-datum a.losung-link'),
      href: [...e.querySelectorAll('a.losung-link')].map((a) => a.href),
      losung: text('.losung-vers.losung-losung .losung-text'),
      losungStelle: text('.losung-vers.losung-losung .losung-stelle cite.losung-quelle'),
      lehrtext: text('.losung-vers.losung-lehrtext .losung-text'),
      lehrtextStelle: text('.losung-vers.losung-lehrtext .losung-stelle cite.losung-quelle'),
      einleitung: text('.losung-losung .losung-einleitung'),
      verse: e.querySelectorAll('.losung-vers').length,
      mitStil: e.querySelectorAll('[style], font, [color], [bgcolor]').length,
      markup: e.querySelectorAll('b, script').length,
      ohneKlasse: [...e.querySelectorAll('*')].filter((x) => !x.className).length,
      inhalt: e.innerHTML,
      text: e.textContent,
    };
  }));
}

async function heute() {
  const faelle = [
    [new Date(2028, 1, 29, 9, 30), '2028-02-29', 'Dienstag, 29. Februar 2028', '2028/0229.html'],
    [new Date(2027, 11, 31, 23, 59), '2027-12-31', 'Freitag, 31. Dezember 2027', '2027/1231.html'],
  ];
  for (const variante of ['ende', 'kopf']) {
    for (const [zeit, datum, titel, seitenpfad] of faelle) {
      const name = `${variante}.html on ${datum}`;
      const { kontext, seite, datenUrl, geladen, fehlerListe } = await oeffnen(variante, zeit);
      pruefen(geladen?.status() === 200, `${name}: the day's data come from the other origin (${datenUrl})`);
      const e = erwartet.get(datum);
      const elemente = await anzeige(seite);
      pruefen(elemente.length === 2, `${name}: two data-losung elements`);
      for (const [i, a] of elemente.entries()) {
        const wo = `${name}, element ${i + 1}`;
        pruefen(a.rahmen === 1 && a.verse === 2, `${wo}: one watchword with two verses (${a.rahmen}, ${a.verse})`);
        pruefen(a.lang === 'de', `${wo}: marked as German`);
        pruefen(a.titel.length === 1 && a.titel[0] === titel, `${wo}: heading "${a.titel}"`);
        pruefen(a.href.length === 1 && a.href[0] === skriptBasis + seitenpfad,
          `${wo}: links to ${skriptBasis + seitenpfad} (got ${a.href})`);
        pruefen(a.losung[0] === e.losung && a.losungStelle[0] === e.losungStelle,
          `${wo}: Losung "${a.losung}" (${a.losungStelle})`);
        pruefen(a.lehrtext[0] === e.lehrtext && a.lehrtextStelle[0] === e.lehrtextStelle,
          `${wo}: Lehrtext "${a.lehrtext}" (${a.lehrtextStelle})`);
        pruefen(a.einleitung[0] === 'Der HERR spricht:', `${wo}: the introduction set apart`);
        pruefen(a.mitStil === 0, `${wo}: no inline style or colour`);
        pruefen(a.markup === 0 && a.text.includes('</script><b>nicht fett</b>'),
          `${wo}: markup in the texts shows as text`);
        pruefen(a.ohneKlasse === 0, `${wo}: every element has a class`);
        pruefen(!a.text.includes(ERSATZ), `${wo}: the host's fallback content replaced`);
      }
      pruefen(fehlerListe.length === 0, `${name}: no script error (${fehlerListe.join('; ')})`);
      const klick = await seite.locator('#eins a.losung-link');
      const ziel = await klick.getAttribute('href');
      pruefen(ziel === skriptBasis + seitenpfad, `${name}: the link is absolute to the edition's site`);
      await kontext.close();
    }
  }
}

async function fehlt() {
  const faelle = [
    [new Date(2028, 5, 15, 12), 'no data file for the day', 404],
    [new Date(2028, 6, 1, 12), 'data with the Losung only', 200],
    [new Date(2028, 6, 2, 12), "another day's data", 200],
    [new Date(2029, 0, 1, 0, 1), 'a year not written', 404],
  ];
  for (const [zeit, was, status] of faelle) {
    const name = `${zeit.toDateString()} (${was})`;
    const { kontext, seite, geladen, fehlerListe } = await oeffnen('ende', zeit);
    pruefen(geladen?.status() === status, `${name}: the data script answered ${geladen?.status()}`);
    // The script had its chance: the data arrived (or not) and the page is idle.
    await seite.waitForTimeout(300);
    const [eins, zwei] = await anzeige(seite);
    pruefen(eins.inhalt === '', `${name}: the empty element stays empty ("${eins.inhalt}")`);
    pruefen(zwei.inhalt === `<a href="${skriptBasis}heute.html">${ERSATZ}</a>`,
      `${name}: the fallback link stays ("${zwei.inhalt}")`);
    const text = await seite.evaluate(() => document.body.textContent);
    pruefen(!/Nur die Losung|am 3\.7\.2028|Jesaja|R\u00f6mer/.test(text), `${name}: no verse on the page`);
    pruefen(fehlerListe.length === 0, `${name}: no script error (${fehlerListe.join('; ')})`);
    await kontext.close();
  }
}

try {
  await (pruefung === 'heute' ? heute() : fehlt());
} finally {
  await browser.close();
  ausgabe.close();
  host.close();
}
console.log(fehler ? `${fehler} check(s) failed` : 'all checks passed');
process.exit(fehler ? 1 : 0);
