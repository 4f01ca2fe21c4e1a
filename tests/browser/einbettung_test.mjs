// losung-heute.js in another site: a host page served from one port includes the script
// from a second port (another origin), on a fixed clock.
//   node einbettung_test.mjs <ordner> <check>
// <ordner> is what einbettung_schreiben wrote. checks:
//   heute       on 29 February 2028 and 31 December 2027 every data-losung element shows
//               that day's Losung and Lehrtext with their references and links to the
//               day's page, as text (character references decoded, raw markup as text),
//               with classes and no styles, as figure, blockquote and figcaption with the
//               reference outside the quotation and each verse labelled, no div; with the
//               script deferred at the end of the body of a UTF-8 page, and plain in the
//               head of a page whose HTML and scripts are announced as windows-1252; the
//               files the run wrote are plain ASCII
//   fehlt       a missing day, data with only one verse, another day's data and a year not
//               written leave the elements as the host page wrote them: never half a
//               watchword
//   gestaltung  a host page with rules for div and p (div{display:flex}, p{margin:0}):
//               the watchword's parts still stack; losung-heute.css applies where the host
//               has no rule and loses where it has one; axe-core finds no WCAG 2.1 A/AA
//               violation and html-validate no error in the watchword's markup
//   trusted     host pages that enforce Trusted Types: with the policy vespera-losung
//               allowed (or any policy) the watchword shows; with none allowed or only
//               another one the elements stay as written; never an uncaught error

import { chromium } from 'playwright-core';
import { HtmlValidate } from 'html-validate';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const pruefungen = ['heute', 'fehlt', 'gestaltung', 'trusted'];
const [ordner, pruefung] = process.argv.slice(2);
if (!ordner || !pruefungen.includes(pruefung)) {
  console.error(`usage: node einbettung_test.mjs <ordner> <${pruefungen.join('|')}>`);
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

// The web space with the edition: static files; scripts and the style sheet without a
// charset, or below /cp1252/ with "charset=windows-1252" in every answer.
const ausgabe = await starten((anfrage, antwort) => {
  let pfadname = decodeURIComponent(new URL(anfrage.url, 'http://x').pathname);
  const cp1252 = pfadname.startsWith('/cp1252/');
  if (cp1252) {
    pfadname = pfadname.slice('/cp1252'.length);
  }
  const pfad = path.join(wurzel, pfadname);
  if (!pfad.startsWith(wurzel) || !fs.existsSync(pfad) || fs.statSync(pfad).isDirectory()) {
    antwort.writeHead(404, { 'content-type': 'text/plain' });
    antwort.end('not found');
    return;
  }
  const art = pfad.endsWith('.js') ? 'application/javascript' : pfad.endsWith('.css') ? 'text/css' : 'text/html';
  antwort.writeHead(200, { 'content-type': cp1252 ? `${art}; charset=windows-1252` : art });
  antwort.end(fs.readFileSync(pfad));
});
const ausgabeBasis = `http://127.0.0.1:${ausgabe.address().port}`;
const skriptBasis = `${ausgabeBasis}/losung/`;

// The other site. Every page has two data-losung elements, the first empty, the second
// with a fallback link, and a heading and text of its own around them.
//   /ende.html        UTF-8, the two copied lines at the end of the body (defer)
//   /kopf.html        windows-1252, the script plain in the head before the elements
//                     exist, loaded from /cp1252/, so its data are announced so too
//   /hart.html        rules for div and p that would take a div-built block apart
//   /hart-stil.html   the same, with losung-heute.css linked after the host's rules
//   /stil.html        losung-heute.css alone
//   /tt-*.html        Content-Security-Policy: require-trusted-types-for 'script', with
//                     the trusted-types directive of `tt` below
const ERSATZ = 'Zur Losung';
const HART = 'div { display: flex; } p { margin: 0; }';
const tt = {
  'tt-erlaubt': "trusted-types vespera-losung",
  'tt-offen': '',
  'tt-keine': "trusted-types 'none'",
  'tt-fremd': 'trusted-types andere-richtlinie',
};
const varianten = ['ende', 'kopf', 'hart', 'hart-stil', 'stil', ...Object.keys(tt)];
function basisVon(variante) {
  return variante === 'kopf' ? `${ausgabeBasis}/cp1252/losung/` : skriptBasis;
}
function hostseite(variante) {
  const basis = basisVon(variante);
  const imKopf = variante === 'kopf';
  const skript = `<script src="${basis}losung-heute.js"${imKopf ? '' : ' defer'}></script>`;
  const hart = variante.startsWith('hart') ? `<style>${HART}</style>\n` : '';
  const stil = variante.endsWith('stil') ? `<link rel="stylesheet" href="${basis}losung-heute.css">\n` : '';
  return `<!DOCTYPE html>
<html lang="de"><head><meta charset="${imKopf ? 'windows-1252' : 'utf-8'}"><title>Gemeinde</title>
${hart}${stil}${imKopf ? skript : ''}</head>
<body><main><h1>Willkommen</h1>
<div id="eins" data-losung></div>
<p>Zwischentext</p>
<aside id="zwei" data-losung><a href="${basis}heute.html">${ERSATZ}</a></aside>
</main>
${imKopf ? '' : skript}
</body></html>`;
}
const host = await starten((anfrage, antwort) => {
  const variante = new URL(anfrage.url, 'http://x').pathname.replace(/^\/|\.html$/g, '');
  if (!varianten.includes(variante)) {
    antwort.writeHead(404, { 'content-type': 'text/plain' });
    antwort.end('not found');
    return;
  }
  const kopf = { 'content-type': `text/html; charset=${variante === 'kopf' ? 'windows-1252' : 'utf-8'}` };
  if (variante in tt) {
    kopf['content-security-policy'] = ["require-trusted-types-for 'script'", tt[variante]]
      .filter((d) => d).join('; ');
  }
  antwort.writeHead(200, kopf);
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

// Opens the host page on `zeit` (local time); returns the page, the data script's URL,
// its answer (null when none came within `warten` ms) and the script errors.
async function oeffnen(variante, zeit, warten = 10000) {
  const kontext = await browser.newContext();
  const seite = await kontext.newPage();
  const fehlerListe = [];
  seite.on('pageerror', (e) => fehlerListe.push(String(e)));
  await seite.clock.setFixedTime(zeit);
  const mmdd = zweistellig(zeit.getMonth() + 1) + zweistellig(zeit.getDate());
  const datenUrl = `${basisVon(variante)}${zeit.getFullYear()}/losung-${mmdd}.js`;
  const angefragt = [];
  seite.on('request', (r) => angefragt.push(r.url()));
  const antwort = seite.waitForResponse((r) => r.url() === datenUrl, { timeout: warten }).catch(() => null);
  await seite.goto(`${hostBasis}/${variante}.html`);
  const geladen = await antwort;
  await seite.waitForLoadState('networkidle');
  return { kontext, seite, datenUrl, geladen, fehlerListe, angefragt };
}

// What each data-losung element shows, read from the page.
function anzeige(seite) {
  return seite.evaluate(() => [...document.querySelectorAll('[data-losung]')].map((e) => {
    const text = (sel) => [...e.querySelectorAll(sel)].map((x) => x.textContent);
    const kinder = (sel) => [...e.querySelectorAll(sel)].map((x) =>
      [...x.children].map((k) => `${k.localName}.${k.className}`).join(' '));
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
      bezeichnungen: text('.losung-vers > .losung-bezeichnung'),
      verse: e.querySelectorAll('.losung-vers').length,
      aufbau: kinder('.losung-vers'),
      figuren: e.querySelectorAll('figure.losung-vers').length,
      zitierteStellen: e.querySelectorAll('figure > figcaption.losung-stelle > cite.losung-quelle').length,
      citeImZitat: e.querySelectorAll('blockquote cite, blockquote figcaption').length,
      divs: e.querySelectorAll('div').length,
      mitStil: e.querySelectorAll('[style], font, [color], [bgcolor]').length,
      markup: e.querySelectorAll('b, script').length,
      ohneKlasse: [...e.querySelectorAll('*')].filter((x) => !x.className).length,
      inhalt: e.innerHTML,
      text: e.textContent,
    };
  }));
}

// The checks of one element that shows the watchword of `datum`.
function gefuellt(a, wo, datum, titel, link) {
  const e = erwartet.get(datum);
  pruefen(a.rahmen === 1 && a.verse === 2, `${wo}: one watchword with two verses (${a.rahmen}, ${a.verse})`);
  pruefen(a.lang === 'de', `${wo}: marked as German`);
  pruefen(a.titel.length === 1 && a.titel[0] === titel, `${wo}: heading "${a.titel}"`);
  pruefen(a.href.length === 1 && a.href[0] === link, `${wo}: links to ${link} (got ${a.href})`);
  pruefen(a.losung[0] === e.losung && a.losungStelle[0] === e.losungStelle,
    `${wo}: Losung "${a.losung}" (${a.losungStelle})`);
  pruefen(a.lehrtext[0] === e.lehrtext && a.lehrtextStelle[0] === e.lehrtextStelle,
    `${wo}: Lehrtext "${a.lehrtext}" (${a.lehrtextStelle})`);
  pruefen(a.text.includes('Brot & Wein <3> \u201ex\u201c') && !/&(amp|lt|gt|bdquo|ouml);/.test(a.text),
    `${wo}: character references decoded once ("Brot & Wein <3>")`);
  pruefen(a.einleitung[0] === 'Der HERR spricht:', `${wo}: the introduction set apart`);
  pruefen(a.bezeichnungen.join() === 'Losung,Lehrtext', `${wo}: the verses labelled "${a.bezeichnungen}"`);
  const aufbau = 'p.losung-bezeichnung blockquote.losung-zitat figcaption.losung-stelle';
  pruefen(a.figuren === 2 && a.aufbau.every((k) => k === aufbau),
    `${wo}: each verse a figure of label, blockquote and figcaption (${a.aufbau.join(' | ')})`);
  pruefen(a.zitierteStellen === 2 && a.citeImZitat === 0,
    `${wo}: the reference a cite in the figcaption, outside the blockquote`);
  pruefen(a.divs === 0, `${wo}: no div inside (${a.divs})`);
  pruefen(a.mitStil === 0, `${wo}: no inline style or colour`);
  pruefen(a.markup === 0 && a.text.includes('</script><b>nicht fett</b>') &&
    a.text.includes('<!-- <script>alert(1)</script> <script>'),
  `${wo}: markup in the texts shows as text`);
  pruefen(a.ohneKlasse === 0, `${wo}: every element has a class`);
  pruefen(!a.text.includes(ERSATZ), `${wo}: the host's fallback content replaced`);
}

// The checks of a page where the elements must stay as the host wrote them.
function unveraendert(eins, zwei, name, basis = skriptBasis) {
  pruefen(eins.inhalt === '', `${name}: the empty element stays empty ("${eins.inhalt}")`);
  pruefen(zwei.inhalt === `<a href="${basis}heute.html">${ERSATZ}</a>`,
    `${name}: the fallback link stays ("${zwei.inhalt}")`);
}

// Every file the run wrote for the web is plain ASCII.
function nurAscii() {
  const dateien = [];
  const sammeln = (o) => {
    for (const n of fs.readdirSync(o, { withFileTypes: true })) {
      const p = path.join(o, n.name);
      if (n.isDirectory()) {
        sammeln(p);
      } else if (/\.(js|css)$/.test(n.name)) {
        dateien.push(p);
      }
    }
  };
  sammeln(path.join(wurzel, 'losung'));
  const nicht = dateien.filter((d) => fs.readFileSync(d).some((b) => b > 0x7f));
  pruefen(dateien.length > 700 && nicht.length === 0 &&
    dateien.some((d) => d.endsWith('losung-heute.css')),
  `the ${dateien.length} scripts and the style sheet are plain ASCII (${nicht.slice(0, 3)})`);
}

async function heute() {
  nurAscii();
  const faelle = [
    [new Date(2028, 1, 29, 9, 30), '2028-02-29', 'Dienstag, 29. Februar 2028', '2028/0229.html'],
    [new Date(2027, 11, 31, 23, 59), '2027-12-31', 'Freitag, 31. Dezember 2027', '2027/1231.html'],
  ];
  for (const variante of ['ende', 'kopf']) {
    for (const [zeit, datum, titel, seitenpfad] of faelle) {
      const name = `${variante}.html on ${datum}`;
      const { kontext, seite, datenUrl, geladen, fehlerListe } = await oeffnen(variante, zeit);
      pruefen(geladen?.status() === 200, `${name}: the day's data come from the other origin (${datenUrl})`);
      if (variante === 'kopf') {
        pruefen(/charset=windows-1252/.test(geladen?.headers()['content-type'] ?? ''),
          `${name}: the data announced as windows-1252 (${geladen?.headers()['content-type']})`);
        pruefen(await seite.evaluate(() => document.characterSet) === 'windows-1252',
          `${name}: the host page read as windows-1252`);
      }
      const link = basisVon(variante) + seitenpfad;
      const elemente = await anzeige(seite);
      pruefen(elemente.length === 2, `${name}: two data-losung elements`);
      for (const [i, a] of elemente.entries()) {
        gefuellt(a, `${name}, element ${i + 1}`, datum, titel, link);
      }
      pruefen(fehlerListe.length === 0, `${name}: no script error (${fehlerListe.join('; ')})`);
      const ziel = await seite.locator('#eins a.losung-link').getAttribute('href');
      pruefen(ziel === link, `${name}: the link is absolute to the edition's site`);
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
    unveraendert(eins, zwei, name);
    const text = await seite.evaluate(() => document.body.textContent);
    pruefen(!/Nur die Losung|am 3\.7\.2028|Jesaja|R\u00f6mer/.test(text), `${name}: no verse on the page`);
    pruefen(fehlerListe.length === 0, `${name}: no script error (${fehlerListe.join('; ')})`);
    await kontext.close();
  }
}

const axeQuelle = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

async function gestaltung() {
  const zeit = new Date(2028, 1, 29, 9, 30);
  const pruefer = new HtmlValidate({ extends: ['html-validate:recommended'] });
  for (const variante of ['ende', 'hart', 'hart-stil', 'stil']) {
    const name = `${variante}.html`;
    const { kontext, seite, fehlerListe } = await oeffnen(variante, zeit);
    const elemente = await anzeige(seite);
    gefuellt(elemente[0], `${name}, element 1`, '2028-02-29', 'Dienstag, 29. Februar 2028',
      `${skriptBasis}2028/0229.html`);
    pruefen(elemente[1].rahmen === 1, `${name}: the element with the fallback filled too`);

    // Where each part lies: the date above the Losung above the Lehrtext, and in each
    // verse its label above the text above the reference; all of it visible.
    const lagen = await seite.evaluate(() => [...document.querySelectorAll('[data-losung]')].map((e) => {
      const r = (sel) => {
        const x = e.querySelector(sel);
        if (!x) {
          return null;
        }
        const b = x.getBoundingClientRect();
        return { oben: b.top, unten: b.bottom, links: b.left, breite: b.width, hoehe: b.height };
      };
      return {
        datum: r('.losung-datum'),
        verse: ['.losung-losung', '.losung-lehrtext'].map((v) => ({
          ganz: r(v),
          bezeichnung: r(`${v} .losung-bezeichnung`),
          zitat: r(`${v} .losung-zitat`),
          stelle: r(`${v} .losung-stelle`),
        })),
      };
    }));
    for (const [i, l] of lagen.entries()) {
      const wo = `${name}, element ${i + 1}`;
      const [losung, lehrtext] = l.verse;
      const teile = [l.datum, ...l.verse.flatMap((v) => [v.bezeichnung, v.zitat, v.stelle])];
      pruefen(teile.every((t) => t && t.breite > 0 && t.hoehe > 0), `${wo}: every part visible`);
      if (!teile.every((t) => t)) {
        continue;
      }
      pruefen(l.datum.unten <= losung.ganz.oben + 0.5,
        `${wo}: the date above the Losung (${l.datum.unten} / ${losung.ganz.oben})`);
      pruefen(lehrtext.ganz.oben >= losung.ganz.unten - 0.5,
        `${wo}: the Lehrtext below the Losung, not beside it (${lehrtext.ganz.oben} / ${losung.ganz.unten})`);
      for (const [v, vn] of [[losung, 'Losung'], [lehrtext, 'Lehrtext']]) {
        pruefen(v.bezeichnung.unten <= v.zitat.oben + 0.5 && v.zitat.unten <= v.stelle.oben + 0.5,
          `${wo}: ${vn}: label, text and reference one below the other`);
      }
    }

    // losung-heute.css: where the host has no rule it applies (no indent of figure and
    // blockquote, space below the date); where the host has one (p { margin: 0 }) the
    // host's wins, although the style sheet comes after it.
    const masse = await seite.evaluate(() => {
      const s = (sel, eig) => getComputedStyle(document.querySelector(`#eins ${sel}`))[eig];
      return {
        datumUnten: s('.losung-datum', 'marginBottom'),
        figurLinks: s('.losung-losung', 'marginLeft'),
        zitatLinks: s('.losung-losung .losung-zitat', 'marginLeft'),
      };
    });
    if (variante === 'stil') {
      pruefen(masse.datumUnten !== '0px' && masse.figurLinks === '0px' && masse.zitatLinks === '0px',
        `${name}: losung-heute.css applies (${JSON.stringify(masse)})`);
    } else if (variante === 'hart-stil') {
      pruefen(masse.datumUnten === '0px' && masse.figurLinks === '0px' && masse.zitatLinks === '0px',
        `${name}: the host's p { margin: 0 } wins over losung-heute.css, the rest applies (${JSON.stringify(masse)})`);
    } else {
      pruefen(masse.figurLinks !== '0px', `${name}: without losung-heute.css the browser's own margins (${JSON.stringify(masse)})`);
    }

    await seite.evaluate(axeQuelle);
    const ergebnis = await seite.evaluate(() => window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
      resultTypes: ['violations'],
    }));
    const verstoesse = ergebnis.violations.map((v) =>
      `${v.id} (${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')})`);
    pruefen(verstoesse.length === 0, `${name}: no WCAG 2.1 A/AA violation with the watchword` +
      (verstoesse.length ? `: ${verstoesse.join('; ')}` : ''));

    if (variante === 'ende') {
      const markup = await seite.evaluate(() => document.querySelector('#eins').innerHTML);
      const bericht = await pruefer.validateString(`<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><title>Losung</title></head>
<body><main>${markup}</main></body></html>
`);
      const meldungen = bericht.results.flatMap((r) => r.messages)
        .map((m) => `${m.ruleId} ${m.line}:${m.column} ${m.message}`);
      pruefen(bericht.valid, `the watchword's markup is valid HTML (html-validate)` +
        (meldungen.length ? `: ${meldungen.join('; ')}` : ''));
    }
    pruefen(fehlerListe.length === 0, `${name}: no script error (${fehlerListe.join('; ')})`);
    await kontext.close();
  }
}

async function trusted() {
  const zeit = new Date(2028, 1, 29, 9, 30);
  const faelle = [
    ['tt-erlaubt', true, 'the policy vespera-losung allowed'],
    ['tt-offen', true, 'any policy allowed'],
    ['tt-keine', false, "trusted-types 'none'"],
    ['tt-fremd', false, 'only another policy allowed'],
  ];
  for (const [variante, zeigt, was] of faelle) {
    const name = `${variante}.html (${was})`;
    const { kontext, seite, datenUrl, geladen, fehlerListe, angefragt } =
      await oeffnen(variante, zeit, zeigt ? 10000 : 1500);
    await seite.waitForTimeout(300);
    // The page does enforce Trusted Types: a plain string for a script's address is refused.
    const erzwungen = await seite.evaluate(() => {
      try {
        document.createElement('script').src = 'data:text/javascript,0';
        return false;
      } catch (e) {
        return e instanceof TypeError;
      }
    });
    pruefen(erzwungen, `${name}: the page enforces Trusted Types`);
    const [eins, zwei] = await anzeige(seite);
    if (zeigt) {
      pruefen(geladen?.status() === 200, `${name}: the day's data loaded (${datenUrl})`);
      gefuellt(eins, `${name}, element 1`, '2028-02-29', 'Dienstag, 29. Februar 2028',
        `${skriptBasis}2028/0229.html`);
      pruefen(zwei.rahmen === 1, `${name}: the element with the fallback filled too`);
    } else {
      pruefen(!angefragt.includes(datenUrl), `${name}: no data script requested`);
      unveraendert(eins, zwei, name);
    }
    pruefen(fehlerListe.length === 0, `${name}: no uncaught error (${fehlerListe.join('; ')})`);
    await kontext.close();
  }
}

try {
  await { heute, fehlt, gestaltung, trusted }[pruefung]();
} catch (e) {
  console.log(`FAIL ${e.stack}`);
  fehler += 1;
} finally {
  await browser.close();
  ausgabe.close();
  host.close();
}
console.log(fehler ? `${fehler} check(s) failed` : 'all checks passed');
process.exit(fehler ? 1 : 0);
