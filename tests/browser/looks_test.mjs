// Checks of the modern form in every example look the program ships, on the leap year
// 2028 that looks_schreiben wrote with the real year run, served over HTTP by a server of
// this script (the first part of a path chooses the charset it announces).
//   node looks_test.mjs <ordner> <check>
// checks:
//   zeichensatz  every html, css and js file is plain ASCII; day page, calendar and
//                heute.html show the same text whether the server announces ISO-8859-1,
//                UTF-8 or no charset; the data texts' references show as their characters
//   axe          axe-core finds no WCAG 2.1 A/AA violation on a phone, light and dark
//   schrift      a default font of 24 px at 320 and 360 px: no horizontal scrolling
//   linknamen    links with the same accessible name lead to the same target; Bible and
//                calendar day links name what they open
//   teilen       og and description tags, the tab icon; html-validate; the hostile
//                congregation name in header, og:site_name and markup
// Every failure is one line: look, page, charset or colour scheme, and what was found;
// a count per look follows at the end. Exit status 1 when anything failed.

import { chromium } from 'playwright-core';
import { HtmlValidate } from 'html-validate';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const [ordner, pruefung] = process.argv.slice(2);
const pruefungen = { zeichensatz, axe, schrift, linknamen, teilen };
if (!ordner || !pruefungen[pruefung]) {
  console.error(`usage: node looks_test.mjs <ordner> <${Object.keys(pruefungen).join('|')}>`);
  process.exit(2);
}

const wurzel = path.resolve(ordner);
const info = JSON.parse(fs.readFileSync(path.join(wurzel, 'looks.json'), 'utf8'));
const jahr = String(info.jahr);
const gemeinde = info.gemeinde
  ? { ordner: info.gemeinde.ordner, name: 'Standard mit Gemeindename', gemeinde: info.gemeinde.name }
  : null;
const looks = info.looks;
const tage = Object.keys(info.tage); // "0101", "0229", "0314", "1231"
const kalender = `${jahr}/kalender.html`;
const tagesseite = (tag) => `${jahr}/${tag}.html`;
const telefon = { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

// ---- Reporting -------------------------------------------------------------------------

const fehlerJeLook = new Map();
let fehler = 0;

function fehlschlag(look, seite, umstand, text) {
  fehler += 1;
  fehlerJeLook.set(look.ordner, (fehlerJeLook.get(look.ordner) || 0) + 1);
  console.log(`FAIL [${look.ordner} ${look.name}] ${seite}${umstand ? ` (${umstand})` : ''}: ${text}`);
}

function bestanden(look, seite, umstand, text) {
  console.log(`ok   [${look.ordner} ${look.name}] ${seite}${umstand ? ` (${umstand})` : ''}: ${text}`);
}

function pruefen(bedingung, look, seite, umstand, text) {
  (bedingung ? bestanden : fehlschlag)(look, seite, umstand, text);
  return bedingung;
}

const knapp = (text, laenge = 80) => JSON.stringify(text.length > laenge ? `${text.slice(0, laenge)}…` : text);
const einfach = (text) => text.replace(/\s+/g, ' ').trim();
const ohneLeer = (text) => text.replace(/\s+/g, '');
// A character reference left in text a reader sees: the data was not decoded, or was
// escaped twice.
const referenz = /&(?:[a-z][a-z0-9]*|#[0-9]+|#x[0-9a-f]+);/i;

// ---- The server -----------------------------------------------------------------------
// /<schema>/<look>/<datei>: schema "latin1" announces ISO-8859-1, "utf8" UTF-8, "ohne" no
// charset, for html, css and js alike. heute.html comes with a policy that blocks its
// script, so its own text stays to be looked at instead of the forward.

const schemata = { latin1: '; charset=ISO-8859-1', utf8: '; charset=UTF-8', ohne: '' };
const fehlanfragen = []; // requests answered with 404 while a page loaded

const server = await new Promise((fertig) => {
  const s = http.createServer((anfrage, antwort) => {
    const url = new URL(anfrage.url, 'http://x');
    const [, schema, ...teile] = decodeURIComponent(url.pathname).split('/');
    const pfad = path.join(wurzel, ...teile);
    if (schema === 'leer') {
      antwort.writeHead(200, { 'content-type': 'text/html; charset=UTF-8' });
      antwort.end('<!DOCTYPE html><html lang="de"><title>leer</title><p>Text</p></html>');
      return;
    }
    if (!(schema in schemata) || !pfad.startsWith(wurzel + path.sep) || !fs.existsSync(pfad) ||
        fs.statSync(pfad).isDirectory()) {
      if (url.pathname !== '/favicon.ico') fehlanfragen.push(url.pathname);
      antwort.writeHead(404, { 'content-type': 'text/plain' });
      antwort.end('not found');
      return;
    }
    const zeichensatz = schemata[schema];
    const typen = {
      '.html': `text/html${zeichensatz}`, '.css': `text/css${zeichensatz}`,
      '.js': `text/javascript${zeichensatz}`, '.svg': 'image/svg+xml', '.png': 'image/png',
      '.ico': 'image/x-icon', '.ics': 'text/calendar', '.json': 'application/json',
    };
    const kopf = { 'content-type': typen[path.extname(pfad)] || 'application/octet-stream' };
    if (path.basename(pfad) === 'heute.html') kopf['content-security-policy'] = "script-src 'none'";
    antwort.writeHead(200, kopf);
    antwort.end(fs.readFileSync(pfad));
  });
  s.listen(0, '127.0.0.1', () => fertig(s));
});
const basis = `http://127.0.0.1:${server.address().port}`;
const adresse = (look, seite, schema = 'utf8') => `${basis}/${schema}/${look.ordner}/${seite}`;

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--headless', '--disable-gpu', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});

// Opens `seite` of `look` in `tab`; a failure when the page or anything it loads is
// missing.
async function laden(tab, look, seite, schema = 'utf8') {
  fehlanfragen.length = 0;
  const antwort = await tab.goto(adresse(look, seite, schema), { waitUntil: 'load' });
  if (!antwort || antwort.status() !== 200) {
    fehlschlag(look, seite, schema, `not served (${antwort ? antwort.status() : 'no answer'})`);
    return false;
  }
  if (fehlanfragen.length) {
    fehlschlag(look, seite, schema, `requests that found nothing: ${fehlanfragen.join(', ')}`);
  }
  return true;
}

// ---- zeichensatz ----------------------------------------------------------------------

function dateienUnter(ordnerPfad) {
  const liste = [];
  for (const eintrag of fs.readdirSync(ordnerPfad, { withFileTypes: true })) {
    const voll = path.join(ordnerPfad, eintrag.name);
    if (eintrag.isDirectory()) liste.push(...dateienUnter(voll));
    else liste.push(voll);
  }
  return liste;
}

// The first byte above 127 with its line, column and surroundings, or null.
function ersterNichtAscii(daten) {
  const stelle = daten.findIndex((b) => b > 127);
  if (stelle < 0) return null;
  const davor = daten.subarray(0, stelle);
  const zeile = davor.filter((b) => b === 10).length + 1;
  const spalte = stelle - davor.lastIndexOf(10);
  const umgebung = daten.subarray(Math.max(0, stelle - 30), Math.min(daten.length, stelle + 30)).toString('utf8');
  const anzahl = daten.filter((b) => b > 127).length;
  return `${anzahl} bytes above 127, first 0x${daten[stelle].toString(16)} at line ${zeile}:${spalte} in ${knapp(umgebung)}`;
}

function asciiPruefen(look) {
  const gruppen = new Map(); // day pages and day data scripts are summed up, the rest one by one
  for (const datei of dateienUnter(path.join(wurzel, look.ordner))) {
    if (!/\.(html|css|js)$/.test(datei)) continue;
    const relativ = path.relative(path.join(wurzel, look.ordner), datei);
    const gruppe = /^\d{4}[/\\]\d{4}\.html$/.test(relativ) ? 'day pages'
      : /losung-\d{4}\.js$/.test(relativ) ? 'day data scripts' : relativ;
    const g = gruppen.get(gruppe) || { anzahl: 0, falsch: [] };
    g.anzahl += 1;
    const befund = ersterNichtAscii(fs.readFileSync(datei));
    if (befund) g.falsch.push({ relativ, befund });
    gruppen.set(gruppe, g);
  }
  for (const [gruppe, g] of gruppen) {
    if (g.falsch.length === 0) continue;
    const erste = g.falsch[0];
    fehlschlag(look, gruppe, 'bytes', g.anzahl > 1
      ? `${g.falsch.length} of ${g.anzahl} files not plain ASCII; first ${erste.relativ}: ${erste.befund}`
      : `not plain ASCII: ${erste.befund}`);
  }
  if ([...gruppen.values()].every((g) => g.falsch.length === 0)) {
    bestanden(look, 'all html, css and js files', 'bytes', `plain ASCII (${[...gruppen.values()].reduce((s, g) => s + g.anzahl, 0)} files)`);
  }
}

// What a reader gets of a page: its text; the title and every attribute (what screen
// readers, tabs and shared links show: aria-label, title, meta content); and what the
// style sheet adds (generated content, fonts), so a style sheet read in the wrong charset
// shows too.
async function lesen(tab) {
  return tab.evaluate(() => {
    const attribute = [document.title];
    for (const el of document.querySelectorAll('*')) {
      for (const a of el.attributes) attribute.push(`${el.tagName} ${a.name}=${a.value}`);
    }
    const stil = [];
    for (const el of document.querySelectorAll('*')) {
      for (const pseudo of ['::before', '::after', '::marker']) {
        const inhalt = getComputedStyle(el, pseudo).content;
        if (inhalt && inhalt !== 'none' && inhalt !== 'normal') stil.push(`${el.tagName}${pseudo} ${inhalt}`);
      }
    }
    const s = getComputedStyle(document.body);
    stil.push(`font ${s.fontFamily} ${s.fontSize}`, `farbe ${s.color} ${s.backgroundColor}`);
    return {
      text: document.body.innerText, attribute: attribute.join('\n'), stil: stil.join('\n'),
      zeichensatz: document.characterSet,
    };
  });
}

function ersterUnterschied(a, b) {
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) i += 1;
  return `from character ${i}: ${knapp(a.slice(Math.max(0, i - 10), i + 40), 60)} instead of ${knapp(b.slice(Math.max(0, i - 10), i + 40), 60)}`;
}

async function zeichensatz() {
  const kontext = await browser.newContext();
  const tab = await kontext.newPage();
  for (const look of [...looks, ...(gemeinde ? [gemeinde] : [])]) {
    asciiPruefen(look);
    for (const seite of [tagesseite('0314'), kalender, 'heute.html']) {
      const gelesen = {};
      for (const schema of Object.keys(schemata)) {
        if (await laden(tab, look, seite, schema)) gelesen[schema] = await lesen(tab);
      }
      const utf8 = gelesen.utf8;
      if (!utf8) continue;
      for (const schema of ['latin1', 'ohne']) {
        const anders = gelesen[schema];
        if (!anders) continue;
        pruefen(anders.text === utf8.text, look, seite, `${schema}, read as ${anders.zeichensatz}`,
          anders.text === utf8.text ? 'same text as under UTF-8'
            : `text differs from UTF-8's ${ersterUnterschied(anders.text, utf8.text)}`);
        pruefen(anders.attribute === utf8.attribute, look, seite, `${schema}, attributes`,
          anders.attribute === utf8.attribute ? 'same title and attributes as under UTF-8'
            : `title or attributes differ from UTF-8's ${ersterUnterschied(anders.attribute, utf8.attribute)}`);
        pruefen(anders.stil === utf8.stil, look, seite, `${schema}, style sheet`,
          anders.stil === utf8.stil ? 'same generated content and fonts as under UTF-8'
            : `style differs from UTF-8's ${ersterUnterschied(anders.stil, utf8.stil)}`);
      }
    }
    // The data texts as the reader sees them: "&amp;" is "&", "&lt;3&gt;" is "<3>", the
    // publisher's quotation marks and umlauts are theirs.
    for (const tag of tage) {
      const seite = tagesseite(tag);
      if (!await laden(tab, look, seite)) continue;
      const text = einfach(await tab.evaluate(() => document.body.innerText));
      const t = info.tage[tag];
      for (const erwartet of [t.losung, t.losungStelle, t.lehrtext, t.lehrtextStelle]) {
        pruefen(text.includes(erwartet), look, seite, 'utf8',
          `shows ${knapp(erwartet)}${text.includes(erwartet) ? '' : ` (the page: ${knapp(text, 400)})`}`);
      }
      const rest = text.match(referenz);
      pruefen(!rest, look, seite, 'utf8', rest ? `shows the reference ${rest[0]} as text` : 'no character reference shown as text');
    }
  }
  await kontext.close();
}

// ---- axe ------------------------------------------------------------------------------

const axeQuelle = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

async function axe() {
  for (const look of [...looks, ...(gemeinde ? [gemeinde] : [])]) {
    for (const schema of ['light', 'dark']) {
      const kontext = await browser.newContext({ ...telefon, colorScheme: schema });
      const tab = await kontext.newPage();
      for (const seite of [tagesseite('0314'), tagesseite('0101'), tagesseite('1231'), kalender]) {
        if (!await laden(tab, look, seite)) continue;
        await tab.evaluate(axeQuelle);
        const ergebnis = await tab.evaluate(() => window.axe.run(document, {
          runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
          resultTypes: ['violations'],
        }));
        const umstand = `phone 360 px, ${schema}`;
        if (ergebnis.violations.length === 0) {
          bestanden(look, seite, umstand, 'no WCAG 2.1 A/AA violation');
        }
        for (const v of ergebnis.violations) {
          const knoten = v.nodes[0];
          const meldung = knoten && [...knoten.any, ...knoten.all, ...knoten.none][0];
          fehlschlag(look, seite, umstand, `${v.id}, ${v.nodes.length} nodes: ` +
            `${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}` +
            `${meldung ? ` - ${meldung.message}` : ''}`);
        }
      }
      await kontext.close();
    }
  }
}

// ---- schrift --------------------------------------------------------------------------

async function schrift() {
  for (const look of [...looks, ...(gemeinde ? [gemeinde] : [])]) {
    for (const breite of [320, 360]) {
      const kontext = await browser.newContext({ ...telefon, viewport: { width: breite, height: 740 } });
      const tab = await kontext.newPage();
      const cdp = await kontext.newCDPSession(tab);
      await cdp.send('Page.enable');
      await cdp.send('Page.setFontSizes', { fontSizes: { standard: 24, fixed: 24 } });
      const umstand = `${breite} px, default font 24 px`;
      // The setting holds: a page without a style of its own gets 24 px.
      await tab.goto(`${basis}/leer/`);
      const leer = await tab.evaluate(() => getComputedStyle(document.documentElement).fontSize);
      if (!pruefen(leer === '24px', look, 'blank page', umstand, `the browser's default font is ${leer}`)) {
        await kontext.close();
        continue;
      }
      for (const seite of [tagesseite('0314'), kalender]) {
        if (!await laden(tab, look, seite)) continue;
        const m = await tab.evaluate(() => {
          const grenze = Math.min(window.innerWidth, document.documentElement.clientWidth);
          // Visually hidden text (1 px boxes that clip their content) is no overflow.
          const verborgen = (el) => {
            for (let e = el; e; e = e.parentElement) {
              const s = getComputedStyle(e);
              const r = e.getBoundingClientRect();
              if (s.clip === 'rect(0px, 0px, 0px, 0px)' || s.clipPath === 'inset(50%)' ||
                  (r.width <= 1 && r.height <= 1 && s.overflow !== 'visible')) return true;
            }
            return false;
          };
          const breiter = [];
          for (const el of document.body.querySelectorAll('*')) {
            const r = el.getBoundingClientRect();
            if (el.getClientRects().length === 0 || r.right <= grenze + 0.5 || verborgen(el)) continue;
            const name = el.tagName.toLowerCase() + (el.id ? `#${el.id}` : '') +
              (typeof el.className === 'string' && el.className ? `.${el.className.trim().split(/\s+/).join('.')}` : '');
            breiter.push({ name, rechts: r.right, breite: r.width, text: (el.textContent || '').replace(/\s+/g, ' ').trim().slice(0, 50) });
          }
          breiter.sort((a, b) => b.rechts - a.rechts);
          return {
            schrift: getComputedStyle(document.documentElement).fontSize,
            koerper: getComputedStyle(document.body).fontSize,
            scroll: document.documentElement.scrollWidth,
            innen: window.innerWidth,
            client: document.documentElement.clientWidth,
            grenze,
            breiter,
          };
        });
        pruefen(parseFloat(m.schrift) >= 24, look, seite, umstand,
          `the page keeps the reader's font size (root ${m.schrift}, body ${m.koerper})`);
        pruefen(m.scroll <= m.innen && m.scroll <= m.client, look, seite, umstand,
          `no horizontal scrolling (scrollWidth ${m.scroll}, innerWidth ${m.innen}, clientWidth ${m.client})`);
        const w = m.breiter[0];
        pruefen(!w, look, seite, umstand, w
          ? `${m.breiter.length} elements reach past the right edge (${m.grenze} px); widest ${w.name} ` +
            `to ${w.rechts.toFixed(1)} px, ${w.breite.toFixed(1)} px wide: ${knapp(w.text, 50)}`
          : 'no element reaches past the right edge');
      }
      await kontext.close();
    }
  }
}

// ---- linknamen ------------------------------------------------------------------------

// Every link of the page's accessibility tree: its computed name and its target.
async function links(tab) {
  const cdp = await tab.context().newCDPSession(tab);
  await cdp.send('DOM.getDocument', { depth: -1 });
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const ergebnis = [];
  for (const k of nodes) {
    if (k.ignored || !k.role || k.role.value !== 'link' || !k.backendDOMNodeId) continue;
    const { node } = await cdp.send('DOM.describeNode', { backendNodeId: k.backendDOMNodeId });
    const attribute = node.attributes || [];
    const i = attribute.indexOf('href');
    const href = i >= 0 && i % 2 === 0 ? attribute[i + 1] : null;
    ergebnis.push({ name: k.name ? einfach(String(k.name.value)) : '', href, ziel: href === null ? null : new URL(href, tab.url()).href });
  }
  await cdp.detach();
  return ergebnis;
}

const datumLang = (mmdd) => new Intl.DateTimeFormat('de-DE', { day: 'numeric', month: 'long', year: 'numeric' })
  .format(new Date(Number(jahr), Number(mmdd.slice(0, 2)) - 1, Number(mmdd.slice(2))));

async function linknamen() {
  const kontext = await browser.newContext(telefon);
  const tab = await kontext.newPage();
  for (const look of [...looks, ...(gemeinde ? [gemeinde] : [])]) {
    for (const seite of [tagesseite('0314'), kalender]) {
      if (!await laden(tab, look, seite)) continue;
      const liste = await links(tab);
      // One name, one target.
      const ziele = new Map();
      for (const l of liste) {
        if (!ziele.has(l.name)) ziele.set(l.name, new Map());
        ziele.get(l.name).set(l.ziel, l.href);
      }
      let doppelt = 0;
      for (const [name, z] of ziele) {
        if (z.size < 2) continue;
        doppelt += 1;
        const hrefs = [...z.values()];
        fehlschlag(look, seite, 'accessibility tree', `the link name ${knapp(name)} leads to ${z.size} targets: ` +
          `${hrefs.slice(0, 4).join(', ')}${hrefs.length > 4 ? ', …' : ''}`);
      }
      if (!doppelt) bestanden(look, seite, 'accessibility tree', `${liste.length} links, each name with one target`);
      const namenlos = liste.filter((l) => !l.name);
      pruefen(!namenlos.length, look, seite, 'accessibility tree',
        namenlos.length ? `${namenlos.length} links without a name: ${namenlos.slice(0, 3).map((l) => l.href).join(', ')}` : 'every link has a name');

      if (seite === kalender) {
        // Each day link names its full date.
        const tageslinks = liste.filter((l) => /^\d{4}\.html$/.test(l.href || ''));
        const ohneDatum = tageslinks.filter((l) => !l.name.includes(datumLang(l.href.slice(0, 4))));
        pruefen(tageslinks.length === 366 && !ohneDatum.length, look, seite, 'accessibility tree',
          `${tageslinks.length} day links, ${ohneDatum.length} without their full date` +
          (ohneDatum.length ? `, e.g. ${knapp(ohneDatum[0].name)} for ${ohneDatum[0].href} (expected to contain ${knapp(datumLang(ohneDatum[0].href.slice(0, 4)))})` : ''));
      } else {
        // Each Bible link names the reference and the translation.
        const t = info.tage['0314'];
        const bibel = liste.filter((l) => /\/bibel\//.test(l.ziel || ''));
        if (!look.bibellinks && !look.gemeinde) {
          pruefen(!bibel.length, look, seite, 'accessibility tree', `no Bible links in this look (${bibel.length})`);
          continue;
        }
        pruefen(bibel.length > 0, look, seite, 'accessibility tree', `has Bible links (${bibel.length})`);
        for (const l of bibel) {
          const code = l.ziel.match(/\/bibel\/([^/]+)\//)?.[1];
          const uebersetzung = info.uebersetzungen[code];
          const stelle = l.ziel.endsWith(t.losungBibel) ? t.losungStelle
            : l.ziel.endsWith(t.lehrtextBibel) ? t.lehrtextStelle : null;
          pruefen(stelle && uebersetzung && ohneLeer(l.name).includes(ohneLeer(stelle)) && l.name.includes(uebersetzung),
            look, seite, 'accessibility tree',
            `the Bible link to ${l.href} is named ${knapp(l.name)} (expected the reference ${knapp(stelle || '?')} and the translation ${knapp(uebersetzung || code || '?')})`);
        }
      }
    }
  }
  await kontext.close();
}

// ---- teilen ---------------------------------------------------------------------------

const validator = new HtmlValidate({ extends: ['html-validate:recommended'] });

async function htmlPruefen(look, seite) {
  const bericht = await validator.validateFile(path.join(wurzel, look.ordner, seite));
  const meldungen = bericht.results.flatMap((r) => r.messages).filter((m) => m.severity === 2);
  pruefen(!meldungen.length, look, seite, 'html-validate', meldungen.length
    ? `${meldungen.length} errors: ${meldungen.slice(0, 5).map((m) => `${m.ruleId} ${m.line}:${m.column} ${m.message}`).join('; ')}`
    : 'no error');
}

async function iconPruefen(tab, look, seite) {
  const hrefs = await tab.evaluate(() => [...document.querySelectorAll('link[rel~="icon" i]')].map((l) => l.href));
  if (!pruefen(hrefs.length > 0, look, seite, 'icon', `<link rel="icon"> (${hrefs.length})`)) return;
  for (const href of hrefs) {
    const antwort = await tab.request.get(href);
    const typ = antwort.headers()['content-type'] || '';
    const text = antwort.status() === 200 ? await antwort.text() : '';
    const svg = await tab.evaluate((quelle) => {
      const d = new DOMParser().parseFromString(quelle, 'image/svg+xml');
      return d.getElementsByTagName('parsererror').length === 0 && d.documentElement.localName === 'svg';
    }, text);
    pruefen(antwort.status() === 200 && typ.startsWith('image/svg+xml') && svg, look, seite, 'icon',
      `${href.replace(basis, '')}: ${antwort.status()}, ${typ || 'no type'}, ${svg ? 'an SVG' : 'no SVG that parses'}`);
  }
}

async function teilen() {
  const kontext = await browser.newContext(telefon);
  const tab = await kontext.newPage();
  if (!gemeinde) {
    // Pending: the run takes no congregation's name yet, so looks_schreiben wrote no
    // folder with the hostile name.
    console.log('PENDING gemeinde: the run takes no congregation name yet; header, og:site_name and html-validate of the hostile name not checked');
  }
  for (const look of [...looks, ...(gemeinde ? [gemeinde] : [])]) {
    for (const tag of tage) {
      const seite = tagesseite(tag);
      if (!await laden(tab, look, seite)) continue;
      const meta = await tab.evaluate(() => {
        const alle = (sel) => [...document.querySelectorAll(sel)].map((m) => m.getAttribute('content'));
        return {
          titel: alle('meta[property="og:title"]'), beschreibung: alle('meta[property="og:description"]'),
          typ: alle('meta[property="og:type"]'), description: alle('meta[name="description"]'),
        };
      });
      const t = info.tage[tag];
      const datum = datumLang(tag);
      const kurz = `${tag.slice(2)}.${tag.slice(0, 2)}.${jahr}`;
      const titel = meta.titel[0] ?? null;
      pruefen(meta.titel.length === 1 && (titel.includes(datum) || titel.includes(kurz)), look, seite, 'og:title',
        `one og:title with the date ${knapp(datum)} (${meta.titel.length}: ${knapp(String(titel))})`);
      const og = meta.beschreibung[0] ?? null;
      const ogEinfach = og === null ? '' : einfach(og);
      pruefen(meta.beschreibung.length === 1 && ogEinfach.includes(t.losung) && ogEinfach.includes(t.losungStelle) &&
        !referenz.test(og), look, seite, 'og:description',
      `one og:description with the Losung ${knapp(t.losung)} and ${knapp(t.losungStelle)}, decoded ` +
        `(${meta.beschreibung.length}: ${knapp(String(og), 200)})`);
      pruefen(meta.typ.length === 1 && !!meta.typ[0], look, seite, 'og:type', `one og:type (${meta.typ.join(', ') || 'none'})`);
      pruefen(meta.description.length === 1 && og !== null && meta.description[0] === og, look, seite, 'description',
        `one <meta name="description"> equal to og:description (${meta.description.length}: ${knapp(String(meta.description[0]), 200)})`);
      if (tag === '0314') await iconPruefen(tab, look, seite);
    }
    for (const seite of [kalender, 'heute.html']) {
      if (await laden(tab, look, seite)) await iconPruefen(tab, look, seite);
    }
    for (const seite of [tagesseite('0314'), kalender, 'heute.html']) await htmlPruefen(look, seite);
  }
  if (gemeinde) await gemeindePruefen(tab);
  await kontext.close();
}

// The congregation's name in each page's header as plain text, whatever it holds, and a
// short og:site_name.
async function gemeindePruefen(tab) {
  const name = gemeinde.gemeinde;
  for (const seite of [tagesseite('0314'), kalender, 'heute.html']) {
    if (!await laden(tab, gemeinde, seite)) continue;
    const b = await tab.evaluate((gesucht) => {
      const norm = (s) => s.replace(/\s+/g, ' ').trim();
      const genau = [...document.body.querySelectorAll('*')].filter((el) => norm(el.textContent) === norm(gesucht));
      return {
        genau: genau.length,
        imKopf: genau.some((el) => el.closest('header, [role="banner"]')),
        // Markup from the name: a <gemeinde> element, or attributes named after its words.
        eingeschleust: document.getElementsByTagName('gemeinde').length +
          [...document.querySelectorAll('*')].filter((el) => [...el.attributes].some((a) => /&|söhne/i.test(a.name))).length,
        seitenname: [...document.querySelectorAll('meta[property="og:site_name"]')].map((m) => m.getAttribute('content')),
        text: norm(document.body.innerText),
      };
    }, name);
    pruefen(b.genau > 0 && b.imKopf, gemeinde, seite, 'congregation name',
      b.genau ? `shown as text${b.imKopf ? ' in the header' : ', but not in a header or banner'}`
        : `not shown exactly as text (the page: ${knapp(b.text, 200)})`);
    pruefen(b.eingeschleust === 0, gemeinde, seite, 'congregation name', `no markup from the name (${b.eingeschleust} elements)`);
    for (const s of b.seitenname) {
      const kern = s.replace(/\s*…$/, '');
      const laenge = Array.from(kern).length;
      pruefen(laenge <= 100 && name.startsWith(kern), gemeinde, seite, 'og:site_name',
        `at most 100 characters of the name (${laenge}: ${knapp(s, 120)})`);
    }
  }
}

// ---- Run ------------------------------------------------------------------------------

try {
  await pruefungen[pruefung]();
} catch (e) {
  console.log(`FAIL ${e.stack || e}`);
  fehler += 1;
} finally {
  await browser.close();
  server.close();
}
console.log(`\n${pruefung}: ${fehler} failures`);
for (const look of [...looks, ...(gemeinde ? [gemeinde] : [])]) {
  if (fehlerJeLook.get(look.ordner)) console.log(`  ${look.ordner} ${look.name}: ${fehlerJeLook.get(look.ordner)}`);
}
process.exit(fehler === 0 ? 0 : 1);
