// Checks of the generated pages that only a browser shows. The pages are served over
// HTTP from the folder that seiten_schreiben wrote, as a web site would serve them.
//   node seiten_test.mjs <ordner> <check>
// checks: heute, druckknopf, frameset, kalender, zeichensatz

import { chromium } from 'playwright-core';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const [ordner, pruefung] = process.argv.slice(2);
if (!ordner || !pruefung) {
  console.error('usage: node seiten_test.mjs <ordner> <heute|druckknopf|frameset|kalender|zeichensatz>');
  process.exit(2);
}

// The charset the server announces for pages ("text/html; charset=..."); none when null.
let angekuendigt = null;

function serverStarten(wurzel) {
  const server = http.createServer((anfrage, antwort) => {
    const pfad = path.join(wurzel, decodeURIComponent(new URL(anfrage.url, 'http://x').pathname));
    if (!pfad.startsWith(wurzel) || !fs.existsSync(pfad) || fs.statSync(pfad).isDirectory()) {
      antwort.writeHead(404, { 'content-type': 'text/plain' });
      antwort.end('not found');
      return;
    }
    const typ = pfad.endsWith('.js') ? 'application/javascript'
      : angekuendigt ? `text/html; charset=${angekuendigt}` : 'text/html';
    antwort.writeHead(200, { 'content-type': typ });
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

const server = await serverStarten(path.resolve(ordner));
const basis = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--headless', '--disable-gpu', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});

async function neueSeite(optionen = {}) {
  const kontext = await browser.newContext(optionen);
  return { kontext, seite: await kontext.newPage() };
}

// The today page on a fixed clock forwards to the day page of that date.
async function heute() {
  for (const [datum, erwartet] of [
    [new Date(2025, 2, 5, 9, 30), '/losung/2025/0305.html'],
    [new Date(2028, 1, 29, 23, 59), '/losung/2028/0229.html'],
  ]) {
    const { kontext, seite } = await neueSeite();
    await seite.clock.setFixedTime(datum);
    await seite.goto(`${basis}/start.html`);
    const vorher = await seite.evaluate(() => history.length);
    await seite.goto(`${basis}/losung/heute.html`);
    await seite.waitForURL(`**${erwartet}`, { timeout: 10000 }).catch(() => {});
    const url = new URL(seite.url());
    pruefen(url.pathname === erwartet, `${datum.toDateString()} forwards to ${erwartet} (got ${url.pathname})`);
    const titel = await seite.title();
    pruefen(titel.startsWith('Losung vom '), `the day page is shown (title "${titel}")`);
    // The forward replaces the today page in the history: one step back is the start.
    const nachher = await seite.evaluate(() => history.length);
    await seite.goBack();
    pruefen(nachher === vorher + 1 && new URL(seite.url()).pathname === '/start.html',
      `the today page is not left in the history (${vorher} -> ${nachher}, back to ${new URL(seite.url()).pathname})`);
    await kontext.close();
  }
}

// The print button opens the print page in the same window.
async function druckknopf() {
  const { kontext, seite } = await neueSeite();
  // Opened outside a frameset, the page would load the frameset; keep it on its own here.
  await seite.route('**/framesetnachladen.js', (route) => route.fulfill({ body: '' }));
  await seite.goto(`${basis}/losung/2025/0301.html`);
  const knopf = seite.locator('a[href="javascript:druckformat()"] img[src="xdruckformat.gif"]');
  pruefen((await knopf.count()) === 1, 'the day page has one print button');
  await knopf.click();
  await seite.waitForURL('**/losung/2025/d0301.html', { timeout: 10000 }).catch(() => {});
  pruefen(new URL(seite.url()).pathname === '/losung/2025/d0301.html',
    `the print button opens d0301.html (got ${seite.url()})`);
  pruefen(kontext.pages().length === 1, 'in the same window');
  pruefen((await seite.title()) === 'Losung vom 01.03.2025 - Druckformat', 'the print page is shown');
  await kontext.close();
}

// A day page opened on its own loads the site owner's frameset; inside it, it stays.
async function frameset() {
  const { kontext, seite } = await neueSeite();
  await seite.goto(`${basis}/losung/2025/0301.html`);
  await seite.waitForURL(`${basis}/index.html`, { timeout: 10000 }).catch(() => {});
  pruefen(seite.url() === `${basis}/index.html`, `the day page loads the frameset (got ${seite.url()})`);
  const inhalt = seite.frame({ name: 'inhalt' });
  pruefen(inhalt !== null, 'the frameset has its content frame');
  if (inhalt) {
    await inhalt.waitForLoadState('load');
    pruefen(new URL(inhalt.url()).pathname === '/losung/2025/0301.html', 'the day page sits in the frame');
    await seite.waitForTimeout(500);
    pruefen(seite.url() === `${basis}/index.html`, 'inside the frameset nothing reloads again');
  }
  // The calendar page carries the same script.
  const zweite = await kontext.newPage();
  await zweite.goto(`${basis}/losung/2025/kalender.html`);
  await zweite.waitForURL(`${basis}/index.html`, { timeout: 10000 }).catch(() => {});
  pruefen(zweite.url() === `${basis}/index.html`, 'the calendar page loads the frameset too');
  await kontext.close();
}

// Every jump link of the calendar lands on an anchor that exists.
async function kalender() {
  const { kontext, seite } = await neueSeite({ viewport: { width: 800, height: 300 } });
  await seite.route('**/framesetnachladen.js', (route) => route.fulfill({ body: '' }));
  await seite.goto(`${basis}/losung/2025/kalender.html`);
  const spruenge = await seite.$$eval('a[href^="#"]', (links) => [...new Set(links.map((a) => a.getAttribute('href')))]);
  const erwartet = ['#1', '#2', '#3', '#4', '#5', '#6', '#7', '#8', '#9', '#10', '#11', '#12', '#info', '#top'];
  pruefen(erwartet.every((z) => spruenge.includes(z)) && spruenge.length === erwartet.length,
    `the page links to ${erwartet.join(' ')} (found ${spruenge.join(' ')})`);
  for (const ziel of spruenge) {
    const name = ziel.slice(1);
    await seite.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
    await seite.locator(`a[href="${ziel}"]`).first().evaluate((a) => a.click());
    await seite.waitForFunction((n) => location.hash === '#' + n, name, { timeout: 5000 }).catch(() => {});
    const lage = await seite.evaluate((n) => {
      const anker = document.getElementsByName(n);
      if (anker.length !== 1) return { anzahl: anker.length };
      const oben = anker[0].getBoundingClientRect().top;
      return { anzahl: 1, oben, hoehe: window.innerHeight, hash: location.hash };
    }, name);
    pruefen(lage.anzahl === 1 && lage.hash === ziel && lage.oben >= -1 && lage.oben < lage.hoehe,
      `${ziel} lands on its anchor (${JSON.stringify(lage)})`);
  }
  // The month jump to March lands just above March's title line.
  await seite.locator('a[href="#3"]').first().evaluate((a) => a.click());
  const maerz = await seite.evaluate(() => {
    const titel = [...document.querySelectorAll('font')].find((f) => f.textContent === 'März');
    return titel ? titel.getBoundingClientRect().top : -1;
  });
  pruefen(maerz >= 0 && maerz < 80, `after [März] the month's title line is at the top (${maerz})`);
  // A day link leads to the day's page in the same folder.
  const tag = await seite.locator('a[href="0305.html"]').getAttribute('title');
  pruefen(tag === 'Zum Losungstext', 'the day link of 5 March is there');
  await seite.locator('a[href="0305.html"]').click();
  await seite.waitForURL('**/losung/2025/0305.html', { timeout: 10000 }).catch(() => {});
  pruefen(new URL(seite.url()).pathname === '/losung/2025/0305.html', 'it opens 0305.html');
  await kontext.close();
}

// The pages show the same text whatever charset the server announces: many web hosts
// send UTF-8, which wins over the pages' own iso-8859-1. The publisher's quotation marks
// and dashes are there, never as U+FFFD.
async function zeichensatz() {
  const erwartet = {
    '0301.html': ['Der HERR spricht: \u201EIch will euch trösten.\u201C',
      'Seid fröhlich in Hoffnung \u2013 geduldig in Trübsal \u2026 \u201Abeharrlich\u2018 im Gebet.'],
    'd0301.html': ['\u201EIch will euch trösten.\u201C', 'Hoffnung \u2013 geduldig'],
    'kalender.html': ['März'],
  };
  const ohneAngabe = {};
  for (const angabe of [null, 'UTF-8', 'ISO-8859-1', 'windows-1252']) {
    angekuendigt = angabe;
    const { kontext, seite } = await neueSeite();
    await seite.route('**/framesetnachladen.js', (route) => route.fulfill({ body: '' }));
    for (const [datei, stuecke] of Object.entries(erwartet)) {
      const antwort = await seite.goto(`${basis}/losung/2025/${datei}`);
      const kopf = antwort.headers()['content-type'];
      const text = await seite.evaluate(() => document.body.innerText);
      const name = `${datei} served as "${kopf}"`;
      pruefen(!text.includes('\uFFFD'), `${name}: no U+FFFD`);
      for (const stueck of stuecke) {
        pruefen(text.includes(stueck), `${name} shows "${stueck}"`);
      }
      if (angabe === null) {
        ohneAngabe[datei] = text;
      } else {
        pruefen(text === ohneAngabe[datei], `${name} shows the same text as without a charset`);
      }
    }
    await kontext.close();
  }
  angekuendigt = null;
}

const pruefungen = { heute, druckknopf, frameset, kalender, zeichensatz };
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
