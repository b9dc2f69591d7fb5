// The page as a person meets it: every control reached by keyboard, the terminal left by its
// named key, what the console shows read out, any width down to a phone's with nothing scrolled
// sideways, controls a finger can hit, and light or dark as the system is.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { launch, openPage, pagePath, pageScreen } from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// What has keyboard focus: an element's id, or what the terminal's own input is.
const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  if (element.classList.contains('xterm-helper-textarea')) {
    return 'inside the terminal';
  }
  return element.id || element.tagName.toLowerCase();
});

test('Tab alone reaches every control from the top, past the terminal', async () => {
  const { page, problems } = await openPage(browser);
  await page.evaluate(() => document.activeElement.blur());
  const reached = [];
  for (let presses = 0; presses < 20; presses += 1) {
    await page.keyboard.press('Tab');
    reached.push(await focused(page));
  }
  for (const control of ['skip', 'to-files', 'to-console', 'terminal', 'key', 'wrap', 'text',
    'file', 'to-file', 'encrypt', 'decrypt']) {
    assert.ok(reached.includes(control), `${control} not reached: ${reached.join(', ')}`);
  }
  assert.ok(!reached.includes('inside the terminal'), reached.join(', '));
  assert.equal(reached[0], 'skip');
  // Every stop shows its focus.
  const outline = await page.evaluate(() => {
    document.getElementById('key').focus();
    return getComputedStyle(document.activeElement).outlineStyle;
  });
  assert.notEqual(outline, 'none');
  assert.deepEqual(problems, []);
  await page.close();
});

test('the skip link goes to the console, and Tab then to its terminal', async () => {
  const { page, problems } = await openPage(browser);
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'skip');
  await page.keyboard.press('Enter');
  assert.equal(await focused(page), 'console-part');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'terminal');
  assert.deepEqual(problems, []);
  await page.close();
});

test('both ways in are seen at load, the files part first, on a desktop and on a phone',
  async () => {
    for (const viewport of [{ width: 1280, height: 800 }, { width: 390, height: 844 }]) {
      const { page, problems } = await openPage(browser, { viewport });
      const seen = await page.evaluate(() => {
        const inView = (id) => {
          const box = document.getElementById(id).getBoundingClientRect();
          return box.height > 0 && box.top >= 0 && box.bottom <= window.innerHeight;
        };
        return ['to-files', 'to-console', 'key', 'text', 'encrypt'].filter(inView);
      });
      assert.deepEqual(seen, ['to-files', 'to-console', 'key', 'text', 'encrypt'],
        `${viewport.width} px`);
      // The link to the console takes a person to it.
      await page.click('#to-console');
      await page.waitForFunction(() =>
        document.getElementById('terminal').getBoundingClientRect().top < window.innerHeight);
      assert.deepEqual(problems, []);
      await page.close();
    }
  });

test('in forced colours the terminal has an edge; with reduced motion its cursor is still',
  async () => {
    const page = await browser.newPage();
    const devtools = await page.createCDPSession();
    await devtools.send('Emulation.setEmulatedMedia', { features: [
      { name: 'forced-colors', value: 'active' },
      { name: 'prefers-reduced-motion', value: 'reduce' }] });
    await page.goto(`file://${pagePath}`);
    await page.waitForFunction(() => window.qvx && window.qvx.running);
    assert.notEqual(await page.$eval('#terminal', (box) => getComputedStyle(box).borderTopStyle),
      'none');
    assert.equal(await page.evaluate(() => window.qvx.terminal.options.cursorBlink), false);
    await devtools.send('Emulation.setEmulatedMedia',
      { features: [{ name: 'prefers-reduced-motion', value: 'no-preference' }] });
    await page.waitForFunction(() => window.qvx.terminal.options.cursorBlink === true);
    await page.close();
  });

test('Enter types in the terminal, F2 leaves it and types nothing, Tab goes on from there',
  async () => {
    const { page, problems } = await openPage(browser);
    await page.focus('#terminal');
    await page.keyboard.press('Enter');
    assert.equal(await focused(page), 'inside the terminal');
    await page.keyboard.type('ex');
    await page.keyboard.press('Tab');  // a tab, typed into the line
    await page.keyboard.press('Backspace');
    await page.keyboard.press('F2');
    assert.equal(await focused(page), 'terminal');
    await page.keyboard.press('Tab');
    assert.notEqual(await focused(page), 'inside the terminal');
    await page.focus('#terminal');
    await page.keyboard.press('Enter');
    await page.keyboard.type('it');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !window.qvx.running);
    const screen = await pageScreen(page);
    assert.equal(screen[3], 'exit');
    assert.equal(screen[screen.length - 1], 'Bye~');
    assert.deepEqual(problems, []);
    await page.close();
  });

test('what the program writes is read out a line at a time, prompts once, not the typing',
  async () => {
    const { page, problems } = await openPage(browser);
    await page.focus('#terminal');
    await page.keyboard.press('Enter');
    for (const line of ['encrypt', '+3', 'hi']) {
      for (const key of line) {
        await page.keyboard.type(key);
        await page.evaluate(() => window.qvx.settled());
      }
      await page.keyboard.press('Enter');
      await page.evaluate(() => window.qvx.settled());
    }
    const read = await page.$$eval('#console-log p', (lines) =>
      lines.map((p) => p.textContent.trimEnd()));
    assert.deepEqual(read, ['Welcome to QVX.',
      'Due to voice recognition reasons, this product cannot use Chinese.',
      'So, may I ask if you need to encrypt or decrypt?',
      "Please enter the encryption key (type '-' or '+' followed by space and the number):",
      'Please enter the encrypted text word:', '1101011 1101100',
      "You can type 'encrypt' or 'decrypt' or 'exit'"]);
    assert.equal(await page.$eval('#console-log', (log) => log.getAttribute('aria-live')),
      'polite');
    assert.deepEqual(problems, []);
    await page.close();
  });

test('at a phone\'s width nothing scrolls sideways, the terminal fits, controls take a finger',
  async () => {
    const { page, problems } = await openPage(browser,
      { viewport: { width: 390, height: 844, isMobile: true, hasTouch: true } });
    const columns = await page.evaluate(() => window.qvx.terminal.cols);
    assert.ok(columns >= 30 && columns < 60, `${columns} columns`);
    await page.focus('#terminal');
    await page.keyboard.press('Enter');
    await page.keyboard.type('encrypt');
    await page.keyboard.press('Enter');
    await page.keyboard.type('+1');
    await page.keyboard.press('Enter');
    await page.keyboard.type('a line much longer than the terminal is wide, typed on a phone');
    await page.keyboard.press('Enter');
    await page.$eval('#text', (field) => { field.value = 'hello there '.repeat(40); });
    await page.$eval('#key', (field) => { field.value = '+3'; });
    await page.click('#encrypt');
    await page.waitForFunction(() => window.qvx.lastJob);
    const sizes = await page.evaluate(() => ({
      page: document.documentElement.scrollWidth,
      window: window.innerWidth,
      short: [...document.querySelectorAll('button, .button, input[type=text], input[type=number]')]
        .filter((element) => element.offsetParent !== null)
        .filter((element) => element.getBoundingClientRect().height < 44)
        .map((element) => element.id || element.textContent),
    }));
    assert.equal(sizes.page, sizes.window);
    assert.deepEqual(sizes.short, []);
    // The row breaks between numbers only.
    const split = await page.evaluate(() => {
      const text = document.getElementById('result').firstChild;
      const range = document.createRange();
      let cut = 0;
      for (const match of text.data.matchAll(/[01]+/g)) {
        range.setStart(text, match.index);
        range.setEnd(text, match.index + match[0].length);
        const tops = new Set([...range.getClientRects()].map((rect) => Math.round(rect.top)));
        cut += tops.size > 1 ? 1 : 0;
      }
      return cut;
    });
    assert.equal(split, 0);
    assert.deepEqual(problems, []);
    await page.close();
  });

test('light or dark as the system is', async () => {
  const backgrounds = [];
  for (const dark of [false, true]) {
    const { page, problems } = await openPage(browser, { dark });
    backgrounds.push(await page.evaluate(() => getComputedStyle(document.body).backgroundColor));
    assert.deepEqual(problems, []);
    await page.close();
  }
  const lightness = (color) => color.match(/\d+/g).slice(0, 3).reduce((sum, v) => sum + +v, 0);
  assert.ok(lightness(backgrounds[0]) > 600, backgrounds[0]);
  assert.ok(lightness(backgrounds[1]) < 150, backgrounds[1]);
});
