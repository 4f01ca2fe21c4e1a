// Checks of the modern form in chromium, on the pages modern_schreiben wrote (a whole
// leap year 2028 in three looks), served over HTTP as a web site would serve them.
//   node modern_test.mjs <ordner> <check>
// checks: axe, html, breite, druck, kalender, heute

import { chromium } from 'playwright-core';
import { HtmlValidate } from 'html-validate';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const [ordner, pruefung] = process.argv.slice(2);
if (!ordner || !pruefung) {
  console.error('usage: node modern_test.mjs <ordner> <axe|html|breite|druck|kalender|heute>');
  process.exit(2);
}

const looks = ['standard', 'hell', 'dunkel'];
// A day in the middle of the year, the first and the last day (no previous or next
// link), the calendar and the today page.
const tagesseiten = ['2028/0229.html', '2028/0101.html', '2028/1231.html'];
const seiten = [...tagesseiten, '2028/kalender.html', 'heute.html'];
const geraete = {
  telefon: { viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  desktop: { viewport: { width: 1280, height: 900 } },
};

function serverStarten(wurzel) {
  const typen = { '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'application/javascript' };
  const server = http.createServer((anfrage, antwort) => {
    const pfad = path.join(wurzel, decodeURIComponent(new URL(anfrage.url, 'http://x').pathname));
    if (!pfad.startsWith(wurzel) || !fs.existsSync(pfad) || fs.statSync(pfad).isDirectory()) {
      antwort.writeHead(404, { 'content-type': 'text/plain' });
      antwort.end('not found');
      return;
    }
    antwort.writeHead(200, { 'content-type': typen[path.extname(pfad)] || 'application/octet-stream' });
    antwort.end(fs.readFileSync(pfad));
  });
  return new Promise((fertig) => server.listen(0, '127.0.0.1', () => fertig(server)));
}

let fehler = 0;
function pruefen(bedingung, text) {
  if (bedingung) {
    console.log(`ok   ${text}`);
  } else {
    console.log(`FAIL ${text}`);
    fehler += 1;
  }
}

const wurzel = path.resolve(ordner);
const server = await serverStarten(wurzel);
const basis = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--headless', '--disable-gpu', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});

// A page of a look, opened in a fresh context. The today page forwards at once; to look
// at the page itself, as a browser without scripts shows it, it is served with a
// Content-Security-Policy that blocks the page's own script (the checks' scripts still
// run through the driver).
async function oeffnen(look, seite, optionen = {}) {
  const kontext = await browser.newContext(optionen);
  const tab = await kontext.newPage();
  await gehen(tab, look, seite);
  return { kontext, tab };
}

async function gehen(tab, look, seite) {
  await tab.unrouteAll();
  if (seite === 'heute.html') {
    await tab.route('**/heute.html', async (route) => {
      const antwort = await route.fetch();
      await route.fulfill({ response: antwort,
        headers: { ...antwort.headers(), 'content-security-policy': "script-src 'none'" } });
    });
  }
  await tab.goto(`${basis}/${look}/${seite}`);
}

const axeQuelle = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// axe-core reports no violation of WCAG 2.1 A and AA, for every look, page, device and
// colour scheme.
async function axe() {
  for (const look of looks) {
    for (const [geraet, optionen] of Object.entries(geraete)) {
      for (const schema of ['light', 'dark']) {
        const kontext = await browser.newContext({ ...optionen, colorScheme: schema });
        const tab = await kontext.newPage();
        for (const seite of seiten) {
          await gehen(tab, look, seite);
          await tab.evaluate(axeQuelle);
          const ergebnis = await tab.evaluate(() => window.axe.run(document, {
            runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
            resultTypes: ['violations'],
          }));
          const verstoesse = ergebnis.violations.map((v) =>
            `${v.id} (${v.nodes.length}: ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}` +
            `${v.nodes[0] && v.nodes[0].any[0] ? ' - ' + v.nodes[0].any[0].message : ''})`);
          const ort = new URL(tab.url()).pathname;
          pruefen(verstoesse.length === 0 && ort === `/${look}/${seite}`,
            `${ort} ${geraet} ${schema}: no WCAG 2.1 A/AA violation` +
            (verstoesse.length ? `: ${verstoesse.join('; ')}` : ''));
        }
        await kontext.close();
      }
    }
  }
}

// html-validate with its recommended rules finds no error in the pages as written.
async function html() {
  const pruefer = new HtmlValidate({ extends: ['html-validate:recommended'] });
  for (const look of looks) {
    for (const seite of seiten) {
      const datei = path.join(wurzel, look, seite);
      const bericht = await pruefer.validateFile(datei);
      const meldungen = bericht.results.flatMap((r) => r.messages)
        .filter((m) => m.severity === 2)
        .map((m) => `${m.ruleId} ${m.line}:${m.column} ${m.message}`);
      pruefen(meldungen.length === 0, `${look}/${seite}: no html-validate error` +
        (meldungen.length ? `: ${meldungen.join('; ')}` : ''));
    }
  }
}

// From 320 px on no horizontal scrolling; body text of at least 16 px on a phone; every
// link a target of at least 24 x 24 px, the day navigation's links 44 x 44 px.
async function breite() {
  for (const look of looks) {
    for (const seite of seiten) {
      for (const breite of [320, 1920]) {
        const { kontext, tab } = await oeffnen(look, seite, { viewport: { width: breite, height: 700 } });
        const masse = await tab.evaluate(() => ({
          scroll: document.documentElement.scrollWidth, sichtbar: document.documentElement.clientWidth,
        }));
        pruefen(masse.scroll <= masse.sichtbar,
          `${look}/${seite} at ${breite} px: no horizontal scrolling (${masse.scroll} <= ${masse.sichtbar})`);
        await kontext.close();
      }
      const { kontext, tab } = await oeffnen(look, seite, geraete.telefon);
      const befund = await tab.evaluate(() => {
        const klein = [];
        for (const el of document.body.querySelectorAll('*')) {
          const text = [...el.childNodes].some((k) => k.nodeType === 3 && k.textContent.trim());
          if (text && parseFloat(getComputedStyle(el).fontSize) < 16) {
            klein.push(`${el.tagName} ${getComputedStyle(el).fontSize}`);
          }
        }
        const ziele = [];
        for (const a of document.querySelectorAll('a, button')) {
          const r = a.getBoundingClientRect();
          const noetig = a.closest('.navigation') ? 44 : 24;
          if (r.width < noetig - 0.01 || r.height < noetig - 0.01) {
            ziele.push(`${a.textContent.trim()} ${r.width.toFixed(1)}x${r.height.toFixed(1)} (${noetig})`);
          }
        }
        return { body: parseFloat(getComputedStyle(document.body).fontSize), klein, ziele,
          navigation: document.querySelectorAll('.navigation a').length };
      });
      pruefen(befund.body >= 16 && befund.klein.length === 0,
        `${look}/${seite} on a phone: text at least 16 px (body ${befund.body}${befund.klein.length ? '; smaller: ' + befund.klein.slice(0, 5).join(', ') : ''})`);
      pruefen(befund.ziele.length === 0,
        `${look}/${seite} on a phone: targets at least 24 px, day navigation 44 px` +
        (befund.ziele.length ? `: ${befund.ziele.slice(0, 5).join(', ')}` : ''));
      if (tagesseiten.includes(seite)) {
        pruefen(befund.navigation >= 3, `${look}/${seite} has its day navigation (${befund.navigation} links)`);
      }
      await kontext.close();
    }
  }
}

// Printed, the day page shows the date and both texts and no navigation; the calendar
// prints its months without its navigation.
async function druck() {
  for (const look of looks) {
    for (const seite of ['2028/0229.html', '2028/kalender.html']) {
      const { kontext, tab } = await oeffnen(look, seite);
      await tab.emulateMedia({ media: 'print' });
      const sichtbar = await tab.evaluate(() => {
        const zu = (sel) => [...document.querySelectorAll(sel)].map((el) => el.offsetParent !== null || getComputedStyle(el).display !== 'none');
        return {
          nav: zu('nav').some(Boolean),
          texte: zu('h1, blockquote, .monat').filter(Boolean).length,
          farbe: getComputedStyle(document.body).color,
          grund: getComputedStyle(document.body).backgroundColor,
        };
      });
      pruefen(!sichtbar.nav, `${look}/${seite} printed: no navigation`);
      pruefen(sichtbar.texte >= (seite.includes('kalender') ? 13 : 3), `${look}/${seite} printed: the texts are there (${sichtbar.texte})`);
      pruefen(sichtbar.farbe === 'rgb(0, 0, 0)' && sichtbar.grund === 'rgb(255, 255, 255)',
        `${look}/${seite} printed: black on white (${sichtbar.farbe} on ${sichtbar.grund})`);
      // On screen the navigation is there.
      await tab.emulateMedia({ media: 'screen' });
      pruefen(await tab.evaluate(() => getComputedStyle(document.querySelector('nav')).display !== 'none'),
        `${look}/${seite} on screen: the navigation shows`);
      await kontext.close();
    }
  }
}

// The calendar: twelve months with weekday columns, Monday first; 1 January 2028 is a
// Saturday, February has 29 days; today's day is marked when the page is opened.
async function kalender() {
  const kontext = await browser.newContext(geraete.telefon);
  const tab = await kontext.newPage();
  await tab.clock.setFixedTime(new Date(2028, 1, 29, 10, 0));
  await tab.goto(`${basis}/standard/2028/kalender.html`);
  const gitter = await tab.evaluate(() => {
    const monate = [...document.querySelectorAll('.monat')];
    const zellen = (m) => [...m.querySelectorAll('tbody tr:first-child td')].map((td) => td.textContent);
    return {
      anzahl: monate.length,
      kopf: [...monate[0].querySelectorAll('th')].map((th) => th.textContent).join(' '),
      januar: zellen(monate[0]),
      tage: monate.map((m) => m.querySelectorAll('td a').length),
      heute: [...document.querySelectorAll('[aria-current="date"]')].map((a) => a.getAttribute('href')),
    };
  });
  pruefen(gitter.anzahl === 12, `twelve months (${gitter.anzahl})`);
  pruefen(gitter.kopf === 'Mo Di Mi Do Fr Sa So', `weekday columns from Monday (${gitter.kopf})`);
  pruefen(gitter.januar.join(',') === ',,,,,1,2', `1 January 2028 in the Saturday column (${gitter.januar.join(',')})`);
  pruefen(gitter.tage.join(',') === '31,29,31,30,31,30,31,31,30,31,30,31', `days per month (${gitter.tage.join(',')})`);
  pruefen(gitter.heute.join(',') === '0229.html', `today (29 February) is marked (${gitter.heute.join(',')})`);
  // A day link opens the day.
  await tab.locator('a[href="0305.html"]').click();
  await tab.waitForURL('**/2028/0305.html', { timeout: 10000 }).catch(() => {});
  pruefen(new URL(tab.url()).pathname === '/standard/2028/0305.html', 'the day link of 5 March opens 0305.html');
  pruefen((await tab.locator('h1').textContent()) === 'Sonntag, 5. März 2028', 'with the date as its heading');
  await kontext.close();
  // Opened in another year, nothing is marked.
  const andere = await browser.newContext();
  const tab2 = await andere.newPage();
  await tab2.clock.setFixedTime(new Date(2027, 1, 28, 10, 0));
  await tab2.goto(`${basis}/standard/2028/kalender.html`);
  pruefen((await tab2.locator('[aria-current]').count()) === 0, 'opened in 2027, no day is marked');
  await andere.close();
}

// The today page opens today's page in its place; without scripts it shows a link to the
// calendar.
async function heute() {
  const kontext = await browser.newContext();
  const tab = await kontext.newPage();
  await tab.clock.setFixedTime(new Date(2028, 2, 5, 9, 30));
  await tab.goto(`${basis}/hell/heute.html`);
  await tab.waitForURL('**/2028/0305.html', { timeout: 10000 }).catch(() => {});
  pruefen(new URL(tab.url()).pathname === '/hell/2028/0305.html', `heute.html opens 2028/0305.html (${tab.url()})`);
  await kontext.close();
  const ohne = await browser.newContext({ javaScriptEnabled: false });
  const seite = await ohne.newPage();
  await seite.goto(`${basis}/hell/heute.html`);
  pruefen(new URL(seite.url()).pathname === '/hell/heute.html', 'without scripts the today page stays');
  const link = seite.locator('a[href="2028/kalender.html"]');
  pruefen((await link.count()) === 1, 'and links to the calendar');
  await link.click();
  await seite.waitForURL('**/2028/kalender.html', { timeout: 10000 }).catch(() => {});
  pruefen((await seite.title()) === 'Losungskalender 2028', 'which opens');
  await ohne.close();
}

const pruefungen = { axe, html, breite, druck, kalender, heute };
try {
  if (!pruefungen[pruefung]) {
    console.error(`unknown check ${pruefung}`);
    fehler += 1;
  } else {
    await pruefungen[pruefung]();
  }
} catch (e) {
  console.log(`FAIL ${e.stack || e}`);
  fehler += 1;
} finally {
  await browser.close();
  server.close();
}
process.exit(fehler === 0 ? 0 : 1);
