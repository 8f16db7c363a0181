// The web build in a real browser: Debian's chromium, headless, driven by playwright-core with a phone's
// touch screen. One page plays through in order: the game starts, a tap takes "TAP TO PLAY", a drag walks
// the character, a screenshot shows the level, a hidden page pauses and saves, and a reload keeps the progress.
//   LEASHBOUND_SITE=build/web/site node --test web/tests/page.test.mjs   (scripts/test-web does this)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';

const site = path.resolve(process.env.LEASHBOUND_SITE ?? 'build/web/site');
const shots = process.env.LEASHBOUND_SHOTS ?? path.join(site, '..', 'test', 'shots');
const browserPath = process.env.LEASHBOUND_CHROMIUM ?? '/usr/bin/chromium';
const viewport = { width: 360, height: 640 };

let server;
let address;
let browser;
let page;
let touch;
const logLines = [];

function startServer() {
  return new Promise((resolve, reject) => {
    server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', site], {
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    server.on('error', reject);
    server.stdout.on('data', (chunk) => {
      const found = /port (\d+)/.exec(String(chunk));
      if (found && !address) {
        address = `http://127.0.0.1:${found[1]}/`;
        resolve();
      }
    });
  });
}

async function report() {
  return page.evaluate(() => window.leashbound.report());
}

async function until(what, check, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const state = await report().catch(() => null);
    if (state && check(state)) return state;
    if (Date.now() > end) assert.fail(`${what} did not happen within ${seconds} s; last report: ${JSON.stringify(state)}`);
    await page.waitForTimeout(100);
  }
}

// Waits until the game has stepped `frames` more frames.
async function frames(count) {
  const start = (await report()).frames;
  return until(`${count} frames`, (state) => state.frames >= start + count);
}

// Touches go through the browser's own input pipeline, as a finger's would.
async function finger(type, x, y) {
  await touch.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
  });
}

function distance(a, b) {
  return Math.hypot(a[0] - b[0], a[2] - b[2]);
}

async function setHidden(hidden) {
  await page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

async function openPage(reload = false) {
  const started = Date.now();
  await (reload ? page.reload() : page.goto(address));
  const state = await until('the first frame', (s) => s.frames > 0);
  console.log(`# first frame after ${((Date.now() - started) / 1000).toFixed(1)} s`);
  return state;
}

before(async () => {
  assert.ok(existsSync(path.join(site, 'index.html')), `no page in ${site}: build the web preset first`);
  await startServer();
  browser = await chromium.launch({
    executablePath: browserPath,
    // No traffic beyond this machine; WebGL2 through the software renderer when there is no GPU.
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
      '--disable-quic', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  const context = await browser.newContext({ viewport, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  page = await context.newPage();
  page.on('console', (message) => logLines.push(message.text()));
  page.on('pageerror', (error) => logLines.push(`page error: ${error.message}`));
  touch = await context.newCDPSession(page);
});

after(async () => {
  if (process.env.LEASHBOUND_WEB_LOG) writeFileSync(process.env.LEASHBOUND_WEB_LOG, logLines.join('\n') + '\n');
  await browser?.close();
  server?.kill();
});

test('the game starts in the page and waits for a tap', async () => {
  const state = await openPage();
  assert.equal(state.level.index, 0);
  assert.equal(state.level.started, false);
  assert.ok(logLines.some((line) => line.includes('OpenGL ES 3.0')), 'the window opened with WebGL2');
  assert.ok(!logLines.some((line) => line.startsWith('page error')), logLines.join('\n'));
});

test('a tap takes "TAP TO PLAY"', async () => {
  await frames(10);
  await finger('touchStart', 180, 300);
  await frames(2);
  await finger('touchEnd');
  const state = await until('the level start', (s) => s.level.started, 20);
  assert.equal(state.level.started, true);
});

test('a drag walks the character', async () => {
  const before = (await frames(5)).player.position;
  await finger('touchStart', 180, 420);
  await frames(2);
  for (let step = 1; step <= 6; ++step) {
    await finger('touchMove', 180, 420 - step * 20);
    await frames(1);
  }
  await frames(45);   // held: the joystick stays pushed
  const moved = (await report()).player.position;
  await finger('touchEnd');
  assert.ok(distance(before, moved) > 2, `the character moved ${distance(before, moved).toFixed(2)} from ${before} to ${moved}`);
  // Let go, it stops.
  const stopped = (await frames(20)).player.position;
  const later = (await frames(20)).player.position;
  assert.ok(distance(stopped, later) < 0.05, `still walking after the finger lifted: ${stopped} to ${later}`);
});

test('a screenshot shows the level', async () => {
  mkdirSync(shots, { recursive: true });
  const file = path.join(shots, 'level.png');
  const picture = await page.screenshot({ path: file });
  // Counted in the page: grass covers much of a level, and a drawn scene has many colours.
  const counts = await page.evaluate(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const { data } = context.getImageData(0, 0, image.width, image.height);
    let green = 0;
    const colours = new Set();
    for (let at = 0; at < data.length; at += 4) {
      const [r, g, b] = [data[at], data[at + 1], data[at + 2]];
      if (g > 120 && g > r + 15 && g > b + 30) green++;
      colours.add((r >> 4) << 8 | (g >> 4) << 4 | (b >> 4));
    }
    return { share: green / (data.length / 4), colours: colours.size, width: image.width, height: image.height };
  }, picture.toString('base64'));
  assert.deepEqual([counts.width, counts.height], [viewport.width, viewport.height]);
  assert.ok(counts.share > 0.2, `only ${(counts.share * 100).toFixed(1)} % grass in ${file}`);
  assert.ok(counts.colours > 100, `only ${counts.colours} colours in ${file}`);
});

test('a hidden page pauses and saves; shown again it plays on', async () => {
  const writes = (await page.evaluate(() => window.leashbound.storage())).written;
  await setHidden(true);
  const paused = await report();
  await page.waitForTimeout(1000);   // the browser still sends frames here; the game must not step them
  const still = await report();
  assert.equal(still.frames, paused.frames);
  assert.equal(still.gameTime, paused.gameTime);
  await page.waitForFunction((count) => window.leashbound.storage().written > count, writes, { timeout: 10000 });
  await setHidden(false);
  await frames(5);
});

test('a reload keeps the progress', async () => {
  // Walk somewhere new, then let the page go as a closing tab does: hidden, saved, written.
  await finger('touchStart', 180, 420);
  await frames(2);
  await finger('touchMove', 260, 420);
  await frames(40);
  await finger('touchEnd');
  await frames(20);
  const writes = (await page.evaluate(() => window.leashbound.storage())).written;
  await setHidden(true);
  await page.waitForFunction((count) => {
    const storage = window.leashbound.storage();
    return storage.written > count && !storage.writing;
  }, writes, { timeout: 10000 });
  const left = (await report()).player.position;

  logLines.length = 0;
  const state = await openPage(true);
  const back = (await until('the character', (s) => s.player.position !== undefined)).player.position;
  assert.ok(distance(left, back) < 0.5, `left at ${left}, back at ${back}`);
  assert.ok(!logLines.some((line) => line.includes('could not be loaded')), logLines.join('\n'));
  assert.equal(state.level.index, 0);
});
