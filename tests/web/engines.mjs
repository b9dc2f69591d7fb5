// The page in each browser engine behind one small interface, so that a test is written once and
// run in every engine: Chromium and Firefox through Puppeteer (Firefox over WebDriver BiDi), WebKit
// through its WebDriver (WebKitWebDriver driving MiniBrowser), which QVX_WEBKIT_DRIVER names.
import { createRequire } from 'node:module';
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { launch, pagePath } from './support.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const fromWeb = createRequire(path.join(root, 'web/package.json'));

// The engines to run, as QVX_ENGINES lists them (Chromium alone by default).
export const engines = (process.env.QVX_ENGINES || 'chromium').split(',').map((name) => name.trim())
  .filter((name) => name !== '');

const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// The page from disk and from a static server on 127.0.0.1 (the one file, nothing else served).
export async function origins() {
  const page = readFileSync(pagePath);
  const server = createServer((request, response) => {
    if (request.url === '/qvx.html') {
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      response.end(page);
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    addresses: [
      { name: 'file', address: pathToFileURL(pagePath).href },
      { name: 'http', address: `http://127.0.0.1:${server.address().port}/qvx.html` },
    ],
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// Runs `body` (a function's source) in the page with `args`, awaiting what it returns; errors
// come back as {thrown}.
const wrapped = (body) => `async (...args) => {
  try { return { value: await (${body})(...args) }; }
  catch (error) { return { thrown: String(error && error.stack || error) }; }
}`;

// A tab of Puppeteer's (Chromium or Firefox).
class PuppeteerTab {
  constructor(page) {
    this.page = page;
    this.problems = [];
    page.on('pageerror', (error) => this.problems.push(`error: ${error.message}`));
  }

  async open(address, { width, height }) {
    await this.page.setViewport({ width, height });
    await this.page.goto(address);
  }

  async evaluate(body, ...args) {
    // eslint-disable-next-line no-new-func
    return this.page.evaluate(new Function(`return (${wrapped(body)})(...arguments);`), ...args);
  }

  async typeText(text) { await this.page.keyboard.type(text); }
  async press(key) { await this.page.keyboard.press(key); }
  async upload(file) { await (await this.page.$('#file')).uploadFile(file); }
  async setSize(width, height) { await this.page.setViewport({ width, height }); }
  async screenshot(file) { await this.page.screenshot({ path: file }); }
  async close() { await this.page.close(); }
}

// A tab of WebKit's, over WebDriver.
class WebDriverTab {
  constructor(driver, webdriver) {
    this.driver = driver;
    this.webdriver = webdriver;
    this.problems = [];
  }

  async open(address, { width, height }) {
    await this.setSize(width, height);
    await this.driver.get(address);
  }

  async evaluate(body, ...args) {
    return this.driver.executeAsyncScript(`const done = arguments[arguments.length - 1];
      (${wrapped(body)})(...Array.prototype.slice.call(arguments, 0, -1)).then(done);`, ...args);
  }

  async typeText(text) {
    await this.driver.actions({ async: true }).sendKeys(text).perform();
  }

  async press(key) {
    const named = { Enter: this.webdriver.Key.ENTER, Tab: this.webdriver.Key.TAB,
      Backspace: this.webdriver.Key.BACK_SPACE, F2: this.webdriver.Key.F2 };
    await this.driver.actions({ async: true }).sendKeys(named[key]).perform();
  }

  async upload(file) {
    await this.driver.findElement(this.webdriver.By.id('file')).sendKeys(file);
  }

  // The window is sized so that the page's viewport is `width` by `height`.
  async setSize(width, height) {
    const window = this.driver.manage().window();
    await window.setRect({ width, height });
    const inner = await this.driver.executeScript('return [innerWidth, innerHeight];');
    if (inner[0] !== width || inner[1] !== height) {
      const rect = await window.getRect();
      await window.setRect({ width: rect.width + width - inner[0],
        height: rect.height + height - inner[1] });
    }
  }

  async screenshot(file) {
    const { writeFileSync } = await import('node:fs');
    writeFileSync(file, Buffer.from(await this.driver.takeScreenshot(), 'base64'));
  }

  async close() { /* the session is the tab: closed with the browser */ }
}

// A WebKit session of WebKitWebDriver's. Now and then a MiniBrowser it starts cannot open the
// display and ends at once ("cannot open display"), and the driver then waits for it for ever:
// a session not made in 30 s is asked for again, which the driver makes at once, up to three
// times. The request is aborted, so that nothing is left waiting when the tests end.
async function webkitSession(webdriver, server, binary) {
  const { Session } = fromWeb('selenium-webdriver/lib/session');
  const http = fromWeb('selenium-webdriver/http');
  for (let tries = 1; ; tries += 1) {
    try {
      const response = await fetch(`${server}/session`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ capabilities: { alwaysMatch: { browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary, args: ['--automation'] } } } }),
        signal: AbortSignal.timeout(30000),
      });
      const { value } = await response.json();
      if (!value || !value.sessionId) {
        throw new Error(`no WebKit session: ${JSON.stringify(value)}`);
      }
      return new webdriver.WebDriver(new Session(value.sessionId, value.capabilities),
        new http.Executor(new http.HttpClient(server)));
    } catch (error) {
      if (tries === 3 || error.name !== 'TimeoutError') {
        throw error;
      }
    }
  }
}

// One engine's browser: tabs to open, and closing. Chromium takes `chromiumArgs` too.
export async function startEngine(name, { chromiumArgs = [] } = {}) {
  if (name === 'chromium') {
    const browser = await launch({ extraArgs: chromiumArgs });
    return { name, tab: async () => new PuppeteerTab(await browser.newPage()),
      close: () => browser.close() };
  }
  if (name === 'firefox') {
    const browser = await fromWeb('puppeteer-core').launch({
      browser: 'firefox',
      executablePath: process.env.QVX_FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
      extraPrefsFirefox: { 'dom.events.asyncClipboard.readText': true },
    });
    return { name, tab: async () => new PuppeteerTab(await browser.newPage()),
      close: () => browser.close() };
  }
  if (name === 'webkit') {
    const webdriver = fromWeb('selenium-webdriver');
    const server = process.env.QVX_WEBKIT_DRIVER || 'http://127.0.0.1:4444';
    const binary = process.env.QVX_MINIBROWSER ||
      '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
    // A session is one window: each tab is a session of its own.
    const sessions = [];
    return {
      name,
      tab: async () => {
        const driver = await webkitSession(webdriver, server, binary);
        sessions.push(driver);
        const tab = new WebDriverTab(driver, webdriver);
        tab.close = async () => {
          sessions.splice(sessions.indexOf(driver), 1);
          await driver.quit();
        };
        return tab;
      },
      close: async () => {
        await Promise.all(sessions.splice(0).map((driver) => driver.quit()));
      },
    };
  }
  throw new Error(`no such engine: ${name}`);
}

// Opens the page at `address` in a new tab of `engine`, `width` by `height`, and waits for its
// dialogue.
export async function openIn(engine, address, { width = 1280, height = 800 } = {}) {
  const tab = await engine.tab();
  await tab.open(address, { width, height });
  await waitFor(tab, () => window.qvx && window.qvx.running);
  return tab;
}

// Waits until `body` (run in the page) gives a true value; that value.
export async function waitFor(tab, body, { timeout = 60000, args = [] } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const got = await tab.evaluate(body.toString(), ...args);
    if (got.thrown) {
      throw new Error(got.thrown);
    }
    if (got.value) {
      return got.value;
    }
    if (Date.now() > deadline) {
      throw new Error(`waited ${timeout} ms for ${body}`);
    }
    await pause(25);
  }
}

// Runs `body` in the page and gives what it returned, throwing what it threw.
export async function inPage(tab, body, ...args) {
  const got = await tab.evaluate(body.toString(), ...args);
  if (got.thrown) {
    throw new Error(got.thrown);
  }
  return got.value;
}
